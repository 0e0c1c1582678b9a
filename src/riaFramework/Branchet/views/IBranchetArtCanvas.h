/*
 * Adds to the general canvas interface what a branching presentation needs: tying actions to
 * interactions, making a results shape, and knowing the shape an embedded canvas sits in. The data
 * classes are only forward declared, since they are passed by shared pointer here; an implementer
 * includes their headers.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"
#include "riaFramework/views/IArtCanvas.h"

#include <memory>

namespace riaFramework::data {
class IActionable;
class ResultsPageModel;
class ShapeCanvas;
}
namespace riaFramework::data::interactions {
class IInteraction;
}

namespace riaFramework::Branchet::views {

// The canvas of a branching presentation.
class IBranchetArtCanvas : public virtual riaFramework::views::IArtCanvas {
public:
    virtual void registerAction(const std::shared_ptr<riaFramework::data::IActionable>& actionable,
        const std::shared_ptr<riaFramework::data::interactions::IInteraction>& interaction) = 0;
    // Default arguments follow the static type of the call, so an override called through its own
    // class needs defaults of its own.
    virtual void createFeedbackResultsShape(platform::core::EventPtr event = nullptr, bool flag = true) = 0;
    // The embedded-slide shape whose scroll container holds the canvas.
    virtual std::shared_ptr<riaFramework::data::ShapeCanvas> scrollContainerParent() const = 0;
    virtual void setScrollContainerParent(const std::shared_ptr<riaFramework::data::ShapeCanvas>& shape) = 0;
    virtual std::shared_ptr<riaFramework::data::ResultsPageModel> resultsPageModel() const = 0;
    virtual void setResultsPageModel(const std::shared_ptr<riaFramework::data::ResultsPageModel>& model) = 0;
    virtual void setExtraInfoForTools(const platform::core::Variant& info) = 0;
    virtual platform::core::Variant extraInfoForTools() const = 0;
};

}  // namespace riaFramework::Branchet::views
