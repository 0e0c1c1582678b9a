#pragma once

#include "platform/display/Bitmap.h"
#include "platform/ui/UIComponent.h"

#include <memory>
#include <string>

namespace platform::display {
class BitmapData;
class DisplayObject;
}  // namespace platform::display

namespace gui::controls {

// A bitmap that takes part in component layouts: it shows given bitmap data, or a snapshot of a
// display container, at its own top left corner and measures as the bitmap's size.
class UIBitmap : public platform::ui::UIComponent {
    PLATFORM_CLASS_NAME("gui.controls::UIBitmap", platform::ui::UIComponent)
public:
    // Snapshots are cut to this width.
    static constexpr int MAX_SNAPSHOT_WIDTH = 8191;

    // No source: an empty bitmap.
    explicit UIBitmap(const std::string& pixelSnapping = platform::display::Bitmap::SNAP_AUTO, bool smoothing = false);
    // The data itself becomes the bitmap.
    explicit UIBitmap(std::shared_ptr<platform::display::BitmapData> source,
        const std::string& pixelSnapping = platform::display::Bitmap::SNAP_AUTO, bool smoothing = false);
    // A display container is snapshotted; any other display object gives an empty bitmap.
    explicit UIBitmap(const std::shared_ptr<platform::display::DisplayObject>& source,
        const std::string& pixelSnapping = platform::display::Bitmap::SNAP_AUTO, bool smoothing = false);

    const std::shared_ptr<platform::display::BitmapData>& bitmapData() const { return m_bitmap->bitmapData(); }
    void setBitmapData(std::shared_ptr<platform::display::BitmapData> data);
    const std::string& pixelSnapping() const { return m_bitmap->pixelSnapping(); }
    void setPixelSnapping(const std::string& value) { m_bitmap->setPixelSnapping(value); }
    bool smoothing() const { return m_bitmap->smoothing(); }
    void setSmoothing(bool value) { m_bitmap->setSmoothing(value); }
    // The display bitmap shown.
    const std::shared_ptr<platform::display::Bitmap>& bitmap() const { return m_bitmap; }

protected:
    void measure() override;

private:
    // Transparent bitmap data of the container's size (at most MAX_SNAPSHOT_WIDTH wide) with the
    // container drawn at its own coordinates. A failed drawing keeps what was drawn.
    std::shared_ptr<platform::display::BitmapData> snapshot(const platform::display::DisplayObject& container);

    std::shared_ptr<platform::display::Bitmap> m_bitmap;
};

using UIBitmapPtr = std::shared_ptr<UIBitmap>;

}  // namespace gui::controls
