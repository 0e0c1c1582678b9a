/*
 * Reads a medium's length, picture size, frame rate and sound format from its container and
 * streams with libavformat.
 */
#include "sandbox/SandboxMediaInfo.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/rational.h>
}

namespace sandbox {

// A readable file without picture or sound still gives a result, with the fields concerned left at
// 0.
std::optional<SandboxMediaInfo> SandboxMediaInfo::probe(const std::filesystem::path& file)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0)
        return std::nullopt;
    // Closes the input on every return below. A failed open needs no closing, as FFmpeg frees the
    // context itself.
    struct Close {
        AVFormatContext*& format;
        ~Close() { avformat_close_input(&format); }
    } close{format};
    if (avformat_find_stream_info(format, nullptr) < 0)
        return std::nullopt;
    SandboxMediaInfo info;
    // The duration counts microseconds, so 4,000,000 / 1000 gives 4000 ms. An unknown duration is
    // negative and leaves 0.
    if (format->duration > 0)
        info.durationMs = format->duration / (AV_TIME_BASE / 1000);
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        const AVCodecParameters* codec = stream->codecpar;
        // The first stream of each kind with a known size or rate wins. FFmpeg lists a cover
        // picture as a video stream, so an MP3 with a cover reports the cover's size.
        if (codec->codec_type == AVMEDIA_TYPE_VIDEO && info.width == 0) {
            info.width = codec->width;
            info.height = codec->height;
            if (stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0)
                info.frameRate = av_q2d(stream->avg_frame_rate);
        } else if (codec->codec_type == AVMEDIA_TYPE_AUDIO && info.samplingRate == 0) {
            info.samplingRate = codec->sample_rate;
            info.channels = codec->ch_layout.nb_channels;
        }
    }
    return info;
}

}  // namespace sandbox
