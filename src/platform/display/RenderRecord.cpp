#include "platform/display/RenderRecord.h"

#include "platform/display/BitmapData.h"
#include "platform/display/ContentPainter.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/display/Renderer.h"
#include "platform/display/filters/BitmapFilter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace platform::display {

struct RenderRecord::Item {
    const DisplayObject* object = nullptr;
    uint64_t key = 0;
    Box box;
    // Drawn where a clipped draw's pixels depend on where the clip starts (Qt's scaled pictures and
    // thin strokes): a change touching it redraws all of it.
    bool wide = false;
    std::vector<std::shared_ptr<filters::BitmapFilter>> filters;  // copies, for an object drawn alone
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

    // Pixels touched, with a margin for smoothing and pixel snapping, within the frame.
    Box box(int width, int height) const
    {
        if (!any)
            return {};
        auto at = [](double v, int hi) { return static_cast<int>(std::clamp(v, -1.0, static_cast<double>(hi))); };
        constexpr double MARGIN = 2;
        return {at(std::floor(left - MARGIN), width), at(std::floor(top - MARGIN), height),
            at(std::ceil(right + MARGIN), width), at(std::ceil(bottom + MARGIN), height)};
    }
};

bool isTranslation(const geom::Matrix& m)
{
    return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1;
}

// Stands in for the renderer's painter: notes what the content draws, where, and how.
class RecordingPainter : public ContentPainter {
public:
    RecordingPainter(const geom::Matrix& toDevice, Hash& hash, Extent& extent, bool& wide)
        : m_toDevice(toDevice), m_hash(hash), m_extent(extent), m_wide(wide)
    {
    }

    void drawGraphics(const Graphics& graphics) override
    {
        m_hash.add(graphics.version());
        const geom::Matrix& m = m_toDevice;
        const double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        for (const GraphicsPath& path : graphics.paths()) {
            double pad = 0;
            if (!path.isFill) {
                const LineStyle& line = path.line;
                const bool thin = line.isHairline() || line.scaleMode == LineStyle::SCALE_NONE || line.pixelHinting;
                const double width = line.isHairline() ? 1
                    : line.scaleMode == LineStyle::SCALE_NONE ? line.thickness
                                                                : line.thickness * std::max(scale, 1.0);
                const double reach = line.joints == LineStyle::JOINT_MITER ? std::max(1.0, line.miterLimit) : 1.0;
                pad = 0.5 * std::max(width, 1.0) * reach * (line.caps == LineStyle::CAPS_SQUARE ? 1.5 : 1.0);
                // Qt strokes these itself; its thin-line stepping starts where the clip does, except
                // along lines that run along an axis.
                if (thin && !alongAxes(path))
                    m_wide = true;
            }
            for (const auto& s : path.segments) {
                const geom::Point e = m.transformPoint({s.x, s.y});
                m_extent.add(e.x, e.y, pad);
                if (s.kind == GraphicsPath::Segment::CURVE) {
                    const geom::Point c = m.transformPoint({s.cx, s.cy});
                    m_extent.add(c.x, c.y, pad);
                }
            }
            if (!path.isFill)
                continue;
            if (const auto* bitmap = std::get_if<BitmapFill>(&path.fill)) {
                if (bitmap->bitmap) {
                    m_hash.add(bitmap->bitmap.get());
                    m_hash.add(bitmap->bitmap->stamp());
                }
                // A picture that does not repeat is drawn by Qt through its matrix.
                if (!bitmap->repeat && !wholePixels(geom::Matrix::product(bitmap->matrix, m)))
                    m_wide = true;
            }
        }
    }

    void drawBitmap(const BitmapData& data, bool smoothing, const std::string& pixelSnapping) override
    {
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
        // Turned pictures are covered by the renderer itself; Qt draws scaled ones from where the clip starts.
        const bool turned = t.b != 0 || t.c != 0;
        if (!turned && !wholePixels(t))
            m_wide = true;
    }

private:
    static bool wholePixels(const geom::Matrix& m)
    {
        return isTranslation(m) && m.tx == std::floor(m.tx) && m.ty == std::floor(m.ty);
    }

    bool alongAxes(const GraphicsPath& path) const
    {
        const geom::Matrix& m = m_toDevice;
        if (m.b != 0 || m.c != 0)
            return false;
        for (std::size_t i = 1; i < path.segments.size(); ++i) {
            const auto& a = path.segments[i - 1];
            const auto& b = path.segments[i];
            if (b.kind == GraphicsPath::Segment::CURVE)
                return false;
            if (b.kind == GraphicsPath::Segment::LINE && a.x != b.x && a.y != b.y)
                return false;
        }
        return true;
    }

