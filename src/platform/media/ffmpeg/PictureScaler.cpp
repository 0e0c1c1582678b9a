#include "platform/media/ffmpeg/PictureScaler.h"

#include "platform/display/BitmapData.h"
#include "platform/media/ffmpeg/PictureConverter.h"

namespace platform::media::ffmpeg {

std::shared_ptr<display::BitmapData> PictureScaler::scale(const display::BitmapData& source, int width, int height,
    bool smooth)
{
    auto target = display::BitmapData::create(width, height, false, 0xFF000000);
    if (!target || source.width() <= 0 || source.height() <= 0)
        return target;
    PictureConverter converter;
    if (converter.convert(source.pixels().pixels.data(), source.width(), source.height(), width, height,
            target->pixels().pixels.data(), std::ptrdiff_t(width) * 4, smooth))
        target->restoreOpacity();
    return target;
}

}  // namespace platform::media::ffmpeg
