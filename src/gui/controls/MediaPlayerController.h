#pragma once

#include "gui/controls/MediaPlayerContext.h"
#include "kernel/content/IContentSound.h"
#include "kernel/content/IContentVideo.h"
#include "kernel/content/MediaController.h"
#include "kernel/filters/IFilterManager.h"
#include "kernel/transitions/ITransitionManager.h"
#include "platform/core/EventDispatcher.h"
#include "platform/runtime/Timer.h"

#include <memory>
#include <string>
#include <vector>

namespace kernel::assets {
class AssetManager;
}
namespace kernel::contentModels {
class AbstractMediaModel;
}

namespace gui::controls {

class IMediaPlayer;

// The logic of the single-clip player: loads a media model (and the clip that uses it), registers the
// transport commands on the context's registry, plays the clip through a clip stream driver, keeps the
// percents and the time text of the context current on a per-frame sync timer and stops at the out point.
class MediaPlayerController : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("gui.controls::MediaPlayerController", platform::core::EventDispatcher)
public:
    using CommandPtr = std::shared_ptr<foundation::kernel::commands::ICommand>;

    explicit MediaPlayerController(IMediaPlayer* view);
    ~MediaPlayerController() override;
    // Creates the context and registers the commands; a subclass's hooks take part.
    virtual void initialize();

    virtual void initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
        const kernel::content::MediaClipPtr& clip = nullptr, bool reserved = false, bool stopOtherLoads = true);
    virtual void clean(bool pauseOnly = false);
    virtual void stopPreview(bool pauseOnly = false);
    virtual void play(bool resume = true);
    void seek(uint32_t time, bool followLoading = false, bool silent = true);
    void setProperties(bool enable = true);
    void updateTrackBar(uint32_t time);
    void startTimer();
    void stopTimer();
    void onUpdate(platform::core::Event* tick = nullptr);
    // Loads the clip or model named by a "PlayMedia" event.
    void listener(platform::core::Event& event);

    const MediaPlayerContextPtr& context() const { return m_context; }
    void setContext(MediaPlayerContextPtr context);
    kernel::content::MediaControllerPtr controller() const { return m_context ? m_context->controller() : nullptr; }
    void setController(kernel::content::MediaControllerPtr driver);
    virtual std::vector<CommandPtr> commands();
    const std::shared_ptr<kernel::filters::IFilterManager>& filterManager() const { return m_filterManager; }
    void setFilterManager(std::shared_ptr<kernel::filters::IFilterManager> manager) { m_filterManager = std::move(manager); }
    const std::shared_ptr<kernel::transitions::ITransitionManager>& transitionManager() const { return m_transitionManager; }
    void setTransitionManager(std::shared_ptr<kernel::transitions::ITransitionManager> manager)
    {
        m_transitionManager = std::move(manager);
    }
    const kernel::content::MediaClipPtr& mediaClipModel() const { return m_mediaClipModel; }
    void setMediaClipModel(kernel::content::MediaClipPtr clip);
    bool ignoreOutPoint() const { return m_ignoreOutPoint; }
    void setIgnoreOutPoint(bool value) { m_ignoreOutPoint = value; }
    IMediaPlayer* view() const { return m_view; }
    platform::runtime::Timer* syncTimer() const { return m_syncTimer.get(); }
    const kernel::content::IContentVideoPtr& previewVideo() const { return m_previewVideo; }

protected:
    virtual MediaPlayerContextPtr createContext();
    virtual void stopLoading();
    virtual void onStateChange(platform::core::Event& event);
    virtual void onChangePlayhead(platform::core::Event& event);
    virtual void onMultipleLayersChanged(platform::core::Event&) {}
    void addPreloader();
    void removePreloader(platform::core::Event* event = nullptr);
    void updateTrimPoints();
    bool isVideo() const;
    kernel::assets::AssetManager& assetInstance() const { return *m_assetInstance; }

    // Commands.
    void playCommand(const platform::core::Variant& state);
    void playFullscreenCommand(const platform::core::Variant& state);
    void stopCommand();
    void goToNextKeyframe();
    void goToPreviousKeyframe();
    void muteCommand(const platform::core::Variant& mute);
    void changePlayheadCommand(const platform::core::Variant& time);
    void changePanCommand(const platform::core::Variant& pan);
    void changeVolumeCommand(const platform::core::Variant& volume);

    MediaPlayerContextPtr m_context;
    IMediaPlayer* m_view;
    std::shared_ptr<kernel::assets::AssetManager> m_assetInstance;
    kernel::content::MediaClipPtr m_mediaClipModel;
    kernel::content::IContentVideoPtr m_previewVideo;
    kernel::content::IContentStreamPtr m_previewAudio;
    std::shared_ptr<kernel::filters::IFilterManager> m_filterManager;
    std::shared_ptr<kernel::transitions::ITransitionManager> m_transitionManager;
    std::unique_ptr<platform::runtime::Timer> m_syncTimer;
    bool m_ignoreOutPoint = false;
    bool m_audioInitialized = false;
    bool m_audioPreviewLoaded = true;

private:
    kernel::content::IContentStreamPtr stream() const;
    // The stream position, as a timeline position in multiple-models mode.
    double shownPosition() const;
    void updateProgressBar(bool silent = false);
    void updateMediaMarker();
    void updateFiltersContinuously();
    void checkOutPoint();
    void onMediaEnded(platform::core::Event& event);
    void onVolumeChange(platform::core::Event& event);
    void onPanningChange(platform::core::Event& event);
    void onTick(platform::core::Event& event);
    void onPreviewVideoBuffered(platform::core::Event& event);
    void onPreviewSoundBuffered(platform::core::Event& event);
    void onWaveformLoaded(platform::core::Event& event);
    void previewSound(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model);
    void watchStream(const kernel::content::IContentStreamPtr& stream, bool watch);
    void installKeyframesOf(const std::string& logicalName);
    std::shared_ptr<kernel::transitions::TransitionMediaClip> transitionClip() const;
    void fire(const std::string& type);
    void firePositionChanged(double newPoint);
    void fireMediaPosition(double position);
    void dropSyncTimer();

    kernel::content::IContentStreamPtr m_watchedStream;
    platform::core::Listener m_waveformListener;
    std::shared_ptr<platform::core::IEventDispatcher> m_waveformLoader;
};

using MediaPlayerControllerPtr = std::shared_ptr<MediaPlayerController>;

}  // namespace gui::controls
