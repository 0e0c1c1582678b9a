#include "foundation/riaFramework/events/CommandEvent.h"

namespace foundation::riaFramework::events {

CommandEvent::CommandEvent(std::string type, std::shared_ptr<commands::CommandBase> command, std::string operation,
    bool operationResult, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable)
    , m_command(std::move(command))
    , m_operation(std::move(operation))
    , m_operationResult(operationResult)
{
}

std::shared_ptr<platform::core::Event> CommandEvent::clone() const
{
    return std::make_shared<CommandEvent>(type(), m_command, m_operation, m_operationResult, bubbles(), cancelable());
}

std::string CommandEvent::toString() const
{
    return formatToString(classInfo().shortName(),
        "operation=\"" + m_operation + "\" operationResult=" + (m_operationResult ? "true" : "false"));
}

}  // namespace foundation::riaFramework::events
