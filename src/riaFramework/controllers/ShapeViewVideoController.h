#pragma once

#include "platform/core/EventDispatcher.h"
#include "riaFramework/controllers/IShapeViewVideoController.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::core {
class Event;
}
namespace platform::vector {
class VideoFill;
class VideoStream;
}
namespace riaFramework::data {
class ShapeVideo;
}
namespace riaFramework::views::shapes {
class ShapeViewVideo;
}

namespace riaFramework::controllers {

// Plays the video of one video view: a progressive stream fetched from the content host (with the in
// and out points in the query when the shape pseudo-streams), seeked to the in point, painted into the
// shape as a video fill, stopped at the out point, with the control bar kept in step. Play, pause, stop
// and position go out as media events of the view.
//
// The in and out points of the shape stay in the media's own time. A stream served from the in point on
// (an MP4 excerpt) is played through an offset kept here, never by changing the shape's points.
class ShapeViewVideoController : public platform::core::EventDispatcher, public IShapeViewVideoController {
    PLATFORM_CLASS_NAME("riaFramework.controllers::ShapeViewVideoController", platform::core::EventDispatcher)
public:
    static inline const std::string INITIALIZATION_COMPLETED = "initializationCompleted";
    static inline const std::string SEEK_COMPLETED = "seekCompleted";
    // Passed on from the stream: the video does not exist.
    static inline const std::string STREAM_NOT_FOUND = "streamNotFound";
    // The video could not be loaded or played (a bad address, an unreadable medium).
    static inline const std::string LOAD_ERROR = "videoLoadError";
    // Initial seeks repeated at most this often when the stream cannot land near the in point (it seeks
    // to keyframes only); then it plays from where it landed.
    static constexpr int MAX_INITIAL_SEEK_RETRIES = 3;
    static constexpr double PLAYHEAD_INTERVAL_MS = 40;
    static constexpr double NEAR_MS = 40;

    explicit ShapeViewVideoController(views::shapes::ShapeViewVideo& view);
    ~ShapeViewVideoController() override;

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::core::EventDispatcher)

    void play() override;
    void pause() override;
    void stop(bool silent = false) override;

    std::shared_ptr<kernel::contentModels::VideoModel> videoModel() const override { return m_videoModel; }
    void setVideoModel(std::shared_ptr<kernel::contentModels::VideoModel> model) override;
    void setVideoPlayer(std::shared_ptr<views::SpriteMediaPlayer> player) override;
    void setPlayhead(double ms) override;
    bool videoInitialized() const override { return m_videoInitialized; }
    bool updateMediaUrl() const override { return false; }
    bool updatePadding() const override { return true; }
    std::string logicalName() const override;
    bool notFound() const override { return m_notFound; }
    void setNotFound(bool value) { m_notFound = value; }
    bool isLoadingVideo() const override;
    void close() override;
    void stopLoadingVideo(bool alreadyStopped = false) override;

    const std::shared_ptr<platform::vector::VideoStream>& videoStream() const { return m_videoStream; }
    std::shared_ptr<views::shapes::ShapeViewVideo> videoView() const { return m_shapeViewVideo.lock(); }
    bool isPlaying() const;
    std::string uid() const;
    // The media time (ms) the stream's time 0 stands for: the in point an excerpt was served from.
    uint32_t streamOffset() const { return m_streamOffset; }
    // The address the stream was given (base and path), and the initial seeks repeated so far.
    const std::string& streamAddress() const { return m_streamAddress; }
    int initialSeekRetries() const { return m_seekRetries; }

    // The pseudo-streaming query of the points for a model of `duration` ms: "?startTime=" and "endTime=".
    // Whether the address is an http or https one: nothing else is fetched.
    static bool isWebAddress(const std::string& address);
    static std::string pseudoStreamingQuery(uint32_t inPoint, uint32_t outPoint, uint32_t duration, bool loopable);

protected:
    // Points the stream at the media: the base path and the path (with its query).
    virtual void loadVideo(const std::string& basePath, const std::string& path);

private:
    void createStream();
    void onStreamError(platform::core::Event& event);
    void onStreamNotFound(platform::core::Event& event);
    void onInitialPlayhead(platform::core::Event& event);
    void onInitialSeekCheck(platform::core::Event& event);
    void fillShape();
    void onTick(platform::core::Event& event);
    void onSeekDone(platform::core::Event& event);
    void onInPointChanged(platform::core::Event& event);
    void onVolumeChanged(platform::core::Event& event);
    void onMuteChanged(platform::core::Event& event);
    void onPlayPauseClicked(platform::core::Event& event);
    void onMuteClicked(platform::core::Event& event);
    void onVolumeClicked(platform::core::Event& event);
    void onPositionChanged(platform::core::Event& event);
    void onInitializeStream(platform::core::Event& event);
    void listenToShape(bool listen);
    void listenToPlayer(bool listen);
    void syncPlayer();
    void startPlaying();
    void stopVideo(bool silent);
    void dispatchMedia(const std::string& type);
    void showCenterButton(bool show);
    void setBusy(bool busy);
    void later(std::function<void()> fn);
    // The shape's points in the stream's time.
    double streamIn() const;
    double streamOut() const;
    // The stream's playhead in ms.
    double playheadMs() const;

    std::weak_ptr<views::shapes::ShapeViewVideo> m_shapeViewVideo;
    std::shared_ptr<data::ShapeVideo> m_shapeVideo;
    std::shared_ptr<kernel::contentModels::VideoModel> m_videoModel;
    std::shared_ptr<platform::vector::VideoStream> m_videoStream;
    std::shared_ptr<platform::vector::VideoFill> m_videoFill;
    std::shared_ptr<views::SpriteMediaPlayer> m_videoPlayer;
    bool m_videoInitialized = false;
    bool m_playWhenInitialized = false;
    double m_positionToSeek = -1;
    bool m_notFound = false;
    bool m_videoStopped = true;
    bool m_changePlayheadBeforeLoading = false;
    bool m_listeningToShape = false;
    bool m_busy = false;
    uint32_t m_streamOffset = 0;
    std::string m_streamAddress;
    int m_seekRetries = 0;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);  // lets a delayed step see the controller went
};

}  // namespace riaFramework::controllers
