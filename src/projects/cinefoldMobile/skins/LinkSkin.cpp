/*
 * Draws a button as its label alone, coloured by state. The colour is applied when the label is
 * created and again at each state change, while the measured size comes straight from the label
 * with no padding.
 */
#include "projects/cinefoldMobile/skins/LinkSkin.h"

#include "platform/display/Shape.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinState.h"
#include "projects/cinefoldMobile/skins/ShellStyles.h"
#include "platform/ui/SkinnableComponent.h"

namespace projects::cinefoldMobile::skins {

using platform::ui::SkinState;

LinkSkin::LinkSkin() : m_background(std::make_shared<platform::display::Shape>())
{
    setStates(ShellStyles::buttonStates());
}

LinkSkin::~LinkSkin() = default;

void LinkSkin::createChildren()
{
    Skin::createChildren();
    addChildAt(m_background, 0);
    m_label = std::make_shared<platform::ui::Label>();
    addChild(m_label);
    setPart("labelDisplay", m_label);
    applyColor();
}

void LinkSkin::stateChanged(const std::string&, const std::string&)
{
    applyColor();
}

void LinkSkin::applyColor()
{
    auto* host = hostComponent();
    // The state can change before createChildren has made the label; the call at the end of
    // createChildren then applies the colour.
    if (!host || !m_label)
        return;
    auto color = host->getStyle(currentState() == SkinState::UP ? "linkUpColor" : "linkDownColor");
    // If the style for the new state is unset, the label keeps the colour it already has.
    if (color.isSet())
        m_label->setStyle("color", platform::ui::StyleValue::color(color.toColor()));
}

void LinkSkin::measure()
{
    setMeasuredWidth(m_label ? m_label->preferredWidth() : 0);
    setMeasuredHeight(m_label ? m_label->preferredHeight() : 0);
}

void LinkSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    Skin::updateDisplayList(unscaledWidth, unscaledHeight);
    if (m_label) {
        m_label->move(0, 0);
        m_label->setActualSize(unscaledWidth, unscaledHeight);
    }
    auto& g = m_background->graphics();
    g.clear();
    // Zero alpha keeps the rectangle invisible while it still covers the whole button as its touch
    // area.
    g.beginFill(0xFFFFFF, 0);
    g.drawRect(0, 0, unscaledWidth, unscaledHeight);
    g.endFill();
}

}  // namespace projects::cinefoldMobile::skins
