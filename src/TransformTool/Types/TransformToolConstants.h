#pragma once

#include <string>

namespace TransformTool::Types {

// The states of the info bubble.
struct TransformToolConstants {
    static inline const std::string DRAGGING = "drag";
    static inline const std::string RESIZING = "resize";
    static inline const std::string ROTATING = "rotate";
};

}  // namespace TransformTool::Types
