#pragma once

#include "platform/core/EventDispatcher.h"

#include <cmath>
#include <cstdint>

namespace projects::cinefoldMobile::models {

// The record of a trim that the trim screen hands to "upload": when enabled, the clip's in and out points
// and its full duration, in ms.
class TrimToken : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.models::TrimToken", platform::core::EventDispatcher)
public:
    bool enabled = false;
    uint32_t trimIn = 0;
    uint32_t trimOut = 0;
    double duration = NAN;
};

using TrimTokenPtr = std::shared_ptr<TrimToken>;

}  // namespace projects::cinefoldMobile::models
