// One 1280 x 720 H.264 frame decoded, converted and handed over: through the media backend (a network
// stream on a local clip, stepped by the manual driver) beside the bare FFmpeg libraries on the same
// clip; and a keyframe seek with its first picture.

#include "platform/display/BitmapData.h"
#include "platform/files/File.h"
#include "platform/media/FFmpegMediaFactory.h"
#include "platform/media/NetConnection.h"
#include "platform/media/NetStream.h"
#include "platform/runtime/EventLoop.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/runtime/QtDriver.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Services.h"
#include "platform/core/StatusEvent.h"
#include "support/media/TestMedia.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string& clip()
{
    static const std::string path = test::media::TestMedia::mp4Sized(1280, 720, 10);
    return path;
}

// The bare libraries: read, decode and convert to BGRA, one frame per iteration.
void BM_BareLibraries(benchmark::State& state)
{
    AVFormatContext* format = nullptr;
    avformat_open_input(&format, clip().c_str(), nullptr, nullptr);
    avformat_find_stream_info(format, nullptr);
    int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = avcodec_find_decoder(format->streams[index]->codecpar->codec_id);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, format->streams[index]->codecpar);
    context->thread_count = static_cast<int>(state.range(0));
    avcodec_open2(context, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
    std::vector<uint32_t> pixels(1280 * 720);
    for (auto _ : state) {
        bool got = false;
        while (!got) {
            if (avcodec_receive_frame(context, frame) == 0) {
                scaler = sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format), 1280,
                    720, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
                uint8_t* planes[1] = {reinterpret_cast<uint8_t*>(pixels.data())};
                int strides[1] = {1280 * 4};
                sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
                benchmark::DoNotOptimize(pixels.data());
                got = true;
                continue;
            }
            if (av_read_frame(format, packet) < 0) {
                state.PauseTiming();
                av_seek_frame(format, index, 0, AVSEEK_FLAG_BACKWARD);
                avcodec_flush_buffers(context);
                state.ResumeTiming();
                continue;
            }
            if (packet->stream_index == index)
                avcodec_send_packet(context, packet);
            av_packet_unref(packet);
        }
    }
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
}

struct Player {
    std::shared_ptr<platform::runtime::ManualDriver> driver = platform::runtime::ManualDriver::create();
    platform::runtime::Services::Scoped<platform::runtime::Driver> driverScope{driver};
    platform::runtime::Services::Scoped<platform::media::IMediaFactory> factory;
    std::shared_ptr<platform::media::NetConnection> connection = std::make_shared<platform::media::NetConnection>();
    std::shared_ptr<platform::media::NetStream> stream;
    std::vector<std::string> codes;  // since the last clear

    explicit Player(int threads)
        : factory(std::make_shared<platform::media::FFmpegMediaFactory>(platform::media::FFmpegMediaFactory::Options{
            platform::media::FFmpegMediaFactory::AudioOutput::SILENT, threads}))
    {
        connection->connect();
        stream = std::make_shared<platform::media::NetStream>(connection);
        stream->setBufferTime(0.2);
        stream->addEventListener(platform::media::NetStatus::STREAM_STATUS, [this](platform::core::Event& e) {
            codes.push_back(static_cast<platform::core::StatusEvent&>(e).code());
        });
        stream->play(platform::files::File(clip()).url());
        waitFor(platform::media::NetStatus::BUFFER_FULL);
    }
    void waitFor(const std::string& code)
    {
        driver->runUntil([&] { return std::find(codes.begin(), codes.end(), code) != codes.end(); }, 10000);
    }
    void rewind()
    {
        codes.clear();
        stream->seek(0);
        waitFor(platform::media::NetStatus::SEEK_COMPLETE);
    }
};

// The backend: the next frame's picture chosen by the clock and handed to the display.
void BM_Backend(benchmark::State& state)
{
    Player player(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (player.stream->time() > 9.5) {
            state.PauseTiming();
            player.rewind();
            state.ResumeTiming();
        }
        player.driver->advance(40);
        benchmark::DoNotOptimize(player.stream->currentFrame().get());
    }
}

// A keyframe seek and the first picture after it.
void BM_KeyframeSeek(benchmark::State& state)
{
    Player player(static_cast<int>(state.range(0)));
    int second = 1;
    for (auto _ : state) {
        player.codes.clear();
        player.stream->seek(second);
        player.waitFor(platform::media::NetStatus::SEEK_COMPLETE);
        benchmark::DoNotOptimize(player.stream->currentFrame().get());
        second = second % 8 + 1;
    }
}

BENCHMARK(BM_BareLibraries)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Backend)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeyframeSeek)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Plays the 10 s clip in real time under the Qt driver and counts the frames never shown: each frame
// of the stage should show the clip's next picture.
void reportLateFrames(platform::runtime::EventLoop& loop)
{
    auto driver = platform::runtime::QtDriver::create();
    platform::runtime::Services::Scoped<platform::runtime::Driver> driverScope(driver);
    platform::runtime::Services::Scoped<platform::media::IMediaFactory> factory(
        std::make_shared<platform::media::FFmpegMediaFactory>(platform::media::FFmpegMediaFactory::Options{
            platform::media::FFmpegMediaFactory::AudioOutput::SILENT, 0}));
    auto connection = std::make_shared<platform::media::NetConnection>();
    connection->connect();
    auto stream = std::make_shared<platform::media::NetStream>(connection);
    stream->setBufferTime(1);
    stream->addEventListener(platform::media::NetStatus::STREAM_STATUS, [&](platform::core::Event& e) {
        if (static_cast<platform::core::StatusEvent&>(e).code() == platform::media::NetStatus::PLAY_STOP)
            driver->exit(0);
    });
    std::vector<int> shown;
    std::function<void()> watch = [&] {
        if (auto picture = stream->currentFrame()) {
            int index = test::media::TestMedia::frameIndex(*picture);
            if (index >= 0 && (shown.empty() || shown.back() != index))
                shown.push_back(index);
        }
        platform::runtime::Scheduler::callNextFrame(watch);
    };
    platform::runtime::Scheduler::callNextFrame(watch);
    platform::runtime::Scheduler::callAfter(20000, [&] { driver->exit(1); });
    stream->play(platform::files::File(clip()).url());
    loop.exec();
    int late = 0;
    for (std::size_t i = 1; i < shown.size(); ++i)
        late += std::max(0, shown[i] - shown[i - 1] - 1);
    int expected = 10 * test::media::TestMedia::FRAME_RATE;
    late += shown.empty() ? expected : shown.front() + (expected - 1 - shown.back());
    std::printf("Qt driver, 10 s 1280x720 clip in real time: %d late frames of %d (at most 1 allowed)\n", late,
        expected);
    stream->close();
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::runtime::EventLoop loop(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    reportLateFrames(loop);
    return 0;
}
