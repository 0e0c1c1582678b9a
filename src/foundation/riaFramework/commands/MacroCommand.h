#pragma once

#include "foundation/riaFramework/commands/CommandBase.h"

#include <memory>
#include <vector>

namespace foundation::riaFramework::commands {

// Several commands as one step of the history. Children run first to last and are taken back last to
// first; their results are not consulted.
class MacroCommand : public CommandBase {
    PLATFORM_CLASS_NAME("foundation.riaFramework.commands::MacroCommand", CommandBase)
public:
    explicit MacroCommand(std::vector<std::shared_ptr<CommandBase>> commands);

    const std::vector<std::shared_ptr<CommandBase>>& commands() const { return m_commands; }

    // Also sets the factory of every child.
    void setFactory(FrameworkFactory* factory) override;

    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

protected:
    std::vector<std::shared_ptr<CommandBase>> m_commands;
};

}  // namespace foundation::riaFramework::commands
