/*
 * Generates test media with FFmpeg: video clips with tones, JPEG pictures, PNG overlays and padded
 * MP4 files. Pictures are drawn by formula from a frame index, which is also written into them as
 * black and white blocks. For a clip, make() gives a Writer a temporary path; the Writer opens
 * muxer and encoders, interleaves pictures and sound by time, and closes the file, after which
 * make() pads it if asked and renames it into place. Still pictures go through encodePicture() and
 * writePicture() and are renamed the same way.
 */
#include "media/MediaEncoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/display.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <stdexcept>
#include <vector>

namespace media {

namespace {

constexpr double PI = 3.14159265358979323846;

// FFmpeg reports errors as negative codes; zero and positive results pass. The text names the
// failed step first, then FFmpeg's own reason.
void check(int code, const char* what)
{
    if (code < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, text, sizeof text);
        throw std::runtime_error(std::string("media: ") + what + ": " + text);
    }
}


// Writes one frame: FRAME_BITS blocks across the top eighth, white for 1, most significant first; below
// them a moving pattern with fine grain, so that decoding costs what a filmed picture costs.
void drawFrame(AVFrame* frame, int index)
{
    const int w = frame->width, h = frame->height;
    const int markHeight = h / 8;
    // The seed depends on the index alone, so the same index and size give the same pixels on each
    // run.
    uint32_t grain = 2463534242u + uint32_t(index) * 2654435761u;
    // The pattern is a product of a wave across and a wave down: each is worked out once per frame.
    std::vector<double> across(static_cast<std::size_t>(w));
    for (int x = 0; x < w; ++x)
        across[x] = std::sin((x + 6.0 * index) / 37.0);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = frame->data[0] + static_cast<ptrdiff_t>(y) * frame->linesize[0];
        if (y < markHeight) {
            for (int x = 0; x < w; ++x) {
                // Integer division spreads the bits over the full width: column 0 shows bit 0, the
                // most significant one, and the last column the least significant. The luma values
                // 235 and 16 are white and black in limited range.
                int bit = x * MediaEncoder::FRAME_BITS / w;
                row[x] = (index >> (MediaEncoder::FRAME_BITS - 1 - bit)) & 1 ? 235 : 16;
            }
            continue;
        }
        const double down = std::cos((y - 4.0 * index) / 23.0);
        for (int x = 0; x < w; ++x) {
            // One xorshift step per pixel. The remainder minus 4 adds -4 to 4 to the wave, so the
            // luma runs from 54 to 202, clear of the marks' 16 and 235.
            grain ^= grain << 13;
            grain ^= grain >> 17;
            grain ^= grain << 5;
            double wave = across[x] * down;
            row[x] = static_cast<uint8_t>(std::clamp(128 + 70 * wave + int(grain % 9) - 4, 20.0, 230.0));
        }
    }
    // The colour planes have half the width and height, so the frame must be planar 4:2:0. The
    // tint varies across but not down, hence one row is computed per plane and repeated; beside
    // the marks it is the neutral 128, which keeps them grey.
    std::vector<uint8_t> tint(static_cast<std::size_t>(w / 2));
    for (int plane = 1; plane < 3; ++plane) {
        for (int x = 0; x < w / 2; ++x)
            tint[x] = static_cast<uint8_t>(128 + 40 * std::sin((x + (plane * 50) + 3.0 * index) / 29.0));
        for (int y = 0; y < h / 2; ++y) {
            uint8_t* row = frame->data[plane] + static_cast<ptrdiff_t>(y) * frame->linesize[plane];
            for (int x = 0; x < w / 2; ++x)
                row[x] = 2 * y < markHeight ? 128 : tint[x];
        }
    }
}

// The name stays in the target's directory, so the later rename does not cross file systems. The
// lock is needed because all threads share one generator.
std::string partialName(const std::string& path)
{
    static std::mutex mutex;
    static std::mt19937_64 random{std::random_device{}()};
    std::lock_guard lock(mutex);
    return path + ".part" + std::to_string(random() % 1000000000);
}

