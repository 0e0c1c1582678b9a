#include "platform/display/RenderRecord.h"

#include "platform/display/BitmapData.h"
#include "platform/display/ContentPainter.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/Renderer.h"
#include "platform/display/filters/BitmapFilter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <unordered_map>

namespace platform::display {

struct RenderRecord::Item {
    const DisplayObject* object = nullptr;
    uint64_t key = 0;
    Box box;
    // For an object drawn alone into a buffer: copies of its filters, how far they spread what is drawn,
    // and the items drawn into the buffer (boxes at the buffer's origin, the item's box's corner).
    std::vector<std::shared_ptr<filters::BitmapFilter>> filters;
    struct {
        int left = 0, top = 0, right = 0, bottom = 0;
    } spread;
    // Shared, never changed once made: an item taken again holds the same list.
    std::shared_ptr<const std::vector<Item>> contents;
    // Of all `contents` holds, worked out when first asked.
    mutable uint64_t contentsIdentity = 0;
    mutable bool identityKnown = false;
    uint8_t holds = 0;                // what lies anywhere in `contents` (HOLDS_*)
    Box contentsReach;                // the boxes of `contents` together
    bool layer = false;               // an object drawn alone: `contents` is a list of the record's
    uint32_t list = 0;                // that list's number
    std::optional<uint64_t> held;     // the key of a cached layer's buffer
    // The whole pixels of the device translation the item was drawn through; the key holds the rest, so that
    // two items of one key draw the same pixels moved by the difference.
    int ox = 0, oy = 0;
    bool clamped = false;  // the box was cut at the target's sides
    Box solid;             // content: pixels it covers fully with one colour
    bool masked = false;   // an object drawn alone: through a mask,
    Box maskBox;           // one that covers these pixels fully and no others (empty when it is not a box)
    // Content that does not report its changes: asked again each frame whether its stamp still holds.
    std::weak_ptr<const DisplayObject> watch;
    uint64_t stamp = 0;

    static constexpr uint8_t HOLDS_LAYERS = 1, HOLDS_WATCHED = 2, HOLDS_FILTERS = 4;

    const std::vector<Item>& children() const
    {
        static const std::vector<Item> none;
        return contents ? *contents : none;
    }
};

namespace {

using Item = RenderRecord::Item;
using Box = RenderRecord::Box;

struct Hash {
    uint64_t value = 0x243F6A8885A308D3ull;

