#pragma once

#include "foundation/kernel/commands/ICommandManager.h"

namespace foundation::kernel::commands {

// The command registry of the media player context: the player's controls and controllers meet here by name.
// An unknown name is logged at fatal level.
class CommandManager : public foundation::kernel::commands::named::BasicCommandManager<KernelCommands> {
    PLATFORM_CLASS_NAME("foundation.kernel.commands::CommandManager")
};

}  // namespace foundation::kernel::commands
