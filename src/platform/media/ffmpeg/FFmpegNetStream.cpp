#include "platform/media/ffmpeg/FFmpegNetStream.h"

#include "platform/core/ErrorEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/media/NetStatus.h"
#include "platform/media/ffmpeg/AudioDecoder.h"
#include "platform/media/ffmpeg/Download.h"
#include "platform/media/ffmpeg/MediaInput.h"
#include "platform/media/ffmpeg/PictureConverter.h"
#include "platform/media/ffmpeg/UIThread.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/ManualDriver.h"
#include "platform/runtime/Scheduler.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
}

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace platform::media::ffmpeg {

namespace {
constexpr double EPSILON = 1e-6;
constexpr std::size_t QUEUE_BYTES = 20u << 20;
// How long the UI thread waits for a picture the decoder is making, under the manual driver.
constexpr auto MANUAL_WAIT = std::chrono::seconds(5);
// Seconds of sound decoded ahead of what plays, and kept behind it.
constexpr double AUDIO_AHEAD = 10;
constexpr double AUDIO_BEHIND = 1;
// Seconds before a stream's first time that a seek to its start aims at.
constexpr double START_MARGIN = 10;

double driverNow()
{
    auto driver = runtime::Driver::current();
    return driver ? driver->now() : 0;
}

bool underManualDriver()
{
    return static_cast<bool>(std::dynamic_pointer_cast<runtime::ManualDriver>(runtime::Driver::current()));
}

struct Picture {
    double pts;
    uint64_t generation;
    std::shared_ptr<display::BitmapData> bitmap;
};
}  // namespace

// One opened medium: its download, its decoder thread and the UI side of its playback.
struct FFmpegNetStream::Session : std::enable_shared_from_this<Session> {
    INetStreamHost& host;
    std::string url;
    int decoderThreads;
    AudioMixer& mixer;
    std::shared_ptr<PCMBuffer> audio = std::make_shared<PCMBuffer>();
    std::shared_ptr<Voice> voice;  // UI thread
    SoundTransform transform;
    std::atomic<bool> hasAudio{false};
    // A voice of the stream takes its sound from the mixer (written under `mutex`).
    std::atomic<bool> soundPlaying{false};
    // Where the decoded sound ends, in seconds of the medium.
    std::atomic<double> soundEnd{0};
    std::shared_ptr<ByteStore> store = std::make_shared<ByteStore>();
    std::unique_ptr<Download> download;
    std::thread worker;

    // Shared with the decoder thread.
    mutable std::mutex mutex;
    std::condition_variable changed;
    bool stopping = false;
    bool opened = false;
    bool failed = false;
    std::string failure;
    double duration = 0;
    double frameRate = 25;
    int width = 0;
    int height = 0;
    std::size_t capacity = 8;
    std::deque<Picture> queue;
    bool demuxEnded = false;
    uint64_t generation = 0;  // bumped by every seek
    double seekTarget = -1;
    bool seekRequested = false;

    // UI thread only.
    bool detached = false;  // the stream let go of this session; its host may be gone
    bool notFound = false;
    bool downloadFailed = false;
    std::string downloadFailure;
    bool reportedOpen = false;
    bool reportedEnd = false;
    bool reportedFlush = false;
    bool reportedDownloadFailure = false;
    bool buffering = true;
    bool paused = false;
    bool polling = false;  // a frame pass is asked for
    bool ended = false;
    bool seeking = false;
    double pendingSeek = -1;  // asked before the medium opened
    double bufferTime;
    double clockTime = 0;  // seconds at clockBase
    double clockBase = 0;  // driver ms
    std::shared_ptr<display::BitmapData> current;
    double currentPts = -1;

    Session(INetStreamHost& h, std::string u, int threads, AudioMixer& m, const SoundTransform& t, double buffer)
        : host(h), url(std::move(u)), decoderThreads(threads), mixer(m), transform(t), bufferTime(buffer) {}

    ~Session()
    {
        if (voice)
            mixer.remove(voice);
        {
            std::lock_guard guard(mutex);
            stopping = true;
        }
        store->abort();
        changed.notify_all();
        if (worker.joinable())
            worker.join();
        download.reset();
    }

    // --- UI thread ---

    void start()
    {
        std::weak_ptr<Session> weak = weak_from_this();
        auto wake = [weak] {
            if (auto self = weak.lock())
                self->update();
        };
        download = std::make_unique<Download>(store, Download::Handlers{
            wake, wake,
            [weak](const std::string& text, bool missing) {
                if (auto self = weak.lock()) {
                    self->downloadFailed = true;
                    self->downloadFailure = text;
                    self->notFound = missing;
                    self->update();
                }
            }});
        download->start(url);
        worker = std::thread([this] { decode(); });
        scheduleFrame();
    }

    // Frame passes run while anything may move: they stop once the stream rests, and a play, a seek or a
    // report of the decoder or the download brings them back.
    void scheduleFrame()
    {
        polling = true;
        std::weak_ptr<Session> weak = weak_from_this();
        runtime::Scheduler::callNextFrame([weak] {
            if (auto self = weak.lock(); self && !self->detached) {
                self->update(true);
                if (!self->detached)
                    self->select(true);
                if (self->detached)
                    return;
                self->syncVoice();
                if (self->resting())
                    self->polling = false;
                else
                    self->scheduleFrame();
            }
        });
    }

    void wake()
    {
        if (!polling && !detached && !resting())
            scheduleFrame();
    }

    // Nothing changes until the stream is told to play or seek: it is paused with its picture chosen and its
    // buffer full, or it ended or failed.
    bool resting() const
    {
        std::lock_guard guard(mutex);
        if (!reportedOpen || seeking || seekRequested || pendingSeek >= 0)
            return false;
        if (reportedEnd)
            return true;
        return paused && !buffering && (current || demuxEnded);
    }

    void wakeFromWorker()
    {
        std::weak_ptr<Session> weak = weak_from_this();
        UIThread::post([weak] {
            if (auto self = weak.lock())
                self->update();
        });
    }

    // Reports a status; false when a listener closed the stream meanwhile (nothing may be reported then).
    bool status(const std::string& code, const std::string& level = NetStatus::LEVEL_STATUS)
    {
        if (detached)
            return false;
        host.streamStatus(code, level);
        return !detached;
    }

    bool running() const { return !buffering && !paused && !ended && !seeking; }

    double now() const
    {
        if (!running())
            return clockTime;
        double t = clockTime + (driverNow() - clockBase) / 1000;
        return duration > 0 ? std::min(t, duration) : t;
    }

    void restartClock(double at)
    {
        clockTime = at;
        clockBase = driverNow();
    }

    void freezeClock() { restartClock(now()); }

    // The sound plays while the clock runs. A paused or ended stream leaves the mixer, so that the mixer rests
    // with it; its sound starts again from the clock when it plays on.
    void syncVoice()
    {
        if (!hasAudio)
            return;
        if (voice && (paused || ended)) {
            mixer.remove(voice);
            voice.reset();
        } else if (!voice && running()) {
            voice = std::make_shared<Voice>();
            voice->buffer = audio;
            voice->position = now() * PCMBuffer::RATE;
            voice->keepsTime = true;
            applyTransform();
            mixer.add(voice);
        }
        if (voice)
            voice->paused = !running();
        const bool playing = voice && !voice->paused;
        if (playing != soundPlaying) {
            {
                std::lock_guard guard(mutex);
                soundPlaying = playing;
            }
            changed.notify_all();
        }
    }

    void applyTransform()
    {
        if (!voice)
            return;
        voice->leftGain = float(transform.leftGain());
        voice->rightGain = float(transform.rightGain());
    }

    // `framePass`: called by the runtime's frame, where the manual driver waits for the decoder.
    void update(bool framePass = false)
    {
        if (detached)
            return;
        updateState(framePass);
        if (!detached)
            syncVoice();
        if (!framePass)
            wake();
    }

    // Turns what the decoder and the download did into statuses.
    void updateState(bool framePass)
    {
        std::unique_lock lock(mutex);
        if (reportedEnd && !seekRequested && !seeking)
            return;
        // Only the decoder says that a medium cannot be played: a download may break off after
        // enough of it arrived.
        if (!reportedOpen && failed) {
            reportedOpen = true;
            reportedEnd = true;
            reportedDownloadFailure = true;
            std::string text = downloadFailed ? downloadFailure
                                              : core::ErrorEvent::errorText(core::ErrorEvent::IO_FAILURE_ID,
                                                  "Unreadable medium: " + failure + ". URL: " + url);
            lock.unlock();
            if (notFound)
                status(NetStatus::STREAM_NOT_FOUND, NetStatus::LEVEL_ERROR);
            else if (status(NetStatus::PLAY_FAILED, NetStatus::LEVEL_ERROR))
                host.streamFailure(core::ErrorEvent::IO_FAILURE, text, core::ErrorEvent::IO_FAILURE_ID);
            return;
        }
        if (!opened)
            return;
        if (!reportedOpen) {
            reportedOpen = true;
            auto info = core::Variant::object({{"duration", duration}, {"width", double(width)},
                {"height", double(height)}, {"framerate", frameRate}});
            lock.unlock();
            if (!status(NetStatus::PLAY_START))
                return;
            host.streamMetaData(info, {});
            if (detached)
                return;
            if (pendingSeek >= 0) {
                double target = pendingSeek;
                pendingSeek = -1;
                requestSeek(target);
            }
            lock.lock();
        }
        if (seeking) {
            auto it = std::find_if(queue.begin(), queue.end(), [&](const Picture& p) { return p.generation == generation; });
            bool done = it != queue.end() || (demuxEnded && !seekRequested);
            if (!done)
                return;
            double at = it != queue.end() ? it->pts : clockTime;
            seeking = false;
            ended = false;
            reportedEnd = false;
            restartClock(at);
            if (voice)
                mixer.setPosition(*voice, at * 1000);
            lock.unlock();
            if (!status(NetStatus::SEEK_NOTIFY) || !status(NetStatus::SEEK_COMPLETE))
                return;
            lock.lock();
        }
        if (buffering) {
            auto full = [&] {
                double ahead = queue.empty() ? 0 : queue.back().pts - clockTime;
                return demuxEnded || queue.size() >= capacity || ahead + EPSILON >= bufferTime || soundFull();
            };
            // On a frame under the manual driver the buffer a decoder is filling from bytes at hand is
            // waited for.
            if (framePass && underManualDriver()) {
                auto deadline = std::chrono::steady_clock::now() + MANUAL_WAIT;
                while (!full() && !failed && !store->starved()
                    && changed.wait_until(lock, deadline) != std::cv_status::timeout) {
                }
            }
            if (full()) {
                buffering = false;
                restartClock(clockTime);
                lock.unlock();
                if (!status(NetStatus::BUFFER_FULL))
                    return;
                lock.lock();
            }
        }
        if (downloadFailed && !reportedDownloadFailure) {
            // The medium opened but its download broke off: what arrived plays to its end.
            reportedDownloadFailure = true;
            lock.unlock();
            host.streamFailure(core::ErrorEvent::IO_FAILURE, downloadFailure, core::ErrorEvent::IO_FAILURE_ID);
            if (detached)
                return;
            lock.lock();
        }
        if (demuxEnded && !reportedFlush) {
            reportedFlush = true;
            lock.unlock();
            status(NetStatus::BUFFER_FLUSH);
        }
    }

    // Picks the picture for the clock's time; `framePass` also reports the end and an empty buffer.
    void select(bool framePass)
    {
        std::unique_lock lock(mutex);
        if (seeking || !reportedOpen || !opened)
            return;
        double t = now();
        auto nextIsDue = [&] {
            for (auto& p : queue)
                if (p.generation == generation)
                    return p.pts <= t + EPSILON;
            return false;
        };
        // Under the manual driver a picture the decoder is still making is waited for, so that tests
        // see the same picture at the same virtual time on every run.
        if (underManualDriver()) {
            auto deadline = std::chrono::steady_clock::now() + MANUAL_WAIT;
            auto covered = [&] {
                if (demuxEnded || failed || store->starved() || queue.size() >= capacity || soundFull())
                    return true;
                return !queue.empty() && queue.back().pts > t + EPSILON;
            };
            while (!covered() && changed.wait_until(lock, deadline) != std::cv_status::timeout) {
            }
        }
        bool replaced = false;
        while (!queue.empty()) {
            auto& front = queue.front();
            if (front.generation != generation) {
                queue.pop_front();
                continue;
            }
            if (front.pts > t + EPSILON && current)
                break;
            if (front.pts > t + EPSILON && !current && !running()) {
                // The first picture shows while waiting to play.
            } else if (front.pts > t + EPSILON) {
                break;
            }
            current = front.bitmap;
            currentPts = front.pts;
            replaced = true;
            queue.pop_front();
            if (!nextIsDue())
                break;
        }
        if (replaced)
            changed.notify_all();
        if (!framePass || !running())
            return;
        bool drained = queue.empty() || std::none_of(queue.begin(), queue.end(), [&](const Picture& p) {
            return p.generation == generation;
        });
        double frameSpan = frameRate > 0 ? 1 / frameRate : 0.04;
        // The end is where the longer of the last picture and the sound ends, also when the medium broke
        // off before its duration.
        double end = std::max(currentPts + frameSpan, soundEnd.load());
        if (duration > 0)
            end = std::min(end, duration);
        if (demuxEnded && drained && t + EPSILON >= end) {
            ended = true;
            reportedEnd = true;
            restartClock(end);
            lock.unlock();
            if (status(NetStatus::PLAY_STOP))
                status(NetStatus::BUFFER_EMPTY);
            return;
        }
        if (!demuxEnded && drained && store->starved() && t > currentPts + frameSpan) {
            freezeClock();
            buffering = true;
            lock.unlock();
            status(NetStatus::BUFFER_EMPTY);
        }
    }

    void requestSeek(double seconds)
    {
        std::unique_lock lock(mutex);
        if (!opened) {
            pendingSeek = seconds;
            return;
        }
        if (seconds < 0)
            seconds = 0;
        if (duration > 0 && seconds > duration) {
            lock.unlock();
            status(NetStatus::SEEK_INVALID_TIME, NetStatus::LEVEL_ERROR);
            return;
        }
        clockTime = now();
        ++generation;
        seekTarget = seconds;
        seekRequested = true;
        seeking = true;
        // After the seek the buffer fills again before the clock runs on ("stream.bufferFull").
        buffering = true;
        queue.clear();
        changed.notify_all();
        lock.unlock();
        syncVoice();
        wake();
    }

    void setPaused(bool value)
    {
        if (paused == value || !reportedOpen)
            return;
        if (value)
            freezeClock();
        paused = value;
        if (!value)
            restartClock(clockTime);
        syncVoice();
        wake();
        status(value ? NetStatus::PAUSE_NOTIFY : NetStatus::UNPAUSE_NOTIFY);
    }

    // True when the decoder has as much sound ahead of what plays as it may keep.
    bool soundFull() const
    {
        std::lock_guard guard(audio->mutex);
        double end = audio->origin + double(audio->samples.size() / 2);
        return end - std::max(audio->played, audio->origin) > AUDIO_AHEAD * PCMBuffer::RATE;
    }

    // --- decoder thread ---

    void fail(const std::string& why)
    {
        {
            std::lock_guard guard(mutex);
            failed = true;
            failure = why;
        }
        wakeFromWorker();
    }

    // A picture to decode into: one of the pool that nobody shows or queues any more, or a new one.
    std::shared_ptr<display::BitmapData> pictureFor(std::vector<std::shared_ptr<display::BitmapData>>& pool)
    {
        for (auto& bitmap : pool)
            if (bitmap.use_count() == 1)
                return bitmap;
        auto bitmap = display::BitmapData::create(width, height, false, 0xFF000000);
        if (bitmap && pool.size() < capacity + 8)
            pool.push_back(bitmap);
        return bitmap;
    }

    bool stopRequested() const
    {
        std::lock_guard guard(mutex);
        return stopping;
    }

    static void freePackets(std::deque<AVPacket*>& packets)
    {
        for (auto* p : packets)
            av_packet_free(&p);
        packets.clear();
    }

    // The medium's picture: the best video stream that is no attached picture (a cover), or -1.
    static int pictureStream(AVFormatContext* format)
    {
        auto attached = [&](int i) { return (format->streams[i]->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0; };
        int best = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (best < 0 || !attached(best))
            return best;
        for (unsigned i = 0; i < format->nb_streams; ++i)
            if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO && !attached(int(i)))
                return int(i);
        return -1;
    }

    // Clockwise quarter turns that the stream's display matrix asks for.
    static int quarterTurns(AVStream* stream)
    {
        size_t size = 0;
        const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, &size);
        if (!matrix || size < 9 * sizeof(int32_t))
            return 0;
        // The matrix's angle runs counterclockwise.
        double angle = av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
        if (std::isnan(angle))
            return 0;
        return int((std::lround(-angle / 90) % 4 + 4) % 4);
    }

    void decode()
    {
        MediaInput input(store);
        std::string error;
        if (!input.open(error))
            return fail(error);
        AVFormatContext* format = input.format();
        int videoIndex = pictureStream(format);
        if (videoIndex < 0)
            return fail("no video");
        AVStream* stream = format->streams[videoIndex];
        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!codec)
            return fail("no decoder for the video");
        AVCodecContext* context = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(context, stream->codecpar);
        context->thread_count = decoderThreads;
        if (avcodec_open2(context, codec, nullptr) < 0) {
            avcodec_free_context(&context);
            return fail("the video decoder refused the stream");
        }
        const double timeBase = av_q2d(stream->time_base);
        // Picture and sound share the container's timeline, which starts where its earliest track does.
        const double origin = format->start_time != AV_NOPTS_VALUE ? double(format->start_time) / AV_TIME_BASE : 0;
        const int turns = quarterTurns(stream);
        // Every picture is scaled to the first one's size, also when the stream changes its size.
        const int codedWidth = context->width, codedHeight = context->height;
        AudioDecoder sound;
        int audioIndex = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, videoIndex, nullptr, 0);
        if (audioIndex >= 0 && !sound.open(format->streams[audioIndex], error))
            audioIndex = -1;
        auto keepSound = [this, origin](const float* samples, std::size_t frames, double seconds) {
            std::lock_guard guard(audio->mutex);
            if (audio->samples.empty() && seconds >= 0)
                audio->origin = std::round((seconds - origin) * PCMBuffer::RATE);
            // What has played is let go of, a second behind.
            double behind = audio->played - AUDIO_BEHIND * PCMBuffer::RATE - audio->origin;
            if (behind > 2 * PCMBuffer::RATE) {
                auto drop = std::min(static_cast<std::size_t>(behind), audio->samples.size() / 2);
                audio->samples.erase(audio->samples.begin(), audio->samples.begin() + std::ptrdiff_t(drop * 2));
                audio->origin += double(drop);
            }
            audio->samples.insert(audio->samples.end(), samples, samples + frames * 2);
            soundEnd = (audio->origin + double(audio->samples.size() / 2)) / PCMBuffer::RATE;
        };
        {
            std::lock_guard guard(mutex);
            hasAudio = audioIndex >= 0;
            width = turns % 2 ? codedHeight : codedWidth;
            height = turns % 2 ? codedWidth : codedHeight;
            AVRational rate = av_guess_frame_rate(format, stream, nullptr);
            frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25;
            if (format->duration != AV_NOPTS_VALUE && format->duration > 0)
                duration = double(format->duration) / AV_TIME_BASE;
            else if (stream->duration != AV_NOPTS_VALUE)
                duration = double(stream->duration) * timeBase;
            std::size_t frameBytes = std::size_t(std::max(1, width)) * std::max(1, height) * 4;
            capacity = std::clamp<std::size_t>(QUEUE_BYTES / frameBytes, 4, 100);
            opened = true;
        }
        wakeFromWorker();

        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        PictureConverter converter;
        std::vector<std::shared_ptr<display::BitmapData>> pool;
        // Packets a seek read ahead, played before the demuxer's next ones.
        std::deque<AVPacket*> pending;
        // After a seek, pictures before the keyframe it starts from are not shown.
        double showFrom = -1e300;
        uint64_t myGeneration = 0;
        bool flushed = false;
        while (true) {
            {
                std::unique_lock lock(mutex);
                auto ready = [&] {
                    return stopping || seekRequested || (!demuxEnded && queue.size() < capacity && !soundFull());
                };
                // Nothing tells this thread when sound has played: while it plays, look again now and then.
                while (!ready()) {
                    if (soundPlaying)
                        changed.wait_for(lock, std::chrono::milliseconds(20));
                    else
                        changed.wait(lock);
                }
                if (stopping)
                    break;
                if (seekRequested) {
                    seekRequested = false;
                    myGeneration = generation;
                    double target = seekTarget;
                    demuxEnded = false;
                    flushed = false;
                    lock.unlock();
                    freePackets(pending);
                    avcodec_flush_buffers(context);
                    sound.reset();
                    {
                        std::lock_guard guard(audio->mutex);
                        audio->samples.clear();
                        audio->played = 0;
                    }
                    soundEnd = 0;
                    auto key = seekToKeyframe(format, videoIndex, audioIndex, target + origin, pending);
                    showFrom = key ? *key - origin : -1e300;
                    continue;
                }
            }
            int code = 0;
            if (!pending.empty()) {
                av_packet_move_ref(packet, pending.front());
                av_packet_free(&pending.front());
                pending.pop_front();
            } else {
                code = flushed ? AVERROR_EOF : av_read_frame(format, packet);
            }
            if (code < 0) {
                if (!flushed) {
                    avcodec_send_packet(context, nullptr);
                    if (audioIndex >= 0)
                        sound.decode(nullptr, keepSound);
                    flushed = true;
                }
            } else if (packet->stream_index == audioIndex) {
                sound.decode(packet, keepSound);
                av_packet_unref(packet);
                continue;
            } else if (packet->stream_index != videoIndex) {
                av_packet_unref(packet);
                continue;
            } else {
                avcodec_send_packet(context, packet);
                av_packet_unref(packet);
            }
            bool produced = false;
            while (avcodec_receive_frame(context, frame) == 0) {
                int64_t ts = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp
                                                                            : frame->pts;
                double pts = ts == AV_NOPTS_VALUE ? 0 : double(ts) * timeBase - origin;
                if (frame->width > MediaInput::MAX_SIDE || frame->height > MediaInput::MAX_SIDE
                    || int64_t(frame->width) * frame->height > MediaInput::MAX_PIXELS
                    || (ts != AV_NOPTS_VALUE && pts + EPSILON < showFrom)) {
                    av_frame_unref(frame);
                    continue;
                }
                auto bitmap = pictureFor(pool);
                if (bitmap
                    && converter.convert(*frame, codedWidth, codedHeight, turns, bitmap->pixels().pixels.data(),
                        std::ptrdiff_t(width) * 4)) {
                    std::lock_guard guard(mutex);
                    if (myGeneration == generation && !seekRequested) {
                        queue.push_back({pts, myGeneration, std::move(bitmap)});
                        produced = true;
                    }
                }
                av_frame_unref(frame);
            }
            if (flushed) {
                std::lock_guard guard(mutex);
                if (myGeneration == generation && !seekRequested)
                    demuxEnded = true;
                produced = true;
            }
            if (produced) {
                changed.notify_all();
                wakeFromWorker();
            }
        }
        freePackets(pending);
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&context);
    }

    // Seeks to the keyframe at or before `target` (seconds of the streams' own time): the library's seek
    // may land past it (transport streams) or a group of pictures before it, so this reads on from where
    // it landed, steps back when it landed late, and leaves in `pending` the packets from that keyframe
    // on up to the target (the first keyframe when none lies before the target). Returns the keyframe's
    // time; none when the medium holds no keyframe from where the seek landed.
    std::optional<double> seekToKeyframe(AVFormatContext* format, int videoIndex, int audioIndex, double target,
        std::deque<AVPacket*>& pending)
    {
        AVStream* stream = format->streams[videoIndex];
        const double timeBase = av_q2d(stream->time_base);
        // A keyframe within a millisecond of the target counts as at the target.
        const int64_t goal = int64_t(std::floor((target + 0.001) / timeBase));
        const int64_t first = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
        auto timeOf = [](const AVPacket& p) { return p.pts != AV_NOPTS_VALUE ? p.pts : p.dts; };
        auto secondsOf = [&](const AVPacket& p, int64_t at) {
            return double(at) * av_q2d(format->streams[p.stream_index]->time_base);
        };
        // Starts from the keyframe `key`: the sound read before it stays where it plays from its time on.
        std::optional<double> keyTime;
        auto startFrom = [&](AVPacket* key) {
            keyTime = secondsOf(*key, timeOf(*key));
            std::deque<AVPacket*> kept;
            for (auto* p : pending) {
                if (p->stream_index == audioIndex && timeOf(*p) != AV_NOPTS_VALUE
                    && secondsOf(*p, timeOf(*p) + p->duration) >= *keyTime)
                    kept.push_back(p);
                else
                    av_packet_free(&p);
            }
            pending.swap(kept);
            pending.push_back(key);
        };
        double back = 0;
        AVPacket* packet = av_packet_alloc();
        for (int attempt = 0; attempt < 8 && !keyTime; ++attempt) {
            freePackets(pending);
            const int64_t from = std::max(first, goal - int64_t(std::llround(back / timeBase)));
            // From the start, aim well before it: a demuxer that seeks by decoding times (a transport
            // stream) lands past a first keyframe decoded before its own time, when aimed at that time.
            const int64_t early = first - int64_t(std::llround(START_MARGIN / timeBase));
            if (from > first || av_seek_frame(format, videoIndex, early, AVSEEK_FLAG_BACKWARD) < 0)
                av_seek_frame(format, videoIndex, from, AVSEEK_FLAG_BACKWARD);
            bool late = false;
            while (!stopRequested() && av_read_frame(format, packet) >= 0) {
                const int index = packet->stream_index;
                const int64_t at = timeOf(*packet);
                const bool key = index == videoIndex && (packet->flags & AV_PKT_FLAG_KEY) && at != AV_NOPTS_VALUE;
                if (index == audioIndex) {
                    pending.push_back(packet);
                } else if (key && (at <= goal || (!keyTime && from <= first))) {
                    // A later keyframe at or before the target; or the first one, before which there is none.
                    startFrom(packet);
                } else if (key && !keyTime) {
                    late = true;  // the first keyframe after the landing lies past the target
                    av_packet_unref(packet);
                    break;
                } else if (index == videoIndex && keyTime) {
                    pending.push_back(packet);
                    const int64_t decodedAt = packet->dts != AV_NOPTS_VALUE ? packet->dts : at;
                    packet = av_packet_alloc();
                    // Nothing decoded later can be a keyframe at or before the target.
                    if (decodedAt != AV_NOPTS_VALUE && decodedAt > goal)
                        break;
                    continue;
                } else {
                    av_packet_unref(packet);
                    continue;
                }
                packet = av_packet_alloc();
            }
            // Landed past the last keyframe before the end: that is landing late too.
            if (!late && (keyTime || from <= first || stopRequested()))
                break;
            back = back == 0 ? 1 : back * 2;
        }
        av_packet_free(&packet);
        if (!keyTime)
            freePackets(pending);
        return keyTime;
    }
};

