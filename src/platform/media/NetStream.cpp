/*
 * Puts a player from IMediaFactory behind an event-dispatching stream. Requests go down to the
 * backend, and its reports come back through Host, which turns them into events or calls to the
 * overridable callbacks. The stream itself keeps the buffer time, sound transform and paused flag;
 * playhead, sizes and pictures are asked of the backend each time.
 */
#include "platform/media/NetStream.h"

#include "platform/core/Error.h"
#include "platform/core/ErrorEvent.h"
#include "platform/core/StatusEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/media/IMediaFactory.h"
#include "platform/media/INetStreamBackend.h"

namespace platform::media {

// Receives the backend's reports for one stream. The stream owns it and cannot be copied, so the
// reference stays valid for the host's whole life.
class NetStream::Host : public INetStreamHost {
public:
    explicit Host(NetStream& stream) : m_stream(stream) {}

    void streamStatus(const std::string& code, const std::string& level) override
    {
        // The flag changes before the event goes out, so a listener that reads paused() or calls
        // togglePause sees the new state. Other codes leave it alone.
        if (code == NetStatus::PAUSE_NOTIFY)
            m_stream.m_paused = true;
        else if (code == NetStatus::UNPAUSE_NOTIFY || code == NetStatus::PLAY_START)
            m_stream.m_paused = false;
        m_stream.dispatchEvent(std::make_shared<core::StatusEvent>(NetStatus::STREAM_STATUS, code, level));
    }
    void streamMetaData(const core::Variant& info, const std::vector<core::Variant>& extra) override
    {
        m_stream.onMetaData(info, extra);
    }
    void streamPlayStatus(const core::Variant& info) override { m_stream.onPlayStatus(info); }
    void streamLastSecond(const core::Variant& info) override { m_stream.onLastSecond(info); }
    void streamFailure(const std::string& type, const std::string& text, int errorID) override
    {
        m_stream.dispatchEvent(std::make_shared<core::ErrorEvent>(type, text, errorID));
    }

private:
    NetStream& m_stream;
};

NetStream::NetStream(std::shared_ptr<NetConnection> connection) : m_connection(std::move(connection))
{
    // Both checks come before the factory call, so a refused connection creates no backend.
    if (!m_connection)
        throw Error("A network stream needs a connection");
    if (!m_connection->connected())
        throw Error("A network stream needs a connected connection");
    // The host must exist first, because the backend is created with a reference to it.
    m_host = std::make_unique<Host>(*this);
    m_backend = IMediaFactory::current().createNetStream(*m_host);
    // Hands over the default, so that bufferTime() and the backend agree from the start.
    m_backend->setBufferTime(m_bufferTime);
}

NetStream::~NetStream()
{
    // The backend goes first, while the host and the stream it reports to still exist.
    if (m_backend)
        m_backend->close();
    m_backend.reset();
}

void NetStream::play(const std::string& url)
{
    // Cleared at once, without waiting for PLAY_START, so a new medium does not inherit the pause
    // of the last one.
    m_paused = false;
    m_backend->play(url);
}

void NetStream::pause()
{
    // Only a request: m_paused changes when the backend reports PAUSE_NOTIFY.
    m_backend->pause();
}

void NetStream::resume()
{
    m_backend->resume();
}

void NetStream::togglePause()
{
    if (m_paused)
        resume();
    else
        pause();
}

void NetStream::seek(double seconds)
{
    m_backend->seek(seconds);
}

void NetStream::close()
{
    m_backend->close();
}

double NetStream::time() const
{
    return m_backend->time();
}

double NetStream::bytesLoaded() const
{
    return m_backend->bytesLoaded();
}

double NetStream::bytesTotal() const
{
    return m_backend->bytesTotal();
}

void NetStream::setBufferTime(double seconds)
{
    // Negative values and NaN become 0, so -2 is stored and passed on as 0.
    m_bufferTime = seconds > 0 ? seconds : 0;
    m_backend->setBufferTime(m_bufferTime);
}

double NetStream::bufferLength() const
{
    return m_backend->bufferLength();
}

void NetStream::setSoundTransform(const SoundTransform& transform)
{
    m_soundTransform = transform;
    m_backend->setSoundTransform(transform);
}

void NetStream::setCaptureAllowed(bool audio, bool video)
{
    m_backend->setCaptureAllowed(audio, video);
}

bool NetStream::videoCaptureAllowed() const
{
    return m_backend->videoCaptureAllowed();
}

std::shared_ptr<const display::BitmapData> NetStream::currentFrame() const
{
    return m_backend->currentFrame();
}

int NetStream::videoWidth() const
{
    return m_backend->videoWidth();
}

int NetStream::videoHeight() const
{
    return m_backend->videoHeight();
}

}  // namespace platform::media
