#pragma once

#include "foundation/kernel/commands/CommandManager.h"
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

// The observable state of one single-clip player and its event channel: the clip, its driver and video,
// mode and play state, the heads and trim points as percents, volume, pan and mute, the spinner flag and a
// command registry of its own. Some properties announce every assignment, others only a change; the
// bindable ones add a property-change notice after a change.
class MediaPlayerContext : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("gui.controls::MediaPlayerContext", platform::core::EventDispatcher)
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    MediaPlayerContext();
    ~MediaPlayerContext() override = default;

    foundation::kernel::commands::CommandManager& commandManager() { return *m_commandManager; }

    const kernel::content::MediaClipPtr& model() const { return m_model; }
    void setModel(kernel::content::MediaClipPtr clip);
    const kernel::content::MediaControllerPtr& controller() const { return m_controller; }
    void setController(kernel::content::MediaControllerPtr driver) { m_controller = std::move(driver); }
    const kernel::content::IContentVideoPtr& video() const { return m_video; }
    void setVideo(kernel::content::IContentVideoPtr video);
    const std::shared_ptr<platform::display::DisplayObject>& soundPreview() const { return m_soundPreview; }
    void setSoundPreview(std::shared_ptr<platform::display::DisplayObject> picture);
    const std::string& currentState() const { return m_currentState; }
    void setCurrentState(const std::string& value);
    const std::string& playState() const { return m_playState; }
    void setPlayState(const std::string& value);
    bool isPlaying() const;
    bool dontDispatchProgress() const { return m_dontDispatchProgress; }
    void setDontDispatchProgress(bool value) { m_dontDispatchProgress = value; }
    bool useMultipleModels() const { return m_useMultipleModels; }
    void setUseMultipleModels(bool value) { m_useMultipleModels = value; }
    double duration() const { return m_duration; }
    void setDuration(double value) { m_duration = value; }
    double volValue() const { return m_volValue; }
    void setVolValue(double value);
    bool mute() const { return m_mute; }
    void setMute(bool value) { m_mute = value; }
    bool muteEnabled() const { return m_muteEnabled; }
    void setMuteEnabled(bool value);
    uint32_t fps() const { return m_fps; }
    void setFps(double value) { m_fps = wrapUnsigned(value); }
    bool overridePlay() const { return m_overridePlay; }
    void setOverridePlay(bool value) { m_overridePlay = value; }
    double panValue() const { return m_panValue; }
    void setPanValue(double value);
    const std::string& resourceFolder() const { return m_resourceFolder; }
    void setResourceFolder(std::string value) { m_resourceFolder = std::move(value); }
    double oldDownhead() const { return m_oldDownhead; }
    void setOldDownhead(double value);
    double oldPlayhead() const { return m_oldPlayhead; }
    void setOldPlayhead(double value);
    double canvasWidth() const { return m_canvasWidth; }
    void setCanvasWidth(double value) { m_canvasWidth = value; }
    double canvasHeight() const { return m_canvasHeight; }
    void setCanvasHeight(double value) { m_canvasHeight = value; }
    const std::string& time() const { return m_time; }
    void setTime(const std::string& value);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool value);
    double percentageInPoint() const { return m_percentageInPoint; }
    void setPercentageInPoint(double value);
    double percentageOutPoint() const { return m_percentageOutPoint; }
    void setPercentageOutPoint(double value);
    bool usePreloader() const { return m_usePreloader; }
    void setUsePreloader(bool value);
    uint32_t syncTimerUpdateInterval() const { return m_syncTimerUpdateInterval; }
    void setSyncTimerUpdateInterval(double value) { m_syncTimerUpdateInterval = wrapUnsigned(value); }
    bool closeStreamOnStop() const { return m_closeStreamOnStop; }
    void setCloseStreamOnStop(bool value) { m_closeStreamOnStop = value; }
    bool updateProgressWhileLoading() const { return m_updateProgressWhileLoading; }
    void setUpdateProgressWhileLoading(bool value) { m_updateProgressWhileLoading = value; }
    double oldSeekPosition() const { return m_oldSeekPosition; }
    void setOldSeekPosition(double value) { m_oldSeekPosition = value; }
    bool useDefaultSoundPreview() const { return m_useDefaultSoundPreview; }
    void setUseDefaultSoundPreview(bool value) { m_useDefaultSoundPreview = value; }

private:
    static uint32_t wrapUnsigned(double value);
    void fire(const std::string& type);
    // The clamped percent setters: NaN and negative values become 0; a change is stored and announced.
    bool setPercent(double& field, double value, const std::string& type);
    void notifyPropertyChange(const std::string& property, const platform::core::Variant& oldValue,
        const platform::core::Variant& newValue);

    std::unique_ptr<foundation::kernel::commands::CommandManager> m_commandManager;
    kernel::content::MediaClipPtr m_model;
    kernel::content::MediaControllerPtr m_controller;
    kernel::content::IContentVideoPtr m_video;
    std::shared_ptr<platform::display::DisplayObject> m_soundPreview;
    std::string m_currentState;
    std::string m_playState;
    bool m_dontDispatchProgress = false;
    bool m_useMultipleModels = false;
    double m_duration = NaN;
    double m_volValue = NaN;
    bool m_mute = false;
    bool m_muteEnabled = false;
    uint32_t m_fps = 25;
    bool m_overridePlay = false;
    double m_panValue = NaN;
    std::string m_resourceFolder;
    double m_oldDownhead = 0;
    double m_oldPlayhead = 0;
    double m_canvasWidth = NaN;
    double m_canvasHeight = NaN;
    std::string m_time;
    bool m_enabled = false;
    double m_percentageInPoint = 0;
    double m_percentageOutPoint = 100;
    bool m_usePreloader = false;
    uint32_t m_syncTimerUpdateInterval = 0;
    bool m_closeStreamOnStop = false;
    bool m_updateProgressWhileLoading = false;
    double m_oldSeekPosition = NaN;
    bool m_useDefaultSoundPreview = false;
};

using MediaPlayerContextPtr = std::shared_ptr<MediaPlayerContext>;

}  // namespace gui::controls
