#include "platform/ui/FocusableComponent.h"

#include "platform/display/Stage.h"
#include "platform/ui/FocusManager.h"


namespace platform::ui {

FocusableComponent::FocusableComponent(bool mouseFocusEnabled) : m_mouseFocusEnabled(mouseFocusEnabled)
{
    setTabEnabled(true);
}

void FocusableComponent::setTabFocusEnabled(bool value)
{
    m_tabFocusEnabled = value;
    setTabEnabled(value);
}

void FocusableComponent::setFocus()
{
    FocusManager::requestFocus(*this, std::static_pointer_cast<display::InteractiveObject>(shared_from_this()));
}

void FocusableComponent::drawFocus(bool isFocused)
{
    if (isFocused)
        adjustFocusRect();
    else
        FocusManager::clearFrameOf(*this);
}

void FocusableComponent::adjustFocusRect()
{
    FocusManager::drawFrameAround(*this);
}

}  // namespace platform::ui
