#pragma once

#include "applications/cinefold/controllers/timeline/ITimelineController.h"
#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cms/ICMSContext.h"

#include <memory>
#include <string>
#include <vector>

namespace foundation::utils {
class BasicEvent;
}
namespace gui::controls {
class IMediaPlayerContext;
}
namespace kernel::assets {
class AssetManager;
}
namespace platform::runtime {
class Timer;
}
namespace applications::cinefold::data {
class ModelLocator;
}
namespace applications::cinefold::managers {
class ImageManager;
class LoadManager;
}

namespace applications::cinefold::controllers {

// Drives playback through the host's sequence manager: before every play it has the timeline loader, the
// image manager, the loader of videos inside graphics and the asset manager bring in what the movie needs,
// then raises "sequenceLoaded", which its own listener hands to the sequence manager. It turns the editor's
// requests into events for the tracks view and the host and runs undo and redo on the factory's history.
// The sequence manager's layer filter is never changed by its reads.
class TimelineController : public ITimelineController {
    PLATFORM_CLASS_NAME("applications.cinefold.controllers::TimelineController", ITimelineController)
public:
    static inline const std::string ON_SPLIT_CLICKED = "onSplitClicked";
    static inline const std::string DELETE_CLIP = "deleteClip";
    static inline const std::string LOADING_CAPTION = "Loading";
    static inline const std::string LOADING_BUNDLE = "LoadingMessages";
    // How long the "Loading" block may wait for the timeline loader.
    static constexpr double LOADING_TIME_OUT_MS = 60000;
    static constexpr double USED_SHARE_LIMIT = 0.3;
    static constexpr int32_t PSEUDO_STREAMING_MARGIN_MS = 2000;

    // Takes the registered sequence manager, the asset manager and the timeline view model.
    TimelineController();
    ~TimelineController() override;

    void enableButtons(bool value) override;
    void enablePlaybackButtons(bool value) override;
    void updateVideoFrame(int32_t step, double time = NO_TIME, bool first = false, bool second = true) override;
    void loadSequence(bool autoPlay = true, bool silentPreload = false) override;
    void recordSequence(int32_t start, int32_t end) override;
    void sequenceLoaded() override;
    VideoModels updateModelsForPseudoStreaming(
        const Items& items, int32_t windowStart = -1, int32_t windowEnd = -1, bool margin = false) override;

    void handleUndo(platform::core::Event* event = nullptr) override;
    void handleRedo(platform::core::Event* event = nullptr) override;
    void handlePlay(platform::core::Event* event = nullptr) override;
    void handleStop(platform::core::Event* event = nullptr) override;
    void handleEnd(platform::core::Event* event = nullptr) override;
    void handleFullScreen(platform::core::Event* event = nullptr) override;
    void handleSplit(platform::core::Event* event = nullptr) override;
    void handleDelete(platform::core::Event* event = nullptr) override;
    void handleEdit(platform::core::Event* event = nullptr) override;
    void handlePrevious(platform::core::Event* event = nullptr) override;
    void handleNext(platform::core::Event* event = nullptr) override;
    void handleRecordAudio(platform::core::Event* event = nullptr) override;
    void handleRecordVideo(platform::core::Event* event = nullptr) override;
    void handleActiveClip() override;
    // Raises the delete request for the clip.
    void deleteClip(const kernel::content::MediaClipPtr& clip);

