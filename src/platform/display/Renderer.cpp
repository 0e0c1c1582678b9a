#include "platform/display/Renderer.h"

#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/BlendMode.h"
#include "platform/display/ContentPainter.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/display/GraphicsOutlines.h"
#include "platform/display/PixelMath.h"
#include "platform/display/PixelRuns.h"
#include "platform/display/RenderRecord.h"
#include "platform/display/filters/BitmapFilter.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::display {

struct LayerCache::Layer {
    bool seen = false;      // reached by this frame's record
    QRect area;             // of the buffer, in the target's device pixels
    bool cached = false;    // keeps its pixels
    uint64_t expected = 0;  // what this frame's record says the buffer of a cached object holds
    bool valid = false;     // `pixels` hold the content of `key`
    uint64_t key = 0;       // with `toLayer`, `size` and `smoothing`: what the last draw drew, kept or not
    QTransform toLayer;
    QSize size;
    bool smoothing = false;
    uint64_t drawnIn = 0;     // the frame (LayerCache::frame) of the last draw
    int changedFrames = 0;    // frames in a row whose draws drew other content than the frame before
    std::vector<std::shared_ptr<filters::BitmapFilter>> filters;  // copies of those applied to `pixels`
    filters::PixelBuffer pixels;

    std::size_t bytes() const { return pixels.pixels.capacity() * sizeof(uint32_t); }
};

namespace {

using filters::PixelBuffer;

QTransform toQt(const geom::Matrix& m)
{
    return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty);
}

geom::Matrix fromQt(const QTransform& t)
{
    return geom::Matrix(t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy());
}

QImage wrap(PixelBuffer& b)
{
    return QImage(reinterpret_cast<uchar*>(b.pixels.data()), b.width, b.height, b.width * 4,
        QImage::Format_ARGB32_Premultiplied);
}

QImage wrapConst(const PixelBuffer& b)
{
    return QImage(reinterpret_cast<const uchar*>(b.pixels.data()), b.width, b.height, b.width * 4,
        QImage::Format_ARGB32_Premultiplied);
}

QPainter::CompositionMode compositionOf(const std::string& mode)
{
    if (mode == BlendMode::MULTIPLY)
        return QPainter::CompositionMode_Multiply;
    if (mode == BlendMode::SCREEN)
        return QPainter::CompositionMode_Screen;
    if (mode == BlendMode::HARDLIGHT)
        return QPainter::CompositionMode_HardLight;
    if (mode == BlendMode::DIFFERENCE)
        return QPainter::CompositionMode_Difference;
    return QPainter::CompositionMode_SourceOver;
}

uint32_t argbOf(uint32_t rgb, double alpha)
{
    return (static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)) << 24) | (rgb & 0xFFFFFF);
}

// Pixels of a premultiplied image with a colour transform applied.
QImage transformedImage(const QImage& source, const geom::ColorTransform& ct)
{
    QImage out = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = PixelMath::premultiply(ct.apply(PixelMath::unpremultiply(row[x])));
    }
    return out;
}

// Buffers of the objects drawn alone, kept from one draw to the next so that each frame reuses the
// memory of the last instead of faulting in fresh pages. At most KEPT_BYTES stay kept, and a buffer
// not taken again within the next MOST_IDLE buffers handed back is let go.
class BufferPool {
public:
    static constexpr std::size_t KEPT_BYTES = 16u << 20;
    static constexpr uint64_t MOST_IDLE = 64;

    // A transparent buffer of width x height; with `cleared`, only the pixels inside it are transparent and
    // the others hold whatever they held.
    PixelBuffer take(int width, int height, const std::optional<QRect>& cleared = std::nullopt)
    {
        const std::size_t n = static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0));
        std::size_t best = m_kept.size();
        for (std::size_t i = 0; i < m_kept.size(); ++i)
            if (m_kept[i].buffer.pixels.capacity() >= n
                && (best == m_kept.size() || m_kept[i].buffer.pixels.capacity() < m_kept[best].buffer.pixels.capacity()))
                best = i;
        if (best == m_kept.size())
            return PixelBuffer(width, height);
        PixelBuffer b = std::move(m_kept[best].buffer);
        m_kept.erase(m_kept.begin() + static_cast<std::ptrdiff_t>(best));
        m_bytes -= b.pixels.capacity() * sizeof(uint32_t);
        b.width = std::max(width, 0);
        b.height = std::max(height, 0);
        if (!cleared) {
            b.pixels.assign(n, 0);
            return b;
        }
        b.pixels.resize(n);
        const QRect area = cleared->intersected(QRect(0, 0, b.width, b.height));
        for (int y = area.top(); y <= area.bottom(); ++y)
            std::fill_n(&b.at(area.left(), y), area.width(), 0u);
        return b;
    }

    void give(PixelBuffer&& b)
    {
        const std::size_t bytes = b.pixels.capacity() * sizeof(uint32_t);
        if (bytes == 0 || bytes > KEPT_BYTES)
            return;
        ++m_given;
        m_kept.push_back({std::move(b), m_given});
        m_bytes += bytes;
        // The longest kept go first: over the byte limit, or idle too long.
        while (!m_kept.empty() && (m_bytes > KEPT_BYTES || m_given - m_kept.front().given > MOST_IDLE)) {
            m_bytes -= m_kept.front().buffer.pixels.capacity() * sizeof(uint32_t);
            m_kept.erase(m_kept.begin());
        }
    }

private:
    struct Kept {
        PixelBuffer buffer;
        uint64_t given;
    };
    std::vector<Kept> m_kept;
    std::size_t m_bytes = 0;
    uint64_t m_given = 0;
};

BufferPool& bufferPool()
{
    static BufferPool pool;
    return pool;
}

// A buffer from the pool for as long as it is in scope.
struct PooledBuffer {
    PixelBuffer buffer;
    PooledBuffer(int width, int height, const std::optional<QRect>& cleared = std::nullopt)
        : buffer(bufferPool().take(width, height, cleared))
    {
    }
    ~PooledBuffer() { bufferPool().give(std::move(buffer)); }
    PooledBuffer(const PooledBuffer&) = delete;
    PooledBuffer& operator=(const PooledBuffer&) = delete;
};

// The rows of `source` with its top-left corner at `at` that lie within `clip` and `target`: `row` takes each as
// the target's pixels, the source's and their count.
template <class Row>
void overlappingRows(PixelBuffer& target, const PixelBuffer& source, const QPoint& at, const QRect& clip, Row row)
{
    const QRect area = QRect(at, QSize(source.width, source.height))
                           .intersected(clip)
                           .intersected(QRect(0, 0, target.width, target.height));
    for (int y = area.top(); y <= area.bottom(); ++y)
        row(&target.at(area.left(), y),
            source.pixels.data() + static_cast<std::size_t>(y - at.y()) * source.width + (area.left() - at.x()),
            static_cast<std::size_t>(area.width()));
}

// `source` with its top-left corner at `at`, blended source-over into `target` within `clip`: the
// pixels Qt's painter gives for an untransformed picture at full opacity.
void blendOver(PixelBuffer& target, const PixelBuffer& source, const QPoint& at, const QRect& clip)
{
    overlappingRows(target, source, at, clip, [](uint32_t* out, const uint32_t* from, std::size_t count) {
        PixelRuns::blendPixels(out, from, count, 255);
    });
}

// The same hard-lit and mixed by `constAlpha` (PixelRuns::painterAlpha): the pixels Qt's painter gives in that
// mode.
void hardLight(PixelBuffer& target, const PixelBuffer& source, const QPoint& at, const QRect& clip, uint32_t constAlpha)
{
    overlappingRows(target, source, at, clip, [constAlpha](uint32_t* out, const uint32_t* from, std::size_t count) {
        PixelRuns::hardLight(out, from, count, constAlpha);
    });
}

// A hash with a value's bits mixed in.
uint64_t mixHash(uint64_t hash, uint64_t value)
{
    hash = (hash ^ value) * 0x9E3779B97F4A7C15ull;
    return hash ^ (hash >> 29);
}