    void add(uint64_t v)
    {
        uint64_t z = value + v + 0x9E3779B97F4A7C15ull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        value = z ^ (z >> 31);
    }
    void add(double v)
    {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(const void* p) { add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
    void add(const geom::Matrix& m)
    {
        for (const double v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
            add(v);
    }
    void add(const geom::ColorTransform& ct)
    {
        for (const double v : {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier,
                 ct.redOffset, ct.greenOffset, ct.blueOffset, ct.alphaOffset})
            add(v);
    }
};

// The device extent of what is drawn, in doubles until it is rounded out to pixels.
struct Extent {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;

    void add(double x, double y, double pad)
    {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        if (!any) {
            left = x - pad;
            right = x + pad;
            top = y - pad;
            bottom = y + pad;
            any = true;
            return;
        }
        left = std::min(left, x - pad);
        right = std::max(right, x + pad);
        top = std::min(top, y - pad);
        bottom = std::max(bottom, y + pad);
    }

    // The pixels touched, within the frame: smoothing stays inside the outlines. `clamped` tells whether
    // the frame's sides cut them.
    Box box(int width, int height, bool* clamped = nullptr) const
    {
        if (!any)
            return {};
        bool cut = false;
        auto at = [&cut](double v, int hi) {
            const double c = std::clamp(v, -1.0, static_cast<double>(hi));
            cut |= c != v;
            return static_cast<int>(c);
        };
        const Box b{at(std::floor(left), width), at(std::floor(top), height), at(std::ceil(right), width),
            at(std::ceil(bottom), height)};
        if (clamped)
            *clamped = cut;
        return b;
    }
};

// A device matrix as whole pixels of translation and the rest.
struct Placed {
    geom::Matrix rest;
    int ox = 0, oy = 0;
};

Placed placedOf(const geom::Matrix& m)
{
    constexpr double MOST = 1 << 24;
    Placed p{m};
    if (std::abs(m.tx) < MOST && std::abs(m.ty) < MOST) {
        p.ox = static_cast<int>(std::floor(m.tx));
        p.oy = static_cast<int>(std::floor(m.ty));
        p.rest.tx = m.tx - p.ox;  // exact
        p.rest.ty = m.ty - p.oy;
    }
    return p;
}

// Whether `now` is `before` moved by whole pixels (dx, dy), with the same fractions of a pixel.
bool movedByWholePixels(const geom::Matrix& before, const geom::Matrix& now, int& dx, int& dy)
{
    if (before.a != now.a || before.b != now.b || before.c != now.c || before.d != now.d)
        return false;
    const Placed a = placedOf(before), b = placedOf(now);
    if (a.rest.tx != b.rest.tx || a.rest.ty != b.rest.ty)
        return false;
    dx = b.ox - a.ox;
    dy = b.oy - a.oy;
    return true;
}

// The device rectangle a fill path outlines when it is one, axis-aligned.
bool rectangleOf(const GraphicsPath& path, const geom::Matrix& m, double& left, double& top, double& right,
    double& bottom)
{
    const auto& segments = path.segments;
    if (m.b != 0 || m.c != 0 || segments.size() < 4 || segments.size() > 8
        || segments.front().kind != GraphicsPath::Segment::MOVE)
        return false;
    // Moves before the first line aside.
    std::vector<geom::Point> points;
    bool lined = false;
    for (const auto& s : segments) {
        if (s.kind == GraphicsPath::Segment::MOVE && !lined) {
            points.assign(1, m.transformPoint({s.x, s.y}));
            continue;
        }
        if (s.kind != GraphicsPath::Segment::LINE)
            return false;
        lined = true;
        points.push_back(m.transformPoint({s.x, s.y}));
    }
    while (points.size() > 1 && points.back().x == points.front().x && points.back().y == points.front().y)
        points.pop_back();
    if (points.size() != 4)
        return false;
    left = right = points[0].x;
    top = bottom = points[0].y;
    for (const auto& p : points) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& a = points[i];
        const auto& b = points[(i + 1) % 4];
        if ((a.x != left && a.x != right) || (a.y != top && a.y != bottom) || (a.x != b.x && a.y != b.y))
            return false;
    }
    return std::isfinite(left + right + top + bottom);
}

bool isTranslation(const geom::Matrix& m)
{
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
}

// Notes what content draws, by identity and stamp: the same stamp, the same drawing. `reported` tells whether
// all of it was the owner's own vector drawing or, where the owner says so, its own bitmaps, which report
// their changes.
class StampPainter : public ContentPainter {
public:
    StampPainter(const DisplayObject* owner, bool bitmapsReported) : m_owner(owner), m_bitmapsReported(bitmapsReported)
    {
    }

    void drawGraphics(const Graphics& graphics) override
    {
        stamps.add(&graphics);
        stamps.add(graphics.version());
        if (graphics.owner() != m_owner)
            reported = false;
        for (const GraphicsPath& path : graphics.paths())
            if (const auto* bitmap = std::get_if<BitmapFill>(&path.fill); path.isFill && bitmap && bitmap->bitmap) {
                stamps.add(bitmap->bitmap.get());
                stamps.add(bitmap->bitmap->stamp());
                reported = false;
            }
    }
    void drawBitmap(const BitmapData& data, bool smoothing, const std::string& pixelSnapping) override
    {
        stamps.add(&data);
        stamps.add(data.stamp());
        stamps.add(static_cast<uint64_t>(smoothing));
        stamps.add(static_cast<uint64_t>(std::hash<std::string>{}(pixelSnapping)));
        if (!m_bitmapsReported)
            reported = false;
    }

    Hash stamps;
    bool reported = true;

private:
    const DisplayObject* m_owner;
    bool m_bitmapsReported;
};

// The extremes of the points each path of a drawing draws, in the drawing's own space, by the drawing's
// version: the drawings many objects share (the frames of a selection) are gone through once.
class PathReaches {
public:
    struct Reach {
        double left = 0, top = 0, right = 0, bottom = 0;
        bool any = false;
    };

    // Each path's reach; none when a point is not finite.
    const std::vector<Reach>* of(const Graphics& graphics)
    {
        Entry& e = m_entries[graphics.version() % SLOTS];
        if (e.version == graphics.version())
            return e.finite ? &e.reaches : nullptr;
        e.version = graphics.version();
        e.finite = true;
        e.reaches.clear();
        for (const GraphicsPath& path : graphics.paths()) {
            Reach r;
            const auto& segments = path.segments;
            auto add = [&](double x, double y) {
                e.finite = e.finite && std::isfinite(x) && std::isfinite(y);
                r.left = r.any ? std::min(r.left, x) : x;
                r.right = r.any ? std::max(r.right, x) : x;
                r.top = r.any ? std::min(r.top, y) : y;
                r.bottom = r.any ? std::max(r.bottom, y) : y;
                r.any = true;
            };
            for (std::size_t i = 0; i < segments.size(); ++i) {
                const auto& seg = segments[i];
                if (seg.kind == GraphicsPath::Segment::MOVE
                    && (i + 1 == segments.size() || segments[i + 1].kind == GraphicsPath::Segment::MOVE))
                    continue;
                add(seg.x, seg.y);
                if (seg.kind == GraphicsPath::Segment::CURVE)
                    add(seg.cx, seg.cy);
            }
            e.reaches.push_back(r);
        }
        return e.finite ? &e.reaches : nullptr;
    }

private:
    static constexpr std::size_t SLOTS = 256;
    struct Entry {
        uint64_t version = 0;
        bool finite = false;
        std::vector<Reach> reaches;
    };
    std::vector<Entry> m_entries = std::vector<Entry>(SLOTS);
};

PathReaches& pathReaches()
{
    static PathReaches reaches;
    return reaches;
}

// Stands in for the renderer's painter: notes what the content draws, where, and how.
class RecordingPainter : public ContentPainter {
public:
    RecordingPainter(const geom::Matrix& toDevice, Hash& hash, Extent& extent, StampPainter& stamps)
        : m_toDevice(toDevice), m_hash(hash), m_extent(extent), m_stamps(stamps)
    {
    }

    void drawGraphics(const Graphics& graphics) override
    {
        m_stamps.drawGraphics(graphics);
        m_hash.add(graphics.version());
        const geom::Matrix& m = m_toDevice;
        for (const GraphicsPath& path : graphics.paths()) {
            double l, t, r, b;
            if (++parts == 1 && path.isFill && std::holds_alternative<SolidFill>(path.fill)
                && rectangleOf(path, m, l, t, r, b)) {
                auto whole = [](double v) { return static_cast<int>(std::clamp(v, -16777216.0, 16777216.0)); };
                solid = {whole(std::ceil(l)), whole(std::ceil(t)), whole(std::floor(r)), whole(std::floor(b))};
            }
        }
        const double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        // Unturned and unskewed, each place moves along its own axis alone and keeps its order there: the
        // extremes of a path's points land on those of the points placed.
        const std::vector<PathReaches::Reach>* reaches = m.b == 0 && m.c == 0 ? pathReaches().of(graphics) : nullptr;
        std::size_t index = 0;
        for (const GraphicsPath& path : graphics.paths()) {
            double pad = 0;
            if (!path.isFill) {
                const LineStyle& line = path.line;
                const double width = line.isHairline() ? 1
                    : line.scaleMode == LineStyle::SCALE_NONE ? line.thickness
                                                                : line.thickness * std::max(scale, 1.0);
                const double reach = line.joints == LineStyle::JOINT_MITER ? std::max(1.0, line.miterLimit) : 1.0;
                pad = 0.5 * std::max(width, 1.0) * reach * (line.caps == LineStyle::CAPS_SQUARE ? 1.5 : 1.0);
                if (line.pixelHinting)
                    pad += 0.5;  // ends moved to pixel centres
            }
            const PathReaches::Reach* extremes = reaches ? &(*reaches)[index++] : nullptr;
            const geom::Point from = extremes ? m.transformPoint({extremes->left, extremes->top}) : geom::Point();
            const geom::Point to = extremes ? m.transformPoint({extremes->right, extremes->bottom}) : geom::Point();
            if (extremes && std::isfinite(from.x) && std::isfinite(from.y) && std::isfinite(to.x) && std::isfinite(to.y)) {
                if (extremes->any) {
                    m_extent.add(from.x, from.y, pad);
                    m_extent.add(to.x, to.y, pad);
                }
            } else {
                addPoints(path, pad);
            }
            if (!path.isFill)
                continue;
            if (const auto* bitmap = std::get_if<BitmapFill>(&path.fill); bitmap && bitmap->bitmap) {
                m_hash.add(bitmap->bitmap.get());
                m_hash.add(bitmap->bitmap->stamp());
            }
        }
    }

    void drawBitmap(const BitmapData& data, bool smoothing, const std::string& pixelSnapping) override
    {
        ++parts;
        m_stamps.drawBitmap(data, smoothing, pixelSnapping);
        geom::Matrix t = m_toDevice;
        const bool snapped = pixelSnapping == "always" || (pixelSnapping == "auto" && isTranslation(t));
        if (snapped) {
            t.tx = std::round(t.tx);
            t.ty = std::round(t.ty);
        }
        m_hash.add(&data);
        m_hash.add(data.stamp());
        m_hash.add(static_cast<uint64_t>(smoothing) | (static_cast<uint64_t>(snapped) << 1));
        const double w = data.width(), h = data.height();
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}}) {
            const geom::Point p = t.transformPoint({x, y});
            m_extent.add(p.x, p.y, 0);
        }
    }

    // The parts drawn, and the pixels the first covers with one colour when it is a plain rectangle.
    int parts = 0;
    Box solid;

private:
    // The drawn points of a path, placed, each grown by `pad`.
    void addPoints(const GraphicsPath& path, double pad)
    {
        const auto& segments = path.segments;
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const auto& s = segments[i];
            // A move that no line or curve follows draws nothing.
            if (s.kind == GraphicsPath::Segment::MOVE
                && (i + 1 == segments.size() || segments[i + 1].kind == GraphicsPath::Segment::MOVE))
                continue;
            const geom::Point e = m_toDevice.transformPoint({s.x, s.y});
            m_extent.add(e.x, e.y, pad);
            if (s.kind == GraphicsPath::Segment::CURVE) {
                const geom::Point c = m_toDevice.transformPoint({s.cx, s.cy});
                m_extent.add(c.x, c.y, pad);
            }
        }
    }

    const geom::Matrix& m_toDevice;
    Hash& m_hash;
    Extent& m_extent;
    StampPainter& m_stamps;
};

