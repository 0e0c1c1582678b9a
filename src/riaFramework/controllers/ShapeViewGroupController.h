#pragma once

#include "riaFramework/controllers/TextViewController.h"

namespace riaFramework::views::shapes {
class ITextViewGroup;
}

namespace riaFramework::controllers {

// The text controller of a group view: the format it reports is that of the group's first text view.
class ShapeViewGroupController : public TextViewController {
public:
    explicit ShapeViewGroupController(views::shapes::ITextViewGroup* group);

    // The format at the caret of the first text view's controller; none for a group without text views.
    std::optional<platform::text::TextFormat> textFormat() const override;

private:
    views::shapes::ITextViewGroup* m_group;
};

}  // namespace riaFramework::controllers
