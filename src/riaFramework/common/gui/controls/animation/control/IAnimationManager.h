#pragma once

#include "platform/core/IEventDispatcher.h"

#include <string>

namespace applications::common::gui::controls::animation::control {

// The player of a slide's shape animations, as those who wait for it see it: whether animations run, and
// "animationFinished" once they have all ended.
class IAnimationManager : public platform::core::IEventDispatcher {
public:
    static inline const std::string ANIMATION_FINISHED = "animationFinished";

    ~IAnimationManager() override = default;

    virtual bool isAnimating() const = 0;
};

}  // namespace applications::common::gui::controls::animation::control
