#include "platform/ui/SoftKeyboardEvent.h"

#include "platform/display/Stage.h"

namespace platform::ui {

SoftKeyboardEvent::SoftKeyboardEvent(std::string type) : Event(std::move(type), true, false) {}

void SoftKeyboardEvent::notifyClosed(display::Stage& stage)
{
    auto event = std::make_shared<SoftKeyboardEvent>(SOFT_KEYBOARD_CLOSED);
    if (auto focus = stage.focus())
        focus->dispatchEvent(event);
    else
        stage.dispatchEvent(event);
}

std::shared_ptr<core::Event> SoftKeyboardEvent::clone() const
{
    auto copy = std::make_shared<SoftKeyboardEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace platform::ui
