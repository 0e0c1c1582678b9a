#include "platform/display/Graphics.h"

#include "platform/display/ContentStamp.h"
#include "platform/display/DisplayObject.h"

#include "platform/core/Error.h"
#include "platform/display/GraphicsOutlines.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <unordered_map>

namespace platform::display {

namespace {

using Segment = GraphicsPath::Segment;

// Turns the command list into painted paths: each fill is painted before the lines drawn while it was
// open; lines outside fills are painted in order, one path per line style.
class PathBuilder {
public:
    std::vector<GraphicsPath> build(const std::vector<GraphicsCommand>& commands)
    {
        for (const auto& command : commands)
            std::visit([this](const auto& c) { run(c); }, command);
        closeFill();
        flushStroke();
        return std::move(m_out);
    }

private:
    void run(const commands::SetLineStyle& c)
    {
        flushStroke();
        m_line = c.style;
    }
    void run(const commands::BeginFill& c)
    {
        closeFill();
        m_inFill = true;
        m_fill = GraphicsPath{true, c.fill, {}, {{Segment::MOVE, m_penX, m_penY, 0, 0}}};
        m_startX = m_penX;
        m_startY = m_penY;
        m_subpathDrawn = false;
    }
    void run(const commands::EndFill&) { closeFill(); }
    void run(const commands::MoveTo& c) { moveTo(c.x, c.y); }
    void run(const commands::LineTo& c) { lineTo(c.x, c.y); }
    void run(const commands::CurveTo& c) { curveTo(c.controlX, c.controlY, c.anchorX, c.anchorY); }
    void run(const commands::DrawRect& c)
    {
        moveTo(c.x, c.y);
        lineTo(c.x + c.width, c.y);
        lineTo(c.x + c.width, c.y + c.height);
        lineTo(c.x, c.y + c.height);
        lineTo(c.x, c.y);
    }
    void run(const commands::DrawRoundRect& c)
    {
        double x = c.x, y = c.y, w = c.width, h = c.height;
        if (w < 0) {
            x += w;
            w = -w;
        }
        if (h < 0) {
            y += h;
            h = -h;
        }
        const double ellipseHeight = std::isnan(c.ellipseHeight) ? c.ellipseWidth : c.ellipseHeight;
        const double rx = std::min(std::max(c.ellipseWidth, 0.0) / 2, w / 2);
        const double ry = std::min(std::max(ellipseHeight, 0.0) / 2, h / 2);
        if (!(rx > 0) || !(ry > 0)) {
            run(commands::DrawRect{x, y, w, h});
            return;
        }
        moveTo(x + rx, y);
        lineTo(x + w - rx, y);
        arc(x + w - rx, y + ry, rx, ry, -90, 90, 2);
        lineTo(x + w, y + h - ry);
        arc(x + w - rx, y + h - ry, rx, ry, 0, 90, 2);
        lineTo(x + rx, y + h);
        arc(x + rx, y + h - ry, rx, ry, 90, 90, 2);
        lineTo(x, y + ry);
        arc(x + rx, y + ry, rx, ry, 180, 90, 2);
    }
    void run(const commands::DrawCircle& c)
    {
        run(commands::DrawEllipse{c.x - c.radius, c.y - c.radius, 2 * c.radius, 2 * c.radius});
    }
    void run(const commands::DrawEllipse& c)
    {
        const double rx = c.width / 2, ry = c.height / 2;
        const double cx = c.x + rx, cy = c.y + ry;
        moveTo(cx + rx, cy);
        arc(cx, cy, rx, ry, 0, 360, 8);
    }

    // Quadratic pieces along an elliptic arc from the pen, which lies at its start.
    void arc(double cx, double cy, double rx, double ry, double startDeg, double sweepDeg, int pieces)
    {
        const double step = sweepDeg / pieces * std::numbers::pi / 180;
        const double reach = 1 / std::cos(step / 2);
        double angle = startDeg * std::numbers::pi / 180;
        for (int i = 0; i < pieces; ++i) {
            const double mid = angle + step / 2;
            angle += step;
            curveTo(cx + rx * reach * std::cos(mid), cy + ry * reach * std::sin(mid), cx + rx * std::cos(angle),
                cy + ry * std::sin(angle));
        }
    }

