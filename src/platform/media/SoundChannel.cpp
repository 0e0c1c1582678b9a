/*
 * Holds one playback from start to end: the channel is active exactly while it owns a backend, and
 * finish() is where it gives the backend up. Both stop() and the host's end notice go through
 * finish(), but only the notice dispatches an event.
 */
#include "platform/media/SoundChannel.h"

#include "platform/media/ISoundBackend.h"

namespace platform::media {

class SoundChannel::Host : public ISoundChannelHost {
public:
    explicit Host(SoundChannel& channel) : m_channel(channel) {}
    void channelEnded() override
    {
        m_channel.finish();
        m_channel.dispatchEvent(core::Event::make(CHANNEL_ENDED));
    }

private:
    SoundChannel& m_channel;
};

SoundChannel::SoundChannel(const SoundTransform& transform)
    : m_host(std::make_unique<Host>(*this)), m_transform(transform)
{
}

SoundChannel::~SoundChannel()
{
    finish();
}

ISoundChannelHost& SoundChannel::host()
{
    return *m_host;
}

double SoundChannel::position() const
{
    return m_backend ? m_backend->position() : m_lastPosition;
}

void SoundChannel::stop()
{
    finish();
}

void SoundChannel::finish()
{
    if (!m_backend)
        return;
    m_lastPosition = m_backend->position();
    // The member is already empty when the backend stops, so a nested finish() returns at once.
    auto backend = std::move(m_backend);
    backend->stop();
}

void SoundChannel::setSoundTransform(const SoundTransform& transform)
{
    m_transform = transform;
    if (m_backend)
        m_backend->setSoundTransform(transform);
}

}  // namespace platform::media
