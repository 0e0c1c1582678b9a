#include "support/media/TestMedia.h"

#include "platform/display/BitmapData.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <stdexcept>

namespace test::media {

namespace {

constexpr double PI = 3.14159265358979323846;

std::filesystem::path folder()
{
    static const std::filesystem::path path = [] {
        auto base = std::filesystem::temp_directory_path();
        std::string name = "test-media-XXXXXX";
        std::string templ = (base / name).string();
        if (!mkdtemp(templ.data()))
            throw std::runtime_error("cannot make the test media folder");
        return std::filesystem::path(templ);
    }();
    static const struct Cleanup {
        ~Cleanup() { std::error_code ignored; std::filesystem::remove_all(path, ignored); }
    } cleanup;
    return path;
}

void check(int code, const char* what)
{
    if (code < 0) {
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(code, text, sizeof text);
        throw std::runtime_error(std::string("test media: ") + what + ": " + text);
    }
}

struct Clip {
    std::string path;
    std::string format;  // muxer name
    std::map<std::string, std::string> muxerOptions;
    std::map<std::string, std::string> tags;
    int width = 0;  // 0: no video
    int height = 0;
    double seconds = 4;
    std::string audioCodec = "aac";  // empty: no audio
};

// Writes one frame: FRAME_BITS blocks across the top eighth, white for 1, most significant first; below
// them a moving pattern with fine grain, so that decoding costs what a filmed picture costs.
void drawFrame(AVFrame* frame, int index)
{
    const int w = frame->width, h = frame->height;
    const int markHeight = h / 8;
    uint32_t grain = 2463534242u + uint32_t(index) * 2654435761u;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = frame->data[0] + static_cast<ptrdiff_t>(y) * frame->linesize[0];
        for (int x = 0; x < w; ++x) {
            if (y < markHeight) {
                int bit = x * TestMedia::FRAME_BITS / w;
                row[x] = (index >> (TestMedia::FRAME_BITS - 1 - bit)) & 1 ? 235 : 16;
                continue;
            }
            grain ^= grain << 13;
            grain ^= grain >> 17;
            grain ^= grain << 5;
            double wave = std::sin((x + 6.0 * index) / 37.0) * std::cos((y - 4.0 * index) / 23.0);
            row[x] = static_cast<uint8_t>(std::clamp(128 + 70 * wave + int(grain % 9) - 4, 20.0, 230.0));
        }
    }
    for (int plane = 1; plane < 3; ++plane)
        for (int y = 0; y < h / 2; ++y) {
            uint8_t* row = frame->data[plane] + static_cast<ptrdiff_t>(y) * frame->linesize[plane];
            for (int x = 0; x < w / 2; ++x)
                row[x] = 2 * y < markHeight ? 128
                                            : static_cast<uint8_t>(128 + 40 * std::sin((x + (plane * 50) + 3.0 * index) / 29.0));
        }
}

class Writer {
public:
    explicit Writer(const Clip& clip) : m_clip(clip)
    {
        if (av_log_get_level() > AV_LOG_ERROR)
            av_log_set_level(AV_LOG_ERROR);
        check(avformat_alloc_output_context2(&m_format, nullptr, clip.format.c_str(), clip.path.c_str()), "muxer");
        for (auto& [key, value] : clip.tags)
            av_dict_set(&m_format->metadata, key.c_str(), value.c_str(), 0);
        if (clip.width > 0)
            openVideo();
        if (!clip.audioCodec.empty())
            openAudio();
        check(avio_open(&m_format->pb, clip.path.c_str(), AVIO_FLAG_WRITE), "open output");
        AVDictionary* options = nullptr;
        for (auto& [key, value] : clip.muxerOptions)
            av_dict_set(&options, key.c_str(), value.c_str(), 0);
        int written = avformat_write_header(m_format, &options);
        av_dict_free(&options);
        check(written, "header");
    }
    ~Writer()
    {
        avcodec_free_context(&m_video);
        avcodec_free_context(&m_audio);
        if (m_format) {
            if (m_format->pb)
                avio_closep(&m_format->pb);
            avformat_free_context(m_format);
        }
    }