    void moveTo(double x, double y)
    {
        if (m_inFill) {
            closeSubpath(false);
            m_fill.segments.push_back({Segment::MOVE, x, y, 0, 0});
            m_startX = x;
            m_startY = y;
            m_subpathDrawn = false;
        }
        if (!m_stroke.segments.empty())
            m_stroke.segments.push_back({Segment::MOVE, x, y, 0, 0});
        m_penX = x;
        m_penY = y;
    }
    void lineTo(double x, double y)
    {
        if (m_inFill) {
            m_fill.segments.push_back({Segment::LINE, x, y, 0, 0});
            m_subpathDrawn = true;
        }
        if (strokeStarted())
            m_stroke.segments.push_back({Segment::LINE, x, y, 0, 0});
        m_penX = x;
        m_penY = y;
    }
    void curveTo(double cx, double cy, double x, double y)
    {
        if (m_inFill) {
            m_fill.segments.push_back({Segment::CURVE, x, y, cx, cy});
            m_subpathDrawn = true;
        }
        if (strokeStarted())
            m_stroke.segments.push_back({Segment::CURVE, x, y, cx, cy});
        m_penX = x;
        m_penY = y;
    }

    bool strokeStarted()
    {
        if (m_line.isNone())
            return false;
        if (m_stroke.segments.empty()) {
            m_stroke.isFill = false;
            m_stroke.line = m_line;
            m_stroke.segments.push_back({Segment::MOVE, m_penX, m_penY, 0, 0});
        }
        return true;
    }
    void flushStroke()
    {
        const bool drawn = std::any_of(
            m_stroke.segments.begin(), m_stroke.segments.end(), [](const Segment& s) { return s.kind != Segment::MOVE; });
        if (drawn)
            (m_inFill ? m_pendingStrokes : m_out).push_back(std::move(m_stroke));
        m_stroke = GraphicsPath{};
    }
    // The fill runs back to the subpath's start; at the end of a fill that closing line is stroked too.
    void closeSubpath(bool strokeClosingLine)
    {
        if (!m_subpathDrawn || (m_penX == m_startX && m_penY == m_startY))
            return;
        m_fill.segments.push_back({Segment::LINE, m_startX, m_startY, 0, 0});
        if (strokeClosingLine && strokeStarted())
            m_stroke.segments.push_back({Segment::LINE, m_startX, m_startY, 0, 0});
        m_penX = m_startX;
        m_penY = m_startY;
    }
    void closeFill()
    {
        if (!m_inFill)
            return;
        closeSubpath(true);
        flushStroke();
        m_inFill = false;
        const bool drawn = std::any_of(
            m_fill.segments.begin(), m_fill.segments.end(), [](const Segment& s) { return s.kind != Segment::MOVE; });
        if (drawn)
            m_out.push_back(std::move(m_fill));
        m_fill = GraphicsPath{};
        for (auto& stroke : m_pendingStrokes)
            m_out.push_back(std::move(stroke));
        m_pendingStrokes.clear();
    }

    std::vector<GraphicsPath> m_out;
    std::vector<GraphicsPath> m_pendingStrokes;
    GraphicsPath m_fill;
    GraphicsPath m_stroke;
    LineStyle m_line;
    bool m_inFill = false;
    bool m_subpathDrawn = false;
    double m_penX = 0, m_penY = 0;
    double m_startX = 0, m_startY = 0;
};

struct Extent {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;