    const std::string& playState() const override { return m_playState; }
    const std::shared_ptr<timeline::ICinefoldFactory>& factory() const override { return m_factory; }
    // Also builds a new timeline loader over the factory's movie slide manager.
    void setFactory(std::shared_ptr<timeline::ICinefoldFactory> value) override;
    const std::shared_ptr<ITimelineControllerViewer>& view() const override { return m_view; }
    void setView(std::shared_ptr<ITimelineControllerViewer> value) override { m_view = std::move(value); }
    const std::shared_ptr<views::ICompositeMediaContainer>& mediaContainer() const { return m_mediaContainer; }
    void setMediaContainer(std::shared_ptr<views::ICompositeMediaContainer> value) override
    {
        m_mediaContainer = std::move(value);
    }
    const std::shared_ptr<views::ICompositeMediaControllerViewer>& mediaControllerViewer() const
    {
        return m_mediaControllerViewer;
    }
    void setMediaControllerViewer(std::shared_ptr<views::ICompositeMediaControllerViewer> value) override
    {
        m_mediaControllerViewer = std::move(value);
    }
    const std::vector<kernel::content::MediaClipPtr>& videoLayerAssets() const { return m_videoLayerAssets; }
    const kernel::content::MediaClipPtr& lastInvalidAsset() const { return m_lastInvalidAsset; }
    bool recording() const { return m_record; }
    const std::shared_ptr<managers::LoadManager>& loadManager() const { return m_loadManager; }

protected:
    // Hands the end of loading to the sequence manager.
    virtual void onSequenceLoaded(foundation::utils::BasicEvent& event);
    // The workspace context; the application root's by default.
    virtual cms::ICMSContextPtr context() const;

private:
    using Clips = std::vector<kernel::content::MediaClipPtr>;

    void setPlayState(const std::string& value);
    void startPlayback();
    void togglePlay();
    void listenToPlayback(bool on);
    void clearCanvasSelection();
    // The clips of one layer type, or all, read without touching the shared filter.
    Clips clipsOf(const std::string& layerType) const;
    gui::controls::IMediaPlayerContext* playerContext() const;

    void waitForTimeline(bool on);
    void onTimelineLoadCompleted(platform::core::Event& event);
    void onLoadingTimedOut(platform::core::Event& event);
    void releaseLoadingBlock();
    void onAssetsLoaded(platform::core::Event& event);
    void onImagesLoaded(platform::core::Event& event);
    void onGraphicsVideosLoaded(platform::core::Event& event);
    void stopListeningToGraphicsVideos();
    void onAssetsLoadingStopped(platform::core::Event& event);
    void onSequencePaused(platform::core::Event& event);
    void onLockGraph(platform::core::Event& event);
    void dropLoadWaits();
    bool allLoaded() const { return m_assetsLoaded && m_imagesLoaded && m_graphicsVideosLoaded; }

    managers::ISMILManagerPtr m_smil;
    std::shared_ptr<kernel::assets::AssetManager> m_assetManager;
    data::ModelLocator& m_modelLocator;
    std::shared_ptr<managers::ImageManager> m_imageManager;
    std::shared_ptr<timeline::ICinefoldFactory> m_factory;
    std::shared_ptr<managers::LoadManager> m_loadManager;
    std::shared_ptr<ITimelineControllerViewer> m_view;
    std::shared_ptr<views::ICompositeMediaContainer> m_mediaContainer;
    std::shared_ptr<views::ICompositeMediaControllerViewer> m_mediaControllerViewer;
    std::string m_playState;

    bool m_autoPlay = true;
    bool m_silentPreload = false;
    bool m_record = false;
    // The record switch is turned off once the recording's load has ended.
    bool m_recordingLoad = false;
    bool m_assetsLoaded = true;
    bool m_imagesLoaded = true;
    bool m_graphicsVideosLoaded = true;
    // A load is under way and watches the asset manager's stops.
    bool m_watchingStops = false;
    // The load under way was started by this controller's play request, and playback was not paused since.
    bool m_playLoad = false;
    bool m_waitingForTimeline = false;
    bool m_listeningToPlayback = false;
    bool m_listeningToGraphicsVideos = false;
    std::unique_ptr<platform::runtime::Timer> m_loadingTimer;
    Clips m_initialAssets;
    Clips m_videoLayerAssets;
    kernel::content::MediaClipPtr m_lastInvalidAsset;
    kernel::content::MediaClipPtr m_followedClip;
};

}  // namespace applications::cinefold::controllers