bool sameMatrix(const geom::Matrix& a, const geom::Matrix& b)
{
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

void valuesOf(const geom::ColorTransform& ct, double (&out)[8])
{
    const double v[8] = {ct.redMultiplier, ct.greenMultiplier, ct.blueMultiplier, ct.alphaMultiplier, ct.redOffset,
        ct.greenOffset, ct.blueOffset, ct.alphaOffset};
    std::copy(std::begin(v), std::end(v), out);
}

uint64_t nextSerial()
{
    static uint64_t last = 0;
    return ++last;
}

}  // namespace

// Walks the display list as the renderer draws it.
class RenderRecord::Walk {
public:
    Walk(RenderRecord& record, const RenderRecord* before, LayerCache* cache)
        : m_record(record), m_before(before), m_cache(cache)
    {
        m_lists.push_back(nullptr);  // list 0 is the record's own
        if (before)
            poll(before->m_items);
    }

    // Items of a target of width x height go to `items`, list number `list` of the record.
    void visit(const DisplayObject& o, const geom::Matrix& toDevice, const geom::ColorTransform& inherited, bool isRoot,
        bool maskMode, int width, int height, std::vector<Item>& items, uint32_t list)
    {
        const bool kept = !isRoot && !maskMode;
        if (kept && takeAgain(o, toDevice, inherited, width, height, items, list))
            return;
        const std::size_t begin = items.size();
        const uint64_t unsettledBefore = m_unsettled, cutBefore = m_cut;
        o.m_renderFlags = 0;
        visitObject(o, toDevice, inherited, isRoot, maskMode, width, height, items, list);
        if (!kept)
            return;
        auto& r = o.m_recorded;
        r.record = m_unsettled == unsettledBefore ? m_record.m_serial : 0;
        r.cut = m_cut != cutBefore;
        r.reachRecord = m_record.m_serial;
        r.list = list;
        r.begin = static_cast<uint32_t>(begin);
        r.end = static_cast<uint32_t>(items.size());
        r.toDevice = toDevice;
        valuesOf(inherited, r.ct);
        r.width = width;
        r.height = height;
        noteReach(r, items);
    }

    // The lists this walk made, by number (0 aside).
    std::vector<const std::vector<Item>*> takeLists() { return std::move(m_lists); }

private:
    // An object with nothing changed in or below it, drawn through the same transform into a target of the same
    // size, takes the items it had; moved by whole pixels, it takes them moved where the target's sides cut none
    // (nor cut away anything whole, which the move may bring inside).
    bool takeAgain(const DisplayObject& o, const geom::Matrix& toDevice, const geom::ColorTransform& inherited,
        int width, int height, std::vector<Item>& items, uint32_t list)
    {
        auto& r = o.m_recorded;
        int dx = 0, dy = 0;
        if (!m_before || o.m_renderFlags || r.record == 0 || r.record != m_before->m_serial || r.width != width
            || r.height != height
            || (!sameMatrix(r.toDevice, toDevice) && !movedByWholePixels(r.toDevice, toDevice, dx, dy)))
            return false;
        double ct[8];
        valuesOf(inherited, ct);
        if (!std::equal(std::begin(ct), std::end(ct), std::begin(r.ct)))
            return false;
        const std::vector<Item>* from = r.list == 0 ? &m_before->m_items
            : r.list < m_before->m_lists.size()      ? m_before->m_lists[r.list]
                                                     : nullptr;
        if (!from || r.end > from->size() || r.begin > r.end || ((dx != 0 || dy != 0) && r.cut))
            return false;
        if (dx != 0 || dy != 0)
            for (uint32_t i = r.begin; i < r.end; ++i) {
                const Item& item = (*from)[i];
                const Box& b = item.box;
                if (item.clamped
                    || (!b.isEmpty() && !item.layer
                        && (b.x0 + dx < -1 || b.y0 + dy < -1 || b.x1 + dx > width || b.y1 + dy > height)))
                    return false;
            }
        const std::size_t begin = items.size();
        for (uint32_t i = r.begin; i < r.end; ++i) {
            items.push_back((*from)[i]);
            Item& item = items.back();
            if (!item.box.isEmpty())
                item.box = {item.box.x0 + dx, item.box.y0 + dy, item.box.x1 + dx, item.box.y1 + dy};
            if (!item.solid.isEmpty())
                item.solid = {item.solid.x0 + dx, item.solid.y0 + dy, item.solid.x1 + dx, item.solid.y1 + dy};
            if (!item.maskBox.isEmpty())
                item.maskBox = {item.maskBox.x0 + dx, item.maskBox.y0 + dy, item.maskBox.x1 + dx, item.maskBox.y1 + dy};
            item.ox += dx;
            item.oy += dy;
            adopt(item);
        }
        // Children that drew nothing still do, through the same transform.
        if (auto& q = o.m_quiet; q && q->record == m_before->m_serial && dx == 0 && dy == 0)
            q->record = m_record.m_serial;
        r.toDevice = toDevice;
        r.record = m_record.m_serial;
        r.reachRecord = m_record.m_serial;
        r.list = list;
        r.begin = static_cast<uint32_t>(begin);
        r.end = static_cast<uint32_t>(items.size());
        if (r.cut)
            ++m_cut;
        noteReach(r, items);
        return true;
    }

    static void noteReach(DisplayObject::Recorded& r, const std::vector<Item>& items)
    {
        Box reach;
        for (uint32_t i = r.begin; i < r.end; ++i)
            reach = reach.united(items[i].box);
        r.reach[0] = reach.x0;
        r.reach[1] = reach.y0;
        r.reach[2] = reach.x1;
        r.reach[3] = reach.y1;
    }

    // A copied item: the buffers of the objects drawn alone in it keep their places. The lists it holds are
    // shared with the record before; no object of this record names them.
    void adopt(const Item& item)
    {
        if (!item.layer || !m_cache)
            return;
        const Box& b = item.box;
        m_cache->place(*item.object, {b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0, item.held.has_value()}, item.held);
        if (item.holds & Item::HOLDS_LAYERS)
            for (const Item& child : item.children())
                adopt(child);
    }

    // What lies below an object whose children the walk passes over counts as seen, so that a later change
    // there is reported up to the object again (DisplayObject::invalidateDrawing stops at a flagged ancestor).
    static void settleBelow(const DisplayObject& o)
    {
        const auto settle = [](const DisplayObject& below) {
            if (!below.m_renderFlags)
                return;  // nothing flagged under it either
            below.m_renderFlags = 0;
            below.m_recorded.record = 0;
            settleBelow(below);
        };
        if (const auto* children = o.childList())
            for (const auto& child : *children)
                settle(*child);
        if (o.mask())
            settle(*o.mask());
    }

    // Whether the object and all below it report every change of their drawing.
    static bool reportsAll(const DisplayObject& o)
    {
        if (!o.drawingReportsChanges())
            return false;
        if (const auto* children = o.childList())
            for (const auto& child : *children)
                if (!reportsAll(*child))
                    return false;
        return !o.mask() || o.mask()->parent() == &o || reportsAll(*o.mask());
    }

    // Content that does not report its changes and now draws otherwise is marked changed.
    static void poll(const std::vector<Item>& items)
    {
        for (const Item& item : items) {
            // The item's object is the one watched, while it lives (asking it draws nothing).
            if (!item.watch.expired()) {
                StampPainter painter(item.object, item.object->drawnBitmapsReportChanges());
                item.object->drawContent(painter);
                if (painter.stamps.value != item.stamp)
                    const_cast<DisplayObject*>(item.object)->invalidateDrawing();
            }
            if (item.holds & Item::HOLDS_WATCHED)
                poll(item.children());
        }
    }

