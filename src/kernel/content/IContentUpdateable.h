#pragma once

#include <cstdint>

namespace kernel::content {

// A stream whose playable window can be reset from outside.
class IContentUpdateable {
public:
    virtual ~IContentUpdateable() = default;
    virtual void updatePosition(uint32_t position, uint32_t outPoint) = 0;
    virtual void setInPoint(uint32_t value) = 0;
    virtual void setOutPoint(uint32_t value) = 0;
};

}  // namespace kernel::content
