#pragma once

#include "platform/core/EventDispatcher.h"

#include <string>

namespace applications::cinefold::timeline {

// The editing controller of the movie slide. A click without dragging on a single selected video shape raises
// "videoClicked", a BasicEvent whose detail is the shape.
class CinefoldController : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.cinefold.timeline::CinefoldController", platform::core::EventDispatcher)
public:
    static inline const std::string VIDEO_CLICKED = "videoClicked";

    ~CinefoldController() override = default;

protected:
    CinefoldController() = default;
};

}  // namespace applications::cinefold::timeline
