#pragma once

#include "foundation/kernel/instance/IInstanceConfigurator.h"

#include <memory>

namespace foundation::kernel::instance {

// Holds the installation's configuration; empty until the application installs one.
class InstanceConfiguratorRegistry {
public:
    static const std::shared_ptr<IInstanceConfigurator>& instance();
    static void setInstance(std::shared_ptr<IInstanceConfigurator> configurator);
};

}  // namespace foundation::kernel::instance
