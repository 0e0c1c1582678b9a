#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/media/SoundTransform.h"

#include <memory>
#include <string>

namespace platform::media {

class ISoundChannelBackend;
class ISoundChannelHost;
class Sound;

// One playing instance of a sound, made by Sound::play. "channelEnded" comes on the UI thread when it
// has played to its end; stop() ends it without that event.
class SoundChannel : public core::EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
    PLATFORM_CLASS_NAME("platform.media::SoundChannel", core::EventDispatcher)
public:
    static inline const std::string CHANNEL_ENDED = "channelEnded";

    ~SoundChannel() override;
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Milliseconds into the sound, with fractions; where it stood once stopped or ended.
    double position() const;
    void stop();
    // False once stopped or ended.
    bool active() const { return static_cast<bool>(m_backend); }
    const SoundTransform& soundTransform() const { return m_transform; }
    void setSoundTransform(const SoundTransform& transform);

private:
    friend class Sound;
    class Host;

    explicit SoundChannel(const SoundTransform& transform);
    void finish();
    ISoundChannelHost& host();

    std::unique_ptr<Host> m_host;
    std::unique_ptr<ISoundChannelBackend> m_backend;
    SoundTransform m_transform;
    double m_lastPosition = 0;
};

using SoundChannelPtr = std::shared_ptr<SoundChannel>;

}  // namespace platform::media
