#pragma once

#include "platform/media/ISoundBackend.h"
#include "platform/media/ffmpeg/AudioMixer.h"

#include <memory>

namespace platform::media::ffmpeg {

// The sound's player: the bytes come through a Download into a ByteStore, one decoder thread decodes
// and resamples the audio (libswresample) into a growing PCM buffer, and channels play it through the
// mixer of the chosen sink; a channel of a sound still loading starts once the load's buffer time of
// audio lies ahead of it.
class FFmpegSound : public ISoundBackend {
public:
    // Sounds decode at most this much audio; the rest of a longer medium is left out.
    static constexpr double MAX_DECODED_MS = 20 * 60 * 1000;

    FFmpegSound(ISoundHost& host, AudioMixer::Sink sink);
    ~FFmpegSound() override;

    void load(const std::string& url, const SoundLoaderContext& context) override;
    void close() override;
    double bytesLoaded() const override;
    double bytesTotal() const override;
    double length() const override;
    ID3Info tags() const override;
    bool isBuffering() const override;
    std::unique_ptr<ISoundChannelBackend> play(double startMs, int loops, const SoundTransform& transform,
        ISoundChannelHost& host) override;

private:
    struct Session;

    ISoundHost& m_host;
    AudioMixer::Sink m_sink;
    double m_bufferTime = 0;
    std::shared_ptr<Session> m_session;
    std::shared_ptr<PCMBuffer> m_pcm = std::make_shared<PCMBuffer>();
};

}  // namespace platform::media::ffmpeg
