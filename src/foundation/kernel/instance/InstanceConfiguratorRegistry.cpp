#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"

namespace foundation::kernel::instance {

namespace {
std::shared_ptr<IInstanceConfigurator>& held()
{
    static std::shared_ptr<IInstanceConfigurator> configurator;
    return configurator;
}
}  // namespace

const std::shared_ptr<IInstanceConfigurator>& InstanceConfiguratorRegistry::instance()
{
    return held();
}

void InstanceConfiguratorRegistry::setInstance(std::shared_ptr<IInstanceConfigurator> configurator)
{
    held() = std::move(configurator);
}

}  // namespace foundation::kernel::instance