    const geom::Matrix& m_toDevice;
    Hash& m_hash;
    Extent& m_extent;
    bool& m_wide;
};

// Walks the display list as the renderer draws it.
class Walk {
public:
    Walk(int width, int height, const std::vector<Item>* before) : m_width(width), m_height(height)
    {
        if (before)
            for (const Item& item : *before)
                if (!item.filters.empty())
                    m_filtersBefore.emplace(item.object, &item.filters);
    }

    // Items of the frame go to `items`; below an object drawn alone, everything goes into `nested`.
    void visit(const DisplayObject& o, const geom::Matrix& toDevice, const geom::ColorTransform& inherited, bool isRoot,
        bool maskMode, std::vector<Item>* items, Hash* nested)
    {
        if (!isRoot && (!o.visible() || o.maskedObject()))
            return;
        geom::ColorTransform ct = inherited;
        if (!isRoot && !maskMode)
            ct.alphaMultiplier *= o.alpha();
        if (!maskMode && ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0)
            return;
        if (!maskMode && Renderer::drawsAlone(o, isRoot)) {
            visitAlone(o, toDevice, ct, isRoot, items, nested);
            return;
        }
        Hash hash;
        Extent extent;
        bool wide = false;
        RecordingPainter painter(toDevice, hash, extent, wide);
        o.drawContent(painter);
        if (extent.any) {
            hash.add(&o);
            hash.add(toDevice);
            hash.add(ct);
            hash.add(static_cast<uint64_t>(maskMode));
            if (nested) {
                nested->add(hash.value);
            } else {
                Item item;
                item.object = &o;
                item.key = hash.value;
                item.box = extent.box(m_width, m_height);
                item.wide = wide;
                if (!item.box.isEmpty())
                    items->push_back(std::move(item));
            }
        }
        if (const auto* children = o.childList())
            for (const auto& child : *children)
                visit(*child, geom::Matrix::product(child->matrix(), toDevice), ct, false, maskMode, items, nested);
    }

private:
    void visitAlone(const DisplayObject& o, const geom::Matrix& toDevice, const geom::ColorTransform& ct, bool isRoot,
        std::vector<Item>* items, Hash* nested)
    {
        const Renderer::Area area = Renderer::layerArea(o, toDevice, nested ? m_layerWidth : m_width,
            nested ? m_layerHeight : m_height);
        if (area.width <= 0 || area.height <= 0)
            return;
        Hash hash;
        hash.add(&o);
        hash.add(toDevice);
        hash.add(ct);
        hash.add(static_cast<uint64_t>(isRoot));
        hash.add(static_cast<uint64_t>(std::hash<std::string>{}(o.blendMode())));
        for (const int v : {area.x, area.y, area.width, area.height})
            hash.add(static_cast<uint64_t>(static_cast<uint32_t>(v)));
        // What the buffer holds, drawn at its own origin.
        const int outerWidth = m_layerWidth, outerHeight = m_layerHeight;
        m_layerWidth = area.width;
        m_layerHeight = area.height;
        geom::Matrix shifted = toDevice;
        shifted.tx -= area.x;
        shifted.ty -= area.y;
        geom::ColorTransform inner = ct;
        inner.alphaMultiplier = 1;
        Hash content;
        visitContentAndChildren(o, shifted, inner, content);
        hash.add(content.value);
        if (o.mask()) {
            Hash mask;
            visit(*o.mask(), geom::Matrix::product(o.maskToObjectMatrix(), shifted), geom::ColorTransform(), true,
                true, nullptr, &mask);
            hash.add(mask.value);
        }
        m_layerWidth = outerWidth;
        m_layerHeight = outerHeight;
        hash.add(static_cast<uint64_t>(o.filterList().size()));
        if (nested) {
            // Filters in place of their copies: inside a buffer only the whole counts.
            for (const auto& f : o.filterList())
                nested->add(f.get());
            nested->add(hash.value);
            return;
        }
        Item item;
        item.object = &o;
        item.key = hash.value;
        item.box = {area.x, area.y, area.x + area.width, area.y + area.height};
        item.filters = copiesOf(o);
        items->push_back(std::move(item));
    }