    void visitObject(const DisplayObject& o, const geom::Matrix& toDevice, const geom::ColorTransform& inherited,
        bool isRoot, bool maskMode, int width, int height, std::vector<Item>& items, uint32_t list)
    {
        if (!isRoot && o.maskedObject())
            return;
        geom::ColorTransform ct = inherited;
        if (!isRoot && !maskMode)
            ct.alphaMultiplier *= o.alpha();
        if ((!isRoot && !o.visible()) || (!maskMode && ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0)) {
            settleBelow(o);  // showing it again changes it
            return;
        }
        if (!maskMode && Renderer::drawsAlone(o, isRoot)) {
            visitAlone(o, toDevice, ct, isRoot, width, height, items);
            return;
        }
        content(o, toDevice, ct, maskMode, width, height, items);
        visitChildren(o, toDevice, ct, !isRoot && !maskMode, maskMode, width, height, items, list);
    }

    // The children of `o`, drawn through `toDevice`. With `passOver`, a container of many children notes those
    // that drew nothing and stayed so, and passes over them while it is drawn through the same transform.
    void visitChildren(const DisplayObject& o, const geom::Matrix& toDevice, const geom::ColorTransform& ct,
        bool passOver, bool maskMode, int width, int height, std::vector<Item>& items, uint32_t list)
    {
        const auto* children = o.childList();
        if (!children)
            return;
        constexpr std::size_t MANY = 32;
        if (!passOver || children->size() < MANY) {
            if (o.m_quiet)
                o.m_quiet.reset();
            for (const auto& child : *children)
                visit(*child, geom::Matrix::product(child->matrix(), toDevice), ct, false, maskMode, width, height,
                    items, list);
            return;
        }
        if (!o.m_quiet)
            o.m_quiet = std::make_unique<DisplayObject::QuietChildren>();
        DisplayObject::QuietChildren& q = *o.m_quiet;
        double values[8];
        valuesOf(ct, values);
        const bool usable = m_before && q.record == m_before->m_serial && q.width == width && q.height == height
            && sameMatrix(q.toDevice, toDevice) && std::equal(std::begin(values), std::end(values), std::begin(q.ct));
        const std::less<const DisplayObject*> order;
        std::vector<const DisplayObject*> was, found;
        if (usable) {
            was = std::move(q.quiet);
            std::sort(q.changed.begin(), q.changed.end(), order);
        }
        std::vector<bool> stays(was.size(), false);
        bool cut = false, staysCut = false;
        for (const auto& child : *children) {
            const DisplayObject* c = child.get();
            if (usable) {
                const auto at = std::lower_bound(was.begin(), was.end(), c, order);
                if (at != was.end() && *at == c && !std::binary_search(q.changed.begin(), q.changed.end(), c, order)) {
                    stays[static_cast<std::size_t>(at - was.begin())] = true;
                    staysCut = q.cut;
                    continue;
                }
            }
            const std::size_t before = items.size();
            visit(*child, geom::Matrix::product(child->matrix(), toDevice), ct, false, maskMode, width, height, items,
                list);
            if (items.size() == before && c->m_renderFlags == 0 && c->m_recorded.record == m_record.m_serial) {
                found.push_back(c);
                cut |= c->m_recorded.cut;
            }
        }
        // Those passed over count as cut away as they did when found.
        if (staysCut)
            ++m_cut;
        // Those that stay, in their order, with those found now.
        std::sort(found.begin(), found.end(), order);
        q.quiet.clear();
        q.quiet.reserve(was.size() + found.size());
        auto next = found.begin();
        for (std::size_t i = 0; i < was.size(); ++i) {
            if (!stays[i])
                continue;
            for (; next != found.end() && order(*next, was[i]); ++next)
                q.quiet.push_back(*next);
            q.quiet.push_back(was[i]);
        }
        q.quiet.insert(q.quiet.end(), next, found.end());
        q.changed.clear();
        q.cut = cut || staysCut;
        q.record = m_record.m_serial;
        q.toDevice = toDevice;
        std::copy(std::begin(values), std::end(values), std::begin(q.ct));
        q.width = width;
        q.height = height;
    }

    void noteFilters(const std::vector<Item>& items)
    {
        for (const Item& item : items) {
            if (!item.filters.empty())
                m_filtersBefore.emplace(item.object, &item.filters);
            if (item.holds & Item::HOLDS_FILTERS)
                noteFilters(item.children());
        }
    }

    // The object's own content, as one item.
    void content(const DisplayObject& o, const geom::Matrix& toDevice, const geom::ColorTransform& ct, bool maskMode,
        int width, int height, std::vector<Item>& items)
    {
        Hash hash;
        Extent extent;
        StampPainter stamps(&o, o.drawnBitmapsReportChanges());
        RecordingPainter painter(toDevice, hash, extent, stamps);
        o.drawContent(painter);
        const bool watched = !stamps.reported || !o.drawingReportsChanges();
        if (watched && maskMode)
            ++m_unsettled;  // what it masks is drawn anew each frame
        if (!extent.any && !watched)
            return;
        const Placed placed = placedOf(toDevice);
        hash.add(&o);
        hash.add(placed.rest);
        hash.add(ct);
        hash.add(static_cast<uint64_t>(maskMode));
        Item item;
        item.object = &o;
        item.key = hash.value;
        item.ox = placed.ox;
        item.oy = placed.oy;
        item.box = extent.any ? extent.box(width, height, &item.clamped) : Box{};
        if (item.box.isEmpty() && item.clamped)
            ++m_cut;
        if (painter.parts == 1)
            item.solid = painter.solid;
        if (watched) {
            item.watch = o.weak_from_this();
            item.stamp = stamps.stamps.value;
        }
        if (!item.box.isEmpty() || watched)
            items.push_back(std::move(item));
    }

