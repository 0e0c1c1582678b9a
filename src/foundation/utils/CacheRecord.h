#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>

namespace foundation::utils {

// A component put to rest and what stands in its place (null once restored).
struct CacheRecord {
    std::shared_ptr<platform::display::DisplayObject> component;
    std::shared_ptr<platform::display::DisplayObject> cached;
};

}  // namespace foundation::utils
