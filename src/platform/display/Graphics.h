#pragma once

#include "platform/display/ContentStamp.h"
#include "platform/display/GraphicsCommand.h"
#include "platform/display/GraphicsPath.h"
#include "platform/display/geom/Rectangle.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {

class BitmapData;
class DisplayObject;

// The vector drawing surface of a shape or sprite. Commands accumulate until clear(); fills close
// their subpaths and use the even-odd rule; every fill and stroke takes hits, also one of alpha 0.
class Graphics {
public:
    static constexpr double NO_VALUE = std::numeric_limits<double>::quiet_NaN();

    Graphics() = default;
    // The drawing of `owner`, which learns of each change (DisplayObject::invalidateDrawing).
    explicit Graphics(DisplayObject* owner) : m_owner(owner) {}
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    // No thickness (NaN) ends lines; 0 draws hairlines. Unknown caps or joints throw platform::Error.
    void lineStyle(double thickness = NO_VALUE, uint32_t color = 0, double alpha = 1, bool pixelHinting = false,
        const std::string& scaleMode = LineStyle::SCALE_NORMAL, const std::string& caps = LineStyle::CAPS_ROUND,
        const std::string& joints = LineStyle::JOINT_ROUND, double miterLimit = 3);
    // The same from a whole style, dashes included. A dash length below 0 or not a number throws
    // platform::Error, as do unknown caps or joints.
    void lineStyle(const LineStyle& style);
    void beginFill(uint32_t color, double alpha = 1);
    // Colours, alphas and ratios pair up by index; extra entries of a longer list are ignored.
    // An unknown type or spread method throws platform::Error.
    void beginGradientFill(const std::string& type, const std::vector<uint32_t>& colors,
        const std::vector<double>& alphas, const std::vector<double>& ratios,
        const std::optional<geom::Matrix>& matrix = std::nullopt,
        const std::string& spreadMethod = GradientFill::SPREAD_PAD, double focalPointRatio = 0);
    void beginBitmapFill(std::shared_ptr<BitmapData> bitmap, const std::optional<geom::Matrix>& matrix = std::nullopt,
        bool repeat = true, bool smooth = false);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // A quadratic curve through the control point to the anchor.
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double width, double height);
    // Corners are quarter ellipses of ellipseWidth x ellipseHeight (NaN: the same as ellipseWidth).
    void drawRoundRect(
        double x, double y, double width, double height, double ellipseWidth, double ellipseHeight = NO_VALUE);
    void drawCircle(double x, double y, double radius);
    void drawEllipse(double x, double y, double width, double height);

    // The commands received since the last clear(), as given.
    const std::vector<GraphicsCommand>& commands() const { return m_commands; }
    // The fills and strokes to paint, in order.
    const std::vector<GraphicsPath>& paths() const;
    bool isEmpty() const { return paths().empty(); }
    // The area drawn, with or without the stroke widths; none when nothing is drawn.
    std::optional<geom::Rectangle> bounds(bool withStrokes) const;
    // Whether a fill or stroke covers the local point.
    bool hitTest(double x, double y) const;

    // Changes with every command, unique among all drawings and bitmap data of the process; lets the
    // renderer keep what it built from the paths and tell what it has drawn.
    uint64_t version() const { return m_version; }
    std::shared_ptr<void>& renderCache() const { return m_renderCache; }
    DisplayObject* owner() const { return m_owner; }

private:
    void add(GraphicsCommand command);
    void changed();

    DisplayObject* m_owner = nullptr;
    std::vector<GraphicsCommand> m_commands;
    uint64_t m_version = ContentStamp::next();
    mutable std::optional<std::vector<GraphicsPath>> m_paths;
    mutable std::shared_ptr<void> m_renderCache;
    // bounds(false) and bounds(true) as of the versions they were worked out for.
    mutable uint64_t m_boundsVersion[2] = {0, 0};
    mutable std::optional<geom::Rectangle> m_bounds[2];
};

}  // namespace platform::display
