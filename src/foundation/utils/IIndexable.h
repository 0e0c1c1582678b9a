#pragma once

#include <cstdint>

namespace foundation::utils {

// An item that knows its position in a list.
class IIndexable {
public:
    virtual ~IIndexable() = default;

    virtual uint32_t index() const = 0;
    virtual void setIndex(uint32_t index) = 0;
};

}  // namespace foundation::utils