uint64_t bitsOf(double value)
{
    uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Anti-aliased fills of closed outlines, blended source-over into premultiplied pixels. Coverage comes
// from the signed area each edge leaves in the cells it crosses, summed along each row. Qt's raster engine
// hands the spans of every larger fill to its thread pool and waits for them, which costs several times
// the fill itself for the shapes a stage holds, so fills, strokes and turned pictures are covered here.
class CoverageFill {
public:
    // Points of one fill; subpaths are closed when the fill is blended. The points lie `offset` whole pixels
    // from their device places: a fill traced from its whole-pixel place covers the same at any other.
    void reset(const QPoint& offset = QPoint())
    {
        m_points.clear();
        m_starts.clear();
        m_offset = offset;
    }
    void moveTo(double x, double y)
    {
        m_starts.push_back(m_points.size());
        m_points.push_back({x, y});
    }
    void lineTo(double x, double y)
    {
        if (m_starts.empty())
            moveTo(x, y);
        else
            m_points.push_back({x, y});
    }
    void quadTo(double cx, double cy, double x, double y)
    {
        if (m_starts.empty())
            moveTo(cx, cy);
        const QPointF p0 = m_points.back();
        const double ddx = p0.x() - 2 * cx + x, ddy = p0.y() - 2 * cy + y;
        const int n = segmentsFor(std::sqrt(std::hypot(ddx, ddy) / (4 * TOLERANCE)));
        for (int i = 1; i <= n; ++i) {
            const double t = static_cast<double>(i) / n, u = 1 - t;
            lineTo(u * u * p0.x() + 2 * u * t * cx + t * t * x, u * u * p0.y() + 2 * u * t * cy + t * t * y);
        }
    }
    void cubicTo(const QPointF& c1, const QPointF& c2, const QPointF& end)
    {
        if (m_starts.empty())
            moveTo(c1.x(), c1.y());
        const QPointF p0 = m_points.back();
        const QPointF d1 = p0 - 2 * c1 + c2, d2 = c1 - 2 * c2 + end;
        const double m = std::max(std::hypot(d1.x(), d1.y()), std::hypot(d2.x(), d2.y()));
        const int n = segmentsFor(std::sqrt(0.75 * m / TOLERANCE));
        for (int i = 1; i <= n; ++i) {
            const double t = static_cast<double>(i) / n, u = 1 - t;
            const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
            lineTo(b0 * p0.x() + b1 * c1.x() + b2 * c2.x() + b3 * end.x(),
                b0 * p0.y() + b1 * c1.y() + b2 * c2.y() + b3 * end.y());
        }
    }

    // What a fill paints: one premultiplied colour, or the pixels that `paint` gives for the covered device
    // area (their top-left corner at the area's), with `opacity` applied. `paint` fills the rows of `pixels`,
    // a buffer of the area's size, from `rowFrom` up to `rowTo` (the others are not read) and hands it back,
    // or hands back pixels of the whole area that it keeps elsewhere.
    struct Source {
        uint32_t color = 0;
        std::function<const PixelBuffer*(const QRect& area, PixelBuffer& pixels, int rowFrom, int rowTo)> paint;
        uint32_t opacity = 255;
    };

    // Blends the source where the outline covers pixels inside `clip`. Coverage is worked out over the
    // part of the outline inside `extent` whatever the clip, so that a clipped fill gives the same
    // pixels as an unclipped one.
    void blend(PixelBuffer& target, const QRect& clip, const QRect& extent, const Source& source, bool evenOdd)
    {
        if ((source.paint ? source.opacity : source.color >> 24) == 0)
            return;
        Blending blending{target, source, m_source};
        cover(QSize(target.width, target.height), clip, extent, evenOdd, blending);
    }

    struct Span {
        int x, end;
        uint32_t coverage;
    };

    // The coverage runs of a whole fill, relative to the whole pixels of its offset: row by row of `area`, the
    // runs of row y from spans[rowStarts[y]] up to spans[rowStarts[y + 1]].
    struct Kept {
        QRect area;
        std::vector<Span> spans;
        std::vector<uint32_t> rowStarts;
        // The share of colour `sharesOf` at each span's coverage, when made for it.
        std::vector<uint32_t> shares;
        uint32_t sharesOf = 0;
    };

    // The fill's runs as `blend` works them out, when the outline lies wholly inside `extent` and the target
    // and its area is small: for another blend of the same outline at any whole-pixel offset whose area lies so.
    bool keep(const QSize& size, const QRect& extent, bool evenOdd, Kept& kept)
    {
        double left, right, top, bottom;
        if (!reach(left, right, top, bottom) || right - left > KEPT_SIDE || bottom - top > KEPT_SIDE)
            return false;
        const QRect area(static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
            static_cast<int>(std::ceil(right) - std::floor(left)), static_cast<int>(std::ceil(bottom) - std::floor(top)));
        if (area.isEmpty() || !fitsAt(area, m_offset, size, extent))
            return false;
        Keeping keeping{kept, m_offset};
        kept.area = QRect();
        kept.shares.clear();
        cover(size, extent, extent, evenOdd, keeping);
        keeping.startRows(kept.rowStarts.size());
        return kept.area == area;
    }

    // Whether kept runs of `area` placed at `offset` lie wholly inside `extent` and the target.
    static bool fitsAt(const QRect& area, const QPoint& offset, const QSize& size, const QRect& extent)
    {
        return extent.intersected(QRect(QPoint(0, 0), size)).contains(area.translated(offset));
    }

    // Blends the source where kept runs placed at `offset` cover pixels inside `clip`, as `blend` would.
    void blendKept(PixelBuffer& target, const QRect& clip, Kept& kept, const QPoint& offset, const Source& source)
    {
        if ((source.paint ? source.opacity : source.color >> 24) == 0)
            return;
        const QRect area = kept.area.translated(offset);
        const QRect shown = clip.intersected(area);
        if (shown.isEmpty())
            return;
        Blending blending{target, source, m_source};
        blending.prepare(area, shown.top() - area.top(), shown.bottom() + 1 - area.top());
        const int showFromX = shown.left() - offset.x(), showToX = shown.right() + 1 - offset.x();
        // Each shown run of the kept rows, as (index of its first pixel in the target, index of that pixel in
        // the source's pixels, count, the run's index in the kept runs).
        auto eachRun = [&](auto&& run) {
            const auto width = static_cast<std::ptrdiff_t>(target.width);
            const std::ptrdiff_t sourceWidth = blending.pixels ? blending.pixels->width : 0;
            for (int y = shown.top(); y <= shown.bottom(); ++y) {
                const auto row = static_cast<std::size_t>(y - area.top());
                const std::ptrdiff_t out = y * width + offset.x();
                const std::ptrdiff_t in = static_cast<std::ptrdiff_t>(row) * sourceWidth - kept.area.left();
                for (uint32_t i = kept.rowStarts[row]; i < kept.rowStarts[row + 1]; ++i) {
                    const Span& span = kept.spans[i];
                    const int from = std::max(span.x, showFromX), end = std::min(span.end, showToX);
                    if (end > from)
                        run(out + from, in + from, end - from, i);
                }
            }
        };
        uint32_t* pixels = target.pixels.data();
        if (source.paint) {
            const uint32_t* from = blending.pixels->pixels.data();
            eachRun([&](std::ptrdiff_t at, std::ptrdiff_t in, int count, uint32_t i) {
                blendRun(pixels + at, from + in, count, (kept.spans[i].coverage * source.opacity + 127) / 255);
            });
            return;
        }
        // One colour: its share at each run's coverage is kept with the runs, for the fills of that colour.
        if (kept.shares.size() != kept.spans.size() || kept.sharesOf != source.color) {
            kept.shares.resize(kept.spans.size());
            for (std::size_t i = 0; i < kept.spans.size(); ++i) {
                const uint32_t coverage = kept.spans[i].coverage;
                kept.shares[i] = coverage == 255 ? source.color : PixelRuns::byteMul(source.color, coverage);
            }
            kept.sharesOf = source.color;
        }
        eachRun([&](std::ptrdiff_t at, std::ptrdiff_t, int count, uint32_t i) {
            blendShare(pixels + at, count, kept.spans[i].coverage, kept.shares[i]);
        });
    }

    // Where the outline covers pixels of a target of `size` inside `clip`, with the coverage worked out as
    // `blend` does, row by row and left to right: runs.span(x, y, count, coverage) for each run of pixels from
    // (x, y) of the target. First runs.prepare(area, rowFrom, rowTo) learns the device area the fill may cover
    // and which of its rows are shown (when any are); runs.ahead(x, y) may ask for a pixel's memory early.
    template <class Runs>
    void cover(const QSize& size, const QRect& clip, const QRect& extent, bool evenOdd, Runs& runs)
    {
        double left, right, top, bottom;
        if (!reach(left, right, top, bottom))
            return;
        // Worked out relative to the points' whole-pixel offset; the runs go out at their device places.
        const int ox = m_offset.x(), oy = m_offset.y();
        const QRect bounds(-m_offset, size);
        const QRect area = extent.translated(-m_offset).intersected(bounds);
        const QRect shown = clip.translated(-m_offset).intersected(bounds);
        auto within = [](double v, int lo, int hi) { return static_cast<int>(std::clamp<double>(v, lo, hi)); };
        const int x0 = within(std::floor(left), area.left(), area.right() + 1);
        const int y0 = within(std::floor(top), area.top(), area.bottom() + 1);
        const int x1 = within(std::ceil(right), area.left(), area.right() + 1);
        const int y1 = within(std::ceil(bottom), area.top(), area.bottom() + 1);
        if (x1 <= x0 || y1 <= y0)
            return;
        // Rows and columns of the fill that are shown.
        const int showFromY = std::max(0, shown.top() - y0), showToY = std::min(y1, shown.bottom() + 1) - y0;
        const int showFromX = std::max(0, shown.left() - x0), showToX = std::min(x1, shown.right() + 1) - x0;
        if (showToY <= showFromY || showToX <= showFromX)
            return;
        m_width = x1 - x0;
        m_height = y1 - y0;
        m_stride = m_width + 2;
        // The rows of a run that edges cross only upright, each from its top to its bottom, all sum to the
        // same coverage (the rows wholly inside an axis-aligned box, or those above or below all edges): the
        // first of each run is worked out, the others take its runs and have no cells.
        m_runs.clear();
        double boxTop, boxBottom;
        if (isBox(boxTop, boxBottom)) {
            const double top = boxTop - y0, bottom = boxBottom - y0;
            skipRun(0, std::floor(top));
            skipRun(std::ceil(top), std::floor(bottom));
            skipRun(std::ceil(bottom), m_height);
        } else {
            uprightRows(y0);
        }
        m_skipped = 0;
        if (!m_runs.empty()) {
            m_rowOf.resize(static_cast<std::size_t>(m_height));
            int stored = 0;
            std::size_t run = 0;
            for (int y = 0; y < m_height; ++y) {
                while (run < m_runs.size() && y >= m_runs[run].second)
                    ++run;
                if (run < m_runs.size() && y >= m_runs[run].first) {
                    m_rowOf[y] = -m_runs[run].second;
                    ++m_skipped;
                } else {
                    m_rowOf[y] = stored++;
                }
            }
        }

        const std::size_t cells = static_cast<std::size_t>(m_stride) * (m_height - m_skipped);
        if (m_cells.size() < cells)
            m_cells.resize(cells, 0.0f);  // kept all zero between fills
        if (m_rowFirst.size() < static_cast<std::size_t>(m_height)) {
            m_rowFirst.resize(m_height, std::numeric_limits<int>::max());
            m_rowLast.resize(m_height, -1);
        }

        runs.prepare(QRect(x0 + ox, y0 + oy, m_width, m_height), showFromY, showToY);

        // A small fill wholly inside the area may take the runs of an equal one.
        SpanCache::Entry* entry = nullptr;
        bool hit = false;
        if (m_runs.empty() && x0 == std::floor(left) && x1 == std::ceil(right) && y0 == std::floor(top)
            && y1 == std::ceil(bottom) && cells <= SpanCache::MAX_CELLS && m_points.size() <= SpanCache::MAX_POINTS)
            entry = &m_cache.find(m_points, m_starts, QPoint(x0, y0), QSize(m_width, m_height), evenOdd, hit);
        if (!hit)
            forEachEdge([&](const QPointF& a, const QPointF& b) { edge(a.x() - x0, a.y() - y0, b.x() - x0, b.y() - y0); });

        // The shown part of a span.
        auto blendSpan = [&](int y, const Span& span) {
            const int from = std::max(span.x, showFromX), end = std::min(span.end, showToX);
            if (end > from)
                runs.span(x0 + from + ox, y0 + y + oy, end - from, span.coverage);
        };
        if (entry) {
            if (!hit) {
                entry->spans.clear();
                entry->rowStarts.resize(static_cast<std::size_t>(m_height) + 1);
                for (int y = 0; y < m_height; ++y) {
                    entry->rowStarts[y] = static_cast<uint32_t>(entry->spans.size());
                    takeRow(y, evenOdd, [&](const Span& span) { entry->spans.push_back(span); });
                }
                entry->rowStarts[m_height] = static_cast<uint32_t>(entry->spans.size());
            }
            for (int y = showFromY; y < showToY; ++y)
                for (uint32_t i = entry->rowStarts[y]; i < entry->rowStarts[y + 1]; ++i)
                    blendSpan(y, entry->spans[i]);
            return;
        }
        m_spans.clear();
        for (int y = 0; y < m_height; ++y) {
            const bool show = y >= showFromY && y < showToY;
            if (skipped(y)) {
                if (!show)
                    continue;
                // Rows lie far apart: ask for the ends of the next row early.
                if (y + 2 < showToY && !m_spans.empty()) {
                    runs.ahead(x0 + m_spans.front().x + ox, y0 + y + 2 + oy);
                    runs.ahead(x0 + m_spans.back().end - 1 + ox, y0 + y + 2 + oy);
                }
                for (const auto& span : m_spans)
                    blendSpan(y, span);
                continue;
            }
            const bool keep = y + 1 < m_height && skipped(y + 1);
            if (keep)
                m_spans.clear();
            if (show || keep) {
                takeRow(y, evenOdd, [&](const Span& span) {
                    if (show)
                        blendSpan(y, span);
                    if (keep)
                        m_spans.push_back(span);
                });
            } else {
                dropRow(y);
            }
        }
    }

private:
    static constexpr double TOLERANCE = 0.2;  // device pixels a flattened curve may stray
    static constexpr double KEPT_SIDE = 128;  // the widest and highest fill whose runs are kept

    // The extremes of the points of outlines of more than one point (a lone point covers nothing): false when
    // there are none or a point is not finite.
    bool reach(double& left, double& right, double& top, double& bottom) const
    {
        bool any = false;
        for (std::size_t s = 0; s < m_starts.size(); ++s) {
            const std::size_t from = m_starts[s];
            const std::size_t to = s + 1 < m_starts.size() ? m_starts[s + 1] : m_points.size();
            for (std::size_t i = from; i < to; ++i) {
                const QPointF& p = m_points[i];
                if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
                    return false;
                if (to - from < 2)
                    continue;
                if (!any) {
                    left = right = p.x();
                    top = bottom = p.y();
                    any = true;
                }
                left = std::min(left, p.x());
                right = std::max(right, p.x());
                top = std::min(top, p.y());
                bottom = std::max(bottom, p.y());
            }
        }
        return any;
    }

    // The runs of a whole fill, kept relative to its offset; runs without coverage paint nothing.
    struct Keeping {
        Kept& kept;
        QPoint offset;
        std::size_t row = 0;  // the first row whose start is not written yet

        void prepare(const QRect& area, int, int)
        {
            kept.area = area.translated(-offset);
            kept.spans.clear();
            kept.rowStarts.assign(static_cast<std::size_t>(area.height()) + 1, 0);
        }
        void span(int x, int y, int count, uint32_t coverage)
        {
            startRows(static_cast<std::size_t>(y - offset.y() - kept.area.top()) + 1);
            if (coverage != 0)
                kept.spans.push_back({x - offset.x(), x - offset.x() + count, coverage});
        }
        void ahead(int, int) const {}
        // Rows up to `end` start where the runs so far end.
        void startRows(std::size_t end)
        {
            for (; row < end && row < kept.rowStarts.size(); ++row)
                kept.rowStarts[row] = static_cast<uint32_t>(kept.spans.size());
        }
    };

    // The runs `cover` finds, blended with a source into the target.
    struct Blending {
        PixelBuffer& target;
        const Source& source;
        PixelBuffer& painted;  // kept between fills for the source to paint the fill's area into
        QPoint origin;
        const PixelBuffer* pixels = nullptr;  // the source's pixels over the fill's area, when it paints them

        void prepare(const QRect& area, int rowFrom, int rowTo)
        {
            origin = area.topLeft();
            if (!source.paint)
                return;
            painted.width = area.width();
            painted.height = area.height();
            painted.pixels.resize(static_cast<std::size_t>(area.width()) * area.height());
            pixels = source.paint(area, painted, rowFrom, rowTo);
        }
        void span(int x, int y, int count, uint32_t coverage)
        {
            uint32_t* out = &target.at(x, y);
            if (source.paint)
                blendRun(out,
                    pixels->pixels.data() + static_cast<std::size_t>(y - origin.y()) * pixels->width + (x - origin.x()), count,
                    (coverage * source.opacity + 127) / 255);
            else
                blendRun(out, count, coverage, source.color);
        }
        void ahead(int x, int y) const
        {
#if defined(__SSE2__)
            _mm_prefetch(reinterpret_cast<const char*>(&target.at(x, y)), _MM_HINT_T0);
#endif
        }
    };

    // The coverage runs of fills made lately, by the exact coordinates of their points relative to their
    // top-left pixel: equal outlines at equal sub-pixel places (the handles of many tools) are covered once,
    // and a fill that takes an entry gets the very runs it would have worked out.
    class SpanCache {
    public:
        static constexpr std::size_t MAX_POINTS = 1024;
        static constexpr std::size_t MAX_CELLS = 130 * 128;

        struct Entry {
            uint64_t hash = 0;
            QSize size;
            bool evenOdd = false;
            std::vector<double> points;  // x and y of each point, relative to the top-left pixel
            std::vector<std::size_t> starts;
            std::vector<Span> spans;
            std::vector<uint32_t> rowStarts;  // the first span of each row, and the end of the last row's
        };

        // The entry of a fill: its runs when `hit`, else to be filled with them.
        Entry& find(const std::vector<QPointF>& points, const std::vector<std::size_t>& starts, const QPoint& origin,
            const QSize& size, bool evenOdd, bool& hit)
        {
            const double ox = origin.x(), oy = origin.y();
            const auto w = static_cast<uint64_t>(size.width()), h = static_cast<uint64_t>(size.height());
            uint64_t hash = mixHash(mixHash(mixHash(0, w), h), evenOdd);
            for (const auto& p : points)
                hash = mixHash(mixHash(hash, bitsOf(p.x() - ox)), bitsOf(p.y() - oy));
            for (const std::size_t start : starts)
                hash = mixHash(hash, start);
            Entry& e = m_entries[hash % SLOTS];
            hit = !e.rowStarts.empty() && e.hash == hash && e.size == size && e.evenOdd == evenOdd
                && e.starts == starts && e.points.size() == 2 * points.size();
            for (std::size_t i = 0; hit && i < points.size(); ++i)
                hit = bitsOf(e.points[2 * i]) == bitsOf(points[i].x() - ox)
                    && bitsOf(e.points[2 * i + 1]) == bitsOf(points[i].y() - oy);
            if (!hit) {
                e.hash = hash;
                e.size = size;
                e.evenOdd = evenOdd;
                e.points.clear();
                for (const auto& p : points) {
                    e.points.push_back(p.x() - ox);
                    e.points.push_back(p.y() - oy);
                }
                e.starts = starts;
                e.rowStarts.clear();
            }
            return e;
        }

    private:
        static constexpr std::size_t SLOTS = 512;

        std::vector<Entry> m_entries = std::vector<Entry>(SLOTS);
    };

    // Sums the changes of row y into coverage runs, hands each to `each`, and leaves the row's cells zero.
    template <class Each>
    void takeRow(int y, bool evenOdd, Each&& each)
    {
        float* row = cellsOf(y);
        // Left of the first cell an edge touched nothing is covered; right of the last, the row's
        // changes have summed to nothing again.
        const int last = std::min(m_rowLast[y], m_width - 1);
        float sum = 0;
        for (int x = m_rowFirst[y]; x <= last;) {
            sum += row[x];
            row[x] = 0;
            const int end = nextTouched(row, x + 1, last + 1);
            each(Span{x, end, coverageOf(sum, evenOdd)});
            x = end;
        }
        clearRest(y, row, last);
    }

    // Leaves the cells of row y zero without summing them.
    void dropRow(int y)
    {
        float* row = cellsOf(y);
        const int last = std::min(m_rowLast[y], m_width - 1);
        if (m_rowFirst[y] <= last)
            std::fill(row + m_rowFirst[y], row + last + 1, 0.0f);
        clearRest(y, row, last);
    }

    // Cells up to `last` are consumed; those right of the area may still hold changes.
    void clearRest(int y, float* row, int last)
    {
        const int clearFrom = std::max(0, std::max(m_rowFirst[y], last + 1));
        const int clearTo = std::min(m_rowLast[y], m_stride - 1);
        if (clearFrom <= clearTo)
            std::fill(row + clearFrom, row + clearTo + 1, 0.0f);
        m_rowFirst[y] = std::numeric_limits<int>::max();
        m_rowLast[y] = -1;
    }

    // One closed outline of four corners whose sides all run along the axes (repeated points, and
    // outlines of a single point, aside).
    bool isBox(double& top, double& bottom) const
    {
        auto same = [](const QPointF& a, const QPointF& b) { return a.x() == b.x() && a.y() == b.y(); };
        QPointF corners[4];
        int n = 0;
        bool found = false;
        for (std::size_t s = 0; s < m_starts.size(); ++s) {
            const std::size_t from = m_starts[s];
            const std::size_t to = s + 1 < m_starts.size() ? m_starts[s + 1] : m_points.size();
            if (to - from < 2)
                continue;
            if (found)
                return false;
            found = true;
            for (std::size_t i = from; i < to; ++i) {
                const QPointF& p = m_points[i];
                if (n > 0 && same(p, corners[n - 1]))
                    continue;
                if (n == 4 && !same(p, corners[0]))
                    return false;
                if (n < 4)
                    corners[n++] = p;
            }
        }
        if (n != 4)
            return false;
        for (int i = 0; i < 4; ++i) {
            const QPointF& a = corners[i];
            const QPointF& b = corners[(i + 1) % 4];
            if (a.x() != b.x() && a.y() != b.y())
                return false;
        }
        top = std::min({corners[0].y(), corners[1].y(), corners[2].y(), corners[3].y()});
        bottom = std::max({corners[0].y(), corners[1].y(), corners[2].y(), corners[3].y()});
        const double left = std::min({corners[0].x(), corners[1].x(), corners[2].x(), corners[3].x()});
        const double right = std::max({corners[0].x(), corners[1].x(), corners[2].x(), corners[3].x()});
        // Two sides across and two along, each corner on both.
        for (const QPointF& c : corners)
            if ((c.x() != left && c.x() != right) || (c.y() != top && c.y() != bottom))
                return false;
        return top < bottom && left < right;
    }

    // Each edge of the closed subpaths, from its start point to its end point.
    template <class Visit>
    void forEachEdge(Visit visit) const
    {
        for (std::size_t s = 0; s < m_starts.size(); ++s) {
            const std::size_t from = m_starts[s];
            const std::size_t to = s + 1 < m_starts.size() ? m_starts[s + 1] : m_points.size();
            for (std::size_t i = from; i < to; ++i)
                visit(m_points[i], m_points[i + 1 < to ? i + 1 : from]);
        }
    }

    // Rows [first + 1, end) of the fill take the coverage of row `first` when there are some.
    void skipRun(double first, double end)
    {
        const int from = static_cast<int>(std::max(first, 0.0));
        const int to = static_cast<int>(std::min(end, static_cast<double>(m_height)));
        if (to - from >= 3)
            m_runs.emplace_back(from + 1, to);
    }

    // The runs of rows (of the fill, which starts at device row `y0`) that no edge starts, ends or crosses
    // other than upright, in order: every row of one sums the same changes.
    void uprightRows(int y0)
    {
        // Rows (from, to) that differ from their neighbours; an empty one at a whole row splits the runs there.
        m_breaks.clear();
        auto rowsOf = [y0](double top, double bottom) {
            return std::make_pair(std::floor(top - y0), std::ceil(bottom - y0));
        };
        forEachEdge([&](const QPointF& a, const QPointF& b) {
            if (a.y() == b.y())
                return;
            const double top = std::min(a.y(), b.y()), bottom = std::max(a.y(), b.y());
            if (a.x() != b.x()) {
                m_breaks.push_back(rowsOf(top, bottom));
            } else {
                m_breaks.push_back(rowsOf(top, top));
                m_breaks.push_back(rowsOf(bottom, bottom));
            }
        });
        std::sort(m_breaks.begin(), m_breaks.end());
        double runFrom = 0;
        auto close = [&](double runTo) { skipRun(runFrom, runTo); };
        for (const auto& [from, to] : m_breaks) {
            if (from >= runFrom)
                close(from);
            runFrom = std::max(runFrom, to);
        }
        close(m_height);
    }

    // The first cell from `from` up to `to` that holds a change (one holding -0 counts as such).
    static int nextTouched(const float* row, int from, int to)
    {
        int i = from;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        for (; i + 8 <= to; i += 8) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i + 4));
            const int zeroBytes = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(a, b), zero));
            if (zeroBytes != 0xFFFF)
                break;
        }
