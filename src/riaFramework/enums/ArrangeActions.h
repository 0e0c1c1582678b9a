/*
 * Eight text keys that name the ways to restack, mirror, group or ungroup shapes. They are plain
 * strings, so the compiler does not catch a misspelt literal; use the constants on both the
 * sending and the receiving side.
 */
#pragma once

#include <string>

namespace riaFramework::enums {

// The arrange operations of the arrange command and the canvas.
struct ArrangeActions {
    static inline const std::string BRING_TO_FRONT = "bringToFront";
    static inline const std::string SEND_TO_BACK = "sendToBack";
    static inline const std::string BRING_FORWARD = "bringForward";
    static inline const std::string SEND_BACKWARD = "sendBackward";
    static inline const std::string FLIP_HORIZONTAL = "flipHorizontal";
    static inline const std::string FLIP_VERTICAL = "flipVertical";
    static inline const std::string GROUP = "group";
    static inline const std::string UNGROUP = "ungroup";
};

}  // namespace riaFramework::enums
