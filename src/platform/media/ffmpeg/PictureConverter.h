#pragma once

#include <cstddef>
#include <cstdint>

struct AVFrame;
struct SwsContext;

namespace platform::media::ffmpeg {

// Converts and scales pictures to native-endian 0xAARRGGBB rows (BGRA in memory) with libswscale, and
// turns them a quarter, half or three quarters on the way out. The library writes whole vector blocks
// past the end of a row, so it only ever writes into a frame of its own allocation (aligned rows with
// tail room); the rows are then copied into the caller's pixels, which need no room beyond them.
class PictureConverter {
public:
    PictureConverter() = default;
    ~PictureConverter();
    PictureConverter(const PictureConverter&) = delete;
    PictureConverter& operator=(const PictureConverter&) = delete;

    // `source` scaled to `width` x `height`, then turned clockwise by `quarterTurns` (0 to 3): the target
    // holds `height` x `width` pixels for odd turns. `target` has rows of `targetStride` bytes. False when
    // the library refuses the conversion; the target is left as it was then.
    bool convert(const AVFrame& source, int width, int height, int quarterTurns, uint32_t* target,
        std::ptrdiff_t targetStride, bool smooth = true);
    // The same from `sourceWidth` x `sourceHeight` rows of 0xAARRGGBB pixels without padding.
    bool convert(const uint32_t* source, int sourceWidth, int sourceHeight, int width, int height,
        uint32_t* target, std::ptrdiff_t targetStride, bool smooth);

private:
    bool run(const uint8_t* const planes[], const int strides[], int format, int sourceWidth, int sourceHeight,
        int width, int height, int quarterTurns, uint32_t* target, std::ptrdiff_t targetStride, bool smooth);

    SwsContext* m_context = nullptr;
    AVFrame* m_scratch = nullptr;
};

}  // namespace platform::media::ffmpeg
