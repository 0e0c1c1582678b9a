#include "platform/ui/ResizeEvent.h"

#include "platform/core/Text.h"

namespace platform::ui {

ResizeEvent::ResizeEvent(std::string type, double oldWidth, double oldHeight)
    : Event(std::move(type)), m_oldWidth(oldWidth), m_oldHeight(oldHeight) {}

std::shared_ptr<core::Event> ResizeEvent::clone() const
{
    return std::make_shared<ResizeEvent>(type(), m_oldWidth, m_oldHeight);
}

std::string ResizeEvent::toString() const
{
    return formatToString("ResizeEvent",
        "oldWidth=" + core::numberToString(m_oldWidth) + " oldHeight=" + core::numberToString(m_oldHeight));
}

}  // namespace platform::ui
