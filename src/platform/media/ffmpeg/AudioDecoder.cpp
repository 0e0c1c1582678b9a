/*
 * Turns the packets of one audio stream into interleaved stereo floats at PCMBuffer::RATE. After a
 * successful open(), decode() feeds a packet, takes every frame the decoder has ready, and passes
 * each through the resampler that resamplerFor() keeps or rebuilds. The stream is borrowed and
 * must outlive the decoding; the codec context, frame, layout and resampler are owned here.
 */
#include "platform/media/ffmpeg/AudioDecoder.h"

#include "platform/media/ffmpeg/AudioMixer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <vector>

namespace platform::media::ffmpeg {

namespace {
bool rateTaken(int rate)
{
    return rate >= AudioDecoder::MIN_RATE && rate <= AudioDecoder::MAX_RATE;
}

bool channelsTaken(int channels)
{
    return channels >= 1 && channels <= AudioDecoder::MAX_CHANNELS;
}
}  // namespace

AudioDecoder::~AudioDecoder()
{
    // The FFmpeg free functions accept a pointer to null, so a decoder that was never opened is
    // destroyed the same way.
    swr_free(&m_resampler);
    if (m_layout)
        av_channel_layout_uninit(m_layout);
    delete m_layout;
    av_frame_free(&m_frame);
    avcodec_free_context(&m_context);
}

bool AudioDecoder::open(AVStream* stream, std::string& error)
{
    const auto* parameters = stream->codecpar;
    // What the container does not know yet (0) is checked on every frame.
    if ((parameters->sample_rate != 0 && !rateTaken(parameters->sample_rate))
        || (parameters->ch_layout.nb_channels != 0 && !channelsTaken(parameters->ch_layout.nb_channels))) {
        error = "unsupported sound (" + std::to_string(parameters->sample_rate) + " Hz, "
            + std::to_string(parameters->ch_layout.nb_channels) + " channels)";
        return false;
    }
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (!codec) {
        error = "no decoder for the audio";
        return false;
    }
    m_stream = stream;
    m_context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(m_context, parameters);
    if (avcodec_open2(m_context, codec, nullptr) < 0) {
        error = "the audio decoder refused the stream";
        return false;
    }
    m_frame = av_frame_alloc();
    return true;
}

void AudioDecoder::reset()
{
    if (m_context)
        avcodec_flush_buffers(m_context);
    // Dropping the resampler discards the samples it still holds from before the seek; the next
    // frame builds a new one.
    swr_free(&m_resampler);
}

bool AudioDecoder::resamplerFor(const AVFrame& frame)
{
    if (m_resampler && m_format == frame.format && m_rate == frame.sample_rate
        && av_channel_layout_compare(m_layout, &frame.ch_layout) == 0)
        return true;
    // Freed before the new layout is copied: if a step below fails, the null resampler makes the
    // next frame try again instead of matching half-updated values.
    swr_free(&m_resampler);
    if (!m_layout)
        m_layout = new AVChannelLayout{};
    av_channel_layout_uninit(m_layout);
    if (av_channel_layout_copy(m_layout, &frame.ch_layout) < 0)
        return false;
    m_format = frame.format;
    m_rate = frame.sample_rate;
    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, 2);
    if (swr_alloc_set_opts2(&m_resampler, &stereo, AV_SAMPLE_FMT_FLT, PCMBuffer::RATE, m_layout,
            AVSampleFormat(m_format), m_rate, 0, nullptr)
            < 0
        || swr_init(m_resampler) < 0) {
        swr_free(&m_resampler);
        return false;
    }
    return true;
}

void AudioDecoder::decode(const AVPacket* packet, const Sink& sink)
{
    // One packet may give no frame, one or several, so the loop below runs until the decoder has
    // none ready.
    if (!m_context || avcodec_send_packet(m_context, packet) < 0)
        return;
    const double timeBase = av_q2d(m_stream->time_base);
    while (avcodec_receive_frame(m_context, m_frame) == 0) {
        if (!rateTaken(m_frame->sample_rate) || !channelsTaken(m_frame->ch_layout.nb_channels)
            || !resamplerFor(*m_frame)) {
            av_frame_unref(m_frame);
            continue;
        }
        int64_t ts = m_frame->best_effort_timestamp != AV_NOPTS_VALUE ? m_frame->best_effort_timestamp : m_frame->pts;
        // A timestamp of 96000 at a time base of 1/48000 becomes 2 seconds.
        double seconds = ts == AV_NOPTS_VALUE ? -1 : double(ts) * timeBase;
        // An upper bound that includes samples still held by the resampler. The real count comes
        // from swr_convert and may be smaller, so `got`, not `room`, goes to the sink.
        int room = swr_get_out_samples(m_resampler, m_frame->nb_samples);
        if (room > 0) {
            std::vector<float> out(static_cast<std::size_t>(room) * 2);
            // Interleaved output has a single plane, so one pointer is enough for both channels.
            auto* planes = reinterpret_cast<uint8_t*>(out.data());
            int got = swr_convert(m_resampler, &planes, room, const_cast<const uint8_t**>(m_frame->extended_data),
                m_frame->nb_samples);
            if (got > 0)
                sink(out.data(), static_cast<std::size_t>(got), seconds);
        }
        av_frame_unref(m_frame);
    }
}

}  // namespace platform::media::ffmpeg
