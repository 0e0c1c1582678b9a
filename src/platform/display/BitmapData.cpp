#include "platform/display/BitmapData.h"

#include "platform/display/ContentStamp.h"

#include "platform/core/Error.h"
#include "platform/display/PixelMath.h"
#include "platform/display/PixelRuns.h"
#include "platform/display/Renderer.h"
#include "platform/display/filters/BitmapFilter.h"
#include "platform/runtime/HeapRelease.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>

namespace platform::display {

namespace {

filters::PixelBuffer filledPixels(int width, int height, uint32_t value)
{
    filters::PixelBuffer buffer;
    buffer.width = std::max(0, width);
    buffer.height = std::max(0, height);
    const std::size_t count = static_cast<std::size_t>(buffer.width) * static_cast<std::size_t>(buffer.height);
    buffer.pixels.reserve(count);
    // A large bitmap's pages are mapped in one call before its fill.
    runtime::populatePages(buffer.pixels.data(), count * sizeof(uint32_t));
    buffer.pixels.assign(count, value);
    return buffer;
}

QImage wrap(const filters::PixelBuffer& buffer)
{
    return QImage(reinterpret_cast<const uchar*>(buffer.pixels.data()), buffer.width, buffer.height,
        buffer.width * 4, QImage::Format_ARGB32_Premultiplied);
}

std::vector<uint8_t> encode(const QImage& image, const char* format, int quality)
{
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    if (!image.save(&device, format, quality))
        return {};
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}
}  // namespace

bool BitmapData::isAllowedSize(int width, int height)
{
    return width >= 1 && height >= 1 && width <= MAX_SIDE && height <= MAX_SIDE
        && static_cast<int64_t>(width) * height <= MAX_PIXELS;
}

std::shared_ptr<BitmapData> BitmapData::create(int width, int height, bool transparent, uint32_t fillColor)
{
    if (!isAllowedSize(width, height))
        return nullptr;
    try {
        return std::make_shared<BitmapData>(width, height, transparent, fillColor);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fillColor)
    : m_pixels(filledPixels(width, height, PixelMath::premultiply(transparent ? fillColor : (fillColor | 0xFF000000)))),
      m_transparent(transparent), m_stamp(ContentStamp::next())
{
    if (!isAllowedSize(width, height))
        throw Error("Error #2015: Invalid BitmapData.", INVALID_ERROR_ID);
}

void BitmapData::touch()
{
    m_stamp.store(ContentStamp::next(), std::memory_order_relaxed);
}

void BitmapData::checkValid() const
{
    if (m_disposed)
        throw Error("Error #2015: Invalid BitmapData.", INVALID_ERROR_ID);
}

int BitmapData::width() const
{
    checkValid();
    return m_pixels.width;
}

int BitmapData::height() const
{
    checkValid();
    return m_pixels.height;
}

bool BitmapData::transparent() const
{
    checkValid();
    return m_transparent;
}

geom::Rectangle BitmapData::rect() const
{
    checkValid();
    return {0, 0, static_cast<double>(m_pixels.width), static_cast<double>(m_pixels.height)};
}

void BitmapData::dispose()
{
    m_disposed = true;
    m_pixels = filters::PixelBuffer();
    touch();
}

std::shared_ptr<BitmapData> BitmapData::clone() const
{
    checkValid();
    auto copy = create(m_pixels.width, m_pixels.height, m_transparent, 0);
    if (copy)
        copy->m_pixels.pixels = m_pixels.pixels;
    return copy;
}

const filters::PixelBuffer& BitmapData::pixels() const
{
    checkValid();
    return m_pixels;
}

filters::PixelBuffer& BitmapData::pixels()
{
    checkValid();
    touch();
    return m_pixels;
}

void BitmapData::restoreOpacity()
{
    if (m_transparent || m_disposed)
        return;
    touch();
    // Mostly opaque already: writing only the others keeps a frame's memory clean.
    PixelRuns::makeOpaque(m_pixels.pixels.data(), m_pixels.pixels.size());
}

void BitmapData::restoreOpacity(int x0, int y0, int x1, int y1)
{
    if (m_transparent || m_disposed)
        return;
    touch();
    x0 = std::clamp(x0, 0, m_pixels.width);
    x1 = std::clamp(x1, x0, m_pixels.width);
    y0 = std::clamp(y0, 0, m_pixels.height);
    y1 = std::clamp(y1, y0, m_pixels.height);
    for (int y = y0; y < y1; ++y)
        PixelRuns::makeOpaque(&m_pixels.at(x0, y), static_cast<std::size_t>(x1 - x0));
}

uint32_t BitmapData::getPixel(int x, int y) const
{
    return getPixel32(x, y) & 0xFFFFFF;
}

uint32_t BitmapData::getPixel32(int x, int y) const
{
    checkValid();
    if (!m_pixels.contains(x, y))
        return 0;
    return PixelMath::unpremultiply(m_pixels.at(x, y));
}

void BitmapData::setPixel(int x, int y, uint32_t rgb)
{
    checkValid();
    touch();
    if (!m_pixels.contains(x, y))
        return;
    const uint32_t alpha = PixelMath::unpremultiply(m_pixels.at(x, y)) & 0xFF000000;
    m_pixels.at(x, y) = PixelMath::premultiply(alpha | (rgb & 0xFFFFFF));
}

void BitmapData::setPixel32(int x, int y, uint32_t argb)
{
    checkValid();
    touch();
    if (!m_pixels.contains(x, y))
        return;
    m_pixels.at(x, y) = PixelMath::premultiply(m_transparent ? argb : (argb | 0xFF000000));
}

BitmapData::Span BitmapData::clip(const geom::Rectangle& r) const
{
    auto toInt = [](double v, int lo, int hi) {
        if (std::isnan(v))
            return lo;
        return static_cast<int>(std::clamp(std::round(v), static_cast<double>(lo), static_cast<double>(hi)));
    };
    double x = r.x, y = r.y, w = r.width, h = r.height;
    if (!(w > 0) || !(h > 0))
        return {0, 0, 0, 0};
    return {toInt(x, 0, m_pixels.width), toInt(y, 0, m_pixels.height), toInt(x + w, 0, m_pixels.width),
        toInt(y + h, 0, m_pixels.height)};
}

void BitmapData::fillRect(const geom::Rectangle& rect, uint32_t argb)
{
    checkValid();
    touch();
    const Span s = clip(rect);
    if (s.empty())
        return;
    const uint32_t p = PixelMath::premultiply(m_transparent ? argb : (argb | 0xFF000000));
    for (int y = s.y0; y < s.y1; ++y)
        PixelRuns::fill(&m_pixels.at(s.x0, y), static_cast<std::size_t>(std::max(0, s.x1 - s.x0)), p);
}

bool BitmapData::hasVisiblePixels(const geom::Rectangle& rect) const
{
    checkValid();
    const Span s = clip(rect);
    if (s.empty())
        return false;
    for (int y = s.y0; y < s.y1; ++y) {
        const uint32_t* row = m_pixels.pixels.data() + static_cast<std::size_t>(y) * m_pixels.width + s.x0;
        for (int x = 0; x < s.x1 - s.x0; ++x)
            if (row[x] >> 24)
                return true;
    }
    return false;
}

void BitmapData::copyPixels(
    const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint, bool mergeAlpha)
{
    checkValid();
    touch();
    source.checkValid();
    const Span from = source.clip(sourceRect);
    if (from.empty())
        return;
    // Where the clipped source lands, then clipped to this bitmap.
    const int dx = static_cast<int>(std::round(destPoint.x + (from.x0 - sourceRect.x)));
    const int dy = static_cast<int>(std::round(destPoint.y + (from.y0 - sourceRect.y)));
    const int w = from.x1 - from.x0, h = from.y1 - from.y0;
    const int x0 = std::max(0, dx), y0 = std::max(0, dy);
    const int x1 = std::min(m_pixels.width, dx + w), y1 = std::min(m_pixels.height, dy + h);
    if (x1 <= x0 || y1 <= y0)
        return;

    // Read first, so that a copy within one bitmap does not read what it has written.
    std::vector<uint32_t> block(static_cast<std::size_t>(x1 - x0) * (y1 - y0));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            block[static_cast<std::size_t>(y - y0) * (x1 - x0) + (x - x0)]
                = source.m_pixels.at(from.x0 + x - dx, from.y0 + y - dy);

    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            uint32_t src = block[static_cast<std::size_t>(y - y0) * (x1 - x0) + (x - x0)];
            uint32_t& dst = m_pixels.at(x, y);
            if (mergeAlpha) {
                const uint32_t inv = 255 - (src >> 24);
                auto ch = [&](int shift) {
                    const uint32_t v = ((src >> shift) & 0xFF) + (((dst >> shift) & 0xFF) * inv + 127) / 255;
                    return std::min(v, 255u) << shift;
                };
                dst = ch(24) | ch(16) | ch(8) | ch(0);
            } else if (m_transparent) {
                dst = src;
            } else {
                dst = PixelMath::unpremultiply(src) | 0xFF000000;
            }
        }
    restoreOpacity();
}

void BitmapData::colorTransform(const geom::Rectangle& rect, const geom::ColorTransform& transform)
{
    checkValid();
    touch();
    const Span s = clip(rect);
    for (int y = s.y0; y < s.y1; ++y)
        for (int x = s.x0; x < s.x1; ++x) {
            uint32_t& p = m_pixels.at(x, y);
            p = PixelMath::premultiply(transform.apply(PixelMath::unpremultiply(p)));
        }
    restoreOpacity();
}

void BitmapData::applyFilter(const BitmapData& source, const geom::Rectangle& sourceRect,
    const geom::Point& destPoint, const filters::BitmapFilter& filter)
{
    checkValid();
    touch();
    source.checkValid();
    const Span from = source.clip(sourceRect);
    if (from.empty())
        return;
    filters::PixelBuffer buffer(from.x1 - from.x0, from.y1 - from.y0);
    for (int y = 0; y < buffer.height; ++y)
        std::copy_n(source.m_pixels.pixels.data() + static_cast<std::size_t>(from.y0 + y) * source.m_pixels.width + from.x0,
            buffer.width, &buffer.at(0, y));
    filter.apply(buffer);
    const int dx = static_cast<int>(std::round(destPoint.x + (from.x0 - sourceRect.x)));
    const int dy = static_cast<int>(std::round(destPoint.y + (from.y0 - sourceRect.y)));
    for (int y = 0; y < buffer.height; ++y)
        for (int x = 0; x < buffer.width; ++x)
            if (m_pixels.contains(dx + x, dy + y))
                m_pixels.at(dx + x, dy + y) = buffer.at(x, y);
    restoreOpacity();
}

void BitmapData::draw(const DisplayObject& source, const geom::Matrix& matrix,
    const std::optional<geom::ColorTransform>& colorTransform, const std::string& blendMode,
    const std::optional<geom::Rectangle>& clipRect, bool smoothing)
{
    checkValid();
    touch();
    Renderer::draw(source, *this, matrix, colorTransform.value_or(geom::ColorTransform()), blendMode, clipRect, smoothing);
}

void BitmapData::draw(const BitmapData& source, const geom::Matrix& matrix,
    const std::optional<geom::ColorTransform>& colorTransform, const std::string& blendMode,
    const std::optional<geom::Rectangle>& clipRect, bool smoothing)
{
    checkValid();
    touch();
    source.checkValid();
    Renderer::draw(source, *this, matrix, colorTransform.value_or(geom::ColorTransform()), blendMode, clipRect, smoothing);
    restoreOpacity();
}

std::vector<uint8_t> BitmapData::encodePNG() const
{
    checkValid();
    QImage image = wrap(m_pixels);
    return encode(m_transparent ? image.convertToFormat(QImage::Format_ARGB32) : image.convertToFormat(QImage::Format_RGB32),
        "PNG", -1);
}

std::vector<uint8_t> BitmapData::encodeJPEG(int quality) const
{
    checkValid();
    return encode(wrap(m_pixels).convertToFormat(QImage::Format_RGB32), "JPEG", std::clamp(quality, 0, 100));
}

}  // namespace platform::display
