#pragma once

#include <string>

namespace TransformTool {

// How a handle is drawn.
struct HandleShapeType {
    static inline const std::string CIRCLE = "circle";
    static inline const std::string RECTANGLE = "rectangle";
    static inline const std::string RHOMBUS = "rhombus";
};

}  // namespace TransformTool
