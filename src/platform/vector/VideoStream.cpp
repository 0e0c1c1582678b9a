/*
 * Loads one video at a time and turns the stream's status reports into a few state flags and
 * events. setUrl() drops the previous stream, resets the flags and builds a new connection,
 * stream, display and timer; from then on onStatus() and onFailure() move the state, while
 * onTick() reports the playhead. play(), pause() and seek() pass requests to the stream, and the
 * end of a seek comes back through onStatus(). Flags are set before the matching event goes out,
 * so listeners read the new state.
 */
#include "platform/vector/VideoStream.h"

#include "platform/core/ErrorEvent.h"
#include "platform/core/StatusEvent.h"
#include "platform/core/Variant.h"
#include "platform/media/NetConnection.h"
#include "platform/media/NetStatus.h"
#include "platform/media/NetStream.h"
#include "platform/media/SoundTransform.h"
#include "platform/media/VideoDisplay.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerEvent.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform::vector {

using media::NetStatus;

// The network stream with its metadata handed to the video stream.
class VideoStream::Stream : public media::NetStream {
public:
    Stream(std::shared_ptr<media::NetConnection> connection, std::function<void(double)> onDuration)
        : NetStream(std::move(connection)), m_onDuration(std::move(onDuration))
    {
    }
    void onMetaData(const core::Variant& info, const std::vector<core::Variant>&) override
    {
        // A missing, zero, negative or non-finite duration is ignored, which leaves totalTime() as
        // it was.
        const double duration = info.get("duration").toNumber();
        if (std::isfinite(duration) && duration > 0)
            m_onDuration(duration);
    }

private:
    std::function<void(double)> m_onDuration;
};

VideoStream::VideoStream() = default;

VideoStream::~VideoStream()
{
    // The stream can outlive this object through netStream() or the display, so the listeners
    // bound to this object have to come off first.
    close();
}

void VideoStream::setPlayheadUpdateInterval(double ms)
{
    // NaN, infinite, zero and negative intervals fall back to 250 ms.
    m_interval = std::isfinite(ms) && ms > 0 ? ms : 250;
    if (m_timer)
        m_timer->setDelay(m_interval);
}

void VideoStream::setUrl(const std::string& value)
{
    // Detaches the old stream first, so that its late reports cannot touch the flags reset below.
    close();
    m_closed = false;
    m_failed = false;
    m_started = false;
    m_seeking = false;
    m_ended = false;
    m_duration = 0;
    m_url = value;
    m_connection = std::make_shared<media::NetConnection>();
    m_connection->connect();
    m_stream = std::make_shared<Stream>(m_connection, [this](double seconds) { m_duration = seconds; });
    m_stream->addEventListener(NetStatus::STREAM_STATUS, this, &VideoStream::onStatus);
    m_stream->addEventListener(media::NetStream::IO_FAILURE, this, &VideoStream::onFailure);
    m_stream->addEventListener(media::NetStream::ASYNC_FAILURE, this, &VideoStream::onFailure);
    m_display = std::make_shared<media::VideoDisplay>();
    m_display->attachNetStream(m_stream);
    applySound();
    m_timer = std::make_unique<runtime::Timer>(m_interval);
    m_timer->addEventListener(runtime::TimerEvent::TICK, this, &VideoStream::onTick);
    m_timer->start();
    // Set before play() because onStatus() reads it when the stream reports its start.
    m_pauseOnStart = !m_autoPlay;
    m_stream->play(m_basePath + m_url);
    // close() cleared m_playing without an event, so with auto-play each new URL reports a state
    // change.
    setPlaying(m_autoPlay);
}

void VideoStream::play()
{
    if (!m_stream || m_failed)
        return;
    // Cancels the pause still waiting for the stream's start when it was loaded without auto-play.
    m_pauseOnStart = false;
    m_ended = false;
    m_stream->resume();
    setPlaying(true);
}

void VideoStream::pause()
{
    if (!m_stream)
        return;
    m_stream->pause();
    setPlaying(false);
}

void VideoStream::seek(double seconds)
{
    if (!m_stream || m_failed || !std::isfinite(seconds))
        return;
    // Set before the request, so that a completion reported during the call is not overwritten.
    m_seeking = true;
    m_ended = false;
    m_stream->seek(std::max(0.0, std::min(seconds, seekableExtent())));
}

