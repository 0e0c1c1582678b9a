#pragma once

#include "foundation/kernel/commands/ICommand.h"

namespace foundation::kernel::commands {

// The record of a registered command; every field is unset until written.
using Command = foundation::kernel::commands::named::BasicCommand<KernelCommands>;

}  // namespace foundation::kernel::commands