#endif
        for (; i < to; ++i) {
            uint32_t bits;
            std::memcpy(&bits, row + i, sizeof bits);
            if (bits)
                break;
        }
        return i;
    }

    static uint32_t coverageOf(float sum, bool evenOdd)
    {
        float c = std::abs(sum);
        if (evenOdd) {
            c -= 2 * std::floor(c * 0.5f);
            if (c > 1)
                c = 2 - c;
        } else if (c > 1) {
            c = 1;
        }
        return static_cast<uint32_t>(c * 255 + 0.5f);
    }

    static void blendRun(uint32_t* out, const uint32_t* from, int count, uint32_t coverage)
    {
        if (coverage != 0)
            PixelRuns::blendPixels(out, from, static_cast<std::size_t>(count), coverage);
    }

    static void blendRun(uint32_t* out, int count, uint32_t coverage, uint32_t color)
    {
        blendShare(out, count, coverage, coverage == 255 ? color : PixelRuns::byteMul(color, coverage));
    }

    // Blends `share`, a colour's share at `coverage`, over a run.
    static void blendShare(uint32_t* out, int count, uint32_t coverage, uint32_t share)
    {
        if (coverage == 0)
            return;
        if (share >> 24 == 255)
            PixelRuns::fill(out, static_cast<std::size_t>(count), share);
        else
            PixelRuns::blendSolid(out, static_cast<std::size_t>(count), share);
    }

    static int segmentsFor(double n)
    {
        return std::isfinite(n) ? std::clamp(static_cast<int>(std::ceil(n)), 1, 256) : 1;
    }

    // An edge in cell coordinates. The parts left or right of the area run along its border, where they
    // still change the winding of the cells to their right.
    void edge(double ax, double ay, double bx, double by)
    {
        if (ay == by)
            return;
        for (const double border : {0.0, static_cast<double>(m_width)}) {
            if ((ax < border) != (bx < border) && ax != border && bx != border) {
                const double my = ay + (by - ay) * (border - ax) / (bx - ax);
                edge(ax, ay, border, my);
                edge(border, my, bx, by);
                return;
            }
        }
        const double w = m_width;
        line(std::clamp(ax, 0.0, w), ay, std::clamp(bx, 0.0, w), by);
    }

    void line(double ax, double ay, double bx, double by)
    {
        double dir = 1;
        if (ay > by) {
            std::swap(ax, bx);
            std::swap(ay, by);
            dir = -1;
        }
        const double dxdy = (bx - ax) / (by - ay);
        const int rowFrom = static_cast<int>(std::max(0.0, std::floor(ay)));
        const int rowTo = static_cast<int>(std::min(static_cast<double>(m_height), std::ceil(by)));
        // Both ends lie within [0, width]: so does every x between, whatever the rounding of the steps says.
        const double w = m_width;
        double x = std::clamp(ax + (std::max(ay, static_cast<double>(rowFrom)) - ay) * dxdy, 0.0, w);
        for (int y = rowFrom; y < rowTo; ++y) {
            if (skipped(y)) {
                y = -m_rowOf[y] - 1;  // upright sides: x stays as it is
                continue;
            }
            const double dy = std::min(y + 1.0, by) - std::max(static_cast<double>(y), ay);
            const double xNext = std::clamp(x + dxdy * dy, 0.0, w);
            const double d = dy * dir;
            float* row = cellsOf(y);
            const double lo = std::min(x, xNext), hi = std::max(x, xNext);
            const double loFloor = std::floor(lo);
            const int i0 = static_cast<int>(loFloor);
            const int i1 = static_cast<int>(std::ceil(hi));
            m_rowFirst[y] = std::min(m_rowFirst[y], i0);
            m_rowLast[y] = std::max(m_rowLast[y], i1 + 1);
            if (i1 <= i0 + 1) {
                // Within one cell: the part right of the edge's middle goes to this cell.
                const double right = 0.5 * (x + xNext) - loFloor;
                row[i0] += static_cast<float>(d * (1 - right));
                row[i0 + 1] += static_cast<float>(d * right);
            } else {
                // Across cells: the area right of the edge in each cell it crosses.
                const double s = 1 / (hi - lo);
                const double f0 = lo - loFloor;
                const double a0 = 0.5 * s * (1 - f0) * (1 - f0);
                const double f1 = hi - i1 + 1;
                const double am = 0.5 * s * f1 * f1;
                row[i0] += static_cast<float>(d * a0);
                if (i1 == i0 + 2) {
                    row[i0 + 1] += static_cast<float>(d * (1 - a0 - am));
                } else {
                    const double a1 = s * (1.5 - f0);
                    row[i0 + 1] += static_cast<float>(d * (a1 - a0));
                    for (int i = i0 + 2; i < i1 - 1; ++i)
                        row[i] += static_cast<float>(d * s);
                    const double a2 = a1 + (i1 - i0 - 3) * s;
                    row[i1 - 1] += static_cast<float>(d * (1 - a2 - am));
                }
                row[i1] += static_cast<float>(d * am);
            }
            x = xNext;
        }
    }

    std::vector<QPointF> m_points;
    std::vector<std::size_t> m_starts;
    QPoint m_offset;
    // Whether row y takes the coverage of the row before it.
    bool skipped(int y) const { return !m_runs.empty() && m_rowOf[y] < 0; }
    // The cells of row y (not one of the rows skipped).
    float* cellsOf(int y)
    {
        const int stored = m_runs.empty() ? y : m_rowOf[y];
        return m_cells.data() + static_cast<std::size_t>(stored) * m_stride;
    }

    std::vector<float> m_cells;
    std::vector<int> m_rowFirst, m_rowLast;  // the cells edges touched in each row
    std::vector<Span> m_spans;               // the coverage runs of the rows edges skip
    std::vector<std::pair<double, double>> m_breaks;  // rows where the edges' changes differ
    std::vector<std::pair<int, int>> m_runs;  // rows [from, to) the edges leave alone; they take m_spans
    std::vector<int> m_rowOf;                 // with runs: each row's cells, or minus the end of its run
    int m_skipped = 0;
    PixelBuffer m_source;
    int m_width = 0, m_height = 0, m_stride = 0;
    SpanCache m_cache;
};