// Encodes one picture with an image encoder: its packet, which is a whole file.
template <class Fill>
std::string encodePicture(const char* encoder, AVPixelFormat format, int width, int height, Fill fill)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(encoder);
    if (!codec)
        throw std::runtime_error(std::string("media: no encoder ") + encoder);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    std::string bytes;
    try {
        context->width = width;
        context->height = height;
        context->pix_fmt = format;
        // Encoders want a time base even for a single picture; without one the open below can
        // fail.
        context->time_base = AVRational{1, MediaEncoder::FRAME_RATE};
        if (format == AV_PIX_FMT_YUVJ420P)
            context->color_range = AVCOL_RANGE_JPEG;
        check(avcodec_open2(context, codec, nullptr), "picture encoder");
        frame->format = format;
        frame->width = width;
        frame->height = height;
        check(av_frame_get_buffer(frame, 0), "picture");
        fill(frame);
        frame->pts = 0;
        check(avcodec_send_frame(context, frame), "encode picture");
        // The null frame tells the encoder that no more input follows, so that it hands out a
        // picture it may still hold.
        avcodec_send_frame(context, nullptr);
        // Ends at the first code other than 0, be it end of stream or an error; an encoder that
        // produced nothing is caught by the empty check below.
        while (avcodec_receive_packet(context, packet) == 0) {
            bytes.append(reinterpret_cast<const char*>(packet->data), static_cast<std::size_t>(packet->size));
            av_packet_unref(packet);
        }
    } catch (...) {
        // FFmpeg's objects have no destructors here, so this path must free the same three as the
        // normal one before passing the exception on.
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&context);
        throw;
    }
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&context);
    if (bytes.empty())
        throw std::runtime_error("media: the picture encoder gave nothing");
    return bytes;
}

// Writes an encoded picture through a ".part" file.
template <class Fill>
std::string writePicture(const std::string& path, const char* encoder, AVPixelFormat format, int width, int height, Fill fill)
{
    // Encoding comes before the file is opened, so a failing encoder leaves no partial file
    // behind.
    const std::string bytes = encodePicture(encoder, format, width, height, fill);
    const std::string partial = partialName(path);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The flush brings write errors to light before the rename, and the enclosing block closes
        // the stream by then.
        if (!out.flush())
            throw std::runtime_error("media: cannot write " + partial);
    }
    // Replaces a picture already at the path, unlike make(), which keeps an existing clip.
    std::filesystem::rename(partial, path);
    return path;
}

// The picture of frame `index` drawn turned back by `rotation` clockwise degrees into `coded`, so that
// the display matrix turns it upright.
void drawTurned(AVFrame* coded, int index, int rotation)
{
    if (rotation == 0) {
        drawFrame(coded, index);
        return;
    }
    // A quarter turn swaps the sides: a coded frame of 640x360 with rotation 90 is drawn upright
    // as 360x640.
    const bool across = rotation == 90 || rotation == 270;
    AVFrame* upright = av_frame_alloc();
    upright->format = coded->format;
    upright->width = across ? coded->height : coded->width;
    upright->height = across ? coded->width : coded->height;
    check(av_frame_get_buffer(upright, 0), "upright frame");
    drawFrame(upright, index);
    for (int plane = 0; plane < 3; ++plane) {
        // Planes 1 and 2 are half as large each way, so the turn is worked out in each plane's own
        // size.
        const int shift = plane == 0 ? 0 : 1;
        const int w = coded->width >> shift, h = coded->height >> shift;
        const int uw = upright->width >> shift, uh = upright->height >> shift;
        for (int y = 0; y < h; ++y) {
            uint8_t* row = coded->data[plane] + static_cast<ptrdiff_t>(y) * coded->linesize[plane];
            for (int x = 0; x < w; ++x) {
                int ux = x, uy = y;
                if (rotation == 90) {  // coded = upright turned a quarter counterclockwise
                    // Coded pixel (0, 0) comes from the upright picture's top right corner, and
                    // the marks along its top end up down the coded left side.
                    ux = uw - 1 - y;
                    uy = x;
                } else if (rotation == 180) {
                    ux = uw - 1 - x;
                    uy = uh - 1 - y;
                } else if (rotation == 270) {
                    // The opposite quarter turn: coded pixel (0, 0) comes from the upright
                    // picture's bottom left corner.
                    ux = y;
                    uy = uh - 1 - x;
                }
                row[x] = upright->data[plane][static_cast<ptrdiff_t>(uy) * upright->linesize[plane] + ux];
            }
        }
    }
    av_frame_free(&upright);
}

