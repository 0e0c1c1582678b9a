/*
 * Keeps the state that the controller, the surface and the controls view share, all in memory.
 * Setters written inline store a value without telling anyone, while others announce it through
 * events. Several numbers start as NaN to mean that nothing has been set, and the controller tests
 * for that. The context owns its command manager but only shares the clip, driver, video and sound
 * picture.
 */
#pragma once

#include "gui/controls/IMediaPlayerContext.h"
#include "kernel/content/IContentVideo.h"
#include "kernel/content/MediaClip.h"
#include "kernel/content/MediaController.h"
#include "platform/core/EventDispatcher.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObject;
}

namespace gui::controls {

// The single-clip player's state as the player's parts share it. Some properties announce every
// assignment, others only a change; the bindable ones add a property-change notice after a change.
class MediaPlayerContext : public platform::core::EventDispatcher, public IMediaPlayerContext {
    PLATFORM_CLASS_NAME("gui.controls::MediaPlayerContext", platform::core::EventDispatcher)
public:
    MediaPlayerContext();
    ~MediaPlayerContext() override = default;

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::core::EventDispatcher)

    foundation::kernel::commands::CommandManager& commandManager() override { return *m_commandManager; }

    const kernel::content::MediaClipPtr& model() const override { return m_model; }
    void setModel(kernel::content::MediaClipPtr clip) override;
    const kernel::content::MediaControllerPtr& controller() const override { return m_controller; }
    // Stores the driver only; moving the stream listeners is the work of
    // MediaPlayerController::setController().
    void setController(kernel::content::MediaControllerPtr driver) override { m_controller = std::move(driver); }
    const kernel::content::IContentVideoPtr& video() const override { return m_video; }
    void setVideo(kernel::content::IContentVideoPtr video) override;
    const std::shared_ptr<platform::display::DisplayObject>& soundPreview() const override { return m_soundPreview; }
    void setSoundPreview(std::shared_ptr<platform::display::DisplayObject> picture) override;
    const std::string& currentState() const override { return m_currentState; }
    void setCurrentState(const std::string& value) override;
    const std::string& playState() const override { return m_playState; }
    void setPlayState(const std::string& value) override;
    bool isPlaying() const override;
    bool dontDispatchProgress() const override { return m_dontDispatchProgress; }
    void setDontDispatchProgress(bool value) override { m_dontDispatchProgress = value; }
    bool useMultipleModels() const override { return m_useMultipleModels; }
    void setUseMultipleModels(bool value) override { m_useMultipleModels = value; }
    double duration() const override { return m_duration; }
    // Sends no event, and percentages already stored are not recomputed.
    void setDuration(double value) override { m_duration = value; }
    double volValue() const override { return m_volValue; }
    void setVolValue(double value) override;
    bool mute() const override { return m_mute; }
    // Records the flag only; MediaPlayerController::muteCommand() also passes it to the driver.
    void setMute(bool value) override { m_mute = value; }
    bool muteEnabled() const override { return m_muteEnabled; }
    void setMuteEnabled(bool value) override;
    uint32_t fps() const override { return m_fps; }
    // Fractions are dropped, so 29.97 is kept as 29.
    void setFps(double value) override { m_fps = wrapUnsigned(value); }
    bool overridePlay() const override { return m_overridePlay; }
    void setOverridePlay(bool value) override { m_overridePlay = value; }
    double panValue() const override { return m_panValue; }
    void setPanValue(double value) override;
    const std::string& resourceFolder() const override { return m_resourceFolder; }
    void setResourceFolder(std::string value) override { m_resourceFolder = std::move(value); }
    double oldDownhead() const override { return m_oldDownhead; }
    void setOldDownhead(double value) override;
    double oldPlayhead() const override { return m_oldPlayhead; }
    void setOldPlayhead(double value) override;
    double canvasWidth() const override { return m_canvasWidth; }
    void setCanvasWidth(double value) override { m_canvasWidth = value; }
    double canvasHeight() const override { return m_canvasHeight; }
    void setCanvasHeight(double value) override { m_canvasHeight = value; }
    const std::string& time() const override { return m_time; }
    void setTime(const std::string& value) override;
    bool enabled() const override { return m_enabled; }
    void setEnabled(bool value) override;
    double percentageInPoint() const override { return m_percentageInPoint; }
    void setPercentageInPoint(double value) override;
    double percentageOutPoint() const override { return m_percentageOutPoint; }
    void setPercentageOutPoint(double value) override;
    bool usePreloader() const override { return m_usePreloader; }
    void setUsePreloader(bool value) override;
    uint32_t syncTimerUpdateInterval() const override { return m_syncTimerUpdateInterval; }
    void setSyncTimerUpdateInterval(double value) override { m_syncTimerUpdateInterval = wrapUnsigned(value); }
    bool closeStreamOnStop() const override { return m_closeStreamOnStop; }
    void setCloseStreamOnStop(bool value) override { m_closeStreamOnStop = value; }
    bool updateProgressWhileLoading() const override { return m_updateProgressWhileLoading; }
    void setUpdateProgressWhileLoading(bool value) override { m_updateProgressWhileLoading = value; }
    double oldSeekPosition() const override { return m_oldSeekPosition; }
    void setOldSeekPosition(double value) override { m_oldSeekPosition = value; }
    bool useDefaultSoundPreview() const override { return m_useDefaultSoundPreview; }
    void setUseDefaultSoundPreview(bool value) override { m_useDefaultSoundPreview = value; }

private:
    static uint32_t wrapUnsigned(double value);
    void fire(const std::string& type);
    // The clamped percent setters: NaN and negative values become 0; a change is stored and announced.
    bool setPercent(double& field, double value, const std::string& type);
    void notifyPropertyChange(const std::string& property, const platform::core::Variant& oldValue,
        const platform::core::Variant& newValue);

