#include "platform/runtime/ThrottleEvent.h"

namespace platform::runtime {

std::shared_ptr<core::Event> ThrottleEvent::clone() const
{
    return std::make_shared<ThrottleEvent>(m_state);
}

std::string ThrottleEvent::toString() const
{
    return formatToString(classInfo().shortName(), "state=\"" + m_state + "\"");
}

}  // namespace platform::runtime
