// One 1280 x 720 H.264 frame decoded, converted and handed over: through the media backend (a network
// stream on a local clip, stepped by the manual driver) beside the bare FFmpeg libraries on the same
// clip; and a keyframe seek with its first picture. `media_bench FILE` runs the same on any clip.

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
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// The clip given on the command line; empty for the generated one.
std::string& givenClip()
{
    // Held in a function so that main can fill it through the reference before clip() first reads
    // it.
    static std::string path;
    return path;
}

// The path is settled on the first call and kept. A later change to givenClip() has no effect
// here, so main sets it before anything asks for the clip.
const std::string& clip()
{
    static const std::string path
        = givenClip().empty() ? test::media::TestMedia::mp4Sized(1280, 720, 10) : givenClip();
    return path;
}

// What the bare libraries read of the clip's picture.
struct ClipInfo {
    int width = 0;
    int height = 0;
    // Stays 0 when the container gives no duration.
    double seconds = 0;
    // Kept when FFmpeg can't give a valid rate.
    double frameRate = 25;
};

// Probes the clip once and keeps the answer. A clip that can't be read or has no video ends the
// process with status 2, so callers get a filled result.
const ClipInfo& info()
{
    static const ClipInfo found = [] {
        ClipInfo result;
        AVFormatContext* format = nullptr;
        if (avformat_open_input(&format, clip().c_str(), nullptr, nullptr) < 0
            || avformat_find_stream_info(format, nullptr) < 0) {
            std::fprintf(stderr, "media_bench: cannot read %s\n", clip().c_str());
            std::exit(2);
        }
        int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index < 0) {
            std::fprintf(stderr, "media_bench: %s holds no video\n", clip().c_str());
            std::exit(2);
        }
        AVStream* stream = format->streams[index];
        result.width = stream->codecpar->width;
        result.height = stream->codecpar->height;
        // The duration counts in units of AV_TIME_BASE: 10,000,000 becomes 10.0 s. An unknown
        // duration is a negative marker and becomes 0.
        result.seconds = format->duration > 0 ? double(format->duration) / AV_TIME_BASE : 0;
        AVRational rate = av_guess_frame_rate(format, stream, nullptr);
        if (rate.num > 0 && rate.den > 0)
            result.frameRate = av_q2d(rate);
        avformat_close_input(&format);
        return result;
    }();
    return found;
}

// The bare libraries: read, decode and convert to BGRA, one frame per iteration.
void BM_BareLibraries(benchmark::State& state)
{
    // main has already called info(), which exits on a clip that doesn't open or has no video
    // stream.
    AVFormatContext* format = nullptr;
    avformat_open_input(&format, clip().c_str(), nullptr, nullptr);
    avformat_find_stream_info(format, nullptr);
    int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = avcodec_find_decoder(format->streams[index]->codecpar->codec_id);
    AVCodecContext* context = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(context, format->streams[index]->codecpar);
    // Has to be set before avcodec_open2. 0 lets FFmpeg choose the number of threads.
    context->thread_count = static_cast<int>(state.range(0));
    avcodec_open2(context, codec, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SwsContext* scaler = nullptr;
    // The library's own frame: aligned rows with the tail room its vector writes need.
    AVFrame* pixels = av_frame_alloc();
    // av_frame_get_buffer works out the allocation from format, width and height, so all three
    // come first.
    pixels->format = AV_PIX_FMT_BGRA;
    pixels->width = info().width;
    pixels->height = info().height;
    av_frame_get_buffer(pixels, 64);
    for (auto _ : state) {
        bool got = false;
        // Asks the decoder for a picture before feeding it, since one packet may not yield a
        // picture and others may already be waiting. Each failed attempt feeds one packet and
        // tries again.
        while (!got) {
            if (avcodec_receive_frame(context, frame) == 0) {
                // Gives back the same context while sizes and formats stay the same, so its setup
                // is paid on the first frame and not on each one.
                scaler = sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format),
                    pixels->width, pixels->height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
                sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, pixels->data, pixels->linesize);
                benchmark::DoNotOptimize(pixels->data[0]);
                got = true;
                continue;
            }
            if (av_read_frame(format, packet) < 0) {
                // At the end of the clip, reading starts again from the beginning, outside the
                // measured time. The flush drops the decoder's old state, which must not mix with
                // packets from before the jump.
                state.PauseTiming();
                av_seek_frame(format, index, 0, AVSEEK_FLAG_BACKWARD);
                avcodec_flush_buffers(context);
                state.ResumeTiming();
                continue;
            }
            if (packet->stream_index == index)
                avcodec_send_packet(context, packet);
            // Packets of other streams are released here too; each successful read holds a
            // reference until this call.
            av_packet_unref(packet);
        }
    }
    sws_freeContext(scaler);
    av_frame_free(&pixels);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
}

