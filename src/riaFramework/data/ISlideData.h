/*
 * An abstract contract with no state of its own, through which callers handle a slide without the
 * concrete class. Canvas, controller, theme slide, type and uid can only be read here, so an
 * implementation decides when they come into being. The other attributes pair a getter with a
 * setter.
 */
#pragma once

#include "riaFramework/data/IActionable.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kernel::contentModels {
class ManifestPageModel;
}
namespace riaFramework::controllers {
class IEditorController;
}
namespace riaFramework::views {
class ArtCanvas;
}

namespace riaFramework::data {

class SlideData;

// A slide of the drawing framework: its canvas, the controller that edits or plays it, and its own attributes.
class ISlideData : public IActionable {
public:
    ~ISlideData() override = default;

    // Returns the concrete SlideData, not this interface, which is why that class is declared
    // ahead above.
    virtual std::shared_ptr<SlideData> clone() = 0;
    virtual std::shared_ptr<controllers::IEditorController> controller() const = 0;
    // The text getters return references, so an implementation must return a string that outlives
    // the call; a caller that needs the old text after a setter has run must copy it first.
    virtual const std::string& description() const = 0;
    virtual void setDescription(std::string value) = 0;
    virtual uint32_t index() const = 0;
    virtual void setIndex(uint32_t value) = 0;
    virtual bool initialized() const = 0;
    virtual void setInitialized(bool value) = 0;
    virtual bool isTheme() const = 0;
    virtual void setIsTheme(bool value) = 0;
    virtual std::shared_ptr<kernel::contentModels::ManifestPageModel> manifestPageModel() const = 0;
    virtual void setManifestPageModel(const std::shared_ptr<kernel::contentModels::ManifestPageModel>& value) = 0;
    virtual bool showBackground() const = 0;
    virtual void setShowBackground(bool value) = 0;
    virtual bool showForeground() const = 0;
    virtual void setShowForeground(bool value) = 0;
    virtual std::shared_ptr<ISlideData> themeSlide() const = 0;
    virtual const std::string& title() const = 0;
    virtual void setTitle(std::string value) = 0;
    virtual const std::string& type() const = 0;
    virtual const std::string& uid() const = 0;
    virtual std::shared_ptr<views::ArtCanvas> view() const = 0;
    virtual bool isVisited() const = 0;
    virtual void setIsVisited(bool value) = 0;
};

}  // namespace riaFramework::data