    // An object drawn into a buffer of its own: one item for the buffer, holding the items drawn into it
    // at the buffer's own origin.
    void visitAlone(const DisplayObject& o, const geom::Matrix& toDevice, const geom::ColorTransform& ct, bool isRoot,
        int width, int height, std::vector<Item>& items)
    {
        const Renderer::Area area = Renderer::layerArea(o, toDevice, width, height);
        if (area.width <= 0 || area.height <= 0) {
            ++m_cut;  // beyond the target's sides, or drawing nothing
            if (m_cache && !isRoot)
                m_cache->place(o, {}, std::nullopt);
            settleBelow(o);
            // Its area follows from its mask, or from all it holds: content there that does not report its
            // changes is asked again next frame.
            if (!reportsAll(o.mask() && o.filterList().empty() ? *o.mask() : o))
                ++m_unsettled;
            return;
        }
        Item item;
        item.object = &o;
        item.box = {area.x, area.y, area.x + area.width, area.y + area.height};
        item.layer = true;
        item.list = static_cast<uint32_t>(m_lists.size());
        auto list = std::make_shared<std::vector<Item>>();
        m_lists.push_back(list.get());
        if (const auto* children = o.childList())
            list->reserve(children->size() + 1);
        // A mask elsewhere in the tree moves with its own parents, which this walk may not pass again.
        if (const DisplayObject* holder = o.mask() ? o.mask()->parent() : nullptr; holder && holder != &o && holder != o.parent())
            ++m_unsettled;
        const Placed placed = placedOf(toDevice);
        item.ox = placed.ox;
        item.oy = placed.oy;
        item.clamped = !area.whole;
        if (o.mask()) {
            item.masked = true;
            Renderer::Area box;
            if (o.filterList().empty() && Renderer::maskBox(o, toDevice, box))
                item.maskBox = Box{box.x, box.y, box.x + box.width, box.y + box.height};
        }
        Hash hash;
        hash.add(&o);
        hash.add(placed.rest);
        hash.add(ct);
        hash.add(static_cast<uint64_t>(isRoot));
        hash.add(static_cast<uint64_t>(std::hash<std::string>{}(o.blendMode())));
        geom::Matrix shifted = toDevice;
        shifted.tx -= area.x;
        shifted.ty -= area.y;
        geom::ColorTransform inner = ct;
        inner.alphaMultiplier = 1;
        // What the buffer's sides cut moves with the buffer.
        const uint64_t cutOutside = m_cut;
        content(o, shifted, inner, false, area.width, area.height, *list);
        visitChildren(o, shifted, inner, true, false, area.width, area.height, *list, item.list);
        for (const Item& child : *list) {
            item.contentsReach = item.contentsReach.united(child.box);
            item.holds |= child.holds | (child.layer ? Item::HOLDS_LAYERS : 0)
                | (child.watch.expired() ? 0 : Item::HOLDS_WATCHED) | (child.filters.empty() ? 0 : Item::HOLDS_FILTERS);
        }
        item.contents = std::move(list);
        // What the buffer holds, wherever it lies on whole pixels; it counts only for a kept buffer's.
        Hash held;
        if (area.kept) {
            held.add(shifted);
            held.add(inner);
            held.add(static_cast<uint64_t>(static_cast<uint32_t>(area.width)) << 32 | static_cast<uint32_t>(area.height));
            held.add(static_cast<uint64_t>(item.children().size()));
            held.add(contentsIdentityOf(item));
        }
        if (o.mask()) {
            // The mask as a whole: a change of it redraws the whole buffer.
            std::vector<Item> mask;
            visit(*o.mask(), geom::Matrix::product(o.maskToObjectMatrix(), shifted), geom::ColorTransform(), true, true,
                area.width, area.height, mask, 0);
            hash.add(static_cast<uint64_t>(mask.size()));
            held.add(static_cast<uint64_t>(mask.size()));
            for (const Item& m : mask) {
                hash.add(identityOf(m));
                held.add(identityOf(m));
            }
        }
        m_cut = cutOutside;
        // Filters inside are compared by value, which a key does not hold: such a buffer is drawn anew.
        if (area.kept && !(item.holds & Item::HOLDS_FILTERS))
            item.held = held.value;
        if (m_cache && !isRoot)
            m_cache->place(o, area, item.held);
        item.key = hash.value;
        item.filters = copiesOf(o);
        const auto margins = filters::BitmapFilter::totalMargins(o.filterList());
        item.spread = {margins.left, margins.top, margins.right, margins.bottom};
        items.push_back(std::move(item));
    }

    static uint64_t identityOf(const Item& item)
    {
        Hash h;
        h.add(item.object);
        h.add(item.key);
        h.add(static_cast<uint64_t>(static_cast<uint32_t>(item.ox)) << 32 | static_cast<uint32_t>(item.oy));
        for (const int v : {item.box.x0, item.box.y0, item.box.x1, item.box.y1})
            h.add(static_cast<uint64_t>(static_cast<uint32_t>(v)));
        h.add(contentsIdentityOf(item));
        return h.value;
    }

    static uint64_t contentsIdentityOf(const Item& item)
    {
        if (!item.identityKnown) {
            Hash h;
            for (const Item& child : item.children())
                h.add(identityOf(child));
            item.contentsIdentity = h.value;
            item.identityKnown = true;
        }
        return item.contentsIdentity;
    }

    // Copies of the object's filters: those of the record before while they still hold.
    std::vector<std::shared_ptr<filters::BitmapFilter>> copiesOf(const DisplayObject& o)
    {
        const auto& list = o.filterList();
        if (list.empty())
            return {};
        if (m_before && !m_filtersNoted) {
            noteFilters(m_before->m_items);
            m_filtersNoted = true;
        }
        auto found = m_filtersBefore.find(&o);
        if (found != m_filtersBefore.end() && found->second->size() == list.size()
            && std::equal(list.begin(), list.end(), found->second->begin(),
                [](const auto& now, const auto& copy) { return now->equals(*copy); }))
            return *found->second;
        std::vector<std::shared_ptr<filters::BitmapFilter>> copies;
        for (const auto& f : list)
            copies.push_back(f->clone());
        return copies;
    }

    std::unordered_map<const DisplayObject*, const std::vector<std::shared_ptr<filters::BitmapFilter>>*> m_filtersBefore;
    RenderRecord& m_record;
    const RenderRecord* m_before;
    LayerCache* m_cache;
    std::vector<const std::vector<Item>*> m_lists;  // by number
    bool m_filtersNoted = false;
    uint64_t m_unsettled = 0;  // objects met whose items cannot be taken again
    uint64_t m_cut = 0;        // items cut away whole at the sides of the target being walked
};

namespace {

bool sameFilters(const Item& a, const Item& b)
{
    if (a.filters.size() != b.filters.size())
        return false;
    for (std::size_t i = 0; i < a.filters.size(); ++i)
        if (!a.filters[i]->equals(*b.filters[i]))
            return false;
    return true;
}

bool sameItem(const Item& a, const Item& b)
{
    return a.object == b.object && a.key == b.key && a.box == b.box && a.ox == b.ox && a.oy == b.oy
        && sameFilters(a, b);
}

uint64_t identity(const Item& item)
{
    Hash h;
    h.add(item.object);
    h.add(item.key);
    h.add(static_cast<uint64_t>(static_cast<uint32_t>(item.ox)) << 32 | static_cast<uint32_t>(item.oy));
    for (const int v : {item.box.x0, item.box.y0, item.box.x1, item.box.y1})
        h.add(static_cast<uint64_t>(static_cast<uint32_t>(v)));
    return h.value;
}

// Which entries belong to a longest rising run (not necessarily adjacent) of `values`.
std::vector<bool> longestRising(const std::vector<std::size_t>& values)
{
    std::vector<std::size_t> tails;  // index of the last entry of the best run of each length
    std::vector<std::ptrdiff_t> previous(values.size(), -1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        auto at = std::lower_bound(tails.begin(), tails.end(), values[i],
            [&](std::size_t t, std::size_t v) { return values[t] < v; });
        if (at != tails.begin())
            previous[i] = static_cast<std::ptrdiff_t>(*(at - 1));
        if (at == tails.end())
            tails.push_back(i);
        else
            *at = i;
    }
    std::vector<bool> in(values.size(), false);
    for (std::ptrdiff_t i = tails.empty() ? -1 : static_cast<std::ptrdiff_t>(tails.back()); i >= 0; i = previous[i])
        in[static_cast<std::size_t>(i)] = true;
    return in;
}

// Fewer, larger boxes: those that overlap or lie so near that one box costs little more are joined.
void merge(std::vector<Box>& boxes, int64_t frameArea)
{
    constexpr std::size_t MOST = 16;
    constexpr int64_t SLACK = 4096;  // pixels a joined box may cover beyond its parts
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t i = 0; i < boxes.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < boxes.size() && !joined; ++j) {
                const Box u = boxes[i].united(boxes[j]);
                if (boxes[i].intersects(boxes[j]) || u.area() <= boxes[i].area() + boxes[j].area() + SLACK) {
                    boxes[i] = u;
                    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
            }
    }
    while (boxes.size() > MOST) {
        std::size_t bi = 0, bj = 1;
        int64_t best = -1;
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const int64_t growth = boxes[i].united(boxes[j]).area() - boxes[i].area() - boxes[j].area();
                if (best < 0 || growth < best) {
                    best = growth;
                    bi = i;
                    bj = j;
                }
            }
        boxes[bi] = boxes[bi].united(boxes[bj]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    int64_t total = 0;
    for (const Box& b : boxes)
        total += b.area();
    if (total * 10 > frameArea * 6) {
        Box all = boxes.front();
        for (const Box& b : boxes)
            all = all.united(b);
        boxes = {all};
    }
}

}  // namespace

