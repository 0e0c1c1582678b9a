#pragma once

#include "platform/core/ClassName.h"
#include "platform/display/geom/Rectangle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace platform::display {
class Bitmap;
class BitmapData;
class DisplayObject;
}  // namespace platform::display

namespace foundation::utils {

// The one place that allocates bitmap data: bad sizes become one pixel and a refused allocation yields
// the shared fallback bitmap and an error line, never an exception. Also draws display objects into
// bitmaps, shrinks bitmaps in smooth halving steps and tints waveform pictures. Keeps no account of
// owners: an owner only names the caller of a failure's log line.
class BitmapUtils {
    PLATFORM_CLASS_NAME("foundation.utils::BitmapUtils")
public:
    static constexpr double IDEAL_RESIZE_PERCENT = 0.5;

    // The caller a failure's log line names: an object with a class name, or a qualified class name.
    struct Owner {
        std::string_view name;

        Owner(std::nullptr_t) {}
        Owner(const char* qualifiedName) : name(qualifiedName ? qualifiedName : "") {}
        Owner(std::string_view qualifiedName) : name(qualifiedName) {}
        template <class T>
        Owner(const T* object) : name(object ? object->className() : std::string_view{})
        {
        }
    };

    BitmapUtils() = delete;

    // One opaque black 400 x 300 bitmap shared by every caller; nobody releases or draws on it.
    static const std::shared_ptr<platform::display::BitmapData>& DEFAULT_BITMAP_DATA();

    // New bitmap data; a size of 0 or less or NaN becomes 1, fractions are dropped. A refused allocation
    // writes an error line and returns DEFAULT_BITMAP_DATA().
    static std::shared_ptr<platform::display::BitmapData> createBitmapData(
        Owner owner, double width, double height, bool transparent = true, uint32_t fillColor = 0);
    // A display bitmap of the data; one of the fallback bitmap (and an error line) when the data is
    // missing or released.
    static std::shared_ptr<platform::display::Bitmap> createBitmap(
        Owner owner, const std::shared_ptr<platform::display::BitmapData>& data);
    // The target drawn into transparent bitmap data of the viewport's size, scaled from its natural
    // width x height to it; the viewport's position is not used.
    static std::shared_ptr<platform::display::BitmapData> captureBitmap(Owner owner,
        const platform::display::DisplayObject& target, int width, int height,
        const platform::display::geom::Rectangle& viewport);
    // New bitmap data of the target size, shrunk in halving steps with smoothing (drawn once when it
    // grows); the source is left as it is. A target side of 0 counts as 1.
    static std::shared_ptr<platform::display::BitmapData> resizeImage(
        const platform::display::BitmapData& source, uint32_t width, uint32_t height, bool keepRatio = true);
    // The waveform drawn at alpha 0.6 with difference blending over light grey, as a display bitmap.
    static std::shared_ptr<platform::display::Bitmap> createWaveformBitmap(
        Owner owner, const platform::display::BitmapData& waveform);
    // New transparent bitmap data holding that area of the target, its top-left corner at 0, 0.
    static std::shared_ptr<platform::display::BitmapData> captureArea(
        const platform::display::DisplayObject& target, const platform::display::geom::Rectangle& area);
};

}  // namespace foundation::utils