void VideoStream::close()
{
    if (m_timer) {
        m_timer->removeEventListener(runtime::TimerEvent::TICK, this, &VideoStream::onTick);
        m_timer->stop();
        m_timer.reset();
    }
    if (m_stream) {
        m_stream->removeEventListener(NetStatus::STREAM_STATUS, this, &VideoStream::onStatus);
        m_stream->removeEventListener(media::NetStream::IO_FAILURE, this, &VideoStream::onFailure);
        m_stream->removeEventListener(media::NetStream::ASYNC_FAILURE, this, &VideoStream::onFailure);
        m_stream->close();
    }
    if (m_connection)
        m_connection->close();
    // The flags are cleared directly rather than through setPlaying(), so closing sends no state
    // change. The stream and display pointers stay set until the next setUrl().
    m_closed = true;
    m_playing = false;
    m_seeking = false;
}

double VideoStream::playheadTime() const
{
    if (!m_stream)
        return 0;
    // The small addend makes up for binary rounding: 0.29 * 100 comes out just below 29, and a
    // bare floor would give 0.28.
    return std::floor(m_stream->time() * 100 + 1e-6) / 100;
}

double VideoStream::seekableExtent() const
{
    const double total = bytesTotal();
    if (!(total > 0))
        return 0;
    // With 120 seconds and a quarter of the bytes loaded this gives 30; before the metadata
    // arrives it is 0, so seeks go to the start.
    return m_duration * std::min(1.0, bytesLoaded() / total);
}

bool VideoStream::hasFirstFrame() const
{
    return m_stream && m_stream->currentFrame() != nullptr;
}

double VideoStream::bytesLoaded() const
{
    return m_stream ? m_stream->bytesLoaded() : 0;
}

double VideoStream::bytesTotal() const
{
    return m_stream ? m_stream->bytesTotal() : 0;
}

void VideoStream::setVolume(double value)
{
    m_volume = value;
    applySound();
}

void VideoStream::setMute(bool value)
{
    m_mute = value;
    applySound();
}

void VideoStream::applySound()
{
    if (m_stream)
        m_stream->setSoundTransform(media::SoundTransform(m_mute ? 0 : m_volume));
}

void VideoStream::setPlaying(bool value)
{
    if (m_playing == value)
        return;
    m_playing = value;
    dispatchEvent(STATE_CHANGE);
}

void VideoStream::fail(const std::string& text)
{
    if (m_failed)
        return;
    // Set before the events, so that a listener calling play() is refused. It holds until the next
    // setUrl(), and later failures are not reported again.
    m_failed = true;
    m_seeking = false;
    setPlaying(false);
    dispatchEvent(std::make_shared<core::ErrorEvent>(STREAM_ERROR, text));
}

void VideoStream::onStatus(core::Event& event)
{
    const auto& status = static_cast<core::StatusEvent&>(event);
    const auto& code = status.code();
    if (code == NetStatus::PLAY_START) {
        // Only the first start is paused; a later start report leaves playback alone.
        if (m_pauseOnStart && !m_started)
            m_stream->pause();
        m_started = true;
    } else if (code == NetStatus::SEEK_COMPLETE || code == NetStatus::SEEK_INVALID_TIME
        || code == NetStatus::SEEK_FAILED) {
        // A refused seek ends the wait as well. The flag is cleared first, so a listener may start
        // another seek from this event.
        m_seeking = false;
        dispatchEvent(SEEK_COMPLETE);
    } else if (code == NetStatus::PLAY_STOP) {
        // Set first, so that a state change listener can tell the end from a pause by ended().
        m_ended = true;
        setPlaying(false);
    } else if (code == NetStatus::STREAM_NOT_FOUND) {
        // Bypasses fail() to send its own event instead of STREAM_ERROR; with the flag set, a
        // failure reported afterwards is swallowed.
        m_failed = true;
        setPlaying(false);
        dispatchEvent(STREAM_NOT_FOUND);
    } else if (code == NetStatus::PLAY_FAILED || code == NetStatus::FAILED) {
        fail("The video could not be played: " + code);
    }
}

void VideoStream::onFailure(core::Event& event)
{
    fail(static_cast<core::ErrorEvent&>(event).text());
}

void VideoStream::onTick(core::Event&)
{
    if (!m_closed)
        dispatchEvent(PLAYHEAD_UPDATE);
}

}  // namespace platform::vector
