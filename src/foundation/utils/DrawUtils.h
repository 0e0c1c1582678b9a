#pragma once

#include "platform/core/ClassName.h"
#include "platform/display/geom/Rectangle.h"

namespace platform::display {
class DisplayObject;
}

namespace foundation::utils {

// Letterboxing of one size into a box, and turning a display object about its middle.
class DrawUtils {
    PLATFORM_CLASS_NAME("foundation.utils::DrawUtils")
public:
    DrawUtils() = delete;

    // The width x height size scaled to fit inside the box with its proportions kept, centred in it.
    // A NaN box height fits by width alone (the result's y is then NaN).
    static platform::display::geom::Rectangle getRectFitSize(
        double width, double height, double boxWidth, double boxHeight);
    // Turns the object's transform by `angle` degrees about the point that half its displayed width
    // and height maps to.
    static void rotateObject(platform::display::DisplayObject& object, double angle);
};

}  // namespace foundation::utils