// Writes one clip. The constructor opens the encoders and the output and writes the header, run()
// encodes everything and writes the trailer, and the destructor closes the file. Call run() once:
// it flushes the encoders, which then take no more frames.
class Writer {
public:
    explicit Writer(const MediaEncoder::Clip& clip) : m_clip(clip)
    {
        // The log level is shared by the whole process; it is lowered to errors, but a quieter
        // setting is left alone.
        if (av_log_get_level() > AV_LOG_ERROR)
            av_log_set_level(AV_LOG_ERROR);
        check(avformat_alloc_output_context2(&m_format, nullptr, clip.format.c_str(), clip.path.c_str()), "muxer");
        for (auto& [key, value] : clip.tags)
            av_dict_set(&m_format->metadata, key.c_str(), value.c_str(), 0);
        // A width of 0 gives a clip without pictures. Streams are numbered as they are created:
        // pictures, then sound, then cover.
        if (clip.width > 0) {
            m_videoStream = avformat_new_stream(m_format, nullptr);
            openVideo(clip.width, clip.height);
            check(avcodec_parameters_from_context(m_videoStream->codecpar, m_video), "video parameters");
            // This is a request; writing the header may change the stream's time base, which is
            // why drain() converts every packet.
            m_videoStream->time_base = m_video->time_base;
            if (clip.rotation) {
                auto* matrix = reinterpret_cast<int32_t*>(
                    av_stream_new_side_data(m_videoStream, AV_PKT_DATA_DISPLAYMATRIX, 9 * sizeof(int32_t)));
                if (!matrix)
                    throw std::runtime_error("media: no display matrix");
                // A clockwise turn.
                av_display_rotation_set(matrix, clip.rotation);
            }
        }
        if (!clip.audioCodec.empty()) {
            m_audioStream = avformat_new_stream(m_format, nullptr);
            openAudio(2);
            check(avcodec_parameters_from_context(m_audioStream->codecpar, m_audio), "audio parameters");
            m_audioStream->time_base = m_audio->time_base;
        }
        if (clip.coverWidth > 0) {
            // The cover is a finished JPEG, so its stream needs no encoder context and its
            // parameters are filled in by hand.
            m_cover = encodePicture("mjpeg", AV_PIX_FMT_YUVJ420P, clip.coverWidth, clip.coverHeight,
                [](AVFrame* frame) { drawFrame(frame, 7); });
            m_coverStream = avformat_new_stream(m_format, nullptr);
            m_coverStream->disposition = AV_DISPOSITION_ATTACHED_PIC;
            m_coverStream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
            m_coverStream->codecpar->codec_id = AV_CODEC_ID_MJPEG;
            m_coverStream->codecpar->width = clip.coverWidth;
            m_coverStream->codecpar->height = clip.coverHeight;
        }
        check(avio_open(&m_format->pb, clip.path.c_str(), AVIO_FLAG_WRITE), "open output");
        AVDictionary* options = nullptr;
        for (auto& [key, value] : clip.muxerOptions)
            av_dict_set(&options, key.c_str(), value.c_str(), 0);
        int written = avformat_write_header(m_format, &options);
        // FFmpeg leaves the options it did not use in the dictionary. It is freed before the
        // result is checked, so a failed header does not leak it.
        av_dict_free(&options);
        check(written, "header");
        // Packets can be written only after the header, so the cover waits until here.
        if (m_coverStream) {
            AVPacket* packet = av_packet_alloc();
            check(av_new_packet(packet, static_cast<int>(m_cover.size())), "cover packet");
            std::copy(m_cover.begin(), m_cover.end(), reinterpret_cast<char*>(packet->data));
            packet->stream_index = m_coverStream->index;
            packet->flags |= AV_PKT_FLAG_KEY;
            int code = av_interleaved_write_frame(m_format, packet);
            av_packet_free(&packet);
            check(code, "cover");
        }
    }
    ~Writer()
    {
        avcodec_free_context(&m_video);
        avcodec_free_context(&m_audio);
        if (m_format) {
            // The output has to be closed while the format context still exists, since the context
            // holds the handle.
            if (m_format->pb)
                avio_closep(&m_format->pb);
            avformat_free_context(m_format);
        }
    }