// Whether Qt's painter drew since the current draw began. Coverage fills keep opaque pixels opaque; only
// the painter's drawing can leave pixels of an opaque target less than opaque.
bool& painterDrew()
{
    static bool drew = false;
    return drew;
}

QPainter& drawing(QPainter& p)
{
    painterDrew() = true;
    return p;
}

CoverageFill& coverageFill()
{
    static CoverageFill fill;
    return fill;
}

// The whole pixels of a transform's translation, and in `rest` the transform less them: an outline traced
// through the rest is the same at every whole-pixel place.
QPoint wholePixelsOf(const QTransform& t, QTransform& rest)
{
    constexpr double MOST = 1 << 30;
    const double x = std::floor(t.dx()), y = std::floor(t.dy());
    if (!(std::abs(x) < MOST && std::abs(y) < MOST)) {
        rest = t;
        return QPoint();
    }
    rest = QTransform(t.m11(), t.m12(), t.m21(), t.m22(), t.dx() - x, t.dy() - y);
    return QPoint(static_cast<int>(x), static_cast<int>(y));
}

// The fill's outline through `t`, as the fills straight into pixels take it; `f` starts afresh.
void traceOutline(CoverageFill& f, const QTransform& device, const GraphicsPath& gp)
{
    QTransform t;
    f.reset(wholePixelsOf(device, t));
    for (const auto& s : gp.segments) {
        const QPointF e = t.map(QPointF(s.x, s.y));
        if (s.kind == GraphicsPath::Segment::MOVE) {
            f.moveTo(e.x(), e.y());
        } else if (s.kind == GraphicsPath::Segment::LINE) {
            f.lineTo(e.x(), e.y());
        } else {
            const QPointF c = t.map(QPointF(s.cx, s.cy));
            f.quadTo(c.x(), c.y(), e.x(), e.y());
        }
    }
}

// Where drawing goes: a painter on a premultiplied image, the device area that counts, and the mode.
struct Target {
    QPainter* painter;
    QRect deviceClip;
    bool smoothing;
    bool maskMode;  // coverage only: every drawn part counts as opaque
    PixelBuffer* pixels;  // what the painter paints on; the painter clips to deviceClip
    QRect extent;         // the whole drawing area: what is drawn for a clipped draw is the same as for this
    LayerCache* cache = nullptr;  // the stage's kept layers, when it draws
    // The stage's record whose reach of each object holds for this target (0: none), and where the origin of
    // the record's list for the target lies in the target's pixels.
    uint64_t record = 0;
    QPoint listOrigin;
};

class QtContentPainter : public ContentPainter {
public:
    // Rows per fill when Qt paints a brush or picture for a direct fill: few enough spans that the raster
    // engine does not split the fill across its thread pool.
    static constexpr int SOURCE_BAND = 64;

    // The first row of the band that holds `row`: bands stay where they are whatever rows are asked for.
    static int firstBand(int row) { return row / SOURCE_BAND * SOURCE_BAND; }

    QtContentPainter(const Target& target, const geom::ColorTransform& ct) : m_t(target), m_ct(ct) {}

    void drawGraphics(const Graphics& graphics) override
    {
        const auto& paths = graphics.paths();
        QPainter& p = *m_t.painter;
        // A fully transparent solid paint drawn over leaves every pixel as it is (it still counts in a mask).
        const bool skipClear = !m_t.maskMode && m_ct.isAlphaOnly()
            && p.compositionMode() == QPainter::CompositionMode_SourceOver;
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (skipClear && clear(paths[i]))
                continue;
            if (paths[i].isFill)
                fill(p, graphics, i);
            else
                stroke(p, graphics, i);
        }
    }

    void drawBitmap(const BitmapData& data, bool smoothing, const std::string& pixelSnapping) override
    {
        QPainter& p = *m_t.painter;
        const QTransform saved = p.transform();
        QTransform t = saved;
        if (pixelSnapping == "always" || (pixelSnapping == "auto" && t.type() <= QTransform::TxTranslate))
            t = QTransform(t.m11(), t.m12(), t.m21(), t.m22(), std::round(t.dx()), std::round(t.dy()));
        p.setTransform(t);
        const QImage image = wrapConst(data.pixels());
        // Turned or skewed pictures are filled as their outline, so that the edges stay smooth.
        const bool turned = direct(p) && t.type() > QTransform::TxScale;
        if (m_t.maskMode) {
            if (turned)
                fillBoxDirect(p, image.size(), {0xFF000000, {}, 255});
            else
                drawing(p).fillRect(QRectF(0, 0, image.width(), image.height()), Qt::black);
        } else if (turned) {
            const QImage shown = m_ct.isAlphaOnly() ? image : transformedImage(image, m_ct);
            const bool smooth = smoothing || m_t.smoothing;
            const uint32_t opacity = static_cast<uint32_t>(std::lround(std::clamp(p.opacity(), 0.0, 1.0) * 255));
            fillBoxDirect(p, image.size(),
                {0,
                    [&shown, t, smooth](const QRect& area, PixelBuffer& pixels, int rowFrom, int rowTo) {
                        // The rows painted start out transparent: the picture covers only part of them.
                        std::fill(pixels.pixels.begin() + static_cast<std::ptrdiff_t>(rowFrom) * pixels.width,
                            pixels.pixels.begin() + static_cast<std::ptrdiff_t>(rowTo) * pixels.width, 0u);
                        QImage out = wrap(pixels);
                        QPainter painter(&out);
                        painter.setCompositionMode(QPainter::CompositionMode_Source);
                        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
                        const QTransform placed = t * QTransform::fromTranslate(-area.x(), -area.y());
                        for (int y = firstBand(rowFrom); y < rowTo; y += SOURCE_BAND) {
                            painter.resetTransform();
                            painter.setClipRect(QRect(0, y, pixels.width, SOURCE_BAND));
                            painter.setTransform(placed);
                            painter.drawImage(0, 0, shown);
                        }
                        return &pixels;
                    },
                    opacity});
        } else if (direct(p) && m_ct.isAlphaOnly() && p.opacity() == 1 && t.type() <= QTransform::TxTranslate
            && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy())) {
            // Whole pixels, full opacity: blended here, as Qt would.
            blendOver(*m_t.pixels, data.pixels(), QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy())),
                m_t.deviceClip);
        } else {
            p.setRenderHint(QPainter::SmoothPixmapTransform, smoothing || m_t.smoothing);
            if (m_ct.isAlphaOnly())
                drawing(p).drawImage(0, 0, image);
            else
                drawing(p).drawImage(0, 0, transformedImage(image, m_ct));
        }
        p.setTransform(saved);
    }

