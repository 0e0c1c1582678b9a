#include "foundation/riaFramework/commands/CommandBase.h"

namespace foundation::riaFramework::commands {

std::string CommandBase::toString() const
{
    return std::string(className()) + ": " + value();
}

}  // namespace foundation::riaFramework::commands