    void run()
    {
        // However short the clip, a picture track gets at least one frame.
        const int frames
            = m_video ? std::max(1, static_cast<int>(std::lround(m_clip.seconds * MediaEncoder::FRAME_RATE))) : 0;
        const int64_t samples = m_audio ? static_cast<int64_t>(m_clip.seconds * m_audio->sample_rate) : 0;
        // A positive delay starts the pictures late and a negative one the sound: -0.5 gives a
        // video start of 0 and an audio start of 0.5. drain() applies the same shift to the
        // timestamps.
        const double videoStart = std::max(0.0, m_clip.videoDelay), audioStart = std::max(0.0, -m_clip.videoDelay);
        int frameIndex = 0;
        int64_t sampleIndex = 0;
        // Interleave by time so that the file's chunks alternate as a real recording's do.
        while (frameIndex < frames || sampleIndex < samples) {
            // A finished track gets a time far beyond the other, so the remaining one is always
            // chosen. On a tie the picture goes first.
            double videoTime = frameIndex < frames ? videoStart + frameSeconds(frameIndex) : 1e9;
            double audioTime = sampleIndex < samples ? audioStart + double(sampleIndex) / m_audio->sample_rate : 1e9;
            if (videoTime <= audioTime)
                writeVideo(frameIndex++);
            else
                sampleIndex += writeAudio(sampleIndex, samples);
        }
        // Encoders may still hold frames, and these must reach the muxer before the trailer ends
        // the file.
        if (m_video)
            flush(m_video, m_videoStream);
        if (m_audio)
            flush(m_audio, m_audioStream);
        check(av_write_trailer(m_format), "trailer");
    }

private:
    // The picture encoder's time base: 90 kHz for variable-rate clips, as cameras stamp them.
    AVRational videoTimeBase() const
    {
        return m_clip.variableFrameRate ? AVRational{1, 90000} : AVRational{1, MediaEncoder::FRAME_RATE};
    }

    // Where frame `index` starts in the picture track, in the video time base: variable-rate frames last
    // 30.4 and 49.6 ms in turn, so that odd frames start 9.6 ms early and off the millisecond.
    int64_t frameTime(int index) const
    {
        if (!m_clip.variableFrameRate)
            return index;
        // At 25 frames a second a frame spans 3600 ticks: frame 1 starts at 3600 - 864 = 2736
        // (30.4 ms) and frame 2 at 7200, so they last 2736 and 4464 ticks from frame 0 on.
        const int64_t even = int64_t(index) * 90000 / MediaEncoder::FRAME_RATE;
        return index % 2 ? even - 864 : even;
    }

    double frameSeconds(int index) const { return double(frameTime(index)) * av_q2d(videoTimeBase()); }

    // The length of the frame at `pts` in the video time base.
    int64_t frameDuration(int64_t pts) const
    {
        if (!m_clip.variableFrameRate)
            return 1;
        const int64_t span = 90000 / MediaEncoder::FRAME_RATE;
        // Adding half a span rounds to the nearest frame, which early odd frames need: at 25
        // frames a second, 2736 gives (2736 + 1800) / 3600 = 1, where plain division would give 0.
        const int index = static_cast<int>((pts + span / 2) / span);
        return frameTime(index + 1) - frameTime(index);
    }