    void run()
    {
        const int frames = m_video ? static_cast<int>(std::lround(m_clip.seconds * TestMedia::FRAME_RATE)) : 0;
        const int64_t samples = m_audio ? static_cast<int64_t>(m_clip.seconds * m_audio->sample_rate) : 0;
        int frameIndex = 0;
        int64_t sampleIndex = 0;
        // Interleave by time so that the file's chunks alternate as a real recording's do.
        while (frameIndex < frames || sampleIndex < samples) {
            double videoTime = frameIndex < frames ? double(frameIndex) / TestMedia::FRAME_RATE : 1e9;
            double audioTime = sampleIndex < samples ? double(sampleIndex) / m_audio->sample_rate : 1e9;
            if (videoTime <= audioTime)
                writeVideo(frameIndex++);
            else
                sampleIndex += writeAudio(sampleIndex, samples);
        }
        if (m_video)
            flush(m_video, m_videoStream);
        if (m_audio)
            flush(m_audio, m_audioStream);
        check(av_write_trailer(m_format), "trailer");
    }

private:
    void openVideo()
    {
        const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
        if (!codec)
            throw std::runtime_error("test media: no H.264 encoder");
        m_videoStream = avformat_new_stream(m_format, nullptr);
        m_video = avcodec_alloc_context3(codec);
        m_video->width = m_clip.width;
        m_video->height = m_clip.height;
        m_video->pix_fmt = AV_PIX_FMT_YUV420P;
        m_video->time_base = AVRational{1, TestMedia::FRAME_RATE};
        m_video->framerate = AVRational{TestMedia::FRAME_RATE, 1};
        m_video->gop_size = TestMedia::KEYFRAME_INTERVAL;
        m_video->keyint_min = TestMedia::KEYFRAME_INTERVAL;
        m_video->max_b_frames = 0;
        m_video->thread_count = 1;
        av_opt_set(m_video->priv_data, "preset", "veryfast", 0);
        av_opt_set(m_video->priv_data, "crf", "18", 0);
        av_opt_set(m_video->priv_data, "x264-params", "scenecut=0:keyint=25:min-keyint=25", 0);
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
            m_video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        check(avcodec_open2(m_video, codec, nullptr), "video encoder");
        check(avcodec_parameters_from_context(m_videoStream->codecpar, m_video), "video parameters");
        m_videoStream->time_base = m_video->time_base;
    }

