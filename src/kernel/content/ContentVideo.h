/*
 * Declares the video that callers drive through IContentVideo and that subclasses adapt through
 * protected virtual hooks. Requests enter through the public methods, while stream, timer and
 * frame events enter through the handlers that take an Event. The inline getters return stored
 * members, so they tell what was last recorded rather than asking the stream. ContentVideoLoopable
 * depends on this split: it adds whole loops to both position getters and overrides handlePlayStop
 * and handleBufferFull to keep playing past the end of the source.
 */
#pragma once

#include "kernel/content/IContentVideo.h"
#include "kernel/content/IDimensionProvider.h"
#include "kernel/content/Stream.h"
#include "platform/core/ProgressEvent.h"
#include "platform/display/Shape.h"
#include "platform/media/SoundTransform.h"
#include "platform/media/VideoDisplay.h"
#include "platform/runtime/CallHandle.h"
#include "platform/runtime/Timer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::core {
class StatusEvent;
}

namespace kernel::content {

// A video downloaded progressively over a network stream and shown in a video display. It seeks only
// inside what has arrived and defers other seeks, holds every seek for 1000 ms after the stream reports
// it, snaps a pause to a keyframe, adds the start of a served excerpt to every time it reports, and
// turns the stream's states into media events.
class ContentVideo : public platform::media::VideoDisplay, public virtual IContentVideo, public IDimensionProvider {
    PLATFORM_CLASS_NAME("kernel.content::ContentVideo", platform::media::VideoDisplay)
public:
    static inline bool VIDEO_SMOOTHING = true;
    // When on, the per-frame check and a closing stop do not test for completion by bytes.
    static inline bool loadCompleteStream = false;
    // The member initializers copy this into m_volume and m_soundTransform, so a new value affects
    // only videos constructed afterwards.
    static inline double defaultVolume = 0.75;
    static inline const std::string VIDEO_COMPLETE = "complete";
    static inline const std::string META_DATA_LOADED = "metaDataLoaded";
    static inline const std::string NOT_FOUND_TEXT = "Error loading video. File not found: ";
    // The largest int32_t, so a loaded/total fraction worked out with it stays near 0: 1,000,000
    // loaded bytes give about 0.0005.
    static constexpr int32_t UNKNOWN_TOTAL = 2147483647;
    static constexpr double SEEK_GUARD_MS = 1000;
    static constexpr double POLICY_NOTICE_DELAY_MS = 200;

    ContentVideo(std::string logicalName, StreamPtr stream, int width = 320, int height = 240);
    ~ContentVideo() override;

    // IContentStream brings in an event dispatcher interface of its own; this ties it to the
    // display's dispatcher, so listeners added through either type meet in one place.
    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::media::VideoDisplay)

    const std::string& logicalName() const override { return m_logicalName; }
    std::string url() const override { return m_url; }
    bool mediaAvailable() const { return m_mediaAvailable; }
    // The reference is to the member itself; copy the shared_ptr if the stream must outlive this
    // video.
    const std::shared_ptr<Stream>& stream() const override { return m_stream; }
    bool notFound() const override { return m_notFound; }
    bool isInitialized() const override { return m_initialized; }
    bool isSeeking() const override { return m_seeking; }
    // Held as an unsigned count of whole milliseconds and only widened here, so the result is
    // never NaN or negative.
    double length() const override { return m_length; }
    bool playing() const override { return m_playing; }
    bool streamIsClosed() const override { return m_streamIsClosed; }
    // The network stream's time in whole ms plus the start of the served excerpt.
    double streamTime() const;
    uint32_t bytesLoaded() const override;
    int32_t bytesTotal() const override;
    uint32_t bufferTime() const override { return m_bufferTime; }
    void setBufferTime(uint32_t value) override;
    // Just stores the value; setting an in point does not seek.
    void setInPoint(uint32_t value) override { m_inPoint = value; }
    // Returns the stored m_position, whereas position() is computed. A subclass that shifts the
    // time scale has to override both, as ContentVideoLoopable does, or the two would disagree.
    uint32_t getPosition() const override { return m_position; }
    uint32_t position() const override;
    void setPosition(uint32_t value) override;
    // Reads the transform's level, not m_volume. The two are separate because the applied level is
    // 0 during mute and the chosen one has to survive it.
    double volume() const override { return m_soundTransform.volume; }
    void setVolume(double value) override;
    void setChannelVolume(uint32_t percent) override;
    double pan() const override { return m_soundTransform.pan; }
    void setPan(double value) override;
    bool mute() const override { return m_mute; }
    void setMute(bool value) override;
    bool autoStart() const override { return m_autoStart; }
    void setAutoStart(bool value) override { m_autoStart = value; }
    bool autoRewind() const override { return m_autoRewind; }
    void setAutoRewind(bool value) override { m_autoRewind = value; }
    // One override serves both IContentVideo and IDimensionProvider, as do orgHeight() and
    // isInitialized().
    double orgWidth() const override;
    double orgHeight() const override;
    // Shows or hides the display, then announces "show" or "hide".
    void setVisible(bool value);

