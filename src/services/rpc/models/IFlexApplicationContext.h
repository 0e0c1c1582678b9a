#pragma once

#include "platform/core/Variant.h"

#include <string>

namespace services::rpc::models {

class IFlexApplicationContext {
public:
    virtual ~IFlexApplicationContext() = default;
    // The meta value stored under the key; undefined when there is none.
    virtual platform::core::Variant getMeta(const std::string& key) const = 0;
};

}  // namespace services::rpc::models
