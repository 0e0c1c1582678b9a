#pragma once

#include "platform/vector/IFill.h"

#include <cstdint>
#include <memory>

namespace riaFramework::data {

// A shape with a fill and its fill type (0 solid, 1 to 8 gradients, 9 white).
class IFillable {
public:
    virtual ~IFillable() = default;

    virtual const std::shared_ptr<platform::vector::IFill>& fill() const = 0;
    virtual void setFill(std::shared_ptr<platform::vector::IFill> value) = 0;
    virtual int32_t fillType() const = 0;
    virtual void setFillType(int32_t value) = 0;
};

}  // namespace riaFramework::data
