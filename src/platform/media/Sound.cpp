/*
 * Loads one sound through a backend from IMediaFactory and starts a channel for each successful
 * play. Host turns the backend's reports into events on the sound. m_url doubles as the mark that
 * loading was accepted: load refuses to run once it is set, and play gives null until then.
 */
#include "platform/media/Sound.h"

#include "platform/core/Error.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/ProgressEvent.h"
#include "platform/media/IMediaFactory.h"
#include "platform/media/ISoundBackend.h"
#include "platform/media/SoundChannel.h"
#include "platform/net/URLRequest.h"

namespace platform::media {

class Sound::Host : public ISoundHost {
public:
    explicit Host(Sound& sound) : m_sound(sound) {}

    void soundOpened() override { m_sound.dispatchEvent(core::Event::make(OPEN)); }
    void soundProgress() override
    {
        // Both byte counts are read from the backend at this moment, so progress must not be
        // reported before createSound has returned and m_backend is set.
        m_sound.dispatchEvent(
            std::make_shared<core::ProgressEvent>(PROGRESS, m_sound.bytesLoaded(), m_sound.bytesTotal()));
    }
    void soundTagsRead() override { m_sound.dispatchEvent(core::Event::make(TAGS_READ)); }
    void soundComplete() override { m_sound.dispatchEvent(core::Event::make(COMPLETE)); }
    void soundFailure(const std::string& text, int errorID) override
    {
        m_sound.dispatchEvent(std::make_shared<core::ErrorEvent>(IO_FAILURE, text, errorID));
    }

private:
    Sound& m_sound;
};

Sound::Sound() : m_host(std::make_unique<Host>(*this))
{
    m_backend = IMediaFactory::current().createSound(*m_host);
}

Sound::~Sound()
{
    // Dropped explicitly while the host it refers to is still alive.
    m_backend.reset();
}

void Sound::load(const net::URLRequest& request, const SoundLoaderContext& context)
{
    if (m_url)
        throw Error("A sound loads once: " + request.url());
    m_backend->load(request.url(), context);
    // Set only after the backend accepted the address. If its load throws, url() stays empty and
    // load can be called again.
    m_url = request.url();
}

void Sound::close()
{
    m_backend->close();
}

double Sound::bytesLoaded() const
{
    return m_backend->bytesLoaded();
}

double Sound::bytesTotal() const
{
    return m_backend->bytesTotal();
}

double Sound::length() const
{
    return m_backend->length();
}

ID3Info Sound::id3() const
{
    return m_backend->tags();
}

bool Sound::isBuffering() const
{
    return m_backend->isBuffering();
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops, const std::optional<SoundTransform>& transform)
{
    if (!m_url)
        return nullptr;
    auto applied = transform.value_or(SoundTransform());
    // The channel is made before playback starts because the backend needs its host. If the
    // backend gives nothing, the channel is discarded.
    std::shared_ptr<SoundChannel> channel(new SoundChannel(applied));
    // A negative loop count is treated as 0, so -3 plays the sound once.
    channel->m_backend = m_backend->play(startMs, loops < 0 ? 0 : loops, applied, channel->host());
    if (!channel->m_backend)
        return nullptr;
    // Starts the channel's last position at the requested offset rather than its initial value.
    channel->m_lastPosition = startMs;
    return channel;
}

}  // namespace platform::media
