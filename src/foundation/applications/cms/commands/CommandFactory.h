#pragma once

#include "foundation/applications/cms/commands/Command.h"

namespace foundation::applications::cms::commands {

// Makes command records ready for registerCommand.
using CommandFactory = foundation::kernel::commands::named::BasicCommandFactory<WorkspaceCommands>;

}  // namespace foundation::applications::cms::commands
