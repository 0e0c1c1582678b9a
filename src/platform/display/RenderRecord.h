#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::display {

class BitmapData;
class DisplayObject;
class LayerCache;
namespace filters {
class BitmapFilter;
}

// What one render of a display list draws, item by item: each object's own content with everything
// that decides its pixels (content stamps, transform, colour, alpha), and each object drawn through a
// buffer of its own (filters, masks, blend modes) as one item holding all below it. Two records tell
// which areas of the frame differ, so that only those are drawn again. An object with no change in or below it
// (DisplayObject::invalidateDrawing), drawn through the same transform, takes its items from the record before;
// the content of objects that do not report its changes is asked again each frame; one moved by whole pixels
// takes them moved too. A container clipped to a box on whole pixels whose content moved by whole pixels, over
// a plain fill, is scrolled: the frame's pixels there move with it and only what differs then is drawn again.
class RenderRecord {
public:
    // Device pixels [x0, x1) x [y0, y1).
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

        bool isEmpty() const { return x1 <= x0 || y1 <= y0; }
        int64_t area() const { return isEmpty() ? 0 : static_cast<int64_t>(x1 - x0) * (y1 - y0); }
        bool intersects(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
        Box united(const Box& o) const;
        bool operator==(const Box&) const = default;
    };

    RenderRecord();
    ~RenderRecord();
    RenderRecord(RenderRecord&&) noexcept;
    RenderRecord& operator=(RenderRecord&&) noexcept;

    // Records what drawing `root` as the stage does (its own transform left aside) into a frame of
    // width x height over `background`. `before` lends the filter copies that have not changed; `cache`
    // is told what the buffer of each cached object holds (whatever its place on whole pixels).
    static RenderRecord of(const DisplayObject& root, int width, int height, uint32_t background,
        const RenderRecord* before = nullptr, LayerCache* cache = nullptr);

    // Pixels of the frame that move by (dx, dy) to `to`, from `to` shifted back.
    struct Move {
        Box to;
        int dx = 0, dy = 0;
    };

    // The areas of the frame whose pixels differ from those `before` recorded, as a few boxes; the
    // renderer's clipped draws give the pixels of a full draw there. Everything when size or
    // background differ. With `moves`, scrolled areas come first: the frame's pixels moved as they say
    // (in order), the boxes are what differs after that.
    std::vector<Box> changesFrom(const RenderRecord& before, std::vector<Move>* moves = nullptr) const;
    // Moves the pixels of a frame of this record's size as `moves` say.
    static void applyMoves(BitmapData& frame, const std::vector<Move>& moves);

    std::size_t itemCount() const;
    // Unique per record.
    uint64_t serial() const { return m_serial; }
    // The device pixels that `o` and all below it cover, in the space of the target they were drawn into,
    // as the record numbered `serial` found them; false when that record has not seen them.
    static bool recordedReach(const DisplayObject& o, uint64_t serial, Box& reach);
    // Children of `o` that draw nothing as the record numbered `serial` found them (in std::less order), or null.
    static const std::vector<const DisplayObject*>* quietChildren(const DisplayObject& o, uint64_t serial);

    struct Item;

private:
    class Walk;

    int m_width = 0;
    int m_height = 0;
    uint32_t m_background = 0;
    uint64_t m_serial = 0;  // unique per record
    std::vector<Item> m_items;
    // Each list of items (0: m_items; others: what objects drawn alone hold), for the objects that take
    // their items again.
    std::vector<const std::vector<Item>*> m_lists;
};

}  // namespace platform::display
