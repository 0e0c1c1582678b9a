#pragma once

#include "platform/codecs/Bytes.h"
#include "platform/display/PictureDecoder.h"
#include "platform/media/MovieClip.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::media {

// Reads frame-based movies, and every picture the display module reads. A movie file is a zip archive
// with a manifest "movie.json" and the frame pictures (PNG, JPEG or GIF) it names:
//   {"width": 640, "height": 360,                 the declared stage size (optional)
//    "frames": ["f/1.png", null, "f/1.png"],      one picture (or null: empty) per frame, or
//    "frameCount": 12,                            that many empty frames
//    "labels": [{"name": "happy", "frame": 1}],   labels of the first scene (optional)
//    "modes": ["happy", "sad"],                   the root's "modes" list (optional)
//    "children": [{"name": "mask_mc", "frames": [...], "labels": [...], "children": [...]}]}
// Children are movies of the same form, shown in the order given. The manifest is data only: nothing
// in a movie file is ever run.
class MovieDecoder : public display::PictureDecoder {
public:
    static inline const std::string MANIFEST = "movie.json";
    static constexpr int MAX_FRAMES = 100000;  // of one movie
    static constexpr int MAX_DEPTH = 16;
    // A file's bounds in all: its movies, their frames (a movie without frames counts as one) and the
    // pixels of the pictures it decodes.
    static constexpr int MAX_MOVIES = 4096;
    static constexpr int64_t MAX_TOTAL_FRAMES = 1000000;
    static constexpr int64_t MAX_TOTAL_PIXELS = display::PictureDecoder::MAX_ANIMATION_PIXELS;

    // Puts a decoder of movies and pictures into the service hub; returns the one it replaced.
    static std::shared_ptr<net::IPictureDecoder> install();

    std::shared_ptr<net::PictureContent> decode(const codecs::Bytes& bytes) override;

    // The movie in `bytes`; null when they hold no movie or a movie that cannot be read.
    static MovieClipPtr decodeMovie(const codecs::Bytes& bytes);
};

}  // namespace platform::media
