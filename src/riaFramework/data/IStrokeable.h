#pragma once

#include "platform/vector/IStroke.h"

#include <cstdint>
#include <memory>

namespace riaFramework::data {

// A shape with a stroke and a dash pattern (1 is a solid line).
class IStrokeable {
public:
    virtual ~IStrokeable() = default;

    virtual const std::shared_ptr<platform::vector::IStroke>& stroke() const = 0;
    virtual void setStroke(std::shared_ptr<platform::vector::IStroke> value) = 0;
    virtual int32_t patternType() const = 0;
    virtual void setPatternType(int32_t value) = 0;
};

}  // namespace riaFramework::data
