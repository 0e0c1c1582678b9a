#pragma once

#include "kernel/content/IContentVideo.h"

#include <cstdint>

namespace kernel::content {

// A video that plays its source again and again: how many times it has played through.
class IContentVideoLoopable : public virtual IContentVideo {
public:
    virtual int32_t count() const = 0;
    virtual void setCount(int32_t value) = 0;
};

}  // namespace kernel::content