    // Created in the constructor and not replaced afterwards, so the reference from
    // commandManager() stays valid as long as the context lives.
    std::unique_ptr<foundation::kernel::commands::CommandManager> m_commandManager;
    kernel::content::MediaClipPtr m_model;
    kernel::content::MediaControllerPtr m_controller;
    kernel::content::IContentVideoPtr m_video;
    std::shared_ptr<platform::display::DisplayObject> m_soundPreview;
    std::string m_currentState;
    std::string m_playState;
    // Set by initPlayer() when a model is shown without a clip. It holds back MEDIA_POSITION
    // events while the percentages still update.
    bool m_dontDispatchProgress = false;
    // When set, the controller shows positions shifted by the clip's start time, skips recomputing
    // the trim points and ignores the changePlayhead command.
    bool m_useMultipleModels = false;
    // Until a duration is known, percentages divided by it are NaN, which the percent setters and
    // updateProgressBar() turn into 0.
    double m_duration = NaN;
    double m_volValue = NaN;
    bool m_mute = false;
    bool m_muteEnabled = false;
    // Used with the position to format the time text in the advanced mode.
    uint32_t m_fps = 25;
    // While set, playCommand() returns before it touches the play state or the driver.
    bool m_overridePlay = false;
    double m_panValue = NaN;
    std::string m_resourceFolder;
    double m_oldDownhead = 0;
    double m_oldPlayhead = 0;
    // NaN means that no size was given, in which case initPlayer() falls back to the model's own
    // width; the height works the same way.
    double m_canvasWidth = NaN;
    double m_canvasHeight = NaN;
    std::string m_time;
    bool m_enabled = false;
    double m_percentageInPoint = 0;
    // Together with an in point of 0 this spans the whole clip until trim points are computed.
    double m_percentageOutPoint = 100;
    bool m_usePreloader = false;
    // Read when setProperties() creates the timer, so a new value takes effect with the next timer
    // and not with the running one.
    uint32_t m_syncTimerUpdateInterval = 0;
    // Copied to the driver that initPlayer() builds.
    bool m_closeStreamOnStop = false;
    // Switches the timer to following the download: ticks then wait for all bytes to arrive, and
    // stopTimer() clears the flag.
    bool m_updateProgressWhileLoading = false;
    // NaN matches no target, so a changePlayhead request is not taken for a repeat before
    // setProperties() has stored 0.
    double m_oldSeekPosition = NaN;
    // Makes previewSound() pass on a null picture even when the sound has a waveform.
    bool m_useDefaultSoundPreview = false;
};

using MediaPlayerContextPtr = std::shared_ptr<MediaPlayerContext>;

}  // namespace gui::controls
