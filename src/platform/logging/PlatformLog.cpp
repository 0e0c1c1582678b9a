#include "platform/logging/PlatformLog.h"

namespace platform::logging {

namespace {
PlatformLogHook& hook()
{
    static PlatformLogHook installed;
    return installed;
}
}  // namespace

PlatformLogHook setPlatformLogHook(PlatformLogHook replacement)
{
    auto previous = std::move(hook());
    hook() = std::move(replacement);
    return previous;
}

void platformLog(int level, const std::string& message)
{
    if (auto& h = hook())
        h(level, message);
}

}  // namespace platform::logging