    void add(double x, double y)
    {
        if (!any) {
            left = right = x;
            top = bottom = y;
            any = true;
            return;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

// The extreme of a quadratic along one axis, when it lies inside the curve.
std::optional<double> curveExtreme(double p0, double c, double p1)
{
    const double denominator = p0 - 2 * c + p1;
    if (denominator == 0)
        return std::nullopt;
    const double t = (p0 - c) / denominator;
    if (!(t > 0 && t < 1))
        return std::nullopt;
    return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * c + t * t * p1;
}

void checkOneOf(const std::string& value, std::initializer_list<const std::string*> allowed, const char* what)
{
    for (const auto* a : allowed)
        if (value == *a)
            return;
    throw Error(std::string("Unknown ") + what + " \"" + value + "\"");
}

}  // namespace

void Graphics::changed()
{
    m_version = ContentStamp::next();
    m_paths.reset();
    if (m_owner)
        m_owner->invalidateDrawing();
}

void Graphics::add(GraphicsCommand command)
{
    m_commands.push_back(std::move(command));
    changed();
}

void Graphics::clear()
{
    m_commands.clear();
    changed();
}

void Graphics::lineStyle(double thickness, uint32_t color, double alpha, bool pixelHinting,
    const std::string& scaleMode, const std::string& caps, const std::string& joints, double miterLimit)
{
    LineStyle style;
    style.thickness = thickness;
    style.color = color;
    style.alpha = alpha;
    style.pixelHinting = pixelHinting;
    style.scaleMode = scaleMode;
    style.caps = caps;
    style.joints = joints;
    style.miterLimit = miterLimit;
    lineStyle(style);
}

void Graphics::lineStyle(const LineStyle& given)
{
    checkOneOf(given.caps, {&LineStyle::CAPS_ROUND, &LineStyle::CAPS_SQUARE, &LineStyle::CAPS_NONE}, "caps style");
    checkOneOf(given.joints, {&LineStyle::JOINT_ROUND, &LineStyle::JOINT_MITER, &LineStyle::JOINT_BEVEL}, "joint style");
    checkOneOf(given.scaleMode, {&LineStyle::SCALE_NORMAL, &LineStyle::SCALE_NONE}, "line scale mode");
    for (double length : given.dashes)
        if (!(length >= 0) || std::isinf(length))
            throw Error("Invalid dash length: " + std::to_string(length));
    LineStyle style = given;
    style.thickness = std::isnan(given.thickness) ? given.thickness : std::clamp(given.thickness, 0.0, 255.0);
    style.color = given.color & 0xFFFFFF;
    style.alpha = std::isnan(given.alpha) ? 0 : std::clamp(given.alpha, 0.0, 1.0);
    style.miterLimit = std::isnan(given.miterLimit) ? 3 : std::clamp(given.miterLimit, 1.0, 255.0);
    if (!style.isDashed())
        style.dashes.clear();
    add(commands::SetLineStyle{std::move(style)});
}

void Graphics::beginFill(uint32_t color, double alpha)
{
    add(commands::BeginFill{SolidFill{color & 0xFFFFFF, std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0, 1.0)}});
}

void Graphics::beginGradientFill(const std::string& type, const std::vector<uint32_t>& colors,
    const std::vector<double>& alphas, const std::vector<double>& ratios, const std::optional<geom::Matrix>& matrix,
    const std::string& spreadMethod, double focalPointRatio)
{
    checkOneOf(type, {&GradientFill::LINEAR, &GradientFill::RADIAL}, "gradient type");
    checkOneOf(spreadMethod, {&GradientFill::SPREAD_PAD, &GradientFill::SPREAD_REFLECT, &GradientFill::SPREAD_REPEAT},
        "spread method");
    GradientFill fill;
    fill.type = type;
    const std::size_t n = std::min({colors.size(), alphas.size(), ratios.size()});
    for (std::size_t i = 0; i < n; ++i) {
        fill.colors.push_back(colors[i] & 0xFFFFFF);
        fill.alphas.push_back(std::isnan(alphas[i]) ? 0 : std::clamp(alphas[i], 0.0, 1.0));
        fill.ratios.push_back(std::isnan(ratios[i]) ? 0 : std::clamp(ratios[i], 0.0, 255.0));
    }
    fill.matrix = matrix.value_or(geom::Matrix());
    fill.spreadMethod = spreadMethod;
    fill.focalPointRatio = std::isnan(focalPointRatio) ? 0 : std::clamp(focalPointRatio, -1.0, 1.0);
    add(commands::BeginFill{std::move(fill)});
}

void Graphics::beginBitmapFill(
    std::shared_ptr<BitmapData> bitmap, const std::optional<geom::Matrix>& matrix, bool repeat, bool smooth)
{
    if (!bitmap)
        throw Error("beginBitmapFill: no bitmap data");
    add(commands::BeginFill{BitmapFill{std::move(bitmap), matrix.value_or(geom::Matrix()), repeat, smooth}});
}

void Graphics::endFill()
{
    add(commands::EndFill{});
}

void Graphics::moveTo(double x, double y)
{
    add(commands::MoveTo{x, y});
}

void Graphics::lineTo(double x, double y)
{
    add(commands::LineTo{x, y});
}

void Graphics::curveTo(double controlX, double controlY, double anchorX, double anchorY)
{
    add(commands::CurveTo{controlX, controlY, anchorX, anchorY});
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    add(commands::DrawRect{x, y, width, height});
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth, double ellipseHeight)
{
    add(commands::DrawRoundRect{x, y, width, height, ellipseWidth, ellipseHeight});
}

void Graphics::drawCircle(double x, double y, double radius)
{
    add(commands::DrawCircle{x, y, radius});
}

void Graphics::drawEllipse(double x, double y, double width, double height)
{
    add(commands::DrawEllipse{x, y, width, height});
}

const std::vector<GraphicsPath>& Graphics::paths() const
{
    if (!m_paths)
        m_paths = PathBuilder().build(m_commands);
    return *m_paths;
}

std::optional<geom::Rectangle> Graphics::bounds(bool withStrokes) const
{
    const int kept = withStrokes ? 1 : 0;
    if (m_boundsVersion[kept] == m_version)
        return m_bounds[kept];
    Extent total;
    for (const auto& path : paths()) {
        Extent e;
        double px = 0, py = 0;
        for (const auto& s : path.segments) {
            if (s.kind != Segment::MOVE) {
                e.add(px, py);
                e.add(s.x, s.y);
            }
            if (s.kind == Segment::CURVE) {
                if (auto ex = curveExtreme(px, s.cx, s.x))
                    e.add(*ex, py);
                if (auto ey = curveExtreme(py, s.cy, s.y))
                    e.add(px, *ey);
            }
            px = s.x;
            py = s.y;
        }
        if (!e.any)
            continue;
        const double grow = (!path.isFill && withStrokes) ? path.line.thickness / 2 : 0;
        total.add(e.left - grow, e.top - grow);
        total.add(e.right + grow, e.bottom + grow);
    }
    m_boundsVersion[kept] = m_version;
    if (!total.any)
        m_bounds[kept].reset();
    else
        m_bounds[kept] = geom::Rectangle(total.left, total.top, total.right - total.left, total.bottom - total.top);
    return m_bounds[kept];
}

namespace {

// The paths of a drawing as Qt paths, kept on the Graphics until its commands change.
struct PathCache {
    uint64_t version = 0;
    std::vector<QPainterPath> paths;
    std::vector<std::optional<QPainterPath>> strokeOutlines;  // for hit tests, made on demand
    std::vector<std::optional<QPainterPath>> drawnOutlines;   // the areas strokes cover, made on demand
    std::vector<std::shared_ptr<void>> kept;                  // what the renderer keeps of each path
};

QPainterPath toPath(const GraphicsPath& p)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (const auto& s : p.segments) {
        switch (s.kind) {
        case GraphicsPath::Segment::MOVE:
            path.moveTo(s.x, s.y);
            break;
        case GraphicsPath::Segment::LINE:
            path.lineTo(s.x, s.y);
            break;
        case GraphicsPath::Segment::CURVE:
            path.quadTo(s.cx, s.cy, s.x, s.y);
            break;
        }
    }
    return path;
}

PathCache& pathsOf(const Graphics& g)
{
    auto& slot = g.renderCache();
    auto cache = std::static_pointer_cast<PathCache>(slot);
    if (!cache || cache->version != g.version()) {
        cache = std::make_shared<PathCache>();
        cache->version = g.version();
        for (const auto& p : g.paths())
            cache->paths.push_back(toPath(p));
        cache->strokeOutlines.resize(cache->paths.size());
        cache->drawnOutlines.resize(cache->paths.size());
        cache->kept.resize(cache->paths.size());
        slot = cache;
    }
    return *cache;
}

}  // namespace

bool GraphicsOutlines::isCosmetic(const LineStyle& style)
{
    return style.isHairline() || style.scaleMode == LineStyle::SCALE_NONE;
}

QPen GraphicsOutlines::penOf(const LineStyle& style, const QColor& color)
{
    QPen pen(color);
    pen.setWidthF(style.isHairline() ? 1 : style.thickness);
    pen.setCosmetic(isCosmetic(style));
    pen.setCapStyle(style.caps == LineStyle::CAPS_SQUARE ? Qt::SquareCap
            : style.caps == LineStyle::CAPS_NONE         ? Qt::FlatCap
                                                         : Qt::RoundCap);
    pen.setJoinStyle(style.joints == LineStyle::JOINT_MITER ? Qt::MiterJoin
            : style.joints == LineStyle::JOINT_BEVEL        ? Qt::BevelJoin
                                                            : Qt::RoundJoin);
    pen.setMiterLimit(style.miterLimit);
    if (style.isDashed()) {
        // Qt measures dashes in pen widths and wants an even count of positive entries.
        const double unit = pen.widthF();
        QList<qreal> pattern;
        const std::size_t count = style.dashes.size() % 2 ? style.dashes.size() * 2 : style.dashes.size();
        pattern.reserve(static_cast<qsizetype>(count));
        for (std::size_t i = 0; i < count; ++i)
            pattern.append(std::max(style.dashes[i % style.dashes.size()] / unit, 1e-3));
        pen.setDashPattern(pattern);
    }
    return pen;
}


const QPainterPath& GraphicsOutlines::pathOf(const Graphics& graphics, std::size_t index)
{
    return pathsOf(graphics).paths.at(index);
}

std::shared_ptr<void>& GraphicsOutlines::keptOf(const Graphics& graphics, std::size_t index)
{
    return pathsOf(graphics).kept.at(index);
}

namespace {

// The areas strokes of the same outline with the same pen cover, whichever drawing draws them: drawings made
// anew each frame (a moved shape, the frames of a selection) stroke the same outlines again and again.
class StrokedAreas {
public:
    QPainterPath of(const QPainterPath& path, const QPen& pen)
    {
        QPen shape = pen;
        shape.setColor(Qt::black);  // the colour draws nothing of the outline
        const uint64_t key = keyOf(path, shape);
        auto [from, to] = m_entries.equal_range(key);
        for (auto it = from; it != to; ++it)
            if (samePen(it->second.pen, shape) && same(it->second.path, path))
                return it->second.area;
        if (m_entries.size() >= MOST)
            m_entries.clear();
        QPainterPath area = QPainterPathStroker(shape).createStroke(path);
        m_entries.emplace(key, Entry{path, shape, area});
        return area;
    }

private:
    static constexpr std::size_t MOST = 1024;

