#pragma once

#include "platform/core/EventDispatcher.h"

namespace riaFramework::managers {

// The slide manager of the drawing framework. It relays "afterSelectionChange" from the selection of its
// slides and raises "slideChange" when the current slide changes.
class SlideManager : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("riaFramework.managers::SlideManager", platform::core::EventDispatcher)
public:
    ~SlideManager() override = default;

protected:
    SlideManager() = default;
};

}  // namespace riaFramework::managers
