#include "platform/ui/FocusableComponent.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/FocusManager.h"

#include <cmath>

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
    auto self = std::static_pointer_cast<display::InteractiveObject>(shared_from_this());
    if (stage() && !runtime::Scheduler::isRunningDeferred()) {
        FocusManager::setPendingFocus(nullptr);
        stage()->setFocus(self);
    } else {
        FocusManager::focusLater(self);
    }
}

void FocusableComponent::drawFocus(bool isFocused)
{
    FocusManager* manager = FocusManager::getFocusManager(this);
    if (!manager)
        return;
    if (!isFocused) {
        if (manager->focusLayerOwner() == this)
            manager->clearFocusFrame();
        return;
    }
    adjustFocusRect();
}

void FocusableComponent::adjustFocusRect()
{
    FocusManager* manager = FocusManager::getFocusManager(this);
    if (!manager || std::isnan(width()) || std::isnan(height()))
        return;
    const FocusManager::FrameStyle style = FocusManager::frameStyle(*this);
    const double t = style.thickness;
    manager->drawFocusFrame(std::static_pointer_cast<display::DisplayObjectContainer>(shared_from_this()),
        {-t, -t, width() + 2 * t, height() + 2 * t}, style);
}

}  // namespace platform::ui
