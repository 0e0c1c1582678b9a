#include "platform/media/ffmpeg/PictureConverter.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <cstring>

namespace platform::media::ffmpeg {

namespace {
// Row alignment of the library's own frames: enough for its widest vector writes.
constexpr int ROW_ALIGN = 64;
}  // namespace

PictureConverter::~PictureConverter()
{
    sws_freeContext(m_context);
    av_frame_free(&m_scratch);
}

bool PictureConverter::convert(const AVFrame& source, int width, int height, int quarterTurns, uint32_t* target,
    std::ptrdiff_t targetStride, bool smooth)
{
    return run(source.data, source.linesize, source.format, source.width, source.height, width, height,
        quarterTurns, target, targetStride, smooth);
}

bool PictureConverter::convert(const uint32_t* source, int sourceWidth, int sourceHeight, int width, int height,
    uint32_t* target, std::ptrdiff_t targetStride, bool smooth)
{
    const uint8_t* planes[4] = {reinterpret_cast<const uint8_t*>(source), nullptr, nullptr, nullptr};
    const int strides[4] = {sourceWidth * 4, 0, 0, 0};
    // Native-endian 0xAARRGGBB is BGRA in memory on little-endian machines.
    return run(planes, strides, AV_PIX_FMT_BGRA, sourceWidth, sourceHeight, width, height, 0, target,
        targetStride, smooth);
}

bool PictureConverter::run(const uint8_t* const planes[], const int strides[], int format, int sourceWidth,
    int sourceHeight, int width, int height, int quarterTurns, uint32_t* target, std::ptrdiff_t targetStride,
    bool smooth)
{
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0 || !target)
        return false;
    m_context = sws_getCachedContext(m_context, sourceWidth, sourceHeight, AVPixelFormat(format), width, height,
        AV_PIX_FMT_BGRA, smooth ? SWS_BILINEAR : SWS_POINT, nullptr, nullptr, nullptr);
    if (!m_context)
        return false;
    if (!m_scratch || m_scratch->width != width || m_scratch->height != height) {
        av_frame_free(&m_scratch);
        m_scratch = av_frame_alloc();
        if (!m_scratch)
            return false;
        m_scratch->format = AV_PIX_FMT_BGRA;
        m_scratch->width = width;
        m_scratch->height = height;
        if (av_frame_get_buffer(m_scratch, ROW_ALIGN) < 0) {
            av_frame_free(&m_scratch);
            return false;
        }
    }
    if (sws_scale(m_context, planes, strides, 0, sourceHeight, m_scratch->data, m_scratch->linesize) != height)
        return false;
    const uint8_t* rows = m_scratch->data[0];
    const std::ptrdiff_t stride = m_scratch->linesize[0];
    auto pixel = [&](int x, int y) {
        uint32_t value;
        std::memcpy(&value, rows + y * stride + std::ptrdiff_t(x) * 4, sizeof value);
        return value;
    };
    auto* out = reinterpret_cast<uint8_t*>(target);
    auto row = [&](int y) { return reinterpret_cast<uint32_t*>(out + y * targetStride); };
    switch (quarterTurns & 3) {
    case 0:
        for (int y = 0; y < height; ++y)
            std::memcpy(row(y), rows + y * stride, std::size_t(width) * 4);
        break;
    case 1:  // the left column becomes the top row
        for (int y = 0; y < width; ++y) {
            uint32_t* line = row(y);
            for (int x = 0; x < height; ++x)
                line[x] = pixel(y, height - 1 - x);
        }
        break;
    case 2:
        for (int y = 0; y < height; ++y) {
            uint32_t* line = row(y);
            for (int x = 0; x < width; ++x)
                line[x] = pixel(width - 1 - x, height - 1 - y);
        }
        break;
    case 3:  // the right column becomes the top row
        for (int y = 0; y < width; ++y) {
            uint32_t* line = row(y);
            for (int x = 0; x < height; ++x)
                line[x] = pixel(width - 1 - y, x);
        }
        break;
    }
    return true;
}

}  // namespace platform::media::ffmpeg
