#pragma once

#include "platform/core/ClassName.h"
#include "platform/display/geom/Rectangle.h"

#include <cstdint>
#include <limits>

namespace platform::display {
class Graphics;
}

namespace gui::utils {

// Stateless drawing on a vector surface: dashed lines and rectangles, grids, and lines and rectangles
// of any length, cut into pieces of at most MAX_LINE_SIZE - 1 pixels along an axis.
class Drawing {
    PLATFORM_CLASS_NAME("gui.utils::Drawing")
public:
    static constexpr double LINE_DASH_SIZE = 6;
    static constexpr double LINE_STYLE_CONTINUOUS = 0;
    static constexpr double LINE_STYLE_DASHED = 4;
    static constexpr double MAX_LINE_SIZE = 32768;

    Drawing() = delete;

    // In the surface's current stroke; a gap of 0 draws one solid line.
    static void drawDashedLine(platform::display::Graphics& surface, double x1, double y1, double x2, double y2,
        double dash = LINE_DASH_SIZE, double gap = LINE_STYLE_DASHED);
    // The four sides clockwise from the top left corner; the pattern restarts at every corner.
    static void drawDashedRect(platform::display::Graphics& surface, double x, double y, double width,
        double height, double dash = LINE_DASH_SIZE, double gap = LINE_STYLE_DASHED);
    // The inner lines of rows x columns cells as hairlines; the outer frame is not drawn.
    static void drawGrid(platform::display::Graphics& surface, const platform::display::geom::Rectangle& bounds,
        int rows, int columns, uint32_t color = 0x000000, double alpha = 1, double gap = LINE_STYLE_CONTINUOUS,
        double dash = LINE_DASH_SIZE);
    static void drawHorizontalLine(platform::display::Graphics& surface, double x, double y, double length);
    static void drawVerticalLine(platform::display::Graphics& surface, double x, double y, double length);
    static void drawLine(platform::display::Graphics& surface, double x1, double y1, double x2, double y2);
    // Tiles into the caller's current fill, then the border in the given stroke (NaN: none).
    static void drawRect(platform::display::Graphics& surface, double x, double y, double width, double height,
        double thickness = std::numeric_limits<double>::quiet_NaN(), uint32_t color = 0x000000);
    static void drawRoundRect(platform::display::Graphics& surface, double x, double y, double width,
        double height, double ellipseWidth, double ellipseHeight,
        double thickness = std::numeric_limits<double>::quiet_NaN(), uint32_t color = 0x000000);

private:
    static void drawTiles(platform::display::Graphics& surface, double x, double y, double width, double height,
        bool rounded, double ellipseWidth, double ellipseHeight);
    static void drawBorder(platform::display::Graphics& surface, double x, double y, double width, double height,
        double thickness, uint32_t color);
};

}  // namespace gui::utils
