/*
 * Connects a player view, the context that holds its playback state, and the stream driver reached
 * through that context. Construction takes only the view; initialize() then has to run before the
 * context is used, and initPlayer() supplies the model to play. Control arrives through the public
 * transport methods, the protected commands and the event handlers, which work on the same
 * context, streams and sync timer. Virtual hooks let a subclass supply its own context or react to
 * state, playhead and layer changes.
 */
#pragma once

#include "gui/controls/IMediaPlayerController.h"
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
// A forward declaration is enough because this header only holds a shared_ptr to the type and
// returns a reference; code that calls its methods needs the full definition.
class AssetManager;
}

namespace gui::controls {

// The logic of the single-clip player: loads a media model (and the clip that uses it), registers the
// transport commands on the context's registry, plays the clip through a clip stream driver, keeps the
// percents and the time text of the context current on a per-frame sync timer and stops at the out point.
class MediaPlayerController : public platform::core::EventDispatcher, public IMediaPlayerController {
    PLATFORM_CLASS_NAME("gui.controls::MediaPlayerController", platform::core::EventDispatcher)
public:
    explicit MediaPlayerController(IMediaPlayer* view);
    ~MediaPlayerController() override;

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::core::EventDispatcher)

    // Creates the context and registers the commands; a subclass's hooks take part.
    virtual void initialize();

    // Default arguments are chosen by the static type of the caller's pointer, not by the override
    // that runs. Keep these defaults equal to those in the interface, or the same call behaves
    // differently through each type.
    void initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
        const kernel::content::MediaClipPtr& clip = nullptr, bool reserved = false,
        bool stopOtherLoads = true) override;
    void clean(bool pauseOnly = false) override;
    void stopPreview(bool pauseOnly = false) override;
    void play(bool resume = true) override;
    // The time is unsigned, so clamp before calling: -1 would arrive as 4294967295. A double such
    // as 1250.7 loses its fraction and arrives as 1250.
    void seek(uint32_t time, bool followLoading = false, bool silent = true) override;
    void setProperties(bool enable = true) override;
    void updateTrackBar(uint32_t time) override;
    void startTimer() override;
    void stopTimer() override;
    void onUpdate(platform::core::Event* tick = nullptr) override;
    void listener(platform::core::Event& event) override;

    const IMediaPlayerContextPtr& context() const override { return m_context; }
    void setContext(IMediaPlayerContextPtr context) override;
    // The driver lives in the context, not in a field here, so replacing the context also changes
    // what this returns. Without a context the result is null, which callers must check.
    kernel::content::MediaControllerPtr controller() const override
    {
        return m_context ? m_context->controller() : nullptr;
    }
    void setController(kernel::content::MediaControllerPtr driver) override;
    std::vector<CommandPtr> commands() override;
    // Returns a reference to the member, so a later setFilterManager() changes what the caller
    // sees; copy the pointer to keep the old manager alive.
    const std::shared_ptr<kernel::filters::IFilterManager>& filterManager() const override { return m_filterManager; }
    void setFilterManager(std::shared_ptr<kernel::filters::IFilterManager> manager) override
    {
        m_filterManager = std::move(manager);
    }
    const std::shared_ptr<kernel::transitions::ITransitionManager>& transitionManager() const override
    {
        return m_transitionManager;
    }
    void setTransitionManager(std::shared_ptr<kernel::transitions::ITransitionManager> manager) override
    {
        m_transitionManager = std::move(manager);
    }
    const kernel::content::MediaClipPtr& mediaClipModel() const override { return m_mediaClipModel; }
    void setMediaClipModel(kernel::content::MediaClipPtr clip) override;
    bool ignoreOutPoint() const override { return m_ignoreOutPoint; }
    // Only stores the flag; it neither seeks nor raises an event.
    void setIgnoreOutPoint(bool value) override { m_ignoreOutPoint = value; }
    IMediaPlayer* view() const override { return m_view; }
    // The timer stays owned by this object. The result is null while no timer is held and dangles
    // once the timer is destroyed, so fetch it again instead of storing it.
    platform::runtime::Timer* syncTimer() const { return m_syncTimer.get(); }
    const kernel::content::IContentVideoPtr& previewVideo() const { return m_previewVideo; }

protected:
    // Virtual, so it must not be called from the constructor: there the base version would run in
    // place of a subclass's override.
    virtual IMediaPlayerContextPtr createContext();
    virtual void stopLoading();
    virtual void onStateChange(platform::core::Event& event);
    virtual void onChangePlayhead(platform::core::Event& event);
    // Empty by default; a subclass overrides it to react to the change.
    virtual void onMultipleLayersChanged(platform::core::Event&) {}
    void addPreloader();
    // The event is optional, so this can serve as an event callback and also be called directly.
    void removePreloader(platform::core::Event* event = nullptr);
    void updateTrimPoints();
    bool isVideo() const;
    // Dereferences without a check, so m_assetInstance must be set before any call.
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

    // Subclasses can reach this field, but assigning it directly bypasses the virtual setContext()
    // and whatever an override does there.
    IMediaPlayerContextPtr m_context;
    // A raw pointer that does not keep the view alive; the view must outlive every use made of it
    // here.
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
    // Starts true, unlike m_audioInitialized, so a check made before any preview has changed it
    // reads as loaded.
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

    // Members are destroyed in reverse order of declaration: the waveform loader reference goes
    // first, then its listener, then this stream, and the sync timer after them. Keep that in mind
    // when reordering fields.
    kernel::content::IContentStreamPtr m_watchedStream;
    platform::core::Listener m_waveformListener;
    std::shared_ptr<platform::core::IEventDispatcher> m_waveformLoader;
};

using MediaPlayerControllerPtr = std::shared_ptr<MediaPlayerController>;

}  // namespace gui::controls
