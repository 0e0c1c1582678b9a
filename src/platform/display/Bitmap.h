#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

#include <memory>
#include <string>

namespace platform::display {

// Shows bitmap data, which several bitmaps may share, with its top-left corner at the registration point.
class Bitmap : public DisplayObject {
    PLATFORM_CLASS_NAME("platform.display::Bitmap", DisplayObject)
public:
    static inline const std::string SNAP_AUTO = "auto";      // whole pixels when neither scaled nor turned
    static inline const std::string SNAP_ALWAYS = "always";  // whole pixels always
    static inline const std::string SNAP_NEVER = "never";

    // An unknown pixel snapping throws platform::Error.
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, const std::string& pixelSnapping = SNAP_AUTO,
        bool smoothing = false);

    const std::shared_ptr<BitmapData>& bitmapData() const { return m_data; }
    void setBitmapData(std::shared_ptr<BitmapData> data) { m_data = std::move(data); }
    const std::string& pixelSnapping() const { return m_pixelSnapping; }
    void setPixelSnapping(const std::string& value);
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool value) { m_smoothing = value; }

    void drawContent(ContentPainter& painter) const override;
    std::optional<geom::Rectangle> contentBounds(bool withStrokes) const override;
    bool hitTestContent(double x, double y) const override;

private:
    bool hasPixels() const { return m_data && m_data->valid(); }

    std::shared_ptr<BitmapData> m_data;
    std::string m_pixelSnapping;
    bool m_smoothing;
};

using BitmapPtr = std::shared_ptr<Bitmap>;

}  // namespace platform::display
