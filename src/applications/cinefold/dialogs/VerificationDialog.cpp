/*
 * Builds a framed panel in two stages. Child creation applies the glow, then asks two overridable
 * hooks for a background component and a content group, and adds whichever of them is not null.
 * Each display-list update then draws the frame into the background component at the panel's
 * current size, so the frame follows a resize without being rebuilt.
 */
#include "applications/cinefold/dialogs/VerificationDialog.h"

#include "platform/display/filters/GlowFilter.h"
#include "platform/ui/VerticalLayout.h"

namespace applications::cinefold::dialogs {

VerificationDialog::VerificationDialog() = default;

void VerificationDialog::createChildren()
{
    Group::createChildren();
    addFilters();
    m_backgroundComponent = generateBackgroundComponent();
    // A subclass hook may return null to do without the part. The background goes in before the
    // content group because later elements are drawn over earlier ones.
    if (m_backgroundComponent)
        addElement(m_backgroundComponent);
    m_layoutComponent = generateLayoutComponent();
    if (m_layoutComponent)
        addElement(m_layoutComponent);
}

void VerificationDialog::addFilters()
{
    setFilters({std::make_shared<platform::display::filters::GlowFilter>(0x333333, 0.7, 4, 4, 1, 3)});
}

std::shared_ptr<platform::ui::UIComponent> VerificationDialog::generateBackgroundComponent()
{
    auto background = std::make_shared<platform::ui::UIComponent>();
    background->setPercentWidth(100);
    background->setPercentHeight(100);
    return background;
}

std::shared_ptr<platform::ui::Group> VerificationDialog::generateLayoutComponent()
{
    auto group = std::make_shared<platform::ui::Group>();
    auto layout = std::make_shared<platform::ui::VerticalLayout>();
    layout->setPadding(10);
    layout->setGap(10);
    group->setLayout(layout);
    group->setPercentWidth(100);
    return group;
}

void VerificationDialog::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    Group::updateDisplayList(unscaledWidth, unscaledHeight);
    drawBackground(unscaledWidth, unscaledHeight);
}

void VerificationDialog::drawBackground(double width, double height)
{
    // Null before child creation, or when a subclass supplies no background; the panel then has no
    // frame.
    if (!m_backgroundComponent)
        return;
    auto& graphics = m_backgroundComponent->graphics();
    // Drawing commands add up, so without this the outlines of earlier sizes would stay visible.
    graphics.clear();
    graphics.lineStyle(1, OUTLINE_COLOR);
    graphics.beginFill(FILL_COLOR);
    graphics.drawRoundRect(0, 0, width, height, CORNER_RADIUS_X, CORNER_RADIUS_Y);
    graphics.endFill();
}

}  // namespace applications::cinefold::dialogs
