/*
 * Fills a shape with the picture a video stream currently shows. begin() takes that picture, fits
 * it into the reference rectangle and hands the graphics a bitmap fill with the matching matrix.
 * It also remembers the picture, which pictureChanged() compares by identity with the stream's
 * current one to tell whether another begin() is due.
 */
#include "platform/vector/VideoFill.h"

#include "platform/display/BitmapData.h"
#include "platform/media/NetStream.h"
#include "platform/media/VideoDisplay.h"

#include <algorithm>
#include <cmath>

namespace platform::vector {

VideoFill::VideoFill(std::shared_ptr<media::VideoDisplay> source, bool smooth)
    : m_source(std::move(source)), m_smooth(smooth)
{
}

VideoFill::~VideoFill() = default;

display::geom::Rectangle VideoFill::fitRect(double contentWidth, double contentHeight, const display::geom::Rectangle& box)
{
    // Negated comparisons send NaN sizes here too; an infinite box side adds no offset to the
    // centre.
    if (!(contentWidth > 0) || !(contentHeight > 0) || !(box.width > 0) || !(box.height > 0))
        return {box.x + (std::isfinite(box.width) ? box.width / 2 : 0),
            box.y + (std::isfinite(box.height) ? box.height / 2 : 0), 0, 0};
    // The smaller ratio keeps both sides inside: a 200 x 100 picture in a 100 x 100 box at (0, 0)
    // gets scale 0.5 and becomes 100 x 50 at (0, 25).
    const double scale = std::min(box.width / contentWidth, box.height / contentHeight);
    const double width = contentWidth * scale;
    const double height = contentHeight * scale;
    return {box.x + (box.width - width) / 2, box.y + (box.height - height) / 2, width, height};
}

std::shared_ptr<const display::BitmapData> VideoFill::currentPicture() const
{
    if (!m_source || !m_source->netStream())
        return nullptr;
    auto picture = m_source->netStream()->currentFrame();
    return picture && picture->valid() ? picture : nullptr;
}

bool VideoFill::pictureChanged() const
{
    auto picture = currentPicture();
    return picture != m_painted.lock();
}

void VideoFill::begin(display::Graphics& graphics, const display::geom::Rectangle& rect,
    const display::geom::Matrix& transform) const
{
    auto picture = currentPicture();
    // Noted even when nothing visible is painted below, so pictureChanged() does not keep
    // reporting the same picture.
    m_painted = picture;
    const auto area = picture ? fitRect(picture->width(), picture->height(), rect) : display::geom::Rectangle();
    if (area.isEmpty()) {
        graphics.beginFill(0, 0);
        return;
    }
    // Bitmap pixels go to the fitted area first, then through the caller's transform.
    display::geom::Matrix matrix(area.width / picture->width(), 0, 0, area.height / picture->height(), area.x, area.y);
    matrix.concat(transform);
    // The renderer only reads the bitmap of a fill; the stream's picture is never changed through it.
    graphics.beginBitmapFill(std::const_pointer_cast<display::BitmapData>(picture), matrix, false, m_smooth);
}

}  // namespace platform::vector
