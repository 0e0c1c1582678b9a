#pragma once

#include "platform/vector/IFill.h"

#include <memory>

namespace platform::display {
class BitmapData;
}

namespace platform::media {
class VideoDisplay;
}

namespace platform::vector {

// Paints the current picture of the stream a video display shows into a geometry's area: scaled to fit
// the reference box with its aspect kept and centred in it, nothing outside the picture. Without a
// picture the area is painted transparent, so it still takes hits.
class VideoFill : public IFill {
public:
    explicit VideoFill(std::shared_ptr<media::VideoDisplay> source, bool smooth = true);
    ~VideoFill() override;

    const std::shared_ptr<media::VideoDisplay>& source() const { return m_source; }
    bool smooth() const { return m_smooth; }
    void setSmooth(bool value) { m_smooth = value; }

    // The area a picture of contentWidth x contentHeight takes inside `box`: scaled to fit, aspect
    // kept, centred. An empty picture or box gives an empty area at the box's centre.
    static display::geom::Rectangle fitRect(double contentWidth, double contentHeight, const display::geom::Rectangle& box);

    // The picture the next begin() paints, or none.
    std::shared_ptr<const display::BitmapData> currentPicture() const;
    // True when the stream shows another picture than the one last painted.
    bool pictureChanged() const;

    void begin(display::Graphics& graphics, const display::geom::Rectangle& rect,
        const display::geom::Matrix& transform) const override;

private:
    std::shared_ptr<media::VideoDisplay> m_source;
    bool m_smooth;
    mutable std::weak_ptr<const display::BitmapData> m_painted;
};

}  // namespace platform::vector