    // Also called in mid-clip by writeVideo(), which must have freed the previous encoder, as
    // m_video is overwritten.
    void openVideo(int width, int height)
    {
        const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
        if (!codec)
            throw std::runtime_error("media: no H.264 encoder");
        m_video = avcodec_alloc_context3(codec);
        m_video->width = width;
        m_video->height = height;
        m_video->pix_fmt = AV_PIX_FMT_YUV420P;
        m_video->time_base = videoTimeBase();
        m_video->framerate = AVRational{MediaEncoder::FRAME_RATE, 1};
        m_video->gop_size = MediaEncoder::KEYFRAME_INTERVAL;
        m_video->keyint_min = MediaEncoder::KEYFRAME_INTERVAL;
        // Variable-rate clips come from phones, whose encoders reorder pictures.
        m_video->max_b_frames = m_clip.variableFrameRate ? 2 : 0;
        // The output of x264 can vary with its thread count, so a single thread keeps it
        // independent of the machine's cores.
        m_video->thread_count = 1;
        av_opt_set(m_video->priv_data, "preset", "veryfast", 0);
        // With a bit rate the encoder aims at that size; otherwise it keeps a constant quality.
        if (m_clip.videoBitRate > 0)
            m_video->bit_rate = m_clip.videoBitRate;
        else
            av_opt_set(m_video->priv_data, "crf", "18", 0);
        // Turning scene cut detection off stops x264 from placing extra keyframes, so they fall at
        // a fixed interval.
        av_opt_set(m_video->priv_data, "x264-params", "scenecut=0:keyint=25:min-keyint=25", 0);
        // Formats such as MP4 keep the codec's setup data in the file header instead of the
        // stream. The flag must be set before the encoder is opened.
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
            m_video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        check(avcodec_open2(m_video, codec, nullptr), "video encoder");
    }

    void openAudio(int channels)
    {
        const AVCodec* codec = avcodec_find_encoder_by_name(m_clip.audioCodec.c_str());
        if (!codec)
            throw std::runtime_error("media: no encoder " + m_clip.audioCodec);
        m_audio = avcodec_alloc_context3(codec);
        m_audio->sample_rate = 44100;
        // Starts from the encoder's first sample format and prefers planar float if it is offered.
        // writeAudio() can fill planar float and planar 16 bit and throws on others.
        m_audio->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
        for (auto* f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
            if (*f == AV_SAMPLE_FMT_FLTP)
                m_audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&m_audio->ch_layout, channels);
        m_audio->bit_rate = 128000;
        // One tick is one sample, so writeAudio() can use the sample index as the timestamp.
        m_audio->time_base = AVRational{1, m_audio->sample_rate};
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
            m_audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        check(avcodec_open2(m_audio, codec, nullptr), "audio encoder");
    }

    void writeVideo(int index)
    {
        // Happens once, at the first frame not before switchAt: at a constant 25 frames a second
        // and switchAt 2.0, that is frame 50. The old encoder is flushed first so that its held
        // pictures come before those of the new size.
        if (m_clip.switchWidth > 0 && !m_videoSwitched && frameSeconds(index) >= m_clip.switchAt) {
            m_videoSwitched = true;
            flush(m_video, m_videoStream);
            avcodec_free_context(&m_video);
            openVideo(m_clip.switchWidth, m_clip.switchHeight);
        }
        AVFrame* frame = av_frame_alloc();
        frame->format = m_video->pix_fmt;
        frame->width = m_video->width;
        frame->height = m_video->height;
        check(av_frame_get_buffer(frame, 0), "video frame");
        // firstFrame shifts only the number drawn into the picture; the timestamp below still
        // counts from the start of this clip.
        drawTurned(frame, m_clip.firstFrame + index, m_clip.rotation);
        frame->pts = frameTime(index);
        send(m_video, m_videoStream, frame);
        av_frame_free(&frame);
    }

