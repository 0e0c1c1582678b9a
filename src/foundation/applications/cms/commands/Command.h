#pragma once

#include "foundation/applications/cms/commands/ICommand.h"

namespace foundation::applications::cms::commands {

// The record of a registered command; every field is unset until written.
using Command = foundation::kernel::commands::named::BasicCommand<WorkspaceCommands>;

}  // namespace foundation::applications::cms::commands
