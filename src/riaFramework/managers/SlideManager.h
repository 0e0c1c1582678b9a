#pragma once

#include "platform/core/IEventDispatcher.h"

namespace riaFramework::managers {

// The slide manager of the drawing framework. It relays "afterSelectionChange" from the selection of its
// slides and raises "slideChange" when the current slide changes.
class SlideManager : public virtual platform::core::IEventDispatcher {
public:
    ~SlideManager() override = default;
};

}  // namespace riaFramework::managers
