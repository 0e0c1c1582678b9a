#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Variant.h"

#include <cstddef>

namespace foundation::utils {

// Operations on maps.
class DictionaryUtils {
    PLATFORM_CLASS_NAME("foundation.utils::DictionaryUtils")
public:
    // The number of keys of a map.
    template <class Map>
    static std::size_t length(const Map& map)
    {
        return map.size();
    }
    // The number of fields of an object value; 0 for any other value.
    static std::size_t length(const platform::core::Variant& map)
    {
        return map.isObject() ? map.asObject().size() : 0;
    }
};

}  // namespace foundation::utils
