#pragma once

#include "riaFramework/data/ITextContainer.h"

#include <memory>
#include <string>

namespace riaFramework::controllers {
class ITextViewController;
}

namespace riaFramework::views::shapes {

// A view whose text is edited through its text controller. Its events ("startEditing", "finishEditing") are
// dispatched on the display object that implements it. The defaults answer as for a view with no text of
// its own: no markup, writes ignored, no controller.
class ITextView : public virtual data::ITextContainer {
public:
    using Controller = std::shared_ptr<controllers::ITextViewController>;

    ~ITextView() override = default;

    std::string htmlText() const override { return {}; }
    void setHtmlText(const std::string&) override {}

    // A new controller for this view.
    virtual Controller createController() { return nullptr; }
    virtual Controller controller() const { return nullptr; }
    virtual void setController(Controller) {}
};

}  // namespace riaFramework::views::shapes
