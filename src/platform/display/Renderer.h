#pragma once

#include "platform/display/geom/ColorTransform.h"
#include "platform/display/geom/Matrix.h"
#include "platform/display/geom/Rectangle.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform::display {

class BitmapData;
class DisplayObject;

// Paints display objects and bitmaps into bitmap data. One path serves the stage's frames, drawing into
// bitmap data and test snapshots: each object's transform, alpha (per drawn part; as one group for the
// "layer" blend mode), mask, filters and blend mode are applied as it is drawn.
class LayerCache;

class Renderer {
public:
    // Draws `source` in its own coordinates (its own transform and alpha left aside) through `matrix`. An
    // opaque target stays opaque.
    // Throws platform::Error for an unknown blend mode and, with BitmapData::UNREADABLE_ERROR_ID, for
    // content that may not be read.
    static void draw(const DisplayObject& source, BitmapData& target, const geom::Matrix& matrix,
        const geom::ColorTransform& colorTransform, const std::string& blendMode,
        const std::optional<geom::Rectangle>& clipRect, bool smoothing);
    static void draw(const BitmapData& source, BitmapData& target, const geom::Matrix& matrix,
        const geom::ColorTransform& colorTransform, const std::string& blendMode,
        const std::optional<geom::Rectangle>& clipRect, bool smoothing);
    // The stage's draw: as the first, the layers of cached objects taken from and kept in `cache`, and
    // unreadable content drawn as any other.
    static void draw(const DisplayObject& source, BitmapData& target, const std::optional<geom::Rectangle>& clipRect,
        LayerCache& cache);

    // Whether `o` is drawn alone into a buffer and then composited: it has filters, a mask or (unless
    // it is the object drawn) a blend mode of its own. Never while drawing a mask.
    static bool drawsAlone(const DisplayObject& o, bool isRoot);
    // The device pixels of that buffer when `o` is drawn through `toDevice` into a target of
    // width x height (empty when nothing is drawn).
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
        bool whole = false;  // all of a cached object's layer
        bool kept = false;   // a cached object's layer, whole or (with filters) cut to the target
    };
    static Area layerArea(const DisplayObject& o, const geom::Matrix& toDevice, int width, int height);
    // Whether the buffer of `o` may be kept from frame to frame: it asks for it (cacheAsBitmap) and is drawn
    // alone. Without filters its buffer then covers all of it, however much of it the target shows (up to
    // CACHED_PIXELS), so that the pixels kept are those any later draw would give; with filters it is cut to
    // the target as ever, so that they see the same pixels, and drawn again when they or that cut change.
    static bool cachesLayer(const DisplayObject& o);
    // Whether the mask of `o`, drawn through `toDevice` (the object's), is a box on whole device pixels: it
    // then covers the pixels of `box` fully and no others.
    static bool maskBox(const DisplayObject& o, const geom::Matrix& toDevice, Area& box);
    static constexpr int64_t CACHED_PIXELS = 4 << 20;

private:
    static void drawObject(const DisplayObject& source, BitmapData& target, const geom::Matrix& matrix,
        const geom::ColorTransform& colorTransform, const std::string& blendMode,
        const std::optional<geom::Rectangle>& clipRect, bool smoothing, LayerCache* cache);
};

// What the record of a frame found for each object drawn alone: the device pixels of its buffer, and for a
// cached object (Renderer::cachesLayer) the key of what that buffer holds. The stage's draws take those
// areas instead of working them out again, and keep the buffers of cached objects: a draw composites the
// buffer kept instead of drawing the object again while the key is unchanged and the object lies at the
// same fraction of a pixel, with the same scale and turn, as when it was drawn. The stage holds one.
class LayerCache {
public:
    static constexpr std::size_t KEPT_BYTES = 64u << 20;

    LayerCache();
    ~LayerCache();
    LayerCache(const LayerCache&) = delete;
    LayerCache& operator=(const LayerCache&) = delete;

    // A new frame: what the next record finds replaces what the last one did.
    void beginFrame();
    // Counts the frames begun.
    uint64_t frame() const { return m_frame; }
    // The serial of the record (RenderRecord::serial) the stage's draws follow; 0 for none.
    uint64_t record() const { return m_record; }
    void setRecord(uint64_t serial) { m_record = serial; }
    // The buffer of `o` covers `area` of the target it is drawn into; `key` tells what a cached one holds.
    void place(const DisplayObject& o, const Renderer::Area& area, std::optional<uint64_t> key);
    // Lets go the buffers of objects the frame's record did not reach.
    void endFrame();

    // Buffers kept, and their bytes.
    std::size_t layers() const;
    std::size_t bytes() const { return m_bytes; }
    // Draws that took a kept buffer, and draws that filled one, since the cache was made.
    uint64_t reused() const { return m_reused; }
    uint64_t drawn() const { return m_drawn; }

    struct Layer;
    // What this frame's record found for `o`; null when it did not reach it.
    Layer* find(const DisplayObject& o);
    const Layer* find(const DisplayObject& o) const;
    void noteReused() { ++m_reused; }
    // Lets go the pixels of `layer`.
    void drop(Layer& layer);
    void noteDrawn(std::size_t oldBytes, std::size_t newBytes);
    bool mayKeep(std::size_t extraBytes) const { return m_bytes + extraBytes <= KEPT_BYTES; }

private:
    struct Entries;
    std::unique_ptr<Entries> m_entries;
    std::size_t m_bytes = 0;
    uint64_t m_record = 0;
    uint64_t m_frame = 1;
    uint64_t m_reused = 0;
    uint64_t m_drawn = 0;
};

}  // namespace platform::display
