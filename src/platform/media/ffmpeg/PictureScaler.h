#pragma once

#include <memory>

namespace platform::display {
class BitmapData;
}

namespace platform::media::ffmpeg {

// Scales opaque pictures with libswscale.
class PictureScaler {
public:
    // `source` at `width` x `height`, filtered when `smooth`; null for a size bitmap data refuses.
    static std::shared_ptr<display::BitmapData> scale(const display::BitmapData& source, int width, int height,
        bool smooth);
};

}  // namespace platform::media::ffmpeg
