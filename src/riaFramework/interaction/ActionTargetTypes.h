#pragma once

#include "platform/core/IEventDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace riaFramework::interaction {

// The kinds of what an action works on.
struct ActionTargetTypes {
    static inline const std::string SLIDE = "slide";
    static inline const std::string SHAPE = "shape";
    static inline const std::string ANIMATION_TIMELINE = "animationTimeline";
    static inline const std::string TRANSACTION = "transaction";
    static inline const std::string ANIMATION = "animation";

    // The first kind that fits, in the order above but with the timeline before the transaction and the
    // animation last; null for anything else (no target, an interaction, a media model).
    static std::optional<std::string> getTargetType(const std::shared_ptr<platform::core::IEventDispatcher>& target);
};

}  // namespace riaFramework::interaction