Box RenderRecord::Box::united(const Box& o) const
{
    if (isEmpty())
        return o;
    if (o.isEmpty())
        return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

RenderRecord::RenderRecord() = default;

std::size_t RenderRecord::itemCount() const
{
    return m_items.size();
}

RenderRecord::~RenderRecord() = default;
RenderRecord::RenderRecord(RenderRecord&&) noexcept = default;
RenderRecord& RenderRecord::operator=(RenderRecord&&) noexcept = default;


const std::vector<const DisplayObject*>* RenderRecord::quietChildren(const DisplayObject& o, uint64_t serial)
{
    const auto& q = o.m_quiet;
    return serial != 0 && q && q->record == serial && !q->quiet.empty() ? &q->quiet : nullptr;
}

bool RenderRecord::recordedReach(const DisplayObject& o, uint64_t serial, Box& reach)
{
    const auto& r = o.m_recorded;
    if (serial == 0 || r.reachRecord != serial)
        return false;
    reach = {r.reach[0], r.reach[1], r.reach[2], r.reach[3]};
    return true;
}

RenderRecord RenderRecord::of(const DisplayObject& root, int width, int height, uint32_t background,
    const RenderRecord* before, LayerCache* cache)
{
    RenderRecord record;
    record.m_width = width;
    record.m_height = height;
    record.m_background = background;
    record.m_serial = nextSerial();
    Walk walk(record, before, cache);
    if (before)
        record.m_items.reserve(before->m_items.size());
    walk.visit(root, geom::Matrix(), geom::ColorTransform(), true, false, width, height, record.m_items, 0);
    // The lists stay where they are from now on (m_items itself aside, which moves with the record).
    record.m_lists = walk.takeLists();
    return record;
}

namespace {

Box shifted(const Box& b, int dx, int dy)
{
    return b.isEmpty() ? b : Box{b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy};
}

Box intersection(const Box& a, const Box& b)
{
    const Box r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    return r.isEmpty() ? Box{} : r;
}

bool overlaps(const Box& a, const Box& b)
{
    return !intersection(a, b).isEmpty();
}

bool contains(const Box& outer, const Box& inner)
{
    return inner.isEmpty()
        || (outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && inner.x1 <= outer.x1 && inner.y1 <= outer.y1);
}

// The pixels of `a` outside `b`, as up to four boxes.
template <class Add>
void difference(const Box& a, const Box& b, Add add)
{
    const Box cut = intersection(a, b);
    if (cut.isEmpty()) {
        add(a);
        return;
    }
    add(Box{a.x0, a.y0, a.x1, cut.y0});
    add(Box{a.x0, cut.y1, a.x1, a.y1});
    add(Box{a.x0, cut.y0, cut.x0, cut.y1});
    add(Box{cut.x1, cut.y0, a.x1, cut.y1});
}

// The pixels an item may change: for an object drawn alone without filters, those its content covers within
// its buffer (a transparent pixel composited changes nothing), else its box.
Box drawnBox(const Item& item)
{
    if (!item.layer || !item.filters.empty())
        return item.box;
    return intersection(shifted(item.contentsReach, item.box.x0, item.box.y0), item.box);
}

// Where the comparison stands: the frame, the moves found so far and the areas they scroll.
struct Comparison {
    int width = 0, height = 0;
    std::vector<RenderRecord::Move>* moves = nullptr;
    std::vector<Box> scrolled;
};

// The items of an object drawn alone being compared, as they lie in their lists (at `before`/`now` of
// `beforeList`/`nowList`, whose origin lies at (fx, fy) of the frame), and the same for the lists holding those.
struct Level {
    const std::vector<Item>* beforeList;
    std::size_t before;
    const std::vector<Item>* nowList;
    std::size_t now;
    int fx, fy;
    const Level* outer;
};

void compare(const std::vector<Item>& before, const std::vector<Item>& now, int dx, int dy, std::vector<Box>& changed,
    Comparison* comparison, int fx, int fy, const Level* level);

// Pixels moved within the frame for the cost of one pixel drawn.
constexpr int64_t PIXELS_PER_DRAWN_PIXEL = 8;

// The pixels the boxes cover together; for many boxes, those of the cells of a grid over them that some box
// covers whole (fewer, never more).
int64_t unionArea(const std::vector<Box>& boxes)
{
    constexpr std::size_t EXACT = 32;
    if (boxes.size() > EXACT) {
        constexpr int CELLS = 64;
        Box all;
        for (const Box& b : boxes)
            all = all.united(b);
        if (all.isEmpty())
            return 0;
        const int cw = (all.x1 - all.x0 + CELLS - 1) / CELLS, ch = (all.y1 - all.y0 + CELLS - 1) / CELLS;
        std::vector<bool> covered(static_cast<std::size_t>(CELLS) * CELLS, false);
        const auto up = [](int v, int from, int cell) { return (v - from + cell - 1) / cell; };
        for (const Box& b : boxes) {
            if (b.isEmpty())
                continue;
            // The cells wholly inside the box.
            const int cx0 = up(b.x0, all.x0, cw), cy0 = up(b.y0, all.y0, ch);
            const int cx1 = std::min(CELLS, (b.x1 - all.x0) / cw), cy1 = std::min(CELLS, (b.y1 - all.y0) / ch);
            for (int y = cy0; y < cy1; ++y)
                for (int x = cx0; x < cx1; ++x)
                    covered[static_cast<std::size_t>(y) * CELLS + x] = true;
        }
        int64_t total = 0;
        for (int y = 0; y < CELLS; ++y)
            for (int x = 0; x < CELLS; ++x)
                if (covered[static_cast<std::size_t>(y) * CELLS + x]) {
                    const int w = std::min(cw, all.x1 - (all.x0 + x * cw)), h = std::min(ch, all.y1 - (all.y0 + y * ch));
                    total += static_cast<int64_t>(std::max(w, 0)) * std::max(h, 0);
                }
        return total;
    }
    std::vector<int> xs;
    xs.reserve(boxes.size() * 2);
    for (const Box& b : boxes)
        if (!b.isEmpty()) {
            xs.push_back(b.x0);
            xs.push_back(b.x1);
        }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    int64_t total = 0;
    std::vector<std::pair<int, int>> spans;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        spans.clear();
        for (const Box& b : boxes)
            if (!b.isEmpty() && b.x0 <= xs[i] && b.x1 >= xs[i + 1])
                spans.emplace_back(b.y0, b.y1);
        std::sort(spans.begin(), spans.end());
        int64_t covered = 0;
        int top = 0, bottom = 0;
        bool open = false;
        for (const auto& [y0, y1] : spans) {
            if (!open || y0 > bottom) {
                covered += bottom - top;
                top = y0;
                bottom = y1;
                open = true;
            } else {
                bottom = std::max(bottom, y1);
            }
        }
        covered += bottom - top;
        total += covered * (xs[i + 1] - xs[i]);
    }
    return total;
}

// Whether the content of an object drawn alone through a box mask on whole pixels moved as a whole by whole
// pixels, over drawing of one colour there and with nothing filtering or masking it further: then the frame's
// pixels of the box may move with it (`move`, over the frame's `scrolled` area) and `changed` takes what differs
// after that, in the space of the items' lists.
bool scrolls(const Item& was, const Item& is, const Level& here, const Comparison& comparison, std::vector<Box>& changed,
    RenderRecord::Move& move, Box& scrolled)
{
    if (!was.masked || was.maskBox.isEmpty() || was.maskBox != is.maskBox || !is.filters.empty()
        || is.children().empty() || was.children().empty())
        return false;
    // The area the box shows, in the frame.
    Box area = shifted(intersection(is.maskBox, is.box), here.fx, here.fy);
    area = intersection(area, Box{0, 0, comparison.width, comparison.height});
    for (const Level* l = here.outer; l && !area.isEmpty(); l = l->outer) {
        const Item& holder = (*l->nowList)[l->now];
        if (!holder.filters.empty() || (holder.masked && holder.maskBox.isEmpty()))
            return false;
        if (holder.masked)
            area = intersection(area, shifted(holder.maskBox, l->fx, l->fy));
    }
    if (area.isEmpty())
        return false;
    for (const Box& other : comparison.scrolled)
        if (overlaps(other, area))
            return false;

    // The move most of the content's items made. Each item is matched with the first before it of its object.
    const std::vector<Item>& wasList = was.children();
    const std::vector<Item>& isList = is.children();
    constexpr std::size_t NONE = ~std::size_t(0);
    std::vector<std::size_t> old(isList.size(), NONE);
    // An object has one item in a list at most: the same objects in the same order match by place.
    if (wasList.size() == isList.size()
        && std::equal(isList.begin(), isList.end(), wasList.begin(), [](const Item& a, const Item& b) { return a.object == b.object; })) {
        for (std::size_t i = 0; i < old.size(); ++i)
            old[i] = i;
    } else {
        std::vector<std::pair<const DisplayObject*, std::size_t>> first;
        first.reserve(wasList.size());
        for (std::size_t i = 0; i < wasList.size(); ++i)
            first.emplace_back(wasList[i].object, i);
        const auto before = [](const std::pair<const DisplayObject*, std::size_t>& a,
                                const std::pair<const DisplayObject*, std::size_t>& b) {
            return std::less<const DisplayObject*>{}(a.first, b.first) || (a.first == b.first && a.second < b.second);
        };
        std::sort(first.begin(), first.end(), before);
        for (std::size_t i = 0; i < isList.size(); ++i) {
            auto found = std::lower_bound(first.begin(), first.end(), std::pair{isList[i].object, std::size_t(0)}, before);
            if (found != first.end() && found->first == isList[i].object)
                old[i] = found->second;
        }
    }
    struct Count {
        int dx, dy, n;
    };
    std::vector<Count> counts;
    int unmoved = 0;
    for (std::size_t at = 0; at < isList.size(); ++at) {
        const Item& item = isList[at];
        if (old[at] == NONE)
            continue;
        const Item& b = wasList[old[at]];
        const int dx = item.ox - b.ox, dy = item.oy - b.oy;
        if (b.key != item.key || shifted(b.box, dx, dy) != item.box || b.box.isEmpty())
            continue;
        if (dx == 0 && dy == 0) {
            // Too many stay for any move to outnumber them.
            if (static_cast<std::size_t>(++unmoved) * 2 >= isList.size())
                return false;
            continue;
        }
        auto c = std::find_if(counts.begin(), counts.end(), [&](const Count& k) { return k.dx == dx && k.dy == dy; });
        if (c == counts.end())
            counts.push_back({dx, dy, 1});
        else
            ++c->n;
    }
    auto best = std::max_element(counts.begin(), counts.end(), [](const Count& a, const Count& b) { return a.n < b.n; });
    if (best == counts.end() || best->n <= unmoved)
        return false;
    const int sx = best->dx, sy = best->dy;
    const Box to = intersection(area, shifted(area, sx, sy));
    if (to.isEmpty())
        return false;

    // What lies below must draw one colour all over the area, before and now.
    for (const Level* l = &here; l; l = l->outer)
        for (const auto& [list, end] : {std::pair{l->beforeList, l->before}, std::pair{l->nowList, l->now}})
            for (std::size_t i = 0; i < end; ++i) {
                const Item& below = (*list)[i];
                if (overlaps(shifted(below.box, l->fx, l->fy), area)
                    && (below.layer || !contains(shifted(below.solid, l->fx, l->fy), area)))
                    return false;
            }

    // From here on in the frame; `changed` takes boxes in the space of the items' lists.
    auto add = [&](const Box& b) {
        const Box cut = intersection(b, area);
        if (!cut.isEmpty())
            changed.push_back(shifted(cut, -here.fx, -here.fy));
    };
    const int ix = here.fx + is.box.x0, iy = here.fy + is.box.y0;  // the origin of the content's items
    // What lies above, where it was and where the move takes its pixels, and where it is.
    for (const Level* l = &here; l; l = l->outer) {
        for (std::size_t i = l->before + 1; i < l->beforeList->size(); ++i) {
            const Box b = shifted((*l->beforeList)[i].box, l->fx, l->fy);
            add(b);
            add(shifted(b, sx, sy));
        }
        for (std::size_t i = l->now + 1; i < l->nowList->size(); ++i)
            add(shifted((*l->nowList)[i].box, l->fx, l->fy));
    }
    // The content: items moved with the rest keep their pixels; others are drawn again where the move took
    // their old pixels and where they are. A plain fill cut by the box's sides moves too, its sides and the
    // part it newly covers aside.
    std::vector<bool> matched(was.children().size(), false);
    std::vector<std::size_t> order;
    std::vector<std::pair<const Item*, const Item*>> kept;
    bool under = true;  // no item drawn yet but plain fills of the whole area that stay
    for (std::size_t at = 0; at < isList.size(); ++at) {
        const Item& item = isList[at];
        const std::size_t from = old[at];
        const Item* b = from == NONE || matched[from] ? nullptr : &wasList[from];
        const Box now = shifted(item.box, ix, iy);
        if (!b) {
            add(now);
            under = false;
            continue;
        }
        matched[from] = true;
        if (under && sameItem(*b, item) && item.children().empty() && contains(shifted(item.solid, ix, iy), area)) {
            order.push_back(from);
            kept.push_back({b, &item});
            continue;
        }
        under = false;
        const Box moved = shifted(b->box, ix + sx, iy + sy);
        const bool sameMove = b->key == item.key && item.ox - b->ox == sx && item.oy - b->oy == sy
            && sameFilters(*b, item);
        if (sameMove && moved == now) {
            order.push_back(from);
            kept.push_back({b, &item});
            continue;
        }
        if (sameMove && !b->solid.isEmpty() && !item.solid.isEmpty() && item.children().empty()) {
            const Box wasSolid = shifted(b->solid, ix + sx, iy + sy), isSolid = shifted(item.solid, ix, iy);
            difference(moved, wasSolid, add);
            difference(now, isSolid, add);
            difference(wasSolid, isSolid, add);
            difference(isSolid, wasSolid, add);
            order.push_back(from);
            kept.push_back({b, &item});
            continue;
        }
        add(moved);
        add(now);
    }
    for (std::size_t i = 0; i < was.children().size(); ++i)
        if (!matched[i])
            add(shifted(was.children()[i].box, ix + sx, iy + sy));
    const std::vector<bool> inOrder = longestRising(order);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (!inOrder[i]) {
            add(shifted(kept[i].first->box, ix + sx, iy + sy));
            add(shifted(kept[i].second->box, ix, iy));
            continue;
        }
        // What changed inside an item that moved, where it is now.
        const Item& b = *kept[i].first;
        const Item& n = *kept[i].second;
        if (b.layer && n.layer && b.contents != n.contents && !(b.children().empty() && n.children().empty())) {
            std::vector<Box> held;
            compare(b.children(), n.children(), 0, 0, held, nullptr, 0, 0, nullptr);
            for (const Box& h : held) {
                const Box spread{h.x0 - n.spread.left, h.y0 - n.spread.top, h.x1 + n.spread.right,
                    h.y1 + n.spread.bottom};
                add(intersection(shifted(spread, ix + n.box.x0, iy + n.box.y0), shifted(n.box, ix, iy)));
            }
        }
    }
    // The pixels the move uncovers.
    difference(area, to, add);
    move = {to, sx, sy};
    scrolled = area;
    return true;
}

