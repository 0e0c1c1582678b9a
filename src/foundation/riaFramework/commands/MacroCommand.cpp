#include "foundation/riaFramework/commands/MacroCommand.h"

namespace foundation::riaFramework::commands {

MacroCommand::MacroCommand(std::vector<std::shared_ptr<CommandBase>> commands) : m_commands(std::move(commands)) {}

void MacroCommand::setFactory(FrameworkFactory* factory)
{
    CommandBase::setFactory(factory);
    for (auto& command : m_commands)
        if (command)
            command->setFactory(factory);
}

bool MacroCommand::initialize()
{
    for (auto& command : m_commands)
        if (command)
            command->initialize();
    return true;
}

bool MacroCommand::execute()
{
    for (auto& command : m_commands)
        if (command)
            command->execute();
    return true;
}

// In reverse, so that each child is taken back on the state its own execute left.
bool MacroCommand::unExecute()
{
    for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it)
        if (*it)
            (*it)->unExecute();
    return true;
}

}  // namespace foundation::riaFramework::commands