    // The object's own content, then its children, as a buffer of its own holds them.
    void visitContentAndChildren(const DisplayObject& o, const geom::Matrix& toDevice, const geom::ColorTransform& ct,
        Hash& into)
    {
        Hash hash;
        Extent extent;
        bool wide = false;
        RecordingPainter painter(toDevice, hash, extent, wide);
        o.drawContent(painter);
        hash.add(&o);
        hash.add(toDevice);
        hash.add(ct);
        into.add(hash.value);
        if (const auto* children = o.childList())
            for (const auto& child : *children)
                visit(*child, geom::Matrix::product(child->matrix(), toDevice), ct, false, false, nullptr, &into);
    }

    // Copies of the object's filters: those of the record before while they still hold.
    std::vector<std::shared_ptr<filters::BitmapFilter>> copiesOf(const DisplayObject& o) const
    {
        const auto& list = o.filterList();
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

    int m_width, m_height;
    int m_layerWidth = 0, m_layerHeight = 0;  // of the buffer being recorded into
    std::unordered_map<const DisplayObject*, const std::vector<std::shared_ptr<filters::BitmapFilter>>*> m_filtersBefore;
};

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
    return a.object == b.object && a.key == b.key && a.box == b.box && sameFilters(a, b);
}

uint64_t identity(const Item& item)
{
    Hash h;
    h.add(item.object);
    h.add(item.key);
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

RenderRecord RenderRecord::of(const DisplayObject& root, int width, int height, uint32_t background,
    const RenderRecord* before)
{
    RenderRecord record;
    record.m_width = width;
    record.m_height = height;
    record.m_background = background;
    Walk(width, height, before ? &before->m_items : nullptr).visit(root, geom::Matrix(), geom::ColorTransform(), true, false, &record.m_items, nullptr);
    return record;
}

std::vector<Box> RenderRecord::changesFrom(const RenderRecord& before) const
{
    const Box all{0, 0, m_width, m_height};
    if (all.isEmpty())
        return {};
    if (before.m_width != m_width || before.m_height != m_height || before.m_background != m_background)
        return {all};
    std::vector<Box> changed;
    const bool sameOrder = before.m_items.size() == m_items.size()
        && std::equal(m_items.begin(), m_items.end(), before.m_items.begin(),
            [](const Item& a, const Item& b) { return a.object == b.object; });
    if (sameOrder) {
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (!sameItem(m_items[i], before.m_items[i])) {
                changed.push_back(before.m_items[i].box);
                changed.push_back(m_items[i].box);
            }
    } else {
        // Items on one side only changed; the others must keep their order.
        std::unordered_multimap<uint64_t, std::size_t> old;
        for (std::size_t i = 0; i < before.m_items.size(); ++i)
            old.emplace(identity(before.m_items[i]), i);
        std::vector<bool> kept(before.m_items.size(), false);
        std::vector<std::size_t> order;  // the old places of the items kept, in the new order
        std::vector<const Item*> keptItems;
        for (const Item& item : m_items) {
            auto [from, to] = old.equal_range(identity(item));
            auto found = std::find_if(from, to, [&](const auto& e) { return !kept[e.second] && sameItem(before.m_items[e.second], item); });
            if (found == to) {
                changed.push_back(item.box);
                continue;
            }
            kept[found->second] = true;
            order.push_back(found->second);
            keptItems.push_back(&item);
            old.erase(found);
        }
        for (std::size_t i = 0; i < before.m_items.size(); ++i)
            if (!kept[i])
                changed.push_back(before.m_items[i].box);
        // Items kept in their order stay; the others moved above or below something.
        const std::vector<bool> inOrder = longestRising(order);
        for (std::size_t i = 0; i < keptItems.size(); ++i)
            if (!inOrder[i])
                changed.push_back(keptItems[i]->box);
    }
    std::erase_if(changed, [](const Box& b) { return b.isEmpty(); });
    if (changed.empty())
        return {};
    merge(changed, all.area());
    // A redrawn box takes in every drawing whose pixels depend on where a clipped draw starts.
    for (bool grown = true; grown;) {
        grown = false;
        for (Box& box : changed)
            for (const Item& item : m_items)
                if (item.wide && item.box.intersects(box) && box.united(item.box) != box) {
                    box = box.united(item.box);
                    grown = true;
                }
        if (grown)
            merge(changed, all.area());
    }
    for (Box& box : changed)
        box = {std::max(box.x0, 0), std::max(box.y0, 0), std::min(box.x1, m_width), std::min(box.y1, m_height)};
    return changed;
}

}  // namespace platform::display
