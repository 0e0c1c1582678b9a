#pragma once

#include "platform/display/FillStyle.h"
#include "platform/display/LineStyle.h"

#include <variant>

namespace platform::display {

// The drawing calls a Graphics has received, as given.
namespace commands {
struct SetLineStyle {
    LineStyle style;
    bool operator==(const SetLineStyle&) const = default;
};
struct BeginFill {
    FillStyle fill;
    bool operator==(const BeginFill&) const = default;
};
struct EndFill {
    bool operator==(const EndFill&) const = default;
};
struct MoveTo {
    double x, y;
    bool operator==(const MoveTo&) const = default;
};
struct LineTo {
    double x, y;
    bool operator==(const LineTo&) const = default;
};
struct CurveTo {
    double controlX, controlY, anchorX, anchorY;
    bool operator==(const CurveTo&) const = default;
};
struct DrawRect {
    double x, y, width, height;
    bool operator==(const DrawRect&) const = default;
};
struct DrawRoundRect {
    double x, y, width, height, ellipseWidth, ellipseHeight;
    bool operator==(const DrawRoundRect&) const = default;
};
struct DrawCircle {
    double x, y, radius;
    bool operator==(const DrawCircle&) const = default;
};
struct DrawEllipse {
    double x, y, width, height;
    bool operator==(const DrawEllipse&) const = default;
};
}  // namespace commands

using GraphicsCommand = std::variant<commands::SetLineStyle, commands::BeginFill, commands::EndFill, commands::MoveTo,
    commands::LineTo, commands::CurveTo, commands::DrawRect, commands::DrawRoundRect, commands::DrawCircle,
    commands::DrawEllipse>;

}  // namespace platform::display
