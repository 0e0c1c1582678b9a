#include "kernel/content/ContentVideo.h"

#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/StatusEvent.h"
#include "platform/media/NetStatus.h"
#include "platform/runtime/FrameSource.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/TimerEvent.h"
#include "platform/ui/UIComponent.h"

#include <algorithm>
#include <cmath>

namespace kernel::content {

using events::CustomMediaEvent;
using platform::media::NetStatus;
using platform::runtime::TimerEvent;

namespace {

std::shared_ptr<contentModels::VideoModel> videoModel(const std::string& logicalName)
{
    return dataModel::ObjectFactory::getObjectByLogicalNameAs<contentModels::VideoModel>(logicalName);
}

// The media time at which the served file starts; a model that never set one starts at 0.
double globalInPointOf(const contentModels::VideoModel& model)
{
    const double inPoint = model.globalInPoint();
    return std::isnan(inPoint) ? 0 : inPoint;
}

}  // namespace

ContentVideo::ContentVideo(std::string logicalName, StreamPtr stream, int width, int height)
    : VideoDisplay(width, height)
    , m_logicalName(std::move(logicalName))
    , m_url(stream->uri())
    , m_stream(std::move(stream))
    , m_progressEvent(std::make_shared<platform::core::ProgressEvent>(platform::core::ProgressEvent::PROGRESS))
    , seekBugTimer(std::make_unique<platform::runtime::Timer>(SEEK_GUARD_MS, 1))
{
    attachNetStream(m_stream);
    setSmoothing(VIDEO_SMOOTHING);
    m_stream->publish("stream");
    listenToStatuses(true);
    m_stream->addEventListener(Stream::COMPLETE, this, &ContentVideo::onMetaData);
    seekBugTimer->addEventListener(TimerEvent::TICKS_DONE, this, &ContentVideo::onSeekGuard);
}

ContentVideo::~ContentVideo()
{
    unbindFrame();
    listenToStatuses(false);
    m_stream->removeEventListener(Stream::COMPLETE, this, &ContentVideo::onMetaData);
    seekBugTimer->removeEventListener(TimerEvent::TICKS_DONE, this, &ContentVideo::onSeekGuard);
    seekBugTimer->stop();
}

void ContentVideo::listenToStatuses(bool on)
{
    if (on == m_listeningToStatuses)
        return;
    m_listeningToStatuses = on;
    if (on)
        m_stream->addEventListener(NetStatus::STREAM_STATUS, this, &ContentVideo::onVideoStatus);
    else
        m_stream->removeEventListener(NetStatus::STREAM_STATUS, this, &ContentVideo::onVideoStatus);
}

void ContentVideo::announce(const std::string& type, double position, double duration)
{
    dispatchEvent(CustomMediaEvent::make(
        type, m_logicalName, m_playing, position, duration, m_soundTransform.volume, m_mute, m_soundTransform.pan));
}

double ContentVideo::streamTime() const
{
    return std::floor(m_stream->time() * 1000) + m_pseudoInPointOffset;
}

uint32_t ContentVideo::bytesLoaded() const
{
    return static_cast<uint32_t>(m_stream->bytesLoaded());
}

int32_t ContentVideo::bytesTotal() const
{
    return m_initialized ? static_cast<int32_t>(m_stream->bytesTotal()) : UNKNOWN_TOTAL;
}

void ContentVideo::setBufferTime(uint32_t value)
{
    m_bufferTime = value;
    m_stream->setBufferTime(value / 1000.0);
}

uint32_t ContentVideo::position() const
{
    if (!m_mediaAvailable)
        return 0;
    if (m_seeking || !m_initialized)
        return m_position;
    return static_cast<uint32_t>(std::max(0.0, streamTime()));
}

double ContentVideo::orgWidth() const
{
    auto model = videoModel(m_logicalName);
    const double width = model ? model->orgWidth() : NaN;
    return std::isnan(width) ? VideoDisplay::width() : width;
}

double ContentVideo::orgHeight() const
{
    auto model = videoModel(m_logicalName);
    const double height = model ? model->orgHeight() : NaN;
    return std::isnan(height) ? VideoDisplay::height() : height;
}

void ContentVideo::setVisible(bool value)
{
    VideoDisplay::setVisible(value);
    dispatchEvent(value ? platform::ui::UIComponent::SHOW : platform::ui::UIComponent::HIDE);
}

void ContentVideo::loadMedia(bool autoStart, double length)
{
    if (m_notFound) {
        listenToStatuses(true);
        m_notFound = false;
    }
    if (m_mediaAvailable)
        m_stream->close();
    m_playing = autoStart;
    m_autoStart = autoStart;
    m_bytesTotal = 0;
    m_position = 0;
    m_mediaAvailable = true;
    const bool given = !std::isnan(length);
    if (given)
        m_length = static_cast<uint32_t>(std::max(0.0, std::floor(length)));
    auto model = videoModel(m_logicalName);
    const bool partlyUsed = model && (globalInPointOf(*model) != 0 || model->globalOutPoint() != model->duration());
    if (given && length < m_bufferTime)
        m_stream->setBufferTime(length / 1000);
    else if (partlyUsed)
        m_stream->setBufferTime(0.1);
    else
        m_stream->setBufferTime(m_bufferTime / 1000.0);
    if (model)
        m_pseudoInPointOffset = static_cast<int32_t>(globalInPointOf(*model));
    unbindFrame();
    m_dummyEventTrigger = std::make_shared<platform::display::Shape>();
    m_dummyEventTrigger->addEventListener(platform::runtime::FrameSource::FRAME, this, &ContentVideo::onFrame);
    m_streamIsClosed = false;
    m_stream->play(m_url);
    m_stream->setSoundTransform(m_soundTransform);
    announce(CustomMediaEvent::MEDIA_POSITION, 0, m_length);
    announce(CustomMediaEvent::VOLUME_CHANGE, 0, m_length);
}

void ContentVideo::unbindFrame()
{
    if (m_dummyEventTrigger)
        m_dummyEventTrigger->removeEventListener(platform::runtime::FrameSource::FRAME, this, &ContentVideo::onFrame);
    m_dummyEventTrigger.reset();
}

bool ContentVideo::completeByBytes() const
{
    const double loaded = m_stream->bytesLoaded();
    const double total = m_stream->bytesTotal();
    return !loadCompleteStream && loaded == total && total > 0 && m_bytesTotal > 8;
}

void ContentVideo::onFrame(platform::core::Event&)
{
    const double loaded = m_stream->bytesLoaded();
    const double total = m_stream->bytesTotal();
    if (completeByBytes()) {
        completion();
        return;
    }
    if (m_bytesTotal == 0 && total > 4) {
        m_bytesTotal = total;
        return;
    }
    m_progressEvent->setBytesLoaded(loaded);
    m_progressEvent->setBytesTotal(total);
    dispatchEvent(m_progressEvent->clone());
    if (m_seekWhenLoaded && seekable(expectedTime / 1000))
        seekTo(expectedTime / 1000);
    if (total > 0 && loaded == total)
        completion();
}

void ContentVideo::completion()
{
    unbindFrame();
    handleBufferFull();
    dispatchEvent(VIDEO_COMPLETE);
}

void ContentVideo::onMetaData(platform::core::Event&)
{
    const platform::core::Variant duration = m_stream->metadata().get("duration");
    if (m_length == 0 && duration.isNumber()) {
        const double ms = duration.toNumber() * 1000 + m_pseudoInPointOffset;
        if (ms > 0)
            m_length = static_cast<uint32_t>(std::floor(duration.toNumber() * 1000) + m_pseudoInPointOffset);
    }
    m_stream->removeEventListener(Stream::COMPLETE, this, &ContentVideo::onMetaData);
    m_initialized = true;
    if (m_seekWhenInitialized) {
        m_position = std::min(m_position, m_length);
        const double target = std::max(0.0, static_cast<double>(m_position) - m_pseudoInPointOffset);
        m_seekWhenInitialized = false;
        if (target > 0) {
            m_seeking = true;
            previousTime = streamTime();
            expectedTime = target;
        }
        seekTo(target / 1000);
    }
    if (completeByBytes())
        completion();
    dispatchEvent(META_DATA_LOADED);
}

void ContentVideo::setPosition(uint32_t value)
{
    if (!m_mediaAvailable)
        return;
    if ((m_seeking && value == m_position) || (!m_seeking && value == previousTime))
        return;
    m_position = value;
    if (!m_initialized) {
        m_seekWhenInitialized = true;
        return;
    }
    m_position = std::min(m_position, m_length);
    expectedTime = std::max(0.0, static_cast<double>(m_position) - m_pseudoInPointOffset);
    m_seeking = true;
    previousTime = streamTime();
    seekTo(expectedTime / 1000);
}

bool ContentVideo::seekable(double seconds) const
{
    const double total = m_stream->bytesTotal();
    const double fraction = total > 0 ? m_stream->bytesLoaded() / total : 0;
    if (fraction == 1)
        return true;
    return m_length > 0 && fraction > (seconds + m_stream->bufferTime() + 1) * 1000 / m_length;
}

void ContentVideo::seekTo(double seconds)
{
    seconds = std::max(0.0, seconds);
    if (seekable(seconds)) {
        m_seekWhenLoaded = false;
        m_stream->seek(seconds);
        return;
    }
    expectedTime = seconds * 1000;
    m_seekWhenLoaded = true;
}

void ContentVideo::onSeekGuard(platform::core::Event&)
{
    if (m_seeking)
        endSeek();
}

void ContentVideo::endSeek()
{
    previousTime = streamTime();
    seekBugTimer->reset();
    m_seeking = false;
    announce(CustomMediaEvent::MEDIA_POSITION, m_position, m_length);
}

void ContentVideo::onVideoStatus(platform::core::Event& event)
{
    auto* status = dynamic_cast<platform::core::StatusEvent*>(&event);
    if (!status)
        return;
    const std::string& code = status->code();
    if (code == NetStatus::STREAM_NOT_FOUND) {
        m_notFound = true;
        listenToStatuses(false);
        dispatchEvent(std::make_shared<platform::core::ErrorEvent>(
            platform::core::ErrorEvent::IO_FAILURE, NOT_FOUND_TEXT + m_url));
    } else if (code == NetStatus::SEEK_NOTIFY) {
        if (m_seeking) {
            seekBugTimer->reset();
            seekBugTimer->start();
        }
    } else if (code == NetStatus::SEEK_COMPLETE) {
        if (m_seeking)
            endSeek();
    } else if (code == NetStatus::PLAY_START) {
        setPolicyCheck(true);
        if (!m_isFirstFrameLoaded) {
            m_isFirstFrameLoaded = true;
            if (!m_autoStart) {
                pause();
                seekTo(expectedTime / 1000);
            } else {
                play();
            }
        }
    } else if (code == NetStatus::BUFFER_FULL || code == NetStatus::BUFFER_FLUSH) {
        handleBufferFull();
    } else if (code == NetStatus::SEEK_INVALID_TIME || code == NetStatus::PLAY_STOP) {
        handlePlayStop();
    }
}

platform::media::SoundChannelPtr ContentVideo::play(
    double startPosition, int, const std::optional<platform::media::SoundTransform>& transform)
{
    if (!m_mediaAvailable)
        return nullptr;
    if (transform)
        m_soundTransform = *transform;
    m_stream->setSoundTransform(m_soundTransform);
    if (!std::isnan(startPosition)) {
        const auto start = static_cast<uint32_t>(std::max(0.0, startPosition));
        if (m_initialized) {
            setPosition(start);
        } else {
            m_position = start;
            m_seekWhenInitialized = true;
        }
    }
    m_playing = true;
    announce(CustomMediaEvent::MEDIA_PLAY, m_position, m_length);
    resumeStream();
    return nullptr;
}

void ContentVideo::pause()
{
    if (!m_mediaAvailable)
        return;
    m_playing = false;
    pauseStream();
    const double time = std::max(0.0, streamTime());
    const uint32_t keyframe = syncronization::KeyframeManager::seekToPreciseKeyframe(static_cast<uint32_t>(time), -1);
    if (m_initialized)
        setPosition(keyframe);
    announce(CustomMediaEvent::MEDIA_PAUSE, keyframe, m_length);
}

void ContentVideo::stop(bool closeStream)
{
    if (!m_mediaAvailable)
        return;
    m_playing = false;
    if (closeStream) {
        setPolicyCheck(false);
        m_stream->close();
        m_streamIsClosed = true;
        if (completeByBytes())
            completion();
    } else {
        pauseStream();
        if (m_autoRewind) {
            previousTime = -1;
            setPosition(m_inPoint);
        }
    }
    announce(CustomMediaEvent::MEDIA_STOP, m_inPoint, m_length);
}

void ContentVideo::handlePlayStop()
{
    if (!m_playing)
        return;
    pauseStream();
    if (m_autoRewind) {
        previousTime = -1;
        setPosition(m_inPoint);
    }
    m_playing = false;
    announce(CustomMediaEvent::MEDIA_POSITION, m_position, m_length);
    announce(CustomMediaEvent::MEDIA_ENDED, m_position, m_length);
}

void ContentVideo::handleBufferFull()
{
    dispatchEvent(CustomMediaEvent::make(CustomMediaEvent::MEDIA_PLAYING_BUFFER_FULL, m_logicalName));
}

void ContentVideo::resumeStream()
{
    m_stream->resume();
}

void ContentVideo::pauseStream()
{
    m_stream->pause();
}

void ContentVideo::dispose()
{
    attachNetStream(nullptr);
}

void ContentVideo::announceVolumeChange()
{
    if (m_mediaAvailable) {
        m_stream->setSoundTransform(m_soundTransform);
        announce(CustomMediaEvent::VOLUME_CHANGE, streamTime(), m_length);
    } else {
        announce(CustomMediaEvent::VOLUME_CHANGE, m_position, 0);
    }
}

void ContentVideo::setVolume(double value)
{
    m_volume = std::clamp(value, 0.0, 1.0);
    m_soundTransform.volume = m_volume;
    m_mute = false;
    announceVolumeChange();
}

void ContentVideo::setChannelVolume(uint32_t percent)
{
    m_soundTransform.volume = percent * m_volume / 100;
    announceVolumeChange();
}

void ContentVideo::setMute(bool value)
{
    m_mute = value;
    m_soundTransform.volume = value ? 0 : m_volume;
    announceVolumeChange();
}

void ContentVideo::setPan(double value)
{
    m_soundTransform.pan = value;
    if (m_mediaAvailable)
        m_stream->setSoundTransform(m_soundTransform);
}

void ContentVideo::setPolicyCheck(bool value)
{
    m_policyCheck = value;
    m_stream->setCaptureAllowed(value, value);
    platform::runtime::Scheduler::callAfter(POLICY_NOTICE_DELAY_MS, [this, alive = std::weak_ptr<char>(m_alive)] {
        if (alive.lock())
            dispatchEvent(CustomMediaEvent::make(CustomMediaEvent::POLICY_CHECK_CHANGED, m_logicalName, m_playing));
    });
}

}  // namespace kernel::content
