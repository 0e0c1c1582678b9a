#pragma once

#include "platform/core/Variant.h"

namespace platform::ui {

// A component that shows one data item.
class IDataRenderer {
public:
    virtual ~IDataRenderer() = default;

    virtual core::Variant data() const = 0;
    virtual void setData(const core::Variant& value) = 0;
};

}  // namespace platform::ui
