#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace media {

// Writes generated media with FFmpeg's encoders: pictures and clips whose frames carry their index as a
// row of FRAME_BITS black and white blocks across the top eighth (most significant bit first, white is 1)
// above a moving, grained pattern, with a LEFT_TONE_HZ tone on the left channel and a RIGHT_TONE_HZ tone
// on the right.
class MediaEncoder {
public:
    static constexpr int FRAME_RATE = 25;
    static constexpr int KEYFRAME_INTERVAL = 25;
    static constexpr int FRAME_BITS = 10;
    static constexpr double LEFT_TONE_HZ = 440;
    static constexpr double RIGHT_TONE_HZ = 1000;

    struct Clip {
        std::string path;
        std::string format;  // muxer name: "mp4", "flv", "mp3"...
        std::map<std::string, std::string> muxerOptions;
        std::map<std::string, std::string> tags;
        int width = 0;  // 0: no picture
        int height = 0;
        double seconds = 4;
        std::string audioCodec = "aac";  // empty: no sound
        int videoBitRate = 0;  // bits per second; 0: constant quality
        int firstFrame = 0;    // the index the first frame shows
        unsigned long long padToBytes = 0;  // MP4: grown to exactly this size by a "free" box; 0: as encoded
        // Clockwise degrees (90, 180, 270) that the stream's display matrix turns the picture, as a phone
        // held upright records: the frames are drawn turned back, so that the turned picture shows its
        // marks on top. width and height are the coded size.
        int rotation = 0;
        // Seconds the picture track starts after the sound track (negative: the sound starts later).
        double videoDelay = 0;
        // From `switchAt` seconds on: the picture's coded size (0: unchanged) and the sound's channel
        // count (0: unchanged), each from a new encoder writing into the same stream.
        double switchAt = 0;
        int switchWidth = 0;
        int switchHeight = 0;
        int switchChannels = 0;
        // Frames last about 30 and 50 ms in turn (25 a second on average) on a 90 kHz clock, with reordered
        // pictures, instead of 40 ms each.
        bool variableFrameRate = false;
        // The tones sound only in the first half of every second of the sound's own time.
        bool pulsedSound = false;
        // A JPEG cover picture of this size attached to the file (as MP3 files carry one); 0: none.
        int coverWidth = 0;
        int coverHeight = 0;
    };

    // Writes the clip unless its file exists, through a partial file of its own that is renamed once
    // complete, so that a file under the clip's name is always whole, also while several processes make
    // the same clip. Returns the path. Throws std::runtime_error.
    static std::string make(const Clip& clip);
    // A JPEG picture showing frame `index` of the pattern. Returns the path.
    static std::string jpeg(const std::string& path, int width, int height, int index);
    // A PNG with an alpha channel: the left `opaqueFraction` of its width in `argb`, the rest clear.
    static std::string overlayPng(const std::string& path, int width, int height, uint32_t argb, double opaqueFraction);
    // Appends an MP4 "free" box so that the file has exactly `bytes` bytes; false when it is already
    // larger or cannot be written.
    static bool padMp4To(const std::string& path, unsigned long long bytes);
};

}  // namespace media
