#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"
#include "platform/media/NetConnection.h"
#include "platform/media/NetStatus.h"
#include "platform/media/SoundTransform.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class BitmapData;
}

namespace platform::media {

class INetStreamBackend;

// A network stream on a connection: plays a network or file address progressively, with pause,
// resume, seek, buffer time, sound transform and frame-capture permission. It reports through
// "streamStatus" (core::StatusEvent with a NetStatus code and level), "asyncFailure" and "ioFailure"
// (core::ErrorEvent), and the overridable callbacks onMetaData, onPlayStatus and onLastSecond. All
// reports come on the UI thread on a later turn. The player behind it comes from IMediaFactory.
class NetStream : public core::EventDispatcher, public std::enable_shared_from_this<NetStream> {
    PLATFORM_CLASS_NAME("platform.media::NetStream", core::EventDispatcher)
public:
    static inline const std::string STREAM_STATUS = NetStatus::STREAM_STATUS;
    static inline const std::string ASYNC_FAILURE = "asyncFailure";
    static inline const std::string IO_FAILURE = "ioFailure";

    // Needs a connected connection: null or unconnected throws platform::Error.
    explicit NetStream(std::shared_ptr<NetConnection> connection);
    ~NetStream() override;
    NetStream(const NetStream&) = delete;
    NetStream& operator=(const NetStream&) = delete;

    const std::shared_ptr<NetConnection>& connection() const { return m_connection; }

    // Opens and plays `url` from its start: PLAY_START and the metadata once the medium opened, then
    // BUFFER_FULL once the buffer time is decoded ahead, when the clock starts; BUFFER_FLUSH once all of it
    // is decoded, PLAY_STOP and BUFFER_EMPTY at the end of its last picture. A missing medium reports
    // STREAM_NOT_FOUND, one that cannot be played PLAY_FAILED and an "ioFailure".
    void play(const std::string& url);
    void pause();
    void resume();
    void togglePause();
    // Seeks to the keyframe at or before `seconds` (SEEK_NOTIFY and SEEK_COMPLETE, then BUFFER_FULL once
    // refilled); beyond the duration SEEK_INVALID_TIME.
    void seek(double seconds);
    // Ends playing and the download.
    void close();
    // Publishing needs a media server: accepted and ignored.
    void publish(const std::string& name) {}

    // Playhead in seconds.
    double time() const;
    double bytesLoaded() const;
    double bytesTotal() const;
    // Seconds buffered before playback starts or resumes.
    double bufferTime() const { return m_bufferTime; }
    void setBufferTime(double seconds);
    double bufferLength() const;
    const SoundTransform& soundTransform() const { return m_soundTransform; }
    void setSoundTransform(const SoundTransform& transform);
    bool paused() const { return m_paused; }

    // Allows or forbids capturing the stream's audio and video samples. While video capture is
    // forbidden, drawing a display that shows this stream into bitmap data fails.
    void setCaptureAllowed(bool audio, bool video);
    bool videoCaptureAllowed() const;

    // The picture to show now at natural size, or null; the natural size, 0 until known.
    std::shared_ptr<const display::BitmapData> currentFrame() const;
    int videoWidth() const;
    int videoHeight() const;

    // Called when the medium's metadata arrives: an object with "duration" in seconds and, when known,
    // "width", "height" and "framerate"; `extra` holds any further values sent with it.
    virtual void onMetaData(const core::Variant& info, const std::vector<core::Variant>& extra) {}
    virtual void onPlayStatus(const core::Variant& info) {}
    virtual void onLastSecond(const core::Variant& info) {}

private:
    class Host;

    std::shared_ptr<NetConnection> m_connection;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<INetStreamBackend> m_backend;
    double m_bufferTime = 0.1;
    SoundTransform m_soundTransform;
    bool m_paused = false;
};

using NetStreamPtr = std::shared_ptr<NetStream>;

}  // namespace platform::media