private:
    static bool clear(const GraphicsPath& gp)
    {
        if (!gp.isFill)
            return gp.line.alpha <= 0;
        const auto* solid = std::get_if<SolidFill>(&gp.fill);
        return solid && solid->alpha <= 0;
    }

    QColor colorOf(uint32_t rgb, double alpha) const
    {
        if (m_t.maskMode)
            return QColor(Qt::black);
        uint32_t argb = argbOf(rgb, alpha);
        if (!m_ct.isAlphaOnly())
            argb = m_ct.apply(argb);
        return QColor::fromRgba(argb);
    }

    // Whether fills can go straight into the pixels instead of through the painter.
    bool direct(const QPainter& p) const
    {
        return m_t.pixels && p.compositionMode() == QPainter::CompositionMode_SourceOver
            && p.transform().type() <= QTransform::TxShear;
    }

    uint32_t premultiplied(const QColor& color, const QPainter& p) const
    {
        const QRgb rgba = color.rgba();
        const double alpha = qAlpha(rgba) * std::clamp(p.opacity(), 0.0, 1.0);
        return PixelMath::premultiply((static_cast<uint32_t>(std::lround(alpha)) << 24) | (rgba & 0xFFFFFF));
    }

    void fillDirect(const QPainter& p, const Graphics& graphics, std::size_t index, const QColor& color)
    {
        fillDirect(p, graphics, index, CoverageFill::Source{premultiplied(color, p), {}, 255});
    }

    // The box (0, 0)-(size) of the painter's space.
    void fillBoxDirect(const QPainter& p, const QSize& size, const CoverageFill::Source& source)
    {
        const QTransform t = p.transform();
        auto& f = coverageFill();
        f.reset();
        const QPointF corners[] = {t.map(QPointF(0, 0)), t.map(QPointF(size.width(), 0)),
            t.map(QPointF(size.width(), size.height())), t.map(QPointF(0, size.height()))};
        f.moveTo(corners[0].x(), corners[0].y());
        for (int i = 1; i < 4; ++i)
            f.lineTo(corners[i].x(), corners[i].y());
        f.blend(*m_t.pixels, m_t.deviceClip, m_t.extent, source, false);
    }

    // Where brushes are painted before their rows go to a fill's buffer: one image and painter for all fills,
    // as beginning a painter costs more than a small fill.
    struct BrushCanvas {
        QImage image;
        std::unique_ptr<QPainter> painter;

        // A painter on an image of at least width x height, painting its source over what it holds.
        QPainter& at(int width, int height)
        {
            if (image.width() < width || image.height() < height) {
                painter.reset();
                image = QImage(std::max(width, image.width()), std::max(height, image.height()),
                    QImage::Format_ARGB32_Premultiplied);
            }
            if (!painter) {
                painter = std::make_unique<QPainter>(&image);
                painter->setCompositionMode(QPainter::CompositionMode_Source);
            }
            return *painter;
        }
    };
    static BrushCanvas& brushCanvas()
    {
        static BrushCanvas canvas;
        return canvas;
    }

    // A brush's pixels over the covered area, painted in bands of SOURCE_BAND rows.
    CoverageFill::Source brushSource(const QPainter& p, const QBrush& brush, bool smooth) const
    {
        const QTransform toDevice = p.transform();
        const uint32_t opacity = static_cast<uint32_t>(std::lround(std::clamp(p.opacity(), 0.0, 1.0) * 255));
        return {0,
            [brush, toDevice, smooth](
                const QRect& area, PixelBuffer& pixels, int rowFrom, int rowTo) -> const PixelBuffer* {
                QBrush placed = brush;
                placed.setTransform(brush.transform() * toDevice * QTransform::fromTranslate(-area.x(), -area.y()));
                const std::size_t row = static_cast<std::size_t>(pixels.width) * sizeof(uint32_t);
                PaintedBrushes::Entry* kept = paintedBrushes().find(placed, smooth, pixels.width, pixels.height);
                if (kept && kept->valid)
                    return &kept->pixels;
                BrushCanvas& canvas = brushCanvas();
                QPainter& painter = canvas.at(pixels.width, pixels.height);
                painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
                // A brush that is kept is painted whole, for the later fills that place it alike.
                const int from = kept ? 0 : rowFrom, to = kept ? pixels.height : rowTo;
                for (int y = firstBand(from); y < to; y += SOURCE_BAND)
                    painter.fillRect(QRect(0, y, pixels.width, std::min(SOURCE_BAND, pixels.height - y)), placed);
                const QImage& image = canvas.image;
                if (kept) {
                    for (int y = 0; y < pixels.height; ++y)
                        std::memcpy(&kept->pixels.at(0, y), image.constScanLine(y), row);
                    kept->valid = true;
                    return &kept->pixels;
                }
                for (int y = rowFrom; y < rowTo; ++y)
                    std::memcpy(&pixels.at(0, y), image.constScanLine(y), row);
                return &pixels;
            },
            opacity};
    }

    // The pixels of small gradient brushes painted lately, by the brush and its exact placing over the
    // painted area: the equal handles of many tools paint their gradient once.
    class PaintedBrushes {
    public:
        struct Entry {
            bool valid = false;
            uint64_t hash = 0;
            QBrush brush;
            bool smooth = false;
            PixelBuffer pixels;
        };

        // The entry of a brush placed over an area of width x height: holding its pixels when valid, else to
        // take them. None for a brush that is kept nowhere.
        Entry* find(const QBrush& placed, bool smooth, int width, int height)
        {
            if (static_cast<long>(width) * height > MAX_PIXELS || !placed.gradient())
                return nullptr;
            const QTransform& m = placed.transform();
            uint64_t hash = (static_cast<uint64_t>(width) << 32) ^ static_cast<uint64_t>(height) ^ (smooth ? 1u : 0u);
            for (const double v : {m.m11(), m.m12(), m.m13(), m.m21(), m.m22(), m.m23(), m.m31(), m.m32(), m.m33()})
                hash = mixHash(hash, bitsOf(v));
            Entry& e = m_entries[hash % SLOTS];
            if (e.valid && e.hash == hash && e.smooth == smooth && e.pixels.width == width && e.pixels.height == height
                && sameBits(e.brush.transform(), m) && *e.brush.gradient() == *placed.gradient())
                return &e;
            e.valid = false;
            e.hash = hash;
            e.brush = placed;
            e.smooth = smooth;
            e.pixels.width = width;
            e.pixels.height = height;
            e.pixels.pixels.resize(static_cast<std::size_t>(width) * height);
            return &e;
        }

    private:
        static constexpr long MAX_PIXELS = 64 * 64;
        static constexpr std::size_t SLOTS = 256;

        static bool sameBits(const QTransform& a, const QTransform& b)
        {
            const double x[] = {a.m11(), a.m12(), a.m13(), a.m21(), a.m22(), a.m23(), a.m31(), a.m32(), a.m33()};
            const double y[] = {b.m11(), b.m12(), b.m13(), b.m21(), b.m22(), b.m23(), b.m31(), b.m32(), b.m33()};
            return std::memcmp(x, y, sizeof x) == 0;
        }

        std::vector<Entry> m_entries = std::vector<Entry>(SLOTS);
    };
    static PaintedBrushes& paintedBrushes()
    {
        static PaintedBrushes brushes;
        return brushes;
    }

    void fillDirect(const QPainter& p, const Graphics& graphics, std::size_t index, const CoverageFill::Source& source)
    {
        fillKept(p, graphics, index, true, source,
            [&](CoverageFill& f) { traceOutline(f, p.transform(), graphics.paths()[index]); });
    }

    // The coverage runs of a drawing's path under the last few turns and sub-pixel places it was filled at.
    struct KeptPath {
        struct Entry {
            bool valid = false;
            bool evenOdd = false;
            std::array<uint64_t, 6> placing{};  // the transform less the whole pixels of its translation
            CoverageFill::Kept runs;
        };
        std::array<Entry, 2> entries;
        std::size_t next = 0;
        // A gradient fill's brush, as made under the colour transform `brushCt`.
        std::optional<QBrush> brush;
        geom::ColorTransform brushCt;
    };

    static KeptPath& keptPathOf(const Graphics& graphics, std::size_t index)
    {
        auto& slot = GraphicsOutlines::keptOf(graphics, index);
        if (!slot)
            slot = std::make_shared<KeptPath>();
        return *static_cast<KeptPath*>(slot.get());
    }

    // Blends the source where path `index` of the drawing covers pixels, as `trace` traces its outline
    // through the painter's transform. A small fill keeps its runs on the drawing, for the next fill of the
    // path under the same turn and at the same sub-pixel place: the frames of a selection draw them alike.
    template <class Trace>
    void fillKept(const QPainter& p, const Graphics& graphics, std::size_t index, bool evenOdd,
        const CoverageFill::Source& source, Trace&& trace)
    {
        if ((source.paint ? source.opacity : source.color >> 24) == 0)
            return;
        QTransform rest;
        const QPoint offset = wholePixelsOf(p.transform(), rest);
        const std::array<uint64_t, 6> placing{bitsOf(rest.m11()), bitsOf(rest.m12()), bitsOf(rest.m21()),
            bitsOf(rest.m22()), bitsOf(rest.dx()), bitsOf(rest.dy())};
        auto& kept = keptPathOf(graphics, index);
        const QSize size(m_t.pixels->width, m_t.pixels->height);
        auto& f = coverageFill();
        for (auto& entry : kept.entries)
            if (entry.valid && entry.evenOdd == evenOdd && entry.placing == placing
                && CoverageFill::fitsAt(entry.runs.area, offset, size, m_t.extent)) {
                f.blendKept(*m_t.pixels, m_t.deviceClip, entry.runs, offset, source);
                return;
            }
        trace(f);
        auto& entry = kept.entries[kept.next];
        entry.valid = f.keep(size, m_t.extent, evenOdd, entry.runs);
        if (!entry.valid) {
            f.blend(*m_t.pixels, m_t.deviceClip, m_t.extent, source, evenOdd);
            return;
        }
        entry.evenOdd = evenOdd;
        entry.placing = placing;
        kept.next = (kept.next + 1) % kept.entries.size();
        f.blendKept(*m_t.pixels, m_t.deviceClip, entry.runs, offset, source);
    }

    void fillDirect(const QPainter& p, const QPainterPath& path, const QColor& color, bool evenOdd)
    {
        auto& f = coverageFill();
        tracePath(f, p.transform(), path);
        f.blend(*m_t.pixels, m_t.deviceClip, m_t.extent, {premultiplied(color, p), {}, 255}, evenOdd);
    }

    // The outline of a Qt path through `device`; `f` starts afresh.
    static void tracePath(CoverageFill& f, const QTransform& device, const QPainterPath& path)
    {
        QTransform t;
        f.reset(wholePixelsOf(device, t));
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const QPointF at = t.map(QPointF(e.x, e.y));
            if (e.isMoveTo()) {
                f.moveTo(at.x(), at.y());
            } else if (e.isLineTo()) {
                f.lineTo(at.x(), at.y());
            } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
                const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
                f.cubicTo(at, t.map(QPointF(c2.x, c2.y)), t.map(QPointF(end.x, end.y)));
                i += 2;
            }
        }
    }

    void fill(QPainter& p, const Graphics& graphics, std::size_t index)
    {
        const FillStyle& style = graphics.paths()[index].fill;
        if (m_t.maskMode) {
            if (direct(p))
                fillDirect(p, graphics, index, Qt::black);
            else
                drawing(p).fillPath(GraphicsOutlines::pathOf(graphics, index), Qt::black);
            return;
        }
        if (const auto* solid = std::get_if<SolidFill>(&style)) {
            if (direct(p))
                fillDirect(p, graphics, index, colorOf(solid->color, solid->alpha));
            else
                drawing(p).fillPath(GraphicsOutlines::pathOf(graphics, index), colorOf(solid->color, solid->alpha));
        } else if (const auto* gradient = std::get_if<GradientFill>(&style)) {
            fillGradient(p, graphics, index, *gradient);
        } else if (const auto* bitmap = std::get_if<BitmapFill>(&style)) {
            fillBitmap(p, graphics, index, *bitmap);
        }
    }

    void fillGradient(QPainter& p, const Graphics& graphics, std::size_t index, const GradientFill& g)
    {
        if (g.colors.empty())
            return;
        if (g.colors.size() == 1) {
            if (direct(p))
                fillDirect(p, graphics, index, colorOf(g.colors[0], g.alphas[0]));
            else
                drawing(p).fillPath(GraphicsOutlines::pathOf(graphics, index), colorOf(g.colors[0], g.alphas[0]));
            return;
        }
        KeptPath& kept = keptPathOf(graphics, index);
        if (!kept.brush || !(kept.brushCt == m_ct)) {
            kept.brush = gradientBrush(g);
            kept.brushCt = m_ct;
        }
        const QBrush& brush = *kept.brush;
        if (direct(p))
            fillDirect(p, graphics, index, brushSource(p, brush, false));
        else
            drawing(p).fillPath(GraphicsOutlines::pathOf(graphics, index), brush);
    }

    // The brush of a gradient of two or more colours, its colours through the colour transform.
    QBrush gradientBrush(const GradientFill& g) const
    {
        constexpr double SPAN = geom::Matrix::GRADIENT_HALF_SPAN;
        QGradientStops stops;
        double last = 0;
        for (std::size_t i = 0; i < g.colors.size(); ++i) {
            last = std::max(last, g.ratios[i] / 255);
            stops.append({last, colorOf(g.colors[i], g.alphas[i])});
        }
        std::unique_ptr<QGradient> gradient;
        if (g.type == GradientFill::RADIAL)
            gradient = std::make_unique<QRadialGradient>(QPointF(0, 0), SPAN, QPointF(g.focalPointRatio * SPAN, 0));
        else
            gradient = std::make_unique<QLinearGradient>(-SPAN, 0, SPAN, 0);
        gradient->setStops(stops);
        gradient->setSpread(g.spreadMethod == GradientFill::SPREAD_REFLECT ? QGradient::ReflectSpread
                : g.spreadMethod == GradientFill::SPREAD_REPEAT            ? QGradient::RepeatSpread
                                                                           : QGradient::PadSpread);
        QBrush brush(*gradient);
        brush.setTransform(toQt(g.matrix));
        return brush;
    }

    void fillBitmap(QPainter& p, const Graphics& graphics, std::size_t index, const BitmapFill& f)
    {
        const QPainterPath& path = GraphicsOutlines::pathOf(graphics, index);
        if (!f.bitmap || !f.bitmap->valid())
            return;
        QImage image = wrapConst(std::as_const(*f.bitmap).pixels());
        if (!m_ct.isAlphaOnly())
            image = transformedImage(image, m_ct);
        if (f.repeat && direct(p)) {
            QBrush brush(image.copy());
            brush.setTransform(toQt(f.matrix));
            fillDirect(p, graphics, index, brushSource(p, brush, f.smooth));
            return;
        }
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform, f.smooth);
        if (f.repeat) {
            QBrush brush(image);
            brush.setTransform(toQt(f.matrix));
            drawing(p).fillPath(path, brush);
        } else {
            p.setClipPath(path, Qt::IntersectClip);
            p.setTransform(toQt(f.matrix) * p.transform());
            drawing(p).drawImage(0, 0, image);
        }
        p.restore();
    }

    void stroke(QPainter& p, const Graphics& graphics, std::size_t index)
    {
        const GraphicsPath& gp = graphics.paths()[index];
        const QColor color = colorOf(gp.line.color, gp.line.alpha);
        if (!gp.line.pixelHinting && !GraphicsOutlines::isCosmetic(gp.line) && direct(p)) {
            // The area the pen covers, in the drawing's own coordinates: it scales with the drawing.
            fillKept(p, graphics, index, false, {premultiplied(color, p), {}, 255}, [&](CoverageFill& f) {
                tracePath(f, p.transform(),
                    GraphicsOutlines::drawnAreaOf(graphics, index, GraphicsOutlines::penOf(gp.line, color)));
            });
            return;
        }
        const QPainterPath& path = GraphicsOutlines::pathOf(graphics, index);
        const QPen pen = GraphicsOutlines::penOf(gp.line, color);
        if (!gp.line.pixelHinting) {
            drawing(p).strokePath(path, pen);
            return;
        }
        // Whole-pixel widths, and lines through pixel centres for odd widths.
        const QTransform t = p.transform();
        const double scale = std::sqrt(std::abs(t.determinant()));
        const double width = gp.line.isHairline() || pen.isCosmetic() ? std::max(1.0, std::round(pen.widthF()))
                                                                      : std::max(1.0, std::round(gp.line.thickness * scale));
        const bool odd = static_cast<long>(width) % 2 == 1;
        auto snap = [odd](double v) { return odd ? std::floor(v) + 0.5 : std::round(v); };
        QPainterPath device;
        for (const auto& s : gp.segments) {
            const QPointF e = t.map(QPointF(s.x, s.y));
            const QPointF end(snap(e.x()), snap(e.y()));
            if (s.kind == GraphicsPath::Segment::MOVE)
                device.moveTo(end);
            else if (s.kind == GraphicsPath::Segment::LINE)
                device.lineTo(end);
            else
                device.quadTo(t.map(QPointF(s.cx, s.cy)), end);
        }
        QPen devicePen = pen;
        devicePen.setCosmetic(false);
        devicePen.setWidthF(width);
        if (gp.line.isDashed()) {
            // Dashes keep their device lengths under the whole-pixel width.
            const double toDevice = pen.widthF() * (pen.isCosmetic() ? 1 : scale) / width;
            QList<qreal> pattern = pen.dashPattern();
            for (auto& length : pattern)
                length *= toDevice;
            devicePen.setDashPattern(pattern);
        }
        p.save();
        p.resetTransform();
        if (direct(p))
            fillDirect(p, GraphicsOutlines::strokedArea(device, devicePen), devicePen.color(), false);
        else
            drawing(p).strokePath(device, devicePen);
        p.restore();
    }

    const Target& m_t;
    geom::ColorTransform m_ct;
};

