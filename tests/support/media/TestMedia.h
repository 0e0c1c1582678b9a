#pragma once

#include "media/MediaEncoder.h"

#include <string>

namespace platform::display {
class BitmapData;
}

namespace test::media {

// Media files made at test time with the shared media encoder, once per process, in a temporary folder that
// lives as long as the process. Every function returns the file's native path.
//
// The video clips are 25 frames per second with a keyframe every 25 frames. Each frame carries its index
// as a row of FRAME_BITS black and white blocks across the top eighth of the picture, most significant
// bit first (white is 1); below them a moving, grained pattern costs the decoder what a filmed picture
// costs. Their sound is stereo AAC with a LEFT_TONE_HZ tone on the left and a RIGHT_TONE_HZ tone on the
// right.
struct TestMedia {
    static constexpr int WIDTH = 320;
    static constexpr int HEIGHT = 240;
    static constexpr int FRAME_RATE = ::media::MediaEncoder::FRAME_RATE;
    static constexpr int KEYFRAME_INTERVAL = ::media::MediaEncoder::KEYFRAME_INTERVAL;
    static constexpr int DURATION_MS = 4000;
    static constexpr int FRAME_BITS = ::media::MediaEncoder::FRAME_BITS;
    static constexpr double LEFT_TONE_HZ = ::media::MediaEncoder::LEFT_TONE_HZ;
    static constexpr double RIGHT_TONE_HZ = ::media::MediaEncoder::RIGHT_TONE_HZ;
    static constexpr int MP3_DURATION_MS = 3000;
    static inline const char* const MP3_TITLE = "Morning Theme";
    static inline const char* const MP3_ARTIST = "The Test Ensemble";

    // 320x240, 4 s, H.264 and AAC in MP4 with the index (moov) before the media data.
    static const std::string& mp4();
    // The same with the index at the end.
    static const std::string& mp4MoovAtEnd();
    // The same streams in FLV.
    static const std::string& flv();
    // The first third of mp4().
    static const std::string& truncatedMp4();
    // 64 KiB of random bytes.
    static const std::string& randomBytes();
    // An HTML error page as a server sends one.
    static const std::string& htmlErrorPage();
    // A 3 s stereo MP3 with ID3 title MP3_TITLE and artist MP3_ARTIST; and one without tags.
    static const std::string& mp3Tagged();
    static const std::string& mp3Untagged();
    // An MP4 of `width` x `height` lasting `seconds`, with the same frame marks (made on each call into
    // a file named after its arguments; later calls reuse it).
    static std::string mp4Sized(int width, int height, double seconds);
    // Any clip of the shared encoder, written as `name` in the test media folder (its path is set to
    // that), once per process: rotated, offset, switching or variable-rate clips.
    static std::string made(const std::string& name, ::media::MediaEncoder::Clip clip);

    // A folder `name` inside the test media folder, made on the first call: application storage for
    // tests that play media, removed with the rest when the process ends.
    static std::string storageFolder(const std::string& name);
    // Removes the test media folder now: for a process that ends without its exit handlers.
    static void removeAll();

    // The whole content of a file.
    static std::string readFile(const std::string& path);

    // The frame index shown in `picture` (any scale of the clip's picture); -1 when the marks cannot be
    // read (no clear black or white in a block).
    static int frameIndex(const platform::display::BitmapData& picture);
};

}  // namespace test::media
