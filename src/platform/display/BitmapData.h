#pragma once

#include "platform/display/filters/PixelBuffer.h"
#include "platform/display/geom/ColorTransform.h"
#include "platform/display/geom/Matrix.h"
#include "platform/display/geom/Point.h"
#include "platform/display/geom/Rectangle.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {

class DisplayObject;
namespace filters {
class BitmapFilter;
}

// A block of pixels, transparent (ARGB) or opaque. Colours go in and out as unpremultiplied 0xAARRGGBB;
// the pixels are kept premultiplied. After dispose() every operation but valid() throws platform::Error.
class BitmapData {
public:
    static constexpr int MAX_SIDE = 8191;
    static constexpr int64_t MAX_PIXELS = 16777215;
    static constexpr int INVALID_ERROR_ID = 2015;
    static constexpr int UNREADABLE_ERROR_ID = 3004;

    // New bitmap data filled with `fillColor`, or null when the size is refused: a side below 1 or above
    // MAX_SIDE, more than MAX_PIXELS in all, or no memory.
    static std::shared_ptr<BitmapData> create(int width, int height, bool transparent = true,
        uint32_t fillColor = 0xFFFFFFFF);
    static bool isAllowedSize(int width, int height);

    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    int width() const;
    int height() const;
    bool transparent() const;
    geom::Rectangle rect() const;
    bool valid() const { return !m_disposed; }
    // Releases the pixels.
    void dispose();
    std::shared_ptr<BitmapData> clone() const;

    // 0xRRGGBB and 0xAARRGGBB of a pixel; 0 outside.
    uint32_t getPixel(int x, int y) const;
    uint32_t getPixel32(int x, int y) const;
    // Keeps the pixel's alpha.
    void setPixel(int x, int y, uint32_t rgb);
    // An opaque bitmap keeps alpha 0xFF.
    void setPixel32(int x, int y, uint32_t argb);
    void fillRect(const geom::Rectangle& rect, uint32_t argb);
    // Whether any pixel of the rectangle (rounded to whole pixels, cut to the bitmap) has alpha above 0.
    bool hasVisiblePixels(const geom::Rectangle& rect) const;
    // Copies a rectangle of `source` to `destPoint`: as it is, or composited over these pixels when
    // `mergeAlpha`. Overlapping copies within one bitmap work.
    void copyPixels(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
        bool mergeAlpha = false);
    void colorTransform(const geom::Rectangle& rect, const geom::ColorTransform& transform);
    // Filters `sourceRect` of `source` and writes the result at `destPoint` (the filter's spread beyond
    // the rectangle is cut off).
    void applyFilter(const BitmapData& source, const geom::Rectangle& sourceRect, const geom::Point& destPoint,
        const filters::BitmapFilter& filter);

    // Draws `source` as it looks on screen (its children, masks, filters, blend modes and alphas) in its
    // own coordinates, through `matrix`, leaving its own position, scale, rotation and alpha aside.
    // Content that may not be read throws platform::Error with UNREADABLE_ERROR_ID.
    void draw(const DisplayObject& source, const geom::Matrix& matrix = {},
        const std::optional<geom::ColorTransform>& colorTransform = std::nullopt,
        const std::string& blendMode = "normal", const std::optional<geom::Rectangle>& clipRect = std::nullopt,
        bool smoothing = false);
    void draw(const BitmapData& source, const geom::Matrix& matrix = {},
        const std::optional<geom::ColorTransform>& colorTransform = std::nullopt,
        const std::string& blendMode = "normal", const std::optional<geom::Rectangle>& clipRect = std::nullopt,
        bool smoothing = false);

    // Encoded pictures; empty when encoding fails.
    std::vector<uint8_t> encodePNG() const;
    // quality 0..100
    std::vector<uint8_t> encodeJPEG(int quality = 50) const;

    // The premultiplied pixels, for the renderer and the filters.
    const filters::PixelBuffer& pixels() const;
    filters::PixelBuffer& pixels();
    // After writing into pixels() directly: makes an opaque bitmap opaque again.
    void restoreOpacity();
    // The same for the pixels [x0, x1) x [y0, y1) only, when nothing was written outside them.
    void restoreOpacity(int x0, int y0, int x1, int y1);
    // Changes with every change of the pixels (and every call of the writable pixels()); unique among
    // all bitmap data and drawings of the process, so that the renderer can tell what it has drawn.
    uint64_t stamp() const { return m_stamp.load(std::memory_order_relaxed); }

    BitmapData(int width, int height, bool transparent, uint32_t fillColor);  // use create()

private:
    void checkValid() const;
    void touch();
    // The part of `rect` inside the bitmap, in whole pixels.
    struct Span {
        int x0, y0, x1, y1;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    Span clip(const geom::Rectangle& rect) const;

    filters::PixelBuffer m_pixels;
    bool m_transparent;
    bool m_disposed = false;
    std::atomic<uint64_t> m_stamp;  // written by a decoder thread too
};

}  // namespace platform::display
