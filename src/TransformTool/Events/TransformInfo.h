#pragma once

#include <optional>
#include <string>

namespace TransformTool::Events {

// What a per-object tool did in one step of a gesture, for the other selected tools to follow.
struct TransformInfo {
    static inline const std::string MOVE_HANDLE = "moveHandle";
    static inline const std::string MOVE_SHAPE = "moveShape";
    static inline const std::string MOVE_FREE_CONTROL_POINT = "moveFreeControlPoint";

    std::string type;
    // New extent between "tl" and "br" over the extent at the start, signed.
    std::optional<double> percentX;
    std::optional<double> percentY;
    // New rotation minus the rotation at the start, degrees.
    std::optional<double> dRotation;
};

}  // namespace TransformTool::Events