// Adds to `changed` the boxes where `now` draws other pixels than `before`, each shifted by (dx, dy).
// Items that draw the same into a buffer of their own compare what they hold; a change there spreads
// as far as their filters do, within their box. With a comparison, the lists' origin lies at (fx, fy) of the
// frame, and scrolled content adds moves to it.
void compare(const std::vector<Item>& before, const std::vector<Item>& now, int dx, int dy, std::vector<Box>& changed,
    Comparison* comparison, int fx, int fy, const Level* level)
{
    auto add = [&](const Box& b) { changed.push_back({b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy}); };
    auto inside = [&](const Item& was, const Item& is, std::size_t wasAt, std::size_t isAt) {
        if (was.contents == is.contents || (was.children().empty() && is.children().empty()))
            return;  // the same list: an item taken again
        std::vector<Box> scrolledHeld;
        RenderRecord::Move move;
        Box scrolledArea;
        const Level here{&before, wasAt, &now, isAt, fx, fy, level};
        const bool mayScroll
            = comparison && comparison->moves && scrolls(was, is, here, *comparison, scrolledHeld, move, scrolledArea);
        const std::size_t movesBefore = mayScroll ? comparison->moves->size() : 0;
        const std::size_t scrolledBefore = mayScroll ? comparison->scrolled.size() : 0;
        // Moves inside need the pixels of the buffer to reach the frame as they are.
        Comparison* within = is.filters.empty() ? comparison : nullptr;
        std::vector<Box> held, drawn;
        compare(was.children(), is.children(), 0, 0, held, within, fx + is.box.x0, fy + is.box.y0, within ? &here : nullptr);
        for (const Box& h : held) {
            const Box spread{h.x0 - is.spread.left, h.y0 - is.spread.top, h.x1 + is.spread.right,
                h.y1 + is.spread.bottom};
            const Box within{std::max(spread.x0, 0) + is.box.x0, std::max(spread.y0, 0) + is.box.y0,
                std::min(spread.x1 + is.box.x0, is.box.x1), std::min(spread.y1 + is.box.y0, is.box.y1)};
            if (!within.isEmpty())
                drawn.push_back(within);
        }
        // Scrolled when moving the pixels and drawing what differs after that costs less than drawing what
        // changed where it lies.
        if (mayScroll
            && unionArea(scrolledHeld) + move.to.area() / PIXELS_PER_DRAWN_PIXEL < unionArea(drawn)) {
            comparison->moves->resize(movesBefore);
            comparison->scrolled.resize(scrolledBefore);
            comparison->moves->push_back(move);
            comparison->scrolled.push_back(scrolledArea);
            drawn = std::move(scrolledHeld);
        }
        for (const Box& b : drawn)
            add(b);
    };
    const bool sameOrder = before.size() == now.size()
        && std::equal(now.begin(), now.end(), before.begin(), [](const Item& a, const Item& b) { return a.object == b.object; });
    if (sameOrder) {
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (!sameItem(now[i], before[i])) {
                add(drawnBox(before[i]));
                add(drawnBox(now[i]));
            } else {
                inside(before[i], now[i], i, i);
            }
        }
        return;
    }
    // Items on one side only changed; those kept must keep their order, or redraw where they are.
    std::unordered_multimap<uint64_t, std::size_t> old;
    for (std::size_t i = 0; i < before.size(); ++i)
        old.emplace(identity(before[i]), i);
    std::vector<bool> kept(before.size(), false);
    std::vector<std::size_t> order;  // the old places of the items kept, in the new order
    std::vector<const Item*> keptItems;
    for (std::size_t n = 0; n < now.size(); ++n) {
        const Item& item = now[n];
        auto [from, to] = old.equal_range(identity(item));
        auto found = std::find_if(from, to, [&](const auto& e) { return !kept[e.second] && sameItem(before[e.second], item); });
        if (found == to) {
            add(drawnBox(item));
            continue;
        }
        kept[found->second] = true;
        order.push_back(found->second);
        keptItems.push_back(&item);
        inside(before[found->second], item, found->second, n);
        old.erase(found);
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!kept[i])
            add(drawnBox(before[i]));
    const std::vector<bool> inOrder = longestRising(order);
    for (std::size_t i = 0; i < keptItems.size(); ++i)
        if (!inOrder[i])
            add(drawnBox(*keptItems[i]));
}

}  // namespace

