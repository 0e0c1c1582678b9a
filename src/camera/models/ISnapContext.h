#pragma once

#include "platform/core/Variant.h"

namespace camera::models {

// The picture of the clip being shared: its thumbnail's address, later the captured bitmap.
class ISnapContext {
public:
    virtual ~ISnapContext() = default;

    virtual const platform::core::Variant& snapshot() const = 0;
    virtual void setSnapshot(platform::core::Variant value) = 0;
};

}  // namespace camera::models
