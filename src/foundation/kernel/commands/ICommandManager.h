#pragma once

#include "foundation/kernel/commands/ICommand.h"

namespace foundation::kernel::commands {

// Registered commands by name.
using ICommandManager = foundation::kernel::commands::named::BasicICommandManager<KernelCommands>;

}  // namespace foundation::kernel::commands
