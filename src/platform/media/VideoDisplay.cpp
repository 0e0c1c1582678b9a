/*
 * Draws the current picture of a stream, or the last one kept once the stream is detached, at the
 * display's own size. picture() chooses what is shown and, although const, updates the kept
 * picture and the cleared flag, so drawing has an effect on later calls. A picture of another size
 * is scaled once, and the result is reused until the picture or the smoothing changes.
 */
#include "platform/media/VideoDisplay.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ContentPainter.h"
#include "platform/display/geom/Matrix.h"
#include "platform/media/NetStream.h"
#include "platform/media/ffmpeg/PictureScaler.h"

namespace platform::media {


VideoDisplay::VideoDisplay(int width, int height) : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0)
{
}

VideoDisplay::~VideoDisplay() = default;

void VideoDisplay::attachNetStream(std::shared_ptr<NetStream> stream)
{
    // The outgoing stream's picture is taken before the stream is let go, so it can still be shown
    // when `stream` is null.
    if (m_stream)
        m_last = m_stream->currentFrame();
    m_stream = std::move(stream);
    if (m_stream)
        m_cleared = false;
}

int VideoDisplay::videoWidth() const
{
    if (m_stream)
        return m_stream->videoWidth();
    auto last = picture();
    return last ? last->width() : 0;
}

int VideoDisplay::videoHeight() const
{
    if (m_stream)
        return m_stream->videoHeight();
    auto last = picture();
    return last ? last->height() : 0;
}

void VideoDisplay::clear()
{
    m_last.reset();
    m_cleared = true;
}

std::shared_ptr<const display::BitmapData> VideoDisplay::picture() const
{
    if (m_stream) {
        auto frame = m_stream->currentFrame();
        if (m_cleared && frame == m_last)
            return nullptr;
        if (frame != m_last)
            m_cleared = false;
        m_last = frame;
        return frame;
    }
    return m_cleared ? nullptr : m_last;
}

void VideoDisplay::drawContent(display::ContentPainter& painter) const
{
    auto frame = picture();
    if (!frame || !frame->valid() || m_width <= 0 || m_height <= 0)
        return;
    if (frame->width() == m_width && frame->height() == m_height) {
        painter.drawBitmap(*frame, m_smoothing, display::Bitmap::SNAP_AUTO);
        return;
    }
    // The source is held weakly, so the cache does not keep an old picture alive. An expired one
    // locks to null, which differs from `frame` and forces a new scaling.
    if (m_scaledFrom.lock() != frame || !m_scaled || m_scaledSmooth != m_smoothing || m_scaled->width() != m_width
        || m_scaled->height() != m_height) {
        m_scaled = ffmpeg::PictureScaler::scale(*frame, m_width, m_height, m_smoothing);
        m_scaledFrom = frame;
        m_scaledSmooth = m_smoothing;
    }
    // Smoothing was applied while scaling, so the result is drawn unfiltered at its own size.
    if (m_scaled)
        painter.drawBitmap(*m_scaled, false, display::Bitmap::SNAP_AUTO);
}

std::optional<display::geom::Rectangle> VideoDisplay::contentBounds(bool) const
{
    if (m_width <= 0 || m_height <= 0)
        return std::nullopt;
    return display::geom::Rectangle(0, 0, m_width, m_height);
}

bool VideoDisplay::hitTestContent(double x, double y) const
{
    return x >= 0 && y >= 0 && x < m_width && y < m_height;
}

bool VideoDisplay::contentReadable() const
{
    return !m_stream || m_stream->videoCaptureAllowed();
}

}  // namespace platform::media
