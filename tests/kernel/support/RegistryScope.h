#pragma once

#include "kernel/dataModel/ObjectFactory.h"

namespace test {

// Gives a test an empty object registry and empties it again afterwards.
class RegistryScope {
public:
    RegistryScope() { kernel::dataModel::ObjectFactory::clearAllObjects(); }
    ~RegistryScope() { kernel::dataModel::ObjectFactory::clearAllObjects(); }
    RegistryScope(const RegistryScope&) = delete;
    RegistryScope& operator=(const RegistryScope&) = delete;
};

}  // namespace test
