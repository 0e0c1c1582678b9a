#pragma once

#include <functional>
#include <string>

struct AVChannelLayout;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;

namespace platform::media::ffmpeg {

// Decodes one audio stream and resamples it (libswresample) to interleaved stereo float at the
// mixer's rate. The resampler follows every change of a frame's layout, sample format or rate; frames
// outside what a sound device takes are left out.
class AudioDecoder {
public:
    // Rates and channel counts a sound device takes.
    static constexpr int MIN_RATE = 8000;
    static constexpr int MAX_RATE = 384000;
    static constexpr int MAX_CHANNELS = 8;

    // Receives `frames` stereo frames starting at `seconds` of the container's timeline (-1: unknown).
    using Sink = std::function<void(const float* samples, std::size_t frames, double seconds)>;

    AudioDecoder() = default;
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    // False with `error` set when the stream has no usable decoder or declares a rate or channel count
    // outside what a sound device takes.
    bool open(AVStream* stream, std::string& error);
    // Decodes `packet` (null flushes the decoder) and hands every sample it gives to `sink`.
    void decode(const AVPacket* packet, const Sink& sink);
    // After a seek: forgets what the decoder and the resampler hold.
    void reset();

private:
    // A resampler for the frame at hand: the one made for the last frame when the frame is alike.
    bool resamplerFor(const AVFrame& frame);

    AVStream* m_stream = nullptr;
    AVCodecContext* m_context = nullptr;
    SwrContext* m_resampler = nullptr;
    AVFrame* m_frame = nullptr;
    // What the resampler was made for.
    AVChannelLayout* m_layout = nullptr;
    int m_format = -1;
    int m_rate = 0;
};

}  // namespace platform::media::ffmpeg
