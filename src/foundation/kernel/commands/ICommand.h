#pragma once

#include "foundation/kernel/commands/NamedCommandRegistry.h"

namespace foundation::kernel::commands {

// Marks the types of the command registry of the media player context: the player's controls and controllers meet here by name.
struct KernelCommands {
    static constexpr int UNREGISTERED_LEVEL = utils::logging::CustomLogger::FATAL;
    static constexpr std::string_view COMMAND_CLASS_NAME = "foundation.kernel.commands::Command";
};

using ICommand = foundation::kernel::commands::named::BasicICommand<KernelCommands>;

}  // namespace foundation::kernel::commands