FFmpegNetStream::FFmpegNetStream(INetStreamHost& host, int decoderThreads, AudioMixer::Sink sink)
    : m_host(host), m_decoderThreads(decoderThreads), m_sink(sink)
{
}

void FFmpegNetStream::setSoundTransform(const SoundTransform& transform)
{
    m_transform = transform;
    if (m_session) {
        m_session->transform = transform;
        m_session->applyTransform();
    }
}

FFmpegNetStream::~FFmpegNetStream()
{
    close();
}

void FFmpegNetStream::play(const std::string& url)
{
    close();
    m_session = std::make_shared<Session>(m_host, url, m_decoderThreads, AudioMixer::get(m_sink), m_transform,
        m_bufferTime);
    m_session->start();
}

// A listener of the status may close the stream: the session stays alive until the call is done.
void FFmpegNetStream::pause()
{
    if (auto session = m_session)
        session->setPaused(true);
}

void FFmpegNetStream::resume()
{
    if (auto session = m_session)
        session->setPaused(false);
}

void FFmpegNetStream::seek(double seconds)
{
    if (auto session = m_session)
        session->requestSeek(std::isnan(seconds) ? 0 : seconds);
}

void FFmpegNetStream::close()
{
    if (!m_session)
        return;
    m_lastFrame = m_session->current;
    m_session->detached = true;
    m_session.reset();
}

