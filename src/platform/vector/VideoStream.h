#pragma once

#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::media {
class NetConnection;
class NetStream;
class VideoDisplay;
}  // namespace platform::media
namespace platform::runtime {
class Timer;
}

namespace platform::vector {

// A progressively downloaded video that a video fill paints: a network stream on its own connection,
// shown in a video display, that reports its playhead at a fixed interval while loaded. Seeks are
// asynchronous; the playhead moves only once a seek is done.
//
// Events (plain core::Event unless said): "playheadUpdate" every interval; "seekComplete" when a seek
// is done (also a refused one); "stateChange" when it starts, pauses or ends playing; "streamNotFound"
// when the medium does not exist; "streamError" (core::ErrorEvent) when it cannot be loaded or played.
class VideoStream : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.vector::VideoStream", core::EventDispatcher)
public:
    static inline const std::string PLAYHEAD_UPDATE = "playheadUpdate";
    static inline const std::string SEEK_COMPLETE = "seekComplete";
    static inline const std::string STATE_CHANGE = "stateChange";
    static inline const std::string STREAM_NOT_FOUND = "streamNotFound";
    static inline const std::string STREAM_ERROR = "streamError";

    VideoStream();
    ~VideoStream() override;
    VideoStream(const VideoStream&) = delete;
    VideoStream& operator=(const VideoStream&) = delete;

    double playheadUpdateInterval() const { return m_interval; }
    void setPlayheadUpdateInterval(double ms);
    bool autoPlay() const { return m_autoPlay; }
    void setAutoPlay(bool value) { m_autoPlay = value; }

    // The address loaded is the base path followed by the URL.
    const std::string& basePath() const { return m_basePath; }
    void setBasePath(const std::string& value) { m_basePath = value; }
    const std::string& url() const { return m_url; }
    // Starts loading (and playing, with auto-play; paused on its first picture otherwise).
    void setUrl(const std::string& value);

    void play();
    void pause();
    // Seconds; clamped to what has downloaded so far.
    void seek(double seconds);
    // Ends playing and the download; nothing is reported after it.
    void close();

    // The playhead in seconds, cut to hundredths.
    double playheadTime() const;
    // Seconds of the medium; 0 until its metadata came.
    double totalTime() const { return m_duration; }
    // How far one can seek now: the downloaded share of the duration, in seconds.
    double seekableExtent() const;
    bool hasFirstFrame() const;
    bool isSeeking() const { return m_seeking; }
    bool playing() const { return m_playing; }
    // The medium played to its end (or to where its data ends); cleared by play and seek.
    bool ended() const { return m_ended; }
    double bytesLoaded() const;
    double bytesTotal() const;

    double volume() const { return m_volume; }
    void setVolume(double value);
    bool mute() const { return m_mute; }
    void setMute(bool value);

    const std::shared_ptr<media::VideoDisplay>& display() const { return m_display; }
    const std::shared_ptr<media::NetStream>& netStream() const { return m_stream; }

private:
    class Stream;

    void onStatus(core::Event& event);
    void onFailure(core::Event& event);
    void onTick(core::Event& event);
    void setPlaying(bool value);
    void applySound();
    void fail(const std::string& text);

    double m_interval = 250;
    bool m_autoPlay = true;
    std::string m_basePath;
    std::string m_url;
    std::shared_ptr<media::NetConnection> m_connection;
    std::shared_ptr<media::NetStream> m_stream;
    std::shared_ptr<media::VideoDisplay> m_display;
    std::unique_ptr<runtime::Timer> m_timer;
    double m_duration = 0;
    bool m_seeking = false;
    bool m_playing = false;
    bool m_ended = false;
    bool m_started = false;
    bool m_failed = false;
    bool m_closed = false;
    bool m_pauseOnStart = false;
    double m_volume = 1;
    bool m_mute = false;
};

}  // namespace platform::vector
