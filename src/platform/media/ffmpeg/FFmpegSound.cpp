#include "platform/media/ffmpeg/FFmpegSound.h"

#include "platform/core/Error.h"
#include "platform/core/ErrorEvent.h"
#include "platform/media/ffmpeg/AudioDecoder.h"
#include "platform/media/ffmpeg/Download.h"
#include "platform/media/ffmpeg/MediaInput.h"
#include "platform/media/ffmpeg/UIThread.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include <atomic>
#include <thread>

namespace platform::media::ffmpeg {

namespace {
std::string tag(AVFormatContext* format, const char* key)
{
    if (auto* entry = av_dict_get(format->metadata, key, nullptr, 0))
        return entry->value;
    for (unsigned i = 0; i < format->nb_streams; ++i)
        if (auto* entry = av_dict_get(format->streams[i]->metadata, key, nullptr, 0))
            return entry->value;
    return {};
}

// A channel: one voice in the mixer.
class Channel : public ISoundChannelBackend {
public:
    Channel(AudioMixer& mixer, std::shared_ptr<Voice> voice) : m_mixer(mixer), m_voice(std::move(voice)) {}
    ~Channel() override { stop(); }
    double position() const override { return m_mixer.positionOf(*m_voice); }
    void stop() override
    {
        m_voice->onEnded = nullptr;
        m_mixer.remove(m_voice);
    }
    void setSoundTransform(const SoundTransform& transform) override
    {
        m_voice->leftGain = float(transform.leftGain());
        m_voice->rightGain = float(transform.rightGain());
    }

private:
    AudioMixer& m_mixer;
    std::shared_ptr<Voice> m_voice;
};
}  // namespace

struct FFmpegSound::Session : std::enable_shared_from_this<Session> {
    ISoundHost& host;
    std::string url;
    std::shared_ptr<PCMBuffer> pcm;
    std::shared_ptr<ByteStore> store = std::make_shared<ByteStore>();
    std::unique_ptr<Download> download;
    std::thread worker;
    std::atomic<bool> stopping{false};

    // UI thread.
    bool downloaded = false;
    bool decoded = false;
    bool failed = false;
    bool reportedComplete = false;
    ID3Info tags;

    Session(ISoundHost& h, std::string u, std::shared_ptr<PCMBuffer> buffer)
        : host(h), url(std::move(u)), pcm(std::move(buffer)) {}

    ~Session()
    {
        stopping = true;
        store->abort();
        if (worker.joinable())
            worker.join();
        download.reset();
    }

    void start()
    {
        std::weak_ptr<Session> weak = weak_from_this();
        download = std::make_unique<Download>(store, Download::Handlers{
            [weak] {
                if (auto self = weak.lock(); self && !self->failed)
                    self->host.soundProgress();
            },
            [weak] {
                if (auto self = weak.lock()) {
                    self->downloaded = true;
                    self->maybeComplete();
                }
            },
            [weak](const std::string& text, bool) {
                if (auto self = weak.lock())
                    self->fail(text);
            }});
        download->start(url);
        std::weak_ptr<Session> opened = weak;
        runtime_post([opened] {
            if (auto self = opened.lock())
                self->host.soundOpened();
        });
        worker = std::thread([this] { decode(); });
    }

    static void runtime_post(std::function<void()> fn) { UIThread::post(std::move(fn)); }

    void fail(const std::string& text)
    {
        if (failed || reportedComplete)
            return;
        failed = true;
        {
            std::lock_guard guard(pcm->mutex);
            pcm->complete = true;
        }
        host.soundFailure(text, core::ErrorEvent::IO_FAILURE_ID);
    }

    void maybeComplete()
    {
        if (downloaded && decoded && !failed && !reportedComplete) {
            reportedComplete = true;
            host.soundComplete();
        }
    }

    // From the decoder thread to the UI thread.
    void post(std::function<void(Session&)> fn)
    {
        std::weak_ptr<Session> weak = weak_from_this();
        UIThread::post([weak, fn = std::move(fn)] {
            if (auto self = weak.lock())
                fn(*self);
        });
    }

    void decodeFailed(const std::string& why)
    {
        std::string text = core::ErrorEvent::errorText(core::ErrorEvent::IO_FAILURE_ID,
            "Unreadable sound: " + why + ". URL: " + url);
        post([text](Session& self) { self.fail(text); });
    }

