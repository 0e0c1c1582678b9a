#pragma once

#include <functional>
#include <string>

struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;

namespace platform::media::ffmpeg {

// Decodes one audio stream and resamples it (libswresample) to interleaved stereo float at the
// mixer's rate.
class AudioDecoder {
public:
    // Receives `frames` stereo frames starting at `seconds` of the medium's time.
    using Sink = std::function<void(const float* samples, std::size_t frames, double seconds)>;

    AudioDecoder() = default;
    ~AudioDecoder();
    AudioDecoder(const AudioDecoder&) = delete;
    AudioDecoder& operator=(const AudioDecoder&) = delete;

    // False with `error` set when the stream has no usable decoder.
    bool open(AVStream* stream, std::string& error);
    // Decodes `packet` (null flushes the decoder) and hands every sample it gives to `sink`.
    void decode(const AVPacket* packet, const Sink& sink);
    // After a seek: forgets what the decoder and the resampler hold.
    void reset();

private:
    AVStream* m_stream = nullptr;
    AVCodecContext* m_context = nullptr;
    SwrContext* m_resampler = nullptr;
    AVFrame* m_frame = nullptr;
};

}  // namespace platform::media::ffmpeg