void renderObject(const Target& t, const DisplayObject& o, const QTransform& toDevice,
    const geom::ColorTransform& inherited, bool isRoot);

void applyOpacity(const Target& t, const geom::ColorTransform& ct)
{
    if (t.maskMode || !ct.isAlphaOnly())
        t.painter->setOpacity(1);
    else
        t.painter->setOpacity(std::clamp(ct.alphaMultiplier, 0.0, 1.0));
}

// The device area the object and its children may draw on, the reach of their filters included; false when they
// draw nothing. `origin`: where the record's list for the target starts in the target's pixels.
bool reachOf(const DisplayObject& o, const QTransform& toDevice, double& left, double& top, double& right, double& bottom,
    const LayerCache* cache, const QPoint& origin)
{
    // An object drawn alone draws inside its buffer, which the stage's record has placed.
    if (const LayerCache::Layer* placed = cache && Renderer::drawsAlone(o, false) ? cache->find(o) : nullptr) {
        if (placed->area.isEmpty())
            return false;
        const QRect area = placed->area.translated(origin);
        left = area.left();
        top = area.top();
        right = area.right() + 1;
        bottom = area.bottom() + 1;
        return true;
    }
    bool any = false;
    auto add = [&](double l, double t, double r, double b) {
        if (!any) {
            left = l, top = t, right = r, bottom = b;
            any = true;
            return;
        }
        left = std::min(left, l), top = std::min(top, t), right = std::max(right, r), bottom = std::max(bottom, b);
    };
    if (auto own = o.contentBounds(true)) {
        const QRectF r = toDevice.mapRect(QRectF(own->x, own->y, own->width, own->height));
        add(r.left(), r.top(), r.right(), r.bottom());
    }
    if (const auto* children = o.childList())
        for (const auto& child : *children) {
            double l, t, r, b;
            if (reachOf(*child, toQt(child->matrix()) * toDevice, l, t, r, b, cache, origin))
                add(l, t, r, b);
        }
    if (any && !o.filterList().empty()) {
        const auto margins = filters::BitmapFilter::totalMargins(o.filterList());
        left -= margins.left, top -= margins.top, right += margins.right, bottom += margins.bottom;
    }
    return any;
}

// Whether the object may change a pixel inside the target's clip (with room for smoothed edges and pixel snapping).
bool mayDrawInClip(const Target& t, const DisplayObject& o, const QTransform& toDevice)
{
    RenderRecord::Box reach;
    if (RenderRecord::recordedReach(o, t.record, reach)) {
        if (reach.isEmpty())
            return false;
        const QRect clip = t.deviceClip.translated(-t.listOrigin);
        return reach.x1 + 2 > clip.left() && reach.x0 - 2 < clip.right() + 1 && reach.y1 + 2 > clip.top()
            && reach.y0 - 2 < clip.bottom() + 1;
    }
    double left, top, right, bottom;
    if (!reachOf(o, toDevice, left, top, right, bottom, t.cache, t.listOrigin))
        return false;
    const QRect clip = t.deviceClip;
    return std::isnan(left + top + right + bottom)
           || (right + 2 > clip.left() && left - 2 < clip.right() + 1 && bottom + 2 > clip.top()
               && top - 2 < clip.bottom() + 1);
}

// The object's own content, then its children, straight into the target; children that draw nothing inside the
// clip are passed over.
void drawTree(const Target& t, const DisplayObject& o, const QTransform& toDevice, const geom::ColorTransform& ct)
{
    t.painter->setTransform(toDevice);
    applyOpacity(t, ct);
    QtContentPainter content(t, ct);
    o.drawContent(content);
    // Children the stage's record found drawing nothing are passed over unread.
    const auto* quiet = RenderRecord::quietChildren(o, t.record);
    if (const auto* children = o.childList())
        for (const auto& child : *children) {
            if (quiet && std::binary_search(quiet->begin(), quiet->end(), child.get(), std::less<const DisplayObject*>()))
                continue;
            const QTransform childToDevice = toQt(child->matrix()) * toDevice;
            if (mayDrawInClip(t, *child, childToDevice))
                renderObject(t, *child, childToDevice, ct, false);
        }
}

// What an object's own content draws: how many drawings and pictures, and the last of them.
struct ContentProbe : ContentPainter {
    const Graphics* graphics = nullptr;
    const BitmapData* picture = nullptr;
    std::string pixelSnapping;
    int calls = 0;
    void drawGraphics(const Graphics& g) override
    {
        graphics = &g;
        ++calls;
    }
    void drawBitmap(const BitmapData& data, bool, const std::string& snapping) override
    {
        picture = &data;
        pixelSnapping = snapping;
        ++calls;
    }
};

// The vector drawing of an object without children that draws that alone; null for any other.
const Graphics* onlyDrawing(const DisplayObject& o)
{
    if (o.childList() && !o.childList()->empty())
        return nullptr;
    ContentProbe probe;
    o.drawContent(probe);
    return probe.calls == 1 ? probe.graphics : nullptr;
}

// Whether all that `o` draws through `toDevice` is one picture on whole device pixels: no content of its own and
// one child at full opacity, with no blend mode, mask or filters, that holds nothing and draws one bitmap
// placed on whole pixels or snapped to them. Drawn at an opacity, such an object gives the pixels its buffer
// would, composited at that opacity.
bool drawsOnePicture(const DisplayObject& o, const QTransform& toDevice)
{
    const auto* children = o.childList();
    if (!children || children->size() != 1)
        return false;
    ContentProbe own;
    o.drawContent(own);
    const DisplayObject& child = *children->front();
    if (own.calls || !child.visible() || child.maskedObject() || child.alpha() != 1 || child.mask()
        || !child.filterList().empty() || child.blendMode() != BlendMode::NORMAL
        || (child.childList() && !child.childList()->empty()))
        return false;
    ContentProbe probe;
    child.drawContent(probe);
    const QTransform t = toQt(child.matrix()) * toDevice;
    const bool snapped = probe.pixelSnapping == "always" || probe.pixelSnapping == "auto";
    return probe.calls == 1 && probe.picture && t.type() <= QTransform::TxTranslate
        && (snapped || (t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy())));
}

// Whether the fill `path`, drawn through `toLayer` (at most a scale), is a box whose sides lie on whole pixels:
// then it covers the pixels of `box` fully and no others.
bool wholePixelBox(const GraphicsPath& path, const QTransform& toLayer, QRect& box)
{
    const auto& segments = path.segments;
    if (toLayer.type() > QTransform::TxScale || !path.isFill || segments.size() < 4 || segments.size() > 12
        || segments.front().kind != GraphicsPath::Segment::MOVE)
        return false;
    // Four corners; moves before the first line, repeated points and the return to the start aside.
    std::vector<QPointF> points;
    bool lined = false;
    for (const auto& segment : segments) {
        const QPointF p = toLayer.map(QPointF(segment.x, segment.y));
        if (segment.kind == GraphicsPath::Segment::MOVE && !lined) {
            points.assign(1, p);
            continue;
        }
        if (segment.kind != GraphicsPath::Segment::LINE)
            return false;
        lined = true;
        if (p != points.back())
            points.push_back(p);
    }
    while (points.size() > 1 && points.back() == points.front())
        points.pop_back();
    // Points along a side between its corners.
    for (std::size_t i = 0; points.size() > 4 && i < points.size();) {
        const QPointF& a = points[(i + points.size() - 1) % points.size()];
        const QPointF& p = points[i];
        const QPointF& b = points[(i + 1) % points.size()];
        if ((a.x() == p.x() && p.x() == b.x()) || (a.y() == p.y() && p.y() == b.y()))
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (points.size() != 4)
        return false;
    double left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (const QPointF& q : points) {
        left = std::min(left, q.x());
        right = std::max(right, q.x());
        top = std::min(top, q.y());
        bottom = std::max(bottom, q.y());
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        const QPointF& a = points[i];
        const QPointF& b = points[(i + 1) % points.size()];
        if ((a.x() != left && a.x() != right) || (a.y() != top && a.y() != bottom) || (a.x() != b.x() && a.y() != b.y()))
            return false;
    }
    auto whole = [](double v) { return std::isfinite(v) && v == std::floor(v) && std::abs(v) < (1 << 24); };
    if (!whole(left) || !whole(right) || !whole(top) || !whole(bottom) || right <= left || bottom <= top)
        return false;
    box = QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
        QPoint(static_cast<int>(right) - 1, static_cast<int>(bottom) - 1));
    return true;
}

// Whether `mask`, drawn through `toLayer`, is a single box filled once whose sides lie on whole pixels.
bool wholePixelMaskBox(const DisplayObject& mask, const QTransform& toLayer, QRect& box)
{
    const Graphics* graphics = toLayer.type() <= QTransform::TxScale ? onlyDrawing(mask) : nullptr;
    return graphics && graphics->paths().size() == 1 && wholePixelBox(graphics->paths().front(), toLayer, box);
}

// A layer's pixel where its mask covers `coverage` / 255 of it.
uint32_t masked(uint32_t pixel, uint32_t coverage)
{
    auto ch = [&](int shift) { return ((((pixel >> shift) & 0xFF) * coverage + 127) / 255) << shift; };
    return ch(24) | ch(16) | ch(8) | ch(0);
}

// Scales each pixel of a layer inside `shown` by the coverage of its mask there, as the coverage runs of the
// mask's fill come (row by row, left to right): pixels no run reaches are cleared.
struct Masking {
    PixelBuffer& layer;
    QRect shown;
    int x = shown.left(), y = shown.top();  // the first pixel not masked yet

    void prepare(const QRect&, int, int) {}
    void ahead(int, int) const {}
    void span(int from, int row, int count, uint32_t coverage)
    {
        clearUpTo(from, row);
        uint32_t* p = &layer.at(from, row);
        if (coverage == 0) {
            std::fill_n(p, count, 0u);
        } else if (coverage < 255) {
            for (int i = 0; i < count; ++i)
                p[i] = masked(p[i], coverage);
        }
        x = from + count;
    }
    // Clears what no run reached before (to, row).
    void clearUpTo(int to, int row)
    {
        for (; y < row; ++y, x = shown.left())
            std::fill(&layer.at(0, y) + x, &layer.at(0, y) + shown.right() + 1, 0u);
        if (y <= shown.bottom() && x < to)
            std::fill(&layer.at(0, y) + x, &layer.at(0, y) + to, 0u);
    }
    void finish() { clearUpTo(shown.left(), shown.bottom() + 1); }
};