// A playing stream under a manually stepped clock. Members are built in declaration order, so the
// driver and factory scopes exist before the connection and stream, and outlast them on
// destruction. The listener captures this, so a Player must stay where it was built.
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
        // Attached before play, so no status code of the start is missed by the wait below.
        stream->addEventListener(platform::media::NetStatus::STREAM_STATUS, [this](platform::core::Event& e) {
            codes.push_back(static_cast<platform::core::StatusEvent&>(e).code());
        });
        stream->play(platform::files::File(clip()).url());
        waitFor(platform::media::NetStatus::BUFFER_FULL);
    }
    // Steps the driver until the code turns up, with 10000 as the limit. The whole of codes is
    // searched, including what came before the call, so waiting for a repeated code needs a clear
    // first.
    void waitFor(const std::string& code)
    {
        driver->runUntil([&] { return std::find(codes.begin(), codes.end(), code) != codes.end(); }, 10000);
    }
    void rewind()
    {
        // A SEEK_COMPLETE left from an earlier seek would end the wait at once.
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
        // Goes back half a second before the end, so that the steps don't run past the last
        // picture: a 10 s clip rewinds once its time is over 9.5. The rewind is not timed.
        if (player.stream->time() > info().seconds - 0.5) {
            state.PauseTiming();
            player.rewind();
            state.ResumeTiming();
        }
        // 40 ms is one picture at 25 frames per second; on a clip of another rate an iteration
        // doesn't match one frame.
        player.driver->advance(40);
        benchmark::DoNotOptimize(player.stream->currentFrame().get());
    }
}

// A keyframe seek and the first picture after it.
void BM_KeyframeSeek(benchmark::State& state)
{
    Player player(static_cast<int>(state.range(0)));
    // Targets stay clear of the clip's end: a 10 s clip gives 9, a 1.5 s clip gives 1.
    const int seconds = std::max(1, static_cast<int>(info().seconds) - 1);
    int second = 1;
    for (auto _ : state) {
        player.codes.clear();
        player.stream->seek(second);
        player.waitFor(platform::media::NetStatus::SEEK_COMPLETE);
        benchmark::DoNotOptimize(player.stream->currentFrame().get());
        // Cycles through 1 to seconds: with 9, second 8 leads to 9, and 9 leads back to 1.
        second = second % seconds + 1;
    }
}

