#pragma once

#include "foundation/applications/cms/commands/ICommandManager.h"

namespace foundation::applications::cms::commands {

// The command registry of the workspace: screens, forms and controllers meet here by command name.
// An unknown name is logged at debug level.
class CommandManager : public foundation::kernel::commands::named::BasicCommandManager<WorkspaceCommands> {
    PLATFORM_CLASS_NAME("foundation.applications.cms.commands::CommandManager")
};

}  // namespace foundation::applications::cms::commands
