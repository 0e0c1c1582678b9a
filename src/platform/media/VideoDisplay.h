#pragma once

#include "platform/display/DisplayObject.h"

#include <memory>

namespace platform::display {
class BitmapData;
}

namespace platform::media {

class NetStream;

// A display object of a given size that shows the current picture of an attached network stream,
// scaled to that size. Drawing it into bitmap data fails (platform::Error 3004) while the stream
// forbids the capture of its video.
class VideoDisplay : public display::DisplayObject {
    PLATFORM_CLASS_NAME("platform.media::VideoDisplay", display::DisplayObject)
public:
    explicit VideoDisplay(int width = 320, int height = 240);
    ~VideoDisplay() override;

    // Shows `stream` from now on; null shows nothing more (the last picture stays until clear()).
    void attachNetStream(std::shared_ptr<NetStream> stream);
    const std::shared_ptr<NetStream>& netStream() const { return m_stream; }
    // Scaled pictures are filtered when on.
    bool smoothing() const { return m_smoothing; }
    void setSmoothing(bool value) { m_smoothing = value; }
    // The natural size of the video shown; 0 until known.
    int videoWidth() const;
    int videoHeight() const;
    // Forgets the last picture shown.
    void clear();

    // The display's own size, before scaling.
    int displayWidth() const { return m_width; }
    int displayHeight() const { return m_height; }

    void drawContent(display::ContentPainter& painter) const override;
    std::optional<display::geom::Rectangle> contentBounds(bool withStrokes) const override;
    bool hitTestContent(double x, double y) const override;
    bool contentReadable() const override;

private:
    // The picture to draw: the stream's current one, or the last one kept.
    std::shared_ptr<const display::BitmapData> picture() const;

    int m_width;
    int m_height;
    bool m_smoothing = false;
    std::shared_ptr<NetStream> m_stream;
    mutable std::shared_ptr<const display::BitmapData> m_last;
    mutable bool m_cleared = false;
    // The last picture scaled to the display's size.
    mutable std::weak_ptr<const display::BitmapData> m_scaledFrom;
    mutable std::shared_ptr<display::BitmapData> m_scaled;
    mutable bool m_scaledSmooth = false;
};

using VideoDisplayPtr = std::shared_ptr<VideoDisplay>;

}  // namespace platform::media