    int writeAudio(int64_t start, int64_t total)
    {
        // The same one-time switch for sound, checked at block starts, so it can fall up to one
        // block after switchAt.
        if (m_clip.switchChannels > 0 && !m_audioSwitched
            && double(start) / m_audio->sample_rate >= m_clip.switchAt) {
            m_audioSwitched = true;
            flush(m_audio, m_audioStream);
            avcodec_free_context(&m_audio);
            openAudio(m_clip.switchChannels);
        }
        // A frame size of 0 means that the encoder accepts any block length. With 1024 and 44100
        // samples in all, 43 full blocks are followed by one of 68. The count is returned so that
        // run() can advance by it.
        int count = m_audio->frame_size > 0 ? m_audio->frame_size : 1152;
        count = static_cast<int>(std::min<int64_t>(count, total - start));
        AVFrame* frame = av_frame_alloc();
        frame->format = m_audio->sample_fmt;
        frame->nb_samples = count;
        frame->sample_rate = m_audio->sample_rate;
        av_channel_layout_copy(&frame->ch_layout, &m_audio->ch_layout);
        check(av_frame_get_buffer(frame, 0), "audio frame");
        const int channels = m_audio->ch_layout.nb_channels;
        for (int i = 0; i < count; ++i) {
            // Time counts from the start of the track and not of the block, so the tones run on
            // without a jump between blocks.
            double t = double(start + i) / m_audio->sample_rate;
            // Pulsed sound plays during the first half of each second and is silent in the second.
            const bool silent = m_clip.pulsedSound && std::fmod(t, 1.0) >= 0.5;
            for (int channel = 0; channel < channels; ++channel) {
                // Channel 1 gets the right tone and channel 0 the left one, so mono carries the
                // left tone; further channels are silent.
                const double tone = channel == 1 ? MediaEncoder::RIGHT_TONE_HZ : MediaEncoder::LEFT_TONE_HZ;
                float value = silent || channel > 1 ? 0.0f : static_cast<float>(0.4 * std::sin(2 * PI * tone * t));
                if (m_audio->sample_fmt == AV_SAMPLE_FMT_FLTP)
                    reinterpret_cast<float*>(frame->data[channel])[i] = value;
                else if (m_audio->sample_fmt == AV_SAMPLE_FMT_S16P)
                    reinterpret_cast<int16_t*>(frame->data[channel])[i] = static_cast<int16_t>(value * 32767);
                else
                    throw std::runtime_error("media: unexpected sample format");
            }
        }
        frame->pts = start;
        send(m_audio, m_audioStream, frame);
        av_frame_free(&frame);
        return count;
    }

    // Packets are collected after each frame, because an encoder with a full output queue refuses
    // further input.
    void send(AVCodecContext* codec, AVStream* stream, AVFrame* frame)
    {
        check(avcodec_send_frame(codec, frame), "encode");
        drain(codec, stream);
    }
    void flush(AVCodecContext* codec, AVStream* stream)
    {
        // After the null frame this encoder takes no more input, so a switch has to open a new
        // one.
        avcodec_send_frame(codec, nullptr);
        drain(codec, stream);
    }
    void drain(AVCodecContext* codec, AVStream* stream)
    {
        AVPacket* packet = av_packet_alloc();
        const bool video = stream == m_videoStream;
        const double delay = video ? std::max(0.0, m_clip.videoDelay) : std::max(0.0, -m_clip.videoDelay);
        // A delay of 0.5 s is 500000 microseconds, or 45000 ticks if the stream's time base is
        // 1/90000.
        const int64_t offset = av_rescale_q(std::llround(delay * 1e6), AVRational{1, 1000000}, stream->time_base);
        // A reference, so that the stream's last timestamp outlives this call and a change of
        // encoder.
        int64_t& last = video ? m_lastVideoDts : m_lastAudioDts;
        while (avcodec_receive_packet(codec, packet) == 0) {
            // Each picture lasts until the next, so that the container's edit list keeps the last one.
            if (video)
                packet->duration = frameDuration(packet->pts);
            // Converts the duration along with both timestamps, so the duration must be set
            // before, in the encoder's time base; the offset is in stream ticks and comes after.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->pts += offset;
            packet->dts += offset;
            // A second encoder of the stream starts again with its own priming: keep the stream's order.
            if (last != AV_NOPTS_VALUE && packet->dts <= last) {
                // pts moves first because the shift is taken from the old dts: after a last dts of
                // 100, a packet with dts 97 and pts 99 becomes dts 101 and pts 103, its gap
                // unchanged.
                packet->pts += last + 1 - packet->dts;
                packet->dts = last + 1;
            }
            last = packet->dts;
            packet->stream_index = stream->index;
            // The muxer takes over the packet's data and leaves the packet blank, ready for the
            // next round.
            check(av_interleaved_write_frame(m_format, packet), "write");
        }
        av_packet_free(&packet);
    }

    // Held by reference, so the clip must outlive the Writer.
    const MediaEncoder::Clip& m_clip;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_video = nullptr;
    AVCodecContext* m_audio = nullptr;
    AVStream* m_videoStream = nullptr;
    AVStream* m_audioStream = nullptr;
    AVStream* m_coverStream = nullptr;
    std::string m_cover;
    // AV_NOPTS_VALUE marks a stream without packets so far, whose first dts is accepted as it is.
    int64_t m_lastVideoDts = AV_NOPTS_VALUE;
    int64_t m_lastAudioDts = AV_NOPTS_VALUE;
    bool m_videoSwitched = false;
    bool m_audioSwitched = false;
};

}  // namespace

