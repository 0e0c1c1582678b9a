#include "platform/ui/ButtonSkin.h"

#include "platform/display/Shape.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinState.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

ButtonSkin::ButtonSkin(bool labelled) : m_background(std::make_shared<display::Shape>()), m_labelled(labelled)
{
    std::vector<ViewState> states;
    for (const std::string* name : {&SkinState::UP, &SkinState::OVER, &SkinState::DOWN, &SkinState::DISABLED,
             &SkinState::UP_AND_SELECTED, &SkinState::DOWN_AND_SELECTED, &SkinState::SELECTED})
        states.push_back({*name, [this, name] { enterState(*name); }, nullptr});
    setStates(std::move(states));
}

ButtonSkin::~ButtonSkin() = default;

uint32_t ButtonSkin::fillColor(const std::string& state)
{
    if (state == SkinState::OVER)
        return 0xD2E4F8;
    if (state == SkinState::DOWN)
        return 0xA8C4EC;
    if (state == SkinState::DISABLED)
        return 0xF2F2F2;
    if (state == SkinState::UP_AND_SELECTED || state == SkinState::SELECTED)
        return 0xB0B0B0;
    if (state == SkinState::DOWN_AND_SELECTED)
        return 0x8C8C8C;
    return 0xE6E6E6;
}

void ButtonSkin::createChildren()
{
    Skin::createChildren();
    addChildAt(m_background, 0);
    if (!m_labelled)
        return;
    m_label = std::make_shared<Label>();
    m_label->setStyle("textAlign", "center");
    addElement(m_label);
    setPart("labelDisplay", m_label);
}

void ButtonSkin::enterState(const std::string& state)
{
    m_drawnState = state;
    if (m_label)
        m_label->setAlpha(state == SkinState::DISABLED ? DISABLED_ALPHA : 1);
    invalidateDisplayList();
}

void ButtonSkin::measure()
{
    const double labelWidth = m_label ? m_label->preferredWidth() : 0;
    const double labelHeight = m_label ? m_label->preferredHeight() : 0;
    setMeasuredWidth(std::ceil(labelWidth + 2 * PADDING_X));
    setMeasuredHeight(std::max(MIN_HEIGHT, std::ceil(labelHeight + 2 * PADDING_Y)));
    setMeasuredMinWidth(2 * PADDING_X);
    setMeasuredMinHeight(MIN_HEIGHT);
}

void ButtonSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    auto& g = m_background->graphics();
    g.clear();
    g.lineStyle(1, BORDER_COLOR);
    g.beginFill(fillColor(m_drawnState));
    g.drawRoundRect(0.5, 0.5, std::max(0.0, unscaledWidth - 1), std::max(0.0, unscaledHeight - 1), 2 * CORNER);
    g.endFill();
    if (!m_label)
        return;
    const double labelWidth = std::min(m_label->preferredWidth(), std::max(0.0, unscaledWidth - 2 * PADDING_X));
    const double labelHeight = m_label->preferredHeight();
    m_label->setActualSize(labelWidth, labelHeight);
    m_label->move(std::round((unscaledWidth - labelWidth) / 2), std::round((unscaledHeight - labelHeight) / 2));
}

}  // namespace platform::ui
