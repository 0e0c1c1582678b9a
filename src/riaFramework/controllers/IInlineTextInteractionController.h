#pragma once

#include <memory>

namespace platform::display {
class DisplayObjectContainer;
}
namespace riaFramework::views::shapes {
class IShapeView;
class IShapeViewTLFEditor;
}

namespace riaFramework::controllers {

// The editor of interactions placed inside flow-text boxes. The delete command takes an inline view out of its
// box with popUpInlineElement(view, false, box) and puts it back on undo with pushInlineElement(view, false,
// false, true).
class IInlineTextInteractionController {
public:
    virtual ~IInlineTextInteractionController() = default;

    virtual void popUpInlineElement(const std::shared_ptr<views::shapes::IShapeView>&, bool = false,
        const std::shared_ptr<views::shapes::IShapeViewTLFEditor>& = nullptr,
        const std::shared_ptr<platform::display::DisplayObjectContainer>& = nullptr)
    {
    }
    virtual void pushInlineElement(const std::shared_ptr<views::shapes::IShapeView>&, bool = true, bool = false,
        bool = false)
    {
    }
    virtual void onSlideReady() {}
    virtual bool playerMode() const { return false; }
    virtual bool textFlowUpdatedComplete() const { return false; }
};

}  // namespace riaFramework::controllers