std::vector<Box> RenderRecord::changesFrom(const RenderRecord& before, std::vector<Move>* moves) const
{
    const Box all{0, 0, m_width, m_height};
    if (moves)
        moves->clear();
    if (all.isEmpty())
        return {};
    if (before.m_width != m_width || before.m_height != m_height || before.m_background != m_background)
        return {all};
    std::vector<Box> changed;
    Comparison comparison{m_width, m_height, moves, {}};
    compare(before.m_items, m_items, 0, 0, changed, &comparison, 0, 0, nullptr);
    std::erase_if(changed, [](const Box& b) { return b.isEmpty(); });
    if (changed.empty())
        return {};
    merge(changed, all.area());
    for (Box& box : changed)
        box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, m_width), std::min(box.y1, m_height)};
    return changed;
}

void RenderRecord::applyMoves(BitmapData& frame, const std::vector<Move>& moves)
{
    auto& pixels = frame.pixels();
    for (const Move& m : moves) {
        const Box to = intersection(m.to, Box{0, 0, pixels.width, pixels.height});
        const Box from = shifted(to, -m.dx, -m.dy);
        if (to.isEmpty() || from.x0 < 0 || from.y0 < 0 || from.x1 > pixels.width || from.y1 > pixels.height)
            continue;
        const std::size_t run = static_cast<std::size_t>(to.x1 - to.x0) * sizeof(uint32_t);
        auto row = [&](int y) {
            std::memmove(&pixels.at(to.x0, y), &pixels.at(from.x0, y - m.dy), run);
        };
        if (m.dy > 0)
            for (int y = to.y1 - 1; y >= to.y0; --y)
                row(y);
        else
            for (int y = to.y0; y < to.y1; ++y)
                row(y);
    }
}

}  // namespace platform::display
