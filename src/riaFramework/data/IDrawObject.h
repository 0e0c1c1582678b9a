#pragma once

#include "platform/core/Variant.h"

#include <cstdint>
#include <string>
#include <vector>

namespace riaFramework::data {

// One colourable object of a colouring interaction.
class IDrawObject {
public:
    virtual ~IDrawObject() = default;

    // Only objects in the question are scored.
    virtual bool isInQuestion() const = 0;
    virtual std::vector<platform::core::Variant> areas() const = 0;
    virtual uint32_t color() const = 0;
    virtual void setColor(uint32_t color) = 0;
    virtual std::string name() const = 0;
    virtual std::string uid() const = 0;
};

}  // namespace riaFramework::data
