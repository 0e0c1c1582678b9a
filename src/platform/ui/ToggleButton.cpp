#include "platform/ui/ToggleButton.h"

#include "platform/ui/SkinState.h"

namespace platform::ui {

ToggleButton::ToggleButton()
{
    addEventListener(CLICK, this, &ToggleButton::onClick);
}

ToggleButton::~ToggleButton() = default;

void ToggleButton::setSelected(bool value)
{
    if (value == m_selected)
        return;
    m_selected = value;
    invalidateSkinState();
}

std::string ToggleButton::getCurrentSkinState() const
{
    if (!m_selected)
        return Button::getCurrentSkinState();
    if (!enabled())
        return SkinState::DISABLED;
    return hovered() && pressed() ? SkinState::DOWN_AND_SELECTED : SkinState::UP_AND_SELECTED;
}

void ToggleButton::onClick(core::Event&)
{
    if (!enabled())
        return;
    setSelected(!m_selected);
    dispatchEvent(core::Event::make(CHANGE));
}

}  // namespace platform::ui