    void openAudio()
    {
        const AVCodec* codec = avcodec_find_encoder_by_name(m_clip.audioCodec.c_str());
        if (!codec)
            throw std::runtime_error("test media: no encoder " + m_clip.audioCodec);
        m_audioStream = avformat_new_stream(m_format, nullptr);
        m_audio = avcodec_alloc_context3(codec);
        m_audio->sample_rate = 44100;
        m_audio->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
        for (auto* f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
            if (*f == AV_SAMPLE_FMT_FLTP)
                m_audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
        av_channel_layout_default(&m_audio->ch_layout, 2);
        m_audio->bit_rate = 128000;
        m_audio->time_base = AVRational{1, m_audio->sample_rate};
        if (m_format->oformat->flags & AVFMT_GLOBALHEADER)
            m_audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        check(avcodec_open2(m_audio, codec, nullptr), "audio encoder");
        check(avcodec_parameters_from_context(m_audioStream->codecpar, m_audio), "audio parameters");
        m_audioStream->time_base = m_audio->time_base;
    }

    void writeVideo(int index)
    {
        AVFrame* frame = av_frame_alloc();
        frame->format = m_video->pix_fmt;
        frame->width = m_video->width;
        frame->height = m_video->height;
        check(av_frame_get_buffer(frame, 0), "video frame");
        drawFrame(frame, index);
        frame->pts = index;
        send(m_video, m_videoStream, frame);
        av_frame_free(&frame);
    }

    int writeAudio(int64_t start, int64_t total)
    {
        int count = m_audio->frame_size > 0 ? m_audio->frame_size : 1152;
        count = static_cast<int>(std::min<int64_t>(count, total - start));
        AVFrame* frame = av_frame_alloc();
        frame->format = m_audio->sample_fmt;
        frame->nb_samples = count;
        frame->sample_rate = m_audio->sample_rate;
        av_channel_layout_copy(&frame->ch_layout, &m_audio->ch_layout);
        check(av_frame_get_buffer(frame, 0), "audio frame");
        for (int i = 0; i < count; ++i) {
            double t = double(start + i) / m_audio->sample_rate;
            float left = static_cast<float>(0.4 * std::sin(2 * PI * TestMedia::LEFT_TONE_HZ * t));
            float right = static_cast<float>(0.4 * std::sin(2 * PI * TestMedia::RIGHT_TONE_HZ * t));
            if (m_audio->sample_fmt == AV_SAMPLE_FMT_FLTP) {
                reinterpret_cast<float*>(frame->data[0])[i] = left;
                reinterpret_cast<float*>(frame->data[1])[i] = right;
            } else if (m_audio->sample_fmt == AV_SAMPLE_FMT_S16P) {
                reinterpret_cast<int16_t*>(frame->data[0])[i] = static_cast<int16_t>(left * 32767);
                reinterpret_cast<int16_t*>(frame->data[1])[i] = static_cast<int16_t>(right * 32767);
            } else {
                throw std::runtime_error("test media: unexpected sample format");
            }
        }
        frame->pts = start;
        send(m_audio, m_audioStream, frame);
        av_frame_free(&frame);
        return count;
    }

    void send(AVCodecContext* codec, AVStream* stream, AVFrame* frame)
    {
        check(avcodec_send_frame(codec, frame), "encode");
        drain(codec, stream);
    }
    void flush(AVCodecContext* codec, AVStream* stream)
    {
        avcodec_send_frame(codec, nullptr);
        drain(codec, stream);
    }
    void drain(AVCodecContext* codec, AVStream* stream)
    {
        AVPacket* packet = av_packet_alloc();
        while (avcodec_receive_packet(codec, packet) == 0) {
            // Each picture lasts one frame, so that the container's edit list keeps the last one.
            if (codec == m_video)
                packet->duration = 1;
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            check(av_interleaved_write_frame(m_format, packet), "write");
        }
        av_packet_free(&packet);
    }

    const Clip& m_clip;
    AVFormatContext* m_format = nullptr;
    AVCodecContext* m_video = nullptr;
    AVCodecContext* m_audio = nullptr;
    AVStream* m_videoStream = nullptr;
    AVStream* m_audioStream = nullptr;
};

std::mutex& lock()
{
    static std::mutex mutex;
    return mutex;
}

std::string make(const Clip& clip)
{
    if (!std::filesystem::exists(clip.path)) {
        auto partial = clip;
        partial.path = clip.path + ".part";
        Writer(partial).run();
        std::filesystem::rename(partial.path, clip.path);
    }
    return clip.path;
}

std::string path(const std::string& name)
{
    return (folder() / name).string();
}

void writeFile(const std::string& file, const std::string& content)
{
    std::ofstream out(file, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

}  // namespace

const std::string& TestMedia::mp4()
{
    static const std::string file = [] {
        std::lock_guard guard(lock());
        return make({path("clip.mp4"), "mp4", {{"movflags", "+faststart"}}, {}, WIDTH, HEIGHT, 4});
    }();
    return file;
}

const std::string& TestMedia::mp4MoovAtEnd()
{
    static const std::string file = [] {
        std::lock_guard guard(lock());
        return make({path("clip-moov-at-end.mp4"), "mp4", {}, {}, WIDTH, HEIGHT, 4});
    }();
    return file;
}

const std::string& TestMedia::flv()
{
    static const std::string file = [] {
        std::lock_guard guard(lock());
        return make({path("clip.flv"), "flv", {}, {}, WIDTH, HEIGHT, 4});
    }();
    return file;
}

const std::string& TestMedia::truncatedMp4()
{
    static const std::string file = [] {
        std::string whole = readFile(mp4());
        std::string name = path("clip-truncated.mp4");
        writeFile(name, whole.substr(0, whole.size() / 3));
        return name;
    }();
    return file;
}

const std::string& TestMedia::randomBytes()
{
    static const std::string file = [] {
        std::mt19937 random(20261227);
        std::string bytes(64 * 1024, '\0');
        for (auto& b : bytes)
            b = static_cast<char>(random() & 0xFF);
        std::string name = path("random.mp4");
        writeFile(name, bytes);
        return name;
    }();
    return file;
}

const std::string& TestMedia::htmlErrorPage()
{
    static const std::string file = [] {
        std::string name = path("error-page.mp4");
        writeFile(name,
            "<!DOCTYPE html>\n<html><head><title>404 Not Found</title></head>\n"
            "<body><h1>Not Found</h1><p>The requested URL was not found on this server.</p></body></html>\n");
        return name;
    }();
    return file;
}

const std::string& TestMedia::mp3Tagged()
{
    static const std::string file = [] {
        std::lock_guard guard(lock());
        return make({path("tagged.mp3"), "mp3", {{"id3v2_version", "3"}},
            {{"title", MP3_TITLE}, {"artist", MP3_ARTIST}}, 0, 0, MP3_DURATION_MS / 1000.0, "libmp3lame"});
    }();
    return file;
}

const std::string& TestMedia::mp3Untagged()
{
    static const std::string file = [] {
        std::lock_guard guard(lock());
        return make({path("untagged.mp3"), "mp3", {{"id3v2_version", "0"}, {"write_xing", "0"}}, {}, 0, 0,
            MP3_DURATION_MS / 1000.0, "libmp3lame"});
    }();
    return file;
}

std::string TestMedia::mp4Sized(int width, int height, double seconds)
{
    std::lock_guard guard(lock());
    std::ostringstream name;
    name << "clip-" << width << "x" << height << "-" << seconds << "s.mp4";
    return make({path(name.str()), "mp4", {{"movflags", "+faststart"}}, {}, width, height, seconds});
}

std::string TestMedia::readFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

int TestMedia::frameIndex(const platform::display::BitmapData& picture)
{
    const int w = picture.width(), h = picture.height();
    if (w < FRAME_BITS || h < 8)
        return -1;
    const int y = h / 16;
    int index = 0;
    for (int bit = 0; bit < FRAME_BITS; ++bit) {
        int x = (2 * bit + 1) * w / (2 * FRAME_BITS);
        uint32_t rgb = picture.getPixel(x, y);
        int luma = (((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF)) / 3;
        if (luma > 200)
            index = index * 2 + 1;
        else if (luma < 55)
            index = index * 2;
        else
            return -1;
    }
    return index;
}

}  // namespace test::media
