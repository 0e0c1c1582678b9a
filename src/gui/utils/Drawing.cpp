#include "gui/utils/Drawing.h"

#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>

namespace gui::utils {

using platform::display::Graphics;

namespace {

constexpr double PIECE = Drawing::MAX_LINE_SIZE - 1;

bool finite(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

}  // namespace

void Drawing::drawDashedLine(Graphics& surface, double x1, double y1, double x2, double y2, double dash, double gap)
{
    surface.moveTo(x1, y1);
    const double period = dash + gap;
    // A gap of 0 (or a pattern that never advances) is a solid line.
    if (gap == 0 || !(period > 0) || !std::isfinite(period)) {
        surface.lineTo(x2, y2);
        return;
    }
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!(length > 0) || !std::isfinite(length))
        return;
    const double ux = (x2 - x1) / length;
    const double uy = (y2 - y1) / length;
    const double n = std::floor(length / period);
    double along = 0;
    for (double i = 0; i < n; ++i) {
        surface.lineTo(x1 + ux * (along + dash), y1 + uy * (along + dash));
        along += period;
        surface.moveTo(x1 + ux * along, y1 + uy * along);
    }
    const double rest = length - n * period;
    if (rest >= dash)
        surface.lineTo(x1 + ux * (along + dash), y1 + uy * (along + dash));
    else
        surface.lineTo(x2, y2);
}

void Drawing::drawDashedRect(Graphics& surface, double x, double y, double width, double height, double dash, double gap)
{
    drawDashedLine(surface, x, y, x + width, y, dash, gap);
    drawDashedLine(surface, x + width, y, x + width, y + height, dash, gap);
    drawDashedLine(surface, x + width, y + height, x, y + height, dash, gap);
    drawDashedLine(surface, x, y + height, x, y, dash, gap);
}

void Drawing::drawGrid(Graphics& surface, const platform::display::geom::Rectangle& bounds, int rows, int columns,
    uint32_t color, double alpha, double gap, double dash)
{
    const double cellWidth = bounds.width / columns;
    const double cellHeight = bounds.height / rows;
    surface.lineStyle(0, color, alpha);
    for (int k = 1; k < columns; ++k) {
        const double x = bounds.x + k * cellWidth;
        drawDashedLine(surface, x, bounds.y, x, bounds.y + bounds.height, dash, gap);
    }
    for (int k = 1; k < rows; ++k) {
        const double y = bounds.y + k * cellHeight;
        drawDashedLine(surface, bounds.x, y, bounds.x + bounds.width, y, dash, gap);
    }
}

void Drawing::drawHorizontalLine(Graphics& surface, double x, double y, double length)
{
    if (!finite(x, y, length, 0))
        return;
    for (double cx = x, remaining = length; remaining > 0; cx += PIECE, remaining -= PIECE) {
        surface.moveTo(cx, y);
        surface.lineTo(cx + std::min(remaining, PIECE), y);
    }
}

void Drawing::drawVerticalLine(Graphics& surface, double x, double y, double length)
{
    if (!finite(x, y, length, 0))
        return;
    for (double cy = y, remaining = length; remaining > 0; cy += PIECE, remaining -= PIECE) {
        surface.moveTo(x, cy);
        surface.lineTo(x, cy + std::min(remaining, PIECE));
    }
}

void Drawing::drawLine(Graphics& surface, double x1, double y1, double x2, double y2)
{
    if (!finite(x1, y1, x2, y2))
        return;
    if (x1 == x2) {
        drawVerticalLine(surface, x1, std::min(y1, y2), std::abs(y2 - y1));
        return;
    }
    if (y1 == y2) {
        drawHorizontalLine(surface, std::min(x1, x2), y1, std::abs(x2 - x1));
        return;
    }
    surface.moveTo(x1, y1);
    const double sx = x2 > x1 ? 1 : -1;
    const double sy = y2 > y1 ? 1 : -1;
    double cx = x1, cy = y1;
    // Collinear pieces spanning dx * dy = PIECE each, until the next one would pass the end.
    while (true) {
        const double dx = std::sqrt(PIECE * std::abs(x2 - cx) / std::abs(y2 - cy));
        const double dy = PIECE / dx;
        const double nx = cx + sx * dx;
        const double ny = cy + sy * dy;
        if (!std::isfinite(nx) || !std::isfinite(ny) || sx * (nx - x2) > 0 || sy * (ny - y2) > 0)
            break;
        surface.lineTo(nx, ny);
        cx = nx;
        cy = ny;
        if (cx == x2 || cy == y2)
            break;
    }
    if (cx != x2 || cy != y2)
        surface.lineTo(x2, y2);
}

void Drawing::drawRect(Graphics& surface, double x, double y, double width, double height, double thickness,
    uint32_t color)
{
    surface.lineStyle();
    drawTiles(surface, x, y, width, height, false, 0, 0);
    drawBorder(surface, x, y, width, height, thickness, color);
}

void Drawing::drawRoundRect(Graphics& surface, double x, double y, double width, double height, double ellipseWidth,
    double ellipseHeight, double thickness, uint32_t color)
{
    surface.lineStyle();
    drawTiles(surface, x, y, width, height, true, ellipseWidth, ellipseHeight);
    drawBorder(surface, x, y, width, height, thickness, color);
}

void Drawing::drawTiles(Graphics& surface, double x, double y, double width, double height, bool rounded,
    double ellipseWidth, double ellipseHeight)
{
    if (!finite(x, y, width, height))
        return;
    for (double top = 0; top < height; top += PIECE) {
        const double tileHeight = std::min(PIECE, height - top);
        for (double left = 0; left < width; left += PIECE) {
            const double tileWidth = std::min(PIECE, width - left);
            if (rounded)
                surface.drawRoundRect(x + left, y + top, tileWidth, tileHeight, ellipseWidth, ellipseHeight);
            else
                surface.drawRect(x + left, y + top, tileWidth, tileHeight);
        }
    }
}

void Drawing::drawBorder(Graphics& surface, double x, double y, double width, double height, double thickness,
    uint32_t color)
{
    surface.lineStyle(thickness, color);
    drawHorizontalLine(surface, x, y, width);
    drawVerticalLine(surface, x + width, y, height);
    drawHorizontalLine(surface, x, y + height, width);
    drawVerticalLine(surface, x, y, height);
}

}  // namespace gui::utils
