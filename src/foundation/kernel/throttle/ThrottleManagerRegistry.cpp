#include "foundation/kernel/throttle/ThrottleManagerRegistry.h"

namespace foundation::kernel::throttle {

namespace {
std::shared_ptr<IThrottleManager>& held()
{
    static std::shared_ptr<IThrottleManager> manager;
    return manager;
}
}  // namespace

const std::shared_ptr<IThrottleManager>& ThrottleManagerRegistry::instance()
{
    return held();
}

void ThrottleManagerRegistry::setInstance(std::shared_ptr<IThrottleManager> manager)
{
    held() = std::move(manager);
}

}  // namespace foundation::kernel::throttle