    struct Entry {
        QPainterPath path;
        QPen pen;
        QPainterPath area;
    };

    static void mix(uint64_t& h, uint64_t v)
    {
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    }
    static uint64_t bitsOf(double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return bits;
    }
    static uint64_t keyOf(const QPainterPath& path, const QPen& pen)
    {
        uint64_t h = static_cast<uint64_t>(path.elementCount());
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            mix(h, bitsOf(e.x));
            mix(h, bitsOf(e.y));
            mix(h, static_cast<uint64_t>(e.type));
        }
        mix(h, static_cast<uint64_t>(path.fillRule()));
        mix(h, bitsOf(pen.widthF()));
        mix(h, static_cast<uint64_t>(pen.capStyle()) ^ static_cast<uint64_t>(pen.joinStyle()) << 16);
        return h;
    }
    // QPen's own comparison allows for rounding in the dash offset.
    static bool samePen(const QPen& a, const QPen& b)
    {
        return a == b && bitsOf(a.widthF()) == bitsOf(b.widthF()) && bitsOf(a.miterLimit()) == bitsOf(b.miterLimit())
            && bitsOf(a.dashOffset()) == bitsOf(b.dashOffset());
    }
    // The same elements to the bit: the stroker makes the same area of them.
    static bool same(const QPainterPath& a, const QPainterPath& b)
    {
        if (a.elementCount() != b.elementCount() || a.fillRule() != b.fillRule())
            return false;
        for (int i = 0; i < a.elementCount(); ++i) {
            const QPainterPath::Element x = a.elementAt(i), y = b.elementAt(i);
            if (x.type != y.type || bitsOf(x.x) != bitsOf(y.x) || bitsOf(x.y) != bitsOf(y.y))
                return false;
        }
        return true;
    }

