#include "platform/ui/CheckBoxSkin.h"

#include "platform/display/Shape.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinState.h"
#include "platform/ui/ToggleButton.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::ui {

CheckBoxSkin::CheckBoxSkin()
    : m_background(std::make_shared<display::Shape>()),
      m_box(std::make_shared<display::Shape>()),
      m_tick(std::make_shared<display::Shape>())
{
    std::vector<ViewState> states;
    for (const std::string* name : {&SkinState::UP, &SkinState::OVER, &SkinState::DOWN, &SkinState::DISABLED,
             &SkinState::UP_AND_SELECTED, &SkinState::DOWN_AND_SELECTED, &SkinState::SELECTED})
        states.push_back({*name, [this, name] { enterState(*name); }, nullptr});
    setStates(std::move(states));
}

CheckBoxSkin::~CheckBoxSkin() = default;

void CheckBoxSkin::createChildren()
{
    Skin::createChildren();
    addChildAt(m_background, 0);
    addChild(m_box);
    addChild(m_tick);
    m_label = std::make_shared<Label>();
    addElement(m_label);
    setPart("labelDisplay", m_label);
    setPart("boxDisplay", m_box);
    setPart("tickDisplay", m_tick);
}

bool CheckBoxSkin::hostSelected() const
{
    auto* host = dynamic_cast<ToggleButton*>(hostComponent());
    return host && host->selected();
}

void CheckBoxSkin::enterState(const std::string& state)
{
    m_drawnState = state;
    setAlpha(state == SkinState::DISABLED ? DISABLED_ALPHA : 1);
    invalidateDisplayList();
}

void CheckBoxSkin::measure()
{
    const double labelWidth = m_label ? m_label->preferredWidth() : 0;
    const double labelHeight = m_label ? m_label->preferredHeight() : 0;
    const bool hasLabel = m_label && !m_label->text().empty();
    setMeasuredWidth(std::ceil(BOX_SIZE + (hasLabel ? LABEL_GAP + labelWidth : 0)));
    setMeasuredHeight(std::ceil(std::max(BOX_SIZE, hasLabel ? labelHeight : 0.0)));
    setMeasuredMinWidth(BOX_SIZE);
    setMeasuredMinHeight(BOX_SIZE);
}

void CheckBoxSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    auto& bg = m_background->graphics();
    bg.clear();
    bg.beginFill(0xFFFFFF, 0);
    bg.drawRect(0, 0, unscaledWidth, unscaledHeight);
    bg.endFill();

    const double boxY = std::round((unscaledHeight - BOX_SIZE) / 2);
    const bool down = m_drawnState == SkinState::DOWN || m_drawnState == SkinState::DOWN_AND_SELECTED;
    auto& box = m_box->graphics();
    box.clear();
    box.lineStyle(1, BORDER_COLOR);
    box.beginFill(down ? DOWN_BOX_COLOR : BOX_COLOR);
    box.drawRect(0.5, boxY + 0.5, BOX_SIZE - 1, BOX_SIZE - 1);
    box.endFill();

    auto& tick = m_tick->graphics();
    tick.clear();
    if (hostSelected()) {
        tick.lineStyle(2, TICK_COLOR);
        tick.moveTo(3, boxY + 6.5);
        tick.lineTo(5.5, boxY + 9.5);
        tick.lineTo(10, boxY + 3.5);
    }

    if (!m_label)
        return;
    const double labelX = BOX_SIZE + LABEL_GAP;
    const double labelWidth = std::max(0.0, std::min(m_label->preferredWidth(), unscaledWidth - labelX));
    const double labelHeight = m_label->preferredHeight();
    m_label->setActualSize(labelWidth, labelHeight);
    m_label->move(labelX, std::round((unscaledHeight - labelHeight) / 2));
}

}  // namespace platform::ui
