#pragma once

#include "foundation/kernel/commands/Command.h"

namespace foundation::kernel::commands {

// Makes command records ready for registerCommand.
using CommandFactory = foundation::kernel::commands::named::BasicCommandFactory<KernelCommands>;

}  // namespace foundation::kernel::commands
