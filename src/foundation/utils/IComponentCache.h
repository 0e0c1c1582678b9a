#pragma once

#include "platform/core/Variant.h"
#include "platform/display/DisplayObject.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace foundation::utils {

// Puts groups of components to rest under a key and brings them back.
class IComponentCache {
public:
    // One element of a list to cache: a display object, or any other value (which cannot be cached).
    using Cacheable = std::variant<std::shared_ptr<platform::display::DisplayObject>, platform::core::Variant>;

    virtual ~IComponentCache() = default;

    virtual void cache(const std::string& key, const std::vector<Cacheable>& list) = 0;
    virtual void uncache(const std::string& key) = 0;
};

}  // namespace foundation::utils
