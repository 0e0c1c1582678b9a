#pragma once

#include "platform/display/geom/Rectangle.h"

#include <map>
#include <memory>

namespace platform::display {
class Bitmap;
class DisplayObject;
}  // namespace platform::display

namespace riaFramework::utils {

// The process-wide cache of bitmap snapshots that stand in for the live content of shape views: a
// content object is taken off the display list and a snapshot of it, placed, turned and mirrored like
// the view's shape, takes its place until the content is put back. The view handed in is a shape view;
// its filters and its shape's box, rotation, flips and natural size are read.
class BitmapReplacement {
public:
    using DisplayObjectPtr = std::shared_ptr<platform::display::DisplayObject>;
    using BitmapPtr = std::shared_ptr<platform::display::Bitmap>;
    using Rectangle = platform::display::geom::Rectangle;

    static constexpr double MAX_CAPTURE_WIDTH = 1000;
    static constexpr double MAX_CAPTURE_HEIGHT = 1000;

    static BitmapReplacement& instance();

    // Swaps the content for its snapshot (captured now, or the stored one) at (x, y), turned and
    // mirrored like the view's shape. Nothing without content, for a width or height of 0, or when
    // the capture cannot be allocated.
    void replaceToBitmap(const DisplayObjectPtr& content, platform::display::DisplayObject& view, double x, double y,
        double width, double height, double quality = 1);
    // A new snapshot of the content shown at width x height, neither stored nor shown; none when its
    // pixels cannot be allocated.
    BitmapPtr getCorrespondingBitmap(const DisplayObjectPtr& content, platform::display::DisplayObject& view,
        double width, double height, double quality = 1) const;
    // Swaps the content, at its own child index, for a snapshot of that rectangle of the whole view.
    void replaceToBitmapRectangle(
        const DisplayObjectPtr& content, platform::display::DisplayObject& view, const Rectangle& rectangle);
    // Puts the content back where its shown snapshot stands and releases the snapshot.
    void replaceFromBitmap(const DisplayObjectPtr& content);
    // Places a stored snapshot on the view's shape again without capturing.
    void updateBitmapMatrix(const DisplayObjectPtr& content, platform::display::DisplayObject& view);
    // The snapshot that stands for the content, or none.
    BitmapPtr getBitmap(const DisplayObjectPtr& content) const;

    // The capture size of a shape of that size: 1000 in the first side of at least 1000, width first.
    static Rectangle captureSize(double width, double height);

private:
    // A snapshot and the size it is shown at before turning.
    struct Entry {
        BitmapPtr bitmap;
        double width = 0;
        double height = 0;
    };

    BitmapReplacement() = default;
    void forgetExpired();
    // Shows the snapshot unturned at (x, y) in its entry's size, then turns and mirrors it about its own
    // centre like the shape.
    static void place(const Entry& entry, double x, double y, platform::display::DisplayObject& view);

    // Keyed by the live object's identity; an entry does not keep its object alive.
    std::map<std::weak_ptr<platform::display::DisplayObject>, Entry,
        std::owner_less<std::weak_ptr<platform::display::DisplayObject>>>
        m_bitmapsMap;
};

}  // namespace riaFramework::utils
