#include "kernel/content/ContentSound.h"

#include "kernel/events/CustomMediaEvent.h"
#include "platform/core/Error.h"
#include "platform/net/URLRequest.h"
#include "platform/runtime/FrameSource.h"

#include <algorithm>
#include <cmath>

namespace kernel::content {

using events::CustomMediaEvent;
using platform::media::SoundChannel;
using platform::media::SoundChannelPtr;

namespace {

double twoDecimals(double value)
{
    return std::round(value * 100) / 100;
}

}  // namespace

ContentSound::ContentSound(std::string logicalName, std::string url)
    : m_logicalName(std::move(logicalName))
    , m_url(std::move(url))
    , m_progressEvent(std::make_shared<platform::core::ProgressEvent>(platform::core::ProgressEvent::PROGRESS))
{
    addListeners();
}

ContentSound::~ContentSound()
{
    unbindFrame();
    for (const auto& channel : m_activeChannels)
        channel->removeEventListener(SoundChannel::CHANNEL_ENDED, this, &ContentSound::soundCompleteHandler);
}

void ContentSound::addListeners()
{
    m_listening = true;
    Sound::addEventListener(COMPLETE, this, &ContentSound::completeHandler);
    Sound::addEventListener(TAGS_READ, this, &ContentSound::id3Handler);
    Sound::addEventListener(IO_FAILURE, this, &ContentSound::ioErrorHandler);
    Sound::addEventListener(PROGRESS, this, &ContentSound::progressHandler);
}

void ContentSound::removeListeners()
{
    m_listening = false;
    Sound::removeEventListener(COMPLETE, this, &ContentSound::completeHandler);
    Sound::removeEventListener(TAGS_READ, this, &ContentSound::id3Handler);
    Sound::removeEventListener(IO_FAILURE, this, &ContentSound::ioErrorHandler);
    Sound::removeEventListener(PROGRESS, this, &ContentSound::progressHandler);
}

std::string ContentSound::url() const
{
    const auto& loading = Sound::url();
    return loading ? *loading : std::string();
}

void ContentSound::announce(const std::string& type, double position, double volume, double pan)
{
    dispatchEvent(CustomMediaEvent::make(type, m_logicalName, m_playing, position, length(), volume, m_mute, pan));
}

void ContentSound::loadMedia(bool autoStart, double)
{
    if (m_mediaAvailable)
        return;
    m_soundLoaderContext = platform::media::SoundLoaderContext(m_bufferTime, m_checkForPolicyFile);
    m_playing = autoStart;
    m_autoStart = autoStart;
    m_mediaAvailable = true;
    m_bytesTotal = 0;
    m_position = 0;
    unbindFrame();
    m_dummyEventTrigger = std::make_shared<platform::display::Shape>();
    m_dummyEventTrigger->addEventListener(platform::runtime::FrameSource::FRAME, this, &ContentSound::onFrame);
    try {
        Sound::load(platform::net::URLRequest(m_url), m_soundLoaderContext);
    } catch (const std::exception&) {
        m_mediaAvailable = false;
        return;
    }
    m_streamIsClosed = false;
    // A sound that has nothing decoded yet gives no channel: playback then starts from the per-frame
    // check once audio is there.
    SoundChannelPtr channel = Sound::play(0, 0, m_soundTransform);
    const double volume = channel ? channel->soundTransform().volume : m_soundTransform.volume;
    const double pan = channel ? channel->soundTransform().pan : m_soundTransform.pan;
    announce(CustomMediaEvent::MEDIA_POSITION, 0, volume, pan);
    announce(CustomMediaEvent::VOLUME_CHANGE, 0, volume, pan);
    if (!autoStart) {
        if (channel)
            channel->stop();
        return;
    }
    if (!channel) {
        m_startPending = true;
        return;
    }
    channel->addEventListener(SoundChannel::CHANNEL_ENDED, this, &ContentSound::soundCompleteHandler);
    m_activeChannels.push_back(channel);
}

void ContentSound::unbindFrame()
{
    if (m_dummyEventTrigger)
        m_dummyEventTrigger->removeEventListener(platform::runtime::FrameSource::FRAME, this, &ContentSound::onFrame);
    m_dummyEventTrigger.reset();
}

bool ContentSound::completeByBytes() const
{
    return !loadCompleteStream && Sound::bytesLoaded() == m_bytesTotal && m_bytesTotal > 8;
}

void ContentSound::announceCompletion()
{
    unbindFrame();
    dispatchEvent(COMPLETE);
}

void ContentSound::startWhenDecoded()
{
    if (m_startPending && length() > m_position) {
        m_startPending = false;
        if (m_activeChannels.empty())
            play(m_position);
    }
}

void ContentSound::onFrame(platform::core::Event&)
{
    startWhenDecoded();
    if (completeByBytes()) {
        announceCompletion();
        return;
    }
    if (m_bytesTotal == 0 && Sound::bytesTotal() > 4) {
        if (m_autoStart && !m_playing && m_position < length())
            play(m_position);
        m_bytesTotal = Sound::bytesTotal();
        return;
    }
    m_progressEvent->setBytesLoaded(Sound::bytesLoaded());
    m_progressEvent->setBytesTotal(Sound::bytesTotal());
    dispatchEvent(m_progressEvent->clone());
}

SoundChannelPtr ContentSound::play(double startPosition, int loops, const std::optional<platform::media::SoundTransform>& transform)
{
    if (!m_mediaAvailable)
        return nullptr;
    if (!std::isnan(startPosition))
        m_position = static_cast<uint32_t>(std::max(0.0, startPosition));
    if (m_position >= length())
        return nullptr;
    m_playing = true;
    const auto& applied = transform ? *transform : m_soundTransform;
    SoundChannelPtr channel = Sound::play(m_position, loops, applied);
    if (!channel)
        return nullptr;
    m_startPending = false;
    channel->addEventListener(SoundChannel::CHANNEL_ENDED, this, &ContentSound::soundCompleteHandler);
    channel->setSoundTransform(applied);
    announce(CustomMediaEvent::MEDIA_PLAY, twoDecimals(channel->position()), channel->soundTransform().volume,
        channel->soundTransform().pan);
    m_activeChannels.push_back(channel);
    return channel;
}

uint32_t ContentSound::position() const
{
    if (m_mediaAvailable && !m_activeChannels.empty())
        return static_cast<uint32_t>(std::floor(m_activeChannels.front()->position()));
    return m_position;
}

void ContentSound::setPosition(uint32_t value)
{
    if (!m_mediaAvailable)
        return;
    if (!m_playing) {
        if (value < length())
            m_position = value;
        return;
    }
    if (!m_activeChannels.empty())
        stopChannel(m_activeChannels.front());
    m_playing = true;
    play(value);
}

void ContentSound::stopChannel(const SoundChannelPtr& channel)
{
    m_playing = false;
    if (!channel)
        return;
    channel->removeEventListener(SoundChannel::CHANNEL_ENDED, this, &ContentSound::soundCompleteHandler);
    channel->stop();
    std::erase(m_activeChannels, channel);
}

void ContentSound::stopAllChannels()
{
    for (const auto& channel : m_activeChannels) {
        channel->removeEventListener(SoundChannel::CHANNEL_ENDED, this, &ContentSound::soundCompleteHandler);
        channel->stop();
    }
    m_activeChannels.clear();
    m_startPending = false;
    m_playing = false;
}

void ContentSound::pause()
{
    if (!m_mediaAvailable)
        return;
    if (!m_activeChannels.empty())
        m_position = static_cast<uint32_t>(std::floor(m_activeChannels.front()->position()));
    stopAllChannels();
    announce(CustomMediaEvent::MEDIA_PAUSE, m_position, m_soundTransform.volume, m_panning);
}

void ContentSound::stop(bool closeStream)
{
    if (!m_mediaAvailable)
        return;
    if (closeStream) {
        try {
            Sound::close();
        } catch (const std::exception&) {
        }
        m_streamIsClosed = true;
        if (completeByBytes())
            announceCompletion();
    } else if (m_autoRewind) {
        m_position = m_inPoint;
    }
    stopAllChannels();
    announce(CustomMediaEvent::MEDIA_STOP, m_position, m_soundTransform.volume, m_panning);
}

void ContentSound::dispose()
{
    stopAllChannels();
}

void ContentSound::soundCompleteHandler(platform::core::Event& event)
{
    SoundChannelPtr ended;
    for (const auto& channel : m_activeChannels)
        if (static_cast<platform::core::IEventDispatcher*>(channel.get()) == event.target())
            ended = channel;
    const auto transform = ended ? ended->soundTransform() : m_soundTransform;
    announce(CustomMediaEvent::MEDIA_ENDED, 0, transform.volume, transform.pan);
    if (ended)
        stopChannel(ended);
    if (m_autoRewind)
        m_position = m_inPoint;
    m_playing = false;
    announce(CustomMediaEvent::MEDIA_POSITION, m_position, transform.volume, transform.pan);
}

void ContentSound::announceVolumeChange()
{
    if (!m_mediaAvailable) {
        dispatchEvent(CustomMediaEvent::make(CustomMediaEvent::VOLUME_CHANGE, m_logicalName, m_playing, 0, 0,
            m_soundTransform.volume, m_mute, m_soundTransform.pan));
        return;
    }
    if (!m_activeChannels.empty()) {
        const auto& channel = m_activeChannels.front();
        channel->setSoundTransform(m_soundTransform);
        announce(CustomMediaEvent::VOLUME_CHANGE, twoDecimals(channel->position()), channel->soundTransform().volume,
            channel->soundTransform().pan);
        return;
    }
    announce(CustomMediaEvent::VOLUME_CHANGE, m_position, m_soundTransform.volume, m_soundTransform.pan);
}

void ContentSound::setVolume(double value)
{
    m_volume = std::clamp(value, 0.0, 1.0);
    m_soundTransform.volume = m_volume;
    m_mute = false;
    announceVolumeChange();
}

void ContentSound::setChannelVolume(uint32_t percent)
{
    m_soundTransform.volume = percent * m_volume / 100;
    announceVolumeChange();
}

void ContentSound::setMute(bool value)
{
    if (!m_mediaAvailable) {
        announceVolumeChange();
        return;
    }
    m_mute = value;
    m_soundTransform.volume = value ? 0 : m_volume;
    announceVolumeChange();
}

void ContentSound::setPan(double value)
{
    m_panning = value;
    m_soundTransform.pan = value;
    if (m_mediaAvailable && !m_activeChannels.empty())
        m_activeChannels.front()->setSoundTransform(m_soundTransform);
}

void ContentSound::completeHandler(platform::core::Event&)
{
    if (!m_listening)
        return;
    removeListeners();
    // Decoding may lag behind the download: the platform's progress keeps reporting the decoded
    // length growing, so keep watching it until the first audio is there.
    if (!m_bufferFullListening)
        return;
    if (length() > 0)
        announceBufferFull();
    else
        Sound::addEventListener(PROGRESS, this, &ContentSound::progressHandler);
}

void ContentSound::progressHandler(platform::core::Event&)
{
    // Once the frame check has completed, the platform's progress starts a play still waiting for audio.
    if (!m_dummyEventTrigger)
        startWhenDecoded();
    if (m_bufferFullListening && length() > 0)
        announceBufferFull();
}

void ContentSound::announceBufferFull()
{
    m_bufferFullListening = false;
    Sound::removeEventListener(PROGRESS, this, &ContentSound::progressHandler);
    dispatchEvent(CustomMediaEvent::make(CustomMediaEvent::MEDIA_PLAYING_BUFFER_FULL, m_logicalName));
}

void ContentSound::id3Handler(platform::core::Event&)
{
    try {
        const auto tags = id3();
        m_title = tags.songName;
        m_artist = tags.artist;
    } catch (const std::exception&) {
        m_artist = ARTIST_UNAVAILABLE;
        m_title = TITLE_UNAVAILABLE;
    }
    dispatchEvent(std::make_shared<CustomMediaEvent>(CustomMediaEvent::INFO_CHANGE));
}

void ContentSound::ioErrorHandler(platform::core::Event&)
{
    m_mediaAvailable = false;
    m_artist = ARTIST_UNAVAILABLE;
    m_title = TITLE_UNAVAILABLE;
    dispatchEvent(std::make_shared<CustomMediaEvent>(CustomMediaEvent::INFO_CHANGE));
}

}  // namespace kernel::content