    // Default arguments follow the static type of the call, not the override, so keep these equal
    // to the ones in IContentStream.
    void loadMedia(bool autoStart = true, double length = NaN) override;
    platform::media::SoundChannelPtr play(double startPosition = NaN, int loops = 0,
        const std::optional<platform::media::SoundTransform>& transform = std::nullopt) override;
    void pause() override;
    void stop(bool closeStream = false) override;
    void dispose();

    bool enabledVideoHacks() const { return m_enableSeekBugTimer; }
    void setEnabledVideoHacks(bool value) { m_enableSeekBugTimer = value; }
    bool policyCheck() const { return m_policyCheck; }
    // Allows or forbids capturing the video's frames; "policyCheckChanged" follows 200 ms later.
    void setPolicyCheck(bool value);

protected:
    virtual void resumeStream();
    virtual void pauseStream();
    // ContentVideoLoopable calls this version first and then carries out a rewind that is due.
    virtual void handleBufferFull();
    // An override that does not call this version suppresses the normal end of play;
    // ContentVideoLoopable does so while its out point lies ahead.
    virtual void handlePlayStop();
    virtual void onVideoStatus(platform::core::Event& event);

    // Starts at -1, which no real playing time equals; ContentVideoLoopable puts it back to -1
    // before it seeks to the start for another loop.
    double previousTime = -1;
    double expectedTime = 0;

private:
    void onMetaData(platform::core::Event& event);
    void onFrame(platform::core::Event& event);
    void onSeekGuard(platform::core::Event& event);
    void endSeek();
    void seekTo(double seconds);
    bool seekable(double seconds) const;
    void completion();
    bool completeByBytes() const;
    void unbindFrame();
    void listenToStatuses(bool on);
    void announce(const std::string& type, double position, double duration);
    void announceVolumeChange();

    std::string m_logicalName;
    std::string m_url;
    bool m_mediaAvailable = false;
    uint32_t m_length = 0;
    // In milliseconds, so the default is 4 seconds.
    uint32_t m_bufferTime = 4000;
    double m_volume = defaultVolume;
    platform::media::SoundTransform m_soundTransform{defaultVolume, 0};
    bool m_autoStart = false;
    bool m_autoRewind = true;
    bool m_playing = true;
    bool m_mute = false;
    uint32_t m_position = 0;
    uint32_t m_inPoint = 0;
    StreamPtr m_stream;
    bool m_seeking = false;
    bool m_initialized = false;
    bool m_seekWhenInitialized = false;
    bool m_notFound = false;
    std::shared_ptr<platform::display::Shape> m_dummyEventTrigger;
    // NaN until a total is stored. Comparisons such as loaded >= total are false with NaN, so an
    // unknown total cannot pass for a finished download.
    double m_bytesTotal = NaN;
    std::shared_ptr<platform::core::ProgressEvent> m_progressEvent;
    bool m_streamIsClosed = false;
    int32_t m_pseudoInPointOffset = 0;
    std::unique_ptr<platform::runtime::Timer> seekBugTimer;
    bool m_enableSeekBugTimer = true;
    bool m_seekWhenLoaded = false;
    bool m_isFirstFrameLoaded = false;
    bool m_policyCheck = false;
    bool m_listeningToStatuses = false;
    // Destroyed with this object, so a weak_ptr taken from it expires then and can tell a delayed
    // callback that the video is gone.
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
};

using ContentVideoPtr = std::shared_ptr<ContentVideo>;

}  // namespace kernel::content
