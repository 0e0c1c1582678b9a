#pragma once

#include "platform/core/Variant.h"

#include <memory>
#include <vector>

namespace riaFramework::data {
class IDrawObject;
}

namespace riaFramework::data::interactions {

// A picture whose areas are to be coloured; the player side holds the colours chosen.
class IColoringInteraction {
public:
    virtual ~IColoringInteraction() = default;

    virtual std::vector<platform::core::Variant> drawAreas() const = 0;
    // Compared position by position between the definition and the player side.
    virtual std::vector<std::shared_ptr<IDrawObject>> drawObjects() const = 0;
};

}  // namespace riaFramework::data::interactions