// The argument is the decoder thread count, 0 for FFmpeg's choice. Wall time is measured because
// decoder threads work outside the benchmark's own thread. UseRealTime also adds "/real_time" to
// the names, which printRatios relies on.
BENCHMARK(BM_BareLibraries)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Backend)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KeyframeSeek)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Plays the clip in real time under the Qt driver and counts the frames never shown: each frame of the
// stage should show the clip's next picture. The generated clip's pictures carry their index; on a
// given clip the pictures shown are counted against its frames.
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
    // The end of play stops the loop, and exec below returns. The listener and the callbacks below
    // refer to locals of this function.
    stream->addEventListener(platform::media::NetStatus::STREAM_STATUS, [&](platform::core::Event& e) {
        if (static_cast<platform::core::StatusEvent&>(e).code() == platform::media::NetStatus::PLAY_STOP)
            driver->exit(0);
    });
    const bool marked = givenClip().empty();
    std::vector<int> shown;
    // Compared by address and not dereferenced, so it doesn't keep the picture alive.
    const platform::display::BitmapData* last = nullptr;
    int pictures = 0;
    // Looks at the stream once per frame and books itself again for the next one. It refers to
    // itself, so it has to outlive the loop.
    std::function<void()> watch = [&] {
        if (auto picture = stream->currentFrame()) {
            if (marked) {
                // Negative indices are skipped, and a picture that stays up for several frames is
                // entered once.
                int index = test::media::TestMedia::frameIndex(*picture);
                if (index >= 0 && (shown.empty() || shown.back() != index))
                    shown.push_back(index);
            } else if (picture.get() != last) {
                last = picture.get();
                ++pictures;
            }
        }
        platform::runtime::Scheduler::callNextFrame(watch);
    };
    platform::runtime::Scheduler::callNextFrame(watch);
    // Ends the loop if PLAY_STOP doesn't come: 20 s for a 10 s clip. The exit code isn't read, so
    // the report is printed either way.
    platform::runtime::Scheduler::callAfter(info().seconds * 1000 + 10000, [&] { driver->exit(1); });
    stream->play(platform::files::File(clip()).url());
    loop.exec();
    // 10 s at 25 frames per second gives 250.
    const int expected = static_cast<int>(std::lround(info().seconds * info().frameRate));
    int late = 0;
    if (marked) {
        // Counts the indices skipped between neighbours: 1 followed by 4 adds 2. A step backwards
        // adds nothing.
        for (std::size_t i = 1; i < shown.size(); ++i)
            late += std::max(0, shown[i] - shown[i - 1] - 1);
        // Adds the frames missing at both ends: with 250 expected, first 2 and last 247, that is 2
        // + 2 = 4. If nothing was shown, all are late.
        late += shown.empty() ? expected : shown.front() + (expected - 1 - shown.back());
    } else {
        // Without marks in the pictures only their number can be compared; a surplus counts as 0.
        late = std::max(0, expected - pictures);
    }
    std::printf("Qt driver, %.1f s %dx%d clip in real time: %d late frames of %d (at most 1 allowed)\n",
        info().seconds, info().width, info().height, late, expected);
    stream->close();
}

// The console's report, and the backend's time per frame as a multiple of the bare libraries'.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Keeps plain runs and leaves out failed ones and aggregates such as means. A repeated
        // name keeps its last time.
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const
    {
        // The keys must match the registered names, such as BM_Backend/1/real_time. A benchmark
        // left out by a filter has no entry, and its ratio is not printed.
        for (const char* threads : {"1", "0"}) {
            auto backend = m_times.find(std::string("BM_Backend/") + threads + "/real_time");
            auto bare = m_times.find(std::string("BM_BareLibraries/") + threads + "/real_time");
            if (backend != m_times.end() && bare != m_times.end() && bare->second > 0)
                std::printf("Backend / bare libraries, %s decoder threads: %.2f\n",
                    threads[0] == '0' ? "all" : threads, backend->second / bare->second);
        }
    }

private:
    // Real time per iteration by full benchmark name. Both sides of a ratio are registered in
    // milliseconds, so the unit cancels out.
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    // Set before the event loop starts Qt; the final 0 keeps a platform already chosen in the
    // environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::runtime::EventLoop loop(argc, argv);
    // Takes its own options out of argv, so a file name is then found at argv[1] even if options
    // stood before it.
    benchmark::Initialize(&argc, argv);
    // media_bench [FILE] [benchmark options]
    if (argc > 1 && argv[1][0] != '-') {
        givenClip() = argv[1];
        // Closes the gap left by the file name, which would otherwise be reported as an
        // unrecognized argument.
        for (int i = 1; i + 1 < argc; ++i)
            argv[i] = argv[i + 1];
        --argc;
    }
    // The first use of clip() and info(): the clip is made or probed here, before any timing
    // starts.
    std::printf("Clip: %s, %dx%d, %.1f s\n", clip().c_str(), info().width, info().height, info().seconds);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    // Runs after the benchmarks, so its real-time playback doesn't compete with them. Its count
    // doesn't affect the exit status.
    reportLateFrames(loop);
    return 0;
}
