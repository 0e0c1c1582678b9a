#pragma once

#include "platform/core/IdentityMap.h"

#include <memory>

namespace riaFramework::data {
class IShape;
}

namespace riaFramework::interaction {

// From each source shape of a copy to its copy, keyed by identity.
using ClonesMap = platform::core::IdentityMap<std::shared_ptr<data::IShape>>;

}  // namespace riaFramework::interaction
