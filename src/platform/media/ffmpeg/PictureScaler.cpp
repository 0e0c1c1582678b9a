#include "platform/media/ffmpeg/PictureScaler.h"

#include "platform/display/BitmapData.h"

extern "C" {
#include <libswscale/swscale.h>
}

namespace platform::media::ffmpeg {

std::shared_ptr<display::BitmapData> PictureScaler::scale(const display::BitmapData& source, int width, int height,
    bool smooth)
{
    auto target = display::BitmapData::create(width, height, false, 0xFF000000);
    if (!target || source.width() <= 0 || source.height() <= 0)
        return target;
    // Native-endian 0xAARRGGBB is BGRA in memory on little-endian machines.
    SwsContext* context = sws_getContext(source.width(), source.height(), AV_PIX_FMT_BGRA, width, height,
        AV_PIX_FMT_BGRA, smooth ? SWS_BILINEAR : SWS_POINT, nullptr, nullptr, nullptr);
    if (!context)
        return target;
    const uint8_t* sourcePlanes[1] = {reinterpret_cast<const uint8_t*>(source.pixels().pixels.data())};
    int sourceStrides[1] = {source.width() * 4};
    uint8_t* targetPlanes[1] = {reinterpret_cast<uint8_t*>(target->pixels().pixels.data())};
    int targetStrides[1] = {width * 4};
    sws_scale(context, sourcePlanes, sourceStrides, 0, source.height(), targetPlanes, targetStrides);
    sws_freeContext(context);
    target->restoreOpacity();
    return target;
}

}  // namespace platform::media::ffmpeg