    std::unordered_multimap<uint64_t, Entry> m_entries;
};

StrokedAreas& strokedAreas()
{
    static StrokedAreas areas;
    return areas;
}

}  // namespace

QPainterPath GraphicsOutlines::strokedArea(const QPainterPath& path, const QPen& pen)
{
    return strokedAreas().of(path, pen);
}

const QPainterPath& GraphicsOutlines::drawnAreaOf(const Graphics& graphics, std::size_t index, const QPen& pen)
{
    auto& cache = pathsOf(graphics);
    auto& outline = cache.drawnOutlines.at(index);
    if (!outline)
        outline = strokedArea(cache.paths[index], pen);
    return *outline;
}

bool Graphics::hitTest(double x, double y) const
{
    const auto& all = paths();
    if (all.empty())
        return false;
    auto& cache = pathsOf(*this);
    const QPointF point(x, y);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].isFill) {
            if (cache.paths[i].contains(point))
                return true;
            continue;
        }
        auto& outline = cache.strokeOutlines[i];
        if (!outline) {
            const LineStyle& line = all[i].line;
            QPainterPathStroker stroker(GraphicsOutlines::penOf(line, Qt::black));
            stroker.setWidth(line.isHairline() ? 1 : std::max(line.thickness, 1.0));
            outline = stroker.createStroke(cache.paths[i]);
        }
        if (outline->contains(point))
            return true;
    }
    return false;
}

}  // namespace platform::display