    void decode()
    {
        MediaInput input(store);
        std::string error;
        if (!input.open(error)) {
            if (!store->failed() && !stopping)
                decodeFailed(error);
            return;
        }
        AVFormatContext* format = input.format();
        ID3Info found{tag(format, "title"), tag(format, "artist"), tag(format, "album")};
        if (!found.songName.empty() || !found.artist.empty())
            post([found](Session& self) {
                self.tags = found;
                self.host.soundTagsRead();
            });
        int index = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (index < 0)
            return decodeFailed("no audio");
        AudioDecoder decoder;
        if (!decoder.open(format->streams[index], error))
            return decodeFailed(error);
        AVPacket* packet = av_packet_alloc();
        const auto maxFrames = static_cast<std::size_t>(MAX_DECODED_MS / 1000 * PCMBuffer::RATE);
        std::size_t reported = 0;
        bool full = false;
        auto keep = [&](const float* samples, std::size_t frames, double) {
            std::lock_guard guard(pcm->mutex);
            std::size_t room = maxFrames - std::min(maxFrames, pcm->samples.size() / 2);
            std::size_t count = std::min(frames, room);
            pcm->samples.insert(pcm->samples.end(), samples, samples + count * 2);
            full = count < frames || pcm->samples.size() / 2 >= maxFrames;
        };
        while (!stopping && !full) {
            if (av_read_frame(format, packet) < 0) {
                decoder.decode(nullptr, keep);
                break;
            }
            if (packet->stream_index == index)
                decoder.decode(packet, keep);
            av_packet_unref(packet);
            std::size_t now = pcm->frames();
            if (now >= reported + PCMBuffer::RATE / 2) {
                reported = now;
                post([](Session& self) {
                    if (!self.failed)
                        self.host.soundProgress();
                });
            }
        }
        av_packet_free(&packet);
        {
            std::lock_guard guard(pcm->mutex);
            pcm->complete = true;
        }
        if (!stopping)
            post([](Session& self) {
                self.decoded = true;
                if (!self.failed)
                    self.host.soundProgress();
                self.maybeComplete();
            });
    }
};

FFmpegSound::FFmpegSound(ISoundHost& host, AudioMixer::Sink sink) : m_host(host), m_sink(sink) {}

FFmpegSound::~FFmpegSound() = default;

void FFmpegSound::load(const std::string& url, const SoundLoaderContext& context)
{
    m_bufferTime = context.bufferTime > 0 ? context.bufferTime : 0;
    if (m_session)
        throw Error("A sound loads once: " + url);
    m_session = std::make_shared<Session>(m_host, url, m_pcm);
    m_session->start();
}

void FFmpegSound::close()
{
    if (!m_session)
        throw Error("No download of the sound is open");
    m_session->download->close();
    m_session->store->abort();
}

double FFmpegSound::bytesLoaded() const
{
    return m_session ? double(m_session->store->loaded()) : 0;
}

double FFmpegSound::bytesTotal() const
{
    return m_session ? m_session->store->reportedTotal() : 0;
}

double FFmpegSound::length() const
{
    return double(m_pcm->frames()) * 1000.0 / PCMBuffer::RATE;
}

ID3Info FFmpegSound::tags() const
{
    return m_session ? m_session->tags : ID3Info{};
}

bool FFmpegSound::isBuffering() const
{
    std::lock_guard guard(m_pcm->mutex);
    return !m_pcm->complete;
}

std::unique_ptr<ISoundChannelBackend> FFmpegSound::play(double startMs, int loops, const SoundTransform& transform,
    ISoundChannelHost& host)
{
    if (!m_session || m_session->failed)
        return nullptr;
    auto voice = std::make_shared<Voice>();
    voice->buffer = m_pcm;
    voice->startFrame = std::max(0.0, startMs) * PCMBuffer::RATE / 1000.0;
    voice->position = voice->startFrame;
    voice->loopsLeft = loops;
    voice->bufferFrames = m_bufferTime * PCMBuffer::RATE / 1000.0;
    voice->leftGain = float(transform.leftGain());
    voice->rightGain = float(transform.rightGain());
    voice->onEnded = [&host] { host.channelEnded(); };
    auto& mixer = AudioMixer::get(m_sink);
    mixer.add(voice);
    return std::make_unique<Channel>(mixer, voice);
}

}  // namespace platform::media::ffmpeg