double FFmpegNetStream::time() const
{
    if (!m_session)
        return 0;
    std::lock_guard guard(m_session->mutex);
    return m_session->now();
}

double FFmpegNetStream::bytesLoaded() const
{
    return m_session ? double(m_session->store->loaded()) : 0;
}

double FFmpegNetStream::bytesTotal() const
{
    return m_session ? m_session->store->reportedTotal() : 0;
}

void FFmpegNetStream::setBufferTime(double seconds)
{
    m_bufferTime = seconds;
    if (m_session)
        m_session->bufferTime = seconds;
}

double FFmpegNetStream::bufferLength() const
{
    if (!m_session)
        return 0;
    std::lock_guard guard(m_session->mutex);
    if (m_session->queue.empty())
        return 0;
    return std::max(0.0, m_session->queue.back().pts - m_session->now());
}

std::shared_ptr<const display::BitmapData> FFmpegNetStream::currentFrame() const
{
    if (!m_session)
        return m_lastFrame;
    m_session->select(false);
    return m_session->current;
}

int FFmpegNetStream::videoWidth() const
{
    if (!m_session)
        return 0;
    std::lock_guard guard(m_session->mutex);
    return m_session->width;
}

int FFmpegNetStream::videoHeight() const
{
    if (!m_session)
        return 0;
    std::lock_guard guard(m_session->mutex);
    return m_session->height;
}

}  // namespace platform::media::ffmpeg