std::string MediaEncoder::jpeg(const std::string& path, int width, int height, int index)
{
    return writePicture(path, "mjpeg", AV_PIX_FMT_YUVJ420P, width, height, [index](AVFrame* frame) { drawFrame(frame, index); });
}

std::string MediaEncoder::overlayPng(const std::string& path, int width, int height, uint32_t argb, double opaqueFraction)
{
    return writePicture(path, "png", AV_PIX_FMT_RGBA, width, height, [&](AVFrame* frame) {
        // The opaque part is on the left: a width of 200 with a fraction of 0.25 fills columns 0
        // to 49, and the rest is fully transparent.
        const int opaque = static_cast<int>(std::lround(width * std::clamp(opaqueFraction, 0.0, 1.0)));
        for (int y = 0; y < height; ++y) {
            uint8_t* row = frame->data[0] + static_cast<ptrdiff_t>(y) * frame->linesize[0];
            for (int x = 0; x < width; ++x) {
                const bool on = x < opaque;
                // Reorders ARGB into the RGBA bytes of the picture: 0x80FF0000 is stored as FF 00
                // 00 80.
                row[4 * x] = on ? uint8_t(argb >> 16) : 0;
                row[4 * x + 1] = on ? uint8_t(argb >> 8) : 0;
                row[4 * x + 2] = on ? uint8_t(argb) : 0;
                row[4 * x + 3] = on ? uint8_t(argb >> 24) : 0;
            }
        }
    });
}

std::string MediaEncoder::make(const Clip& clip)
{
    // A file already at the path is returned as it is, without comparing it to the clip; after
    // changing a clip's settings, use a new path or delete the old file.
    if (!std::filesystem::exists(clip.path)) {
        auto partial = clip;
        partial.path = partialName(clip.path);
        try {
            // The muxer is named, so the partial file's extension does not matter.
            Writer(partial).run();
            // The Writer above is a temporary, destroyed at the end of its statement, so the file
            // is closed before its size is measured here.
            if (clip.padToBytes && !padMp4To(partial.path, clip.padToBytes))
                throw std::runtime_error("media: " + clip.path + " is larger than " + std::to_string(clip.padToBytes) + " bytes");
        } catch (...) {
            // With an error code the removal does not throw, so the original exception is the one
            // passed on.
            std::error_code ignored;
            std::filesystem::remove(partial.path, ignored);
            throw;
        }
        // Comes last, so a clip appears under its final name only once it is complete.
        std::filesystem::rename(partial.path, clip.path);
    }
    return clip.path;
}

bool MediaEncoder::padMp4To(const std::string& path, unsigned long long bytes)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // The filler is an MP4 box with an 8-byte header, so a gap of 1 to 7 bytes cannot be filled.
    // The file is left untouched in that case, as it is when already too large.
    if (error || size > bytes || (size < bytes && bytes - size < 8))
        return false;
    if (size == bytes)
        return true;
    const unsigned long long box = bytes - size;
    // The size field in the box header has 32 bits.
    if (box > 0xFFFFFFFFull)
        return false;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    // The box size is big-endian and counts the header itself: growing 1000 bytes to 1010 writes
    // 00 00 00 0A, "free" and two zero bytes. Players skip such a box.
    const char header[8] = {char((box >> 24) & 0xFF), char((box >> 16) & 0xFF), char((box >> 8) & 0xFF),
        char(box & 0xFF), 'f', 'r', 'e', 'e'};
    out.write(header, 8);
    // Zeros are written in pieces of up to 64 KiB, so a large gap does not need a buffer of its
    // size.
    const std::string zeros(64 * 1024, '\0');
    for (unsigned long long left = box - 8; left > 0;) {
        const auto n = std::min<unsigned long long>(left, zeros.size());
        out.write(zeros.data(), static_cast<std::streamsize>(n));
        left -= n;
    }
    return bool(out.flush());
}

}  // namespace media
