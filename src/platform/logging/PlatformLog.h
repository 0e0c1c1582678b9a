#pragma once

#include <functional>
#include <string>

namespace platform::logging {

// How platform modules log: through a hook the system's logger installs; nothing happens without one.
using PlatformLogHook = std::function<void(int level, const std::string& message)>;

PlatformLogHook setPlatformLogHook(PlatformLogHook hook);
void platformLog(int level, const std::string& message);

}  // namespace platform::logging
