/*
 * Combines the geometry view and read-aloud contracts for a results page and requires a getter for
 * its controller, which is only forward declared, so callers that use it must include its header.
 */
#pragma once

#include "riaFramework/data/ITextToSpeechShape.h"
#include "riaFramework/views/shapes/IShapeViewGeometry.h"

#include <memory>

namespace riaFramework::controllers {
class IShapeViewFeedbackResultsController;
}

namespace riaFramework::views::shapes {

// The view of a results page.
class IShapeViewFeedbackResults : public virtual IShapeViewGeometry, public virtual data::ITextToSpeechShape {
public:
    ~IShapeViewFeedbackResults() override = default;

    virtual std::shared_ptr<controllers::IShapeViewFeedbackResultsController> controller() const = 0;
};

}  // namespace riaFramework::views::shapes
