/*
 * Reports a group's text format by asking the controller of its first text view; the other views
 * are not consulted, and a missing group, view or controller gives no format.
 */
#include "riaFramework/controllers/ShapeViewGroupController.h"

#include "riaFramework/views/shapes/ITextViewGroup.h"

namespace riaFramework::controllers {

ShapeViewGroupController::ShapeViewGroupController(views::shapes::ITextViewGroup* group)
    : TextViewController(group)
    , m_group(group)
{
}

std::optional<platform::text::TextFormat> ShapeViewGroupController::textFormat() const
{
    if (!m_group)
        return std::nullopt;
    const auto views = m_group->textViews();
    if (views.empty() || !views.front())
        return std::nullopt;
    auto controller = views.front()->controller();
    return controller ? controller->textFormat() : std::nullopt;
}

}  // namespace riaFramework::controllers
