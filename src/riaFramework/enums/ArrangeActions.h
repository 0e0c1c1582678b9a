#pragma once

#include <string>

namespace riaFramework::enums {

// Names of the z-order and flip actions on canvas views.
struct ArrangeActions {
    static inline const std::string BRING_FORWARD = "bringForward";
    static inline const std::string SEND_BACKWARD = "sendBackward";
    static inline const std::string FLIP_HORIZONTAL = "flipHorizontal";
    static inline const std::string FLIP_VERTICAL = "flipVertical";
};

}  // namespace riaFramework::enums