// Masks the layer's pixels inside `shown` straight by the coverage of a mask that is one fill (through
// `toLayer`, the mask's transform into the layer), as a coverage buffer of the mask would: false, and the layer
// left as it is, for any other mask.
bool maskByOutline(const DisplayObject& mask, const QTransform& toLayer, PixelBuffer& layer, const QRect& shown)
{
    // As the mask draws: fills straight into pixels, and only where the painter could.
    const Graphics* graphics = toLayer.type() <= QTransform::TxShear ? onlyDrawing(mask) : nullptr;
    if (!graphics || graphics->paths().size() != 1 || !graphics->paths().front().isFill)
        return false;
    auto& f = coverageFill();
    traceOutline(f, toLayer, graphics->paths().front());
    Masking masking{layer, shown};
    f.cover(QSize(layer.width, layer.height), shown, QRect(0, 0, layer.width, layer.height), true, masking);
    masking.finish();
    return true;
}

// Clears the pixels of `buffer` inside `within` and outside `keep`.
void clearOutside(PixelBuffer& buffer, const QRect& keep, const QRect& within)
{
    const QRect area = within.intersected(QRect(0, 0, buffer.width, buffer.height));
    const QRect inside = keep.intersected(area);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        uint32_t* row = &buffer.at(0, y);
        if (inside.isEmpty() || y < inside.top() || y > inside.bottom()) {
            std::fill(row + area.left(), row + area.right() + 1, 0u);
            continue;
        }
        std::fill(row + area.left(), row + inside.left(), 0u);
        std::fill(row + inside.right() + 1, row + area.right() + 1, 0u);
    }
}

// The device pixels the buffer of an object drawn alone covers, within `extent` and the filters' reach; all of a
// cached object up to Renderer::CACHED_PIXELS (`whole` then tells so).
QRect layerRectOf(const DisplayObject& o, const QTransform& toDevice, const QRect& extent, bool* whole = nullptr)
{
    if (whole)
        *whole = false;
    // A masked object shows nothing beyond its mask until filters spread it: the mask's bounds serve, without
    // a walk of all that it holds.
    auto bounds = o.mask() && o.filterList().empty()
        ? o.mask()->boundsUnder(geom::Matrix::product(o.maskToObjectMatrix(), fromQt(toDevice)), true)
        : o.boundsUnder(fromQt(toDevice), true);
    if (!bounds)
        return {};
    const auto margins = filters::BitmapFilter::totalMargins(o.filterList());
    QRectF area(bounds->x - margins.left - 2, bounds->y - margins.top - 2,
        bounds->width + margins.left + margins.right + 4, bounds->height + margins.top + margins.bottom + 4);
    // Filters see the pixels of the buffer they run on: a filtered one is cut to the target as it always is.
    if (Renderer::cachesLayer(o) && o.filterList().empty()
        && std::isfinite(area.x() + area.y() + area.width() + area.height())
        && std::abs(area.x()) < (1 << 24) && std::abs(area.y()) < (1 << 24)
        && area.width() * area.height() <= static_cast<double>(Renderer::CACHED_PIXELS)) {
        const QRect all = area.toAlignedRect();
        if (whole)
            *whole = !all.isEmpty();
        return all;
    }
    const QRect reach = extent.adjusted(-margins.right, -margins.bottom, margins.left, margins.top);
    return area.toAlignedRect().intersected(reach);
}

bool sameFilters(const std::vector<std::shared_ptr<filters::BitmapFilter>>& applied,
    const std::vector<std::shared_ptr<filters::BitmapFilter>>& now)
{
    return applied.size() == now.size()
        && std::equal(applied.begin(), applied.end(), now.begin(),
            [](const auto& a, const auto& b) { return a->equals(*b); });
}

// What the object draws into a buffer of its own (`toLayer` from its space to the buffer's): itself and its
// children, then its mask and its filters. Only the pixels inside `shown` are drawn and masked.
void fillLayer(const Target& t, const DisplayObject& o, const QTransform& toLayer, const geom::ColorTransform& inner,
    PixelBuffer& layer, const QRect& shown, uint64_t record)
{
    const QRect all(0, 0, layer.width, layer.height);
    {
        QImage image = wrap(layer);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        if (shown != all)
            painter.setClipRect(shown);
        const Target lt{&painter, shown, t.smoothing, false, &layer, all, t.cache, record};
        drawTree(lt, o, toLayer, inner);
    }
    QRect maskBox;
    const QTransform maskToLayer = o.mask() ? toQt(o.maskToObjectMatrix()) * toLayer : QTransform();
    if (o.mask() && wholePixelMaskBox(*o.mask(), maskToLayer, maskBox)) {
        clearOutside(layer, maskBox, shown);  // what the coverage of such a box gives
    } else if (o.mask() && !maskByOutline(*o.mask(), maskToLayer, layer, shown)) {
        PooledBuffer coverageBuffer(layer.width, layer.height, shown == all ? std::nullopt : std::optional(shown));
        PixelBuffer& coverage = coverageBuffer.buffer;
        {
            QImage image = wrap(coverage);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            if (shown != all)
                painter.setClipRect(shown);
            const Target mt{&painter, shown, false, true, &coverage, all};
            renderObject(mt, *o.mask(), maskToLayer, geom::ColorTransform(), true);
        }
        auto maskPixel = [&](std::size_t i) {
            const uint32_t m = coverage.pixels[i] >> 24;
            if (m != 255)
                layer.pixels[i] = masked(layer.pixels[i], m);
        };
        for (int y = shown.top(); y <= shown.bottom(); ++y) {
            std::size_t i = static_cast<std::size_t>(y) * layer.width + shown.left();
            const std::size_t end = i + static_cast<std::size_t>(shown.width());
#if defined(__SSE2__)
            // Runs of full coverage leave the layer as it is: skip them four pixels at a time.
            const __m128i full = _mm_set1_epi32(static_cast<int>(0xFF000000u));
            for (; i + 4 <= end; i += 4) {
                const __m128i m = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coverage.pixels.data() + i));
                if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(m, full), full)) == 0xFFFF)
                    continue;
                for (std::size_t j = i; j < i + 4; ++j)
                    maskPixel(j);
            }
#endif
            for (; i < end; ++i)
                maskPixel(i);
        }
    }
    for (const auto& filter : o.filterList())
        filter->apply(layer);
}

// The buffer with its top-left corner at `at`, composited with the object's blend mode and `opacity`.
void compositeLayer(const Target& t, const DisplayObject& o, const PixelBuffer& layer, const QPoint& at, double opacity,
    bool isRoot)
{
    QPainter& p = *t.painter;
    const QPainter::CompositionMode mode = isRoot ? QPainter::CompositionMode_SourceOver : compositionOf(o.blendMode());
    if (t.pixels && mode == QPainter::CompositionMode_SourceOver && opacity == 1
        && p.compositionMode() == QPainter::CompositionMode_SourceOver) {
        blendOver(*t.pixels, layer, at, t.deviceClip);
        return;
    }
    if (t.pixels && mode == QPainter::CompositionMode_HardLight
        && p.compositionMode() == QPainter::CompositionMode_SourceOver) {
        hardLight(*t.pixels, layer, at, t.deviceClip, PixelRuns::painterAlpha(opacity));
        return;
    }
    p.save();
    p.resetTransform();
    p.setCompositionMode(mode);
    p.setOpacity(opacity);
    drawing(p).drawImage(at, wrapConst(layer));
    p.restore();
}

// An object drawn alone only for its hard light that is solid fills of boxes on whole pixels, none over another:
// each box's colour is hard-lit straight onto the target inside `layerRect`, which gives the pixels of its
// buffer composited, for hard light leaves the target as it is where the buffer is empty. False, with nothing
// drawn, for any other object.
bool hardLightBoxes(const Target& t, const DisplayObject& o, const QTransform& toDevice, const geom::ColorTransform& ct,
    const QRect& layerRect, double opacity)
{
    if (!t.pixels || o.blendMode() != BlendMode::HARDLIGHT || o.mask() || !o.filterList().empty() || !ct.isAlphaOnly()
        || t.painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const Graphics* graphics = toDevice.type() <= QTransform::TxScale ? onlyDrawing(o) : nullptr;
    if (!graphics)
        return false;
    struct Lit {
        QRect box;
        uint32_t color;
    };
    std::vector<Lit> lit;
    for (const auto& path : graphics->paths()) {
        const auto* solid = path.isFill ? std::get_if<SolidFill>(&path.fill) : nullptr;
        if (!solid)
            return false;
        if (solid->alpha <= 0)
            continue;  // its buffer does not show it
        QRect box;
        if (!wholePixelBox(path, toDevice, box)
            || std::any_of(lit.begin(), lit.end(), [&](const Lit& l) { return l.box.intersects(box); }))
            return false;
        lit.push_back({box, PixelMath::premultiply(argbOf(solid->color, solid->alpha))});
    }
    const QRect shown = t.deviceClip.intersected(layerRect).intersected(QRect(0, 0, t.pixels->width, t.pixels->height));
    const uint32_t constAlpha = PixelRuns::painterAlpha(opacity);
    for (const Lit& l : lit) {
        const QRect area = l.box.intersected(shown);
        for (int y = area.top(); y <= area.bottom(); ++y)
            PixelRuns::hardLightColor(&t.pixels->at(area.left(), y), l.color, static_cast<std::size_t>(area.width()),
                constAlpha);
    }
    return true;
}

bool sameTransform(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22() && a.dx() == b.dx()
        && a.dy() == b.dy();
}

}  // namespace

struct LayerCache::Entries {
    std::unordered_map<const DisplayObject*, Layer> map;
};

LayerCache::LayerCache() : m_entries(std::make_unique<Entries>()) {}
LayerCache::~LayerCache() = default;

void LayerCache::beginFrame()
{
    ++m_frame;
    for (auto& [object, layer] : m_entries->map)
        layer.seen = false;
}

void LayerCache::place(const DisplayObject& o, const Renderer::Area& area, std::optional<uint64_t> key)
{
    Layer& layer = m_entries->map[&o];
    layer.seen = true;
    layer.area = QRect(area.x, area.y, area.width, area.height);
    layer.cached = key.has_value();
    layer.expected = key.value_or(0);
    if (!layer.cached && layer.bytes())
        drop(layer);
}

void LayerCache::endFrame()
{
    auto& map = m_entries->map;
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        m_bytes -= it->second.bytes();
        bufferPool().give(std::move(it->second.pixels));  // for the next object drawn
        it = map.erase(it);
    }
}

std::size_t LayerCache::layers() const
{
    std::size_t n = 0;
    for (const auto& [object, layer] : m_entries->map)
        n += layer.valid ? 1 : 0;
    return n;
}

LayerCache::Layer* LayerCache::find(const DisplayObject& o)
{
    auto found = m_entries->map.find(&o);
    return found != m_entries->map.end() && found->second.seen ? &found->second : nullptr;
}

const LayerCache::Layer* LayerCache::find(const DisplayObject& o) const
{
    return const_cast<LayerCache*>(this)->find(o);
}

void LayerCache::drop(Layer& layer)
{
    m_bytes -= layer.bytes();
    bufferPool().give(std::move(layer.pixels));
    layer.pixels = PixelBuffer();
    layer.valid = false;
}

void LayerCache::noteDrawn(std::size_t oldBytes, std::size_t newBytes)
{
    m_bytes = m_bytes - oldBytes + newBytes;
    ++m_drawn;
}

