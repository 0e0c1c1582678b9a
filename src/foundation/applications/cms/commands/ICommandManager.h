#pragma once

#include "foundation/applications/cms/commands/ICommand.h"

namespace foundation::applications::cms::commands {

// Registered commands by name.
using ICommandManager = foundation::kernel::commands::named::BasicICommandManager<WorkspaceCommands>;

}  // namespace foundation::applications::cms::commands
