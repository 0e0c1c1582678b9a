#pragma once

#include "foundation/riaFramework/commands/CommandBase.h"
#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace foundation::riaFramework::events {

// A step of the command manager: before a command initializes, before and after it runs.
class CommandEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("foundation.riaFramework.events::CommandEvent", platform::core::Event)
public:
    static inline const std::string BEFORE_COMMAND_INITIALIZE = "beforeCommandInitialize";
    static inline const std::string BEFORE_COMMAND_INVOKE = "beforeCommandInvoke";
    static inline const std::string AFTER_COMMAND_INVOKE = "afterCommandInvoke";

    // An empty operation means none.
    explicit CommandEvent(std::string type, std::shared_ptr<commands::CommandBase> command = nullptr,
        std::string operation = {}, bool operationResult = false, bool bubbles = false, bool cancelable = false);

    const std::shared_ptr<commands::CommandBase>& command() const { return m_command; }
    const std::string& operation() const { return m_operation; }
    bool operationResult() const { return m_operationResult; }

    std::shared_ptr<platform::core::Event> clone() const override;
    std::string toString() const override;

private:
    std::shared_ptr<commands::CommandBase> m_command;
    std::string m_operation;
    bool m_operationResult;
};

}  // namespace foundation::riaFramework::events