namespace {

// Whether a cached object that is not drawn as its buffer holds has drawn other content in each of the last frames
// it was drawn in (a clip growing frame by frame): filling the whole buffer again would only serve one draw. Filters keep the
// buffer, for it is cut to the target as an uncached one is.
bool churns(LayerCache::Layer& kept, bool same, const DisplayObject& o, uint64_t frame)
{
    if (kept.drawnIn == frame)
        return true;  // the frame's first draw of it kept no buffer: nor do its others
    const bool first = kept.drawnIn == 0;
    kept.drawnIn = frame;
    kept.changedFrames = same || first ? 0 : kept.changedFrames + 1;
    return kept.changedFrames >= 2 && o.filterList().empty();
}

// The object drawn alone into a buffer, masked and filtered there, then composited with its blend mode. A
// cached object's buffer is kept, and composited again while what it holds has not changed.
void drawLayer(const Target& t, const DisplayObject& o, const QTransform& toDevice, const geom::ColorTransform& ct,
    bool isRoot)
{
    // The layer covers what it would for the whole target, so that filters see the same pixels whatever
    // part of it is shown. The stage's record has found it already, in the space of the list it lies in.
    LayerCache::Layer* placed = t.cache && !isRoot ? t.cache->find(o) : nullptr;
    const QRect layerRect = placed ? placed->area.translated(t.listOrigin) : layerRectOf(o, toDevice, t.extent);
    if (layerRect.isEmpty() || !layerRect.intersects(t.deviceClip))
        return;

    const QRect all(0, 0, layerRect.width(), layerRect.height());
    const QTransform toLayer = toDevice * QTransform::fromTranslate(-layerRect.x(), -layerRect.y());
    geom::ColorTransform inner = ct;
    const double opacity = std::clamp(inner.alphaMultiplier, 0.0, 1.0);
    inner.alphaMultiplier = 1;

    if (!isRoot && !(placed && placed->cached) && hardLightBoxes(t, o, toDevice, inner, layerRect, opacity))
        return;
    if (LayerCache::Layer* kept = placed && placed->cached ? placed : nullptr) {
        const bool same = kept->key == kept->expected && kept->smoothing == t.smoothing
            && kept->size == layerRect.size() && sameTransform(kept->toLayer, toLayer);
        const bool current = kept->valid && same && sameFilters(kept->filters, o.filterList());
        const std::size_t count = static_cast<std::size_t>(all.width()) * all.height();
        const std::size_t bytes = count * sizeof(uint32_t);
        if (current) {
            t.cache->noteReused();
            compositeLayer(t, o, kept->pixels, layerRect.topLeft(), opacity, isRoot);
            return;
        }
        const bool churning = churns(*kept, same, o, t.cache->frame());
        kept->valid = false;
        kept->key = kept->expected;
        kept->toLayer = toLayer;
        kept->size = layerRect.size();
        kept->smoothing = t.smoothing;
        if (churning || !t.cache->mayKeep(bytes > kept->bytes() ? bytes - kept->bytes() : 0)) {
            // A buffer thrown away at the next draw, or one too many: drawn as an object that keeps none.
            t.cache->drop(*kept);
        } else {
            // All of it, whatever the target shows: the pixels any later draw would give.
            const std::size_t oldBytes = kept->bytes();
            if (kept->pixels.pixels.capacity() < count) {
                bufferPool().give(std::move(kept->pixels));
                kept->pixels = bufferPool().take(all.width(), all.height());
            } else {
                kept->pixels.width = all.width();  // the memory of the last draw serves again
                kept->pixels.height = all.height();
                kept->pixels.pixels.assign(count, 0u);
            }
            fillLayer(t, o, toLayer, inner, kept->pixels, all, t.record);
            kept->valid = true;
            // A filter may be changed in place: what it was when applied is kept.
            kept->filters.clear();
            for (const auto& filter : o.filterList())
                kept->filters.push_back(filter->clone());
            t.cache->noteDrawn(oldBytes, kept->bytes());
            compositeLayer(t, o, kept->pixels, layerRect.topLeft(), opacity, isRoot);
            return;
        }
    }

    // Masks and blend modes work pixel by pixel: without filters only the layer's pixels the target shows are
    // drawn, masked and composited (drawn clipped, as the target is: the same pixels as a whole draw gives).
    const QRect shown = o.filterList().empty() ? t.deviceClip.intersected(layerRect).translated(-layerRect.topLeft()) : all;
    PooledBuffer layerBuffer(layerRect.width(), layerRect.height(), shown == all ? std::nullopt : std::optional(shown));
    fillLayer(t, o, toLayer, inner, layerBuffer.buffer, shown, placed ? t.record : 0);
    compositeLayer(t, o, layerBuffer.buffer, layerRect.topLeft(), opacity, isRoot);
}

// Whether `o` goes into a buffer only for its mask, and that mask is a box on whole device pixels (`box`):
// drawn at full opacity (or as one picture) with the normal blend mode and no filters, clipping to the box
// gives the pixels the buffer would. Cached objects keep their buffers.
// On the stage the record must have placed it, for what it holds lies in the space of its buffer there.
bool clipsToBox(const Target& t, const DisplayObject& o, const QTransform& toDevice, const geom::ColorTransform& ct,
    bool isRoot, QRect& box)
{
    if (!o.mask() || !o.filterList().empty() || (!isRoot && o.blendMode() != BlendMode::NORMAL)
        || (ct.alphaMultiplier < 1 && !(ct.isAlphaOnly() && drawsOnePicture(o, toDevice))) || Renderer::cachesLayer(o)
        || (t.cache && !isRoot && !t.cache->find(o)))
        return false;
    return wholePixelMaskBox(*o.mask(), toQt(o.maskToObjectMatrix()) * toDevice, box);
}

void renderObject(const Target& t, const DisplayObject& o, const QTransform& toDevice,
    const geom::ColorTransform& inherited, bool isRoot)
{
    if (!isRoot && (!o.visible() || o.maskedObject()))
        return;
    geom::ColorTransform ct = inherited;
    if (!isRoot && !t.maskMode)
        ct.alphaMultiplier *= o.alpha();
    if (!t.maskMode && ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0)
        return;
    QRect box;
    if (!t.maskMode && Renderer::drawsAlone(o, isRoot) && !clipsToBox(t, o, toDevice, ct, isRoot, box)) {
        drawLayer(t, o, toDevice, ct, isRoot);
    } else if (!box.isNull()) {
        // Inside a box mask on whole pixels the drawing goes straight to the target, clipped to the box.
        const QRect clip = t.deviceClip.intersected(box);
        if (clip.isEmpty())
            return;
        QPainter& p = *t.painter;
        p.save();
        p.resetTransform();
        p.setClipRect(clip);
        Target inner = t;
        inner.deviceClip = clip;
        // The record's list for what the object holds starts at the corner of the buffer it would have had.
        // The buffers the record placed inside it lie in that list's space too.
        if (const LayerCache::Layer* placed = t.cache && !isRoot ? t.cache->find(o) : nullptr)
            inner.listOrigin = t.listOrigin + placed->area.topLeft();
        else
            inner.record = 0;
        drawTree(inner, o, toDevice, ct);
        p.restore();
    } else {
        drawTree(t, o, toDevice, ct);
    }
}

bool readable(const DisplayObject& o)
{
    if (!o.contentReadable())
        return false;
    if (o.mask() && !readable(*o.mask()))
        return false;
    if (const auto* children = o.childList())
        for (const auto& child : *children)
            if (!readable(*child))
                return false;
    return true;
}

QRect clipOf(const BitmapData& target, const std::optional<geom::Rectangle>& clipRect)
{
    QRect full(0, 0, target.width(), target.height());
    if (!clipRect)
        return full;
    if (clipRect->isEmpty())
        return QRect();
    const QRectF r(clipRect->x, clipRect->y, clipRect->width, clipRect->height);
    return full.intersected(r.toAlignedRect());
}

void checkBlendMode(const std::string& mode)
{
    if (!BlendMode::isKnown(mode))
        throw Error("Unknown blend mode \"" + mode + "\"");
}

}  // namespace

bool Renderer::drawsAlone(const DisplayObject& o, bool isRoot)
{
    return !o.filterList().empty() || o.mask() || (!isRoot && o.blendMode() != BlendMode::NORMAL);
}

bool Renderer::cachesLayer(const DisplayObject& o)
{
    return o.cacheAsBitmap() && drawsAlone(o, false);
}

bool Renderer::maskBox(const DisplayObject& o, const geom::Matrix& toDevice, Area& box)
{
    QRect r;
    if (!o.mask() || !wholePixelMaskBox(*o.mask(), toQt(o.maskToObjectMatrix()) * toQt(toDevice), r))
        return false;
    box = {r.x(), r.y(), r.width(), r.height()};
    return true;
}

Renderer::Area Renderer::layerArea(const DisplayObject& o, const geom::Matrix& toDevice, int width, int height)
{
    bool whole = false;
    const QRect r = layerRectOf(o, toQt(toDevice), QRect(0, 0, width, height), &whole);
    const bool kept = whole || (cachesLayer(o) && !o.filterList().empty());
    return r.isEmpty() ? Area{} : Area{r.x(), r.y(), r.width(), r.height(), whole, kept};
}

void Renderer::draw(const DisplayObject& source, BitmapData& target, const geom::Matrix& matrix,
    const geom::ColorTransform& colorTransform, const std::string& blendMode,
    const std::optional<geom::Rectangle>& clipRect, bool smoothing)
{
    drawObject(source, target, matrix, colorTransform, blendMode, clipRect, smoothing, nullptr);
}

void Renderer::draw(
    const DisplayObject& source, BitmapData& target, const std::optional<geom::Rectangle>& clipRect, LayerCache& cache)
{
    drawObject(source, target, geom::Matrix(), geom::ColorTransform(), BlendMode::NORMAL, clipRect, false, &cache);
}

void Renderer::drawObject(const DisplayObject& source, BitmapData& target, const geom::Matrix& matrix,
    const geom::ColorTransform& colorTransform, const std::string& blendMode,
    const std::optional<geom::Rectangle>& clipRect, bool smoothing, LayerCache* cache)
{
    checkBlendMode(blendMode);
    // Only drawing into bitmap data reads pixels; the stage shows all it holds.
    if (!cache && !readable(source))
        throw Error("Error #3004: content unreadable", BitmapData::UNREADABLE_ERROR_ID);
    const QRect clip = clipOf(target, clipRect);
    if (clip.isEmpty())
        return;
    PixelBuffer& pixels = target.pixels();
    const bool direct = blendMode == BlendMode::NORMAL || blendMode == BlendMode::LAYER;
    const bool outerDrew = std::exchange(painterDrew(), false);
    PixelBuffer layer;
    if (!direct)
        layer = PixelBuffer(pixels.width, pixels.height);
    {
        QImage image = direct ? wrap(pixels) : wrap(layer);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setClipRect(clip);
        const QRect extent(0, 0, pixels.width, pixels.height);
        const uint64_t record = cache ? cache->record() : 0;
        const Target t{&painter, clip, smoothing, false, direct ? &pixels : &layer, extent, cache, record, QPoint()};
        if (direct && blendMode == BlendMode::LAYER) {
            // The whole drawing as one group.
            geom::ColorTransform inner = colorTransform;
            const double opacity = std::clamp(inner.alphaMultiplier, 0.0, 1.0);
            inner.alphaMultiplier = 1;
            PixelBuffer group(pixels.width, pixels.height);
            {
                QImage groupImage = wrap(group);
                QPainter gp(&groupImage);
                gp.setRenderHint(QPainter::Antialiasing);
                gp.setClipRect(clip);
                renderObject({&gp, clip, smoothing, false, &group, extent, cache, record}, source, toQt(matrix), inner, true);
            }
            painter.setOpacity(opacity);
            drawing(painter).drawImage(0, 0, wrapConst(group));
        } else {
            renderObject(t, source, toQt(matrix), colorTransform, true);
        }
    }
    if (!direct) {
        QImage image = wrap(pixels);
        QPainter painter(&image);
        painter.setClipRect(clip);
        painter.setCompositionMode(compositionOf(blendMode));
        drawing(painter).drawImage(0, 0, wrapConst(layer));
    }
    if (painterDrew())
        target.restoreOpacity(clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1);  // the painter clips
    painterDrew() = outerDrew;
}

void Renderer::draw(const BitmapData& source, BitmapData& target, const geom::Matrix& matrix,
    const geom::ColorTransform& colorTransform, const std::string& blendMode,
    const std::optional<geom::Rectangle>& clipRect, bool smoothing)
{
    checkBlendMode(blendMode);
    const QRect clip = clipOf(target, clipRect);
    if (clip.isEmpty())
        return;
    QImage picture = wrapConst(source.pixels());
    if (&source == &target)
        picture = picture.copy();
    if (!colorTransform.isAlphaOnly())
        picture = transformedImage(picture, colorTransform);
    QImage image = wrap(target.pixels());
    QPainter painter(&image);
    painter.setClipRect(clip);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    painter.setCompositionMode(compositionOf(blendMode));
    if (colorTransform.isAlphaOnly())
        painter.setOpacity(std::clamp(colorTransform.alphaMultiplier, 0.0, 1.0));
    painter.setTransform(toQt(matrix));
    painter.drawImage(0, 0, picture);
}

}  // namespace platform::display
