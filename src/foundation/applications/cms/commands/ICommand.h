#pragma once

#include "foundation/kernel/commands/NamedCommandRegistry.h"

namespace foundation::applications::cms::commands {

// Marks the types of the command registry of the workspace: screens, forms and controllers meet here by command name.
struct WorkspaceCommands {
    static constexpr int UNREGISTERED_LEVEL = utils::logging::CustomLogger::DEBUG;
    static constexpr std::string_view COMMAND_CLASS_NAME = "foundation.applications.cms.commands::Command";
};

using ICommand = foundation::kernel::commands::named::BasicICommand<WorkspaceCommands>;

}  // namespace foundation::applications::cms::commands
