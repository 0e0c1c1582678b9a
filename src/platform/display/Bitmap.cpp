#include "platform/display/Bitmap.h"

#include "platform/core/Error.h"
#include "platform/display/ContentPainter.h"

namespace platform::display {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, const std::string& pixelSnapping, bool smoothing)
    : m_data(std::move(data)), m_smoothing(smoothing)
{
    setPixelSnapping(pixelSnapping);
}

void Bitmap::setPixelSnapping(const std::string& value)
{
    if (value != SNAP_AUTO && value != SNAP_ALWAYS && value != SNAP_NEVER)
        throw Error("Unknown pixel snapping \"" + value + "\"");
    m_pixelSnapping = value;
}

void Bitmap::drawContent(ContentPainter& painter) const
{
    if (hasPixels())
        painter.drawBitmap(*m_data, m_smoothing, m_pixelSnapping);
}

std::optional<geom::Rectangle> Bitmap::contentBounds(bool) const
{
    if (!hasPixels())
        return std::nullopt;
    return m_data->rect();
}

bool Bitmap::hitTestContent(double x, double y) const
{
    return hasPixels() && m_data->rect().contains(x, y);
}

}  // namespace platform::display
