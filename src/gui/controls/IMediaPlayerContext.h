#pragma once

#include "foundation/kernel/commands/CommandManager.h"
#include "kernel/content/IContentVideo.h"
#include "kernel/content/MediaClip.h"
#include "kernel/content/MediaController.h"
#include "platform/core/IEventDispatcher.h"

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
// command registry of its own. The player's view, surface, transport controls and the layered players
// observe it and dispatch on it.
class IMediaPlayerContext : public platform::core::IEventDispatcher {
public:
    static constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

    virtual foundation::kernel::commands::CommandManager& commandManager() = 0;
    virtual const kernel::content::MediaClipPtr& model() const = 0;
    virtual void setModel(kernel::content::MediaClipPtr clip) = 0;
    virtual const kernel::content::MediaControllerPtr& controller() const = 0;
    virtual void setController(kernel::content::MediaControllerPtr driver) = 0;
    virtual const kernel::content::IContentVideoPtr& video() const = 0;
    virtual void setVideo(kernel::content::IContentVideoPtr video) = 0;
    virtual const std::shared_ptr<platform::display::DisplayObject>& soundPreview() const = 0;
    virtual void setSoundPreview(std::shared_ptr<platform::display::DisplayObject> picture) = 0;
    virtual const std::string& currentState() const = 0;
    virtual void setCurrentState(const std::string& value) = 0;
    virtual const std::string& playState() const = 0;
    virtual void setPlayState(const std::string& value) = 0;
    virtual bool isPlaying() const = 0;
    virtual bool dontDispatchProgress() const = 0;
    virtual void setDontDispatchProgress(bool value) = 0;
    virtual bool useMultipleModels() const = 0;
    virtual void setUseMultipleModels(bool value) = 0;
    virtual double duration() const = 0;
    virtual void setDuration(double value) = 0;
    virtual double volValue() const = 0;
    virtual void setVolValue(double value) = 0;
    virtual bool mute() const = 0;
    virtual void setMute(bool value) = 0;
    virtual bool muteEnabled() const = 0;
    virtual void setMuteEnabled(bool value) = 0;
    virtual uint32_t fps() const = 0;
    virtual void setFps(double value) = 0;
    virtual bool overridePlay() const = 0;
    virtual void setOverridePlay(bool value) = 0;
    virtual double panValue() const = 0;
    virtual void setPanValue(double value) = 0;
    virtual const std::string& resourceFolder() const = 0;
    virtual void setResourceFolder(std::string value) = 0;
    virtual double oldDownhead() const = 0;
    virtual void setOldDownhead(double value) = 0;
    virtual double oldPlayhead() const = 0;
    virtual void setOldPlayhead(double value) = 0;
    virtual double canvasWidth() const = 0;
    virtual void setCanvasWidth(double value) = 0;
    virtual double canvasHeight() const = 0;
    virtual void setCanvasHeight(double value) = 0;
    virtual const std::string& time() const = 0;
    virtual void setTime(const std::string& value) = 0;
    virtual bool enabled() const = 0;
    virtual void setEnabled(bool value) = 0;
    virtual double percentageInPoint() const = 0;
    virtual void setPercentageInPoint(double value) = 0;
    virtual double percentageOutPoint() const = 0;
    virtual void setPercentageOutPoint(double value) = 0;
    virtual bool usePreloader() const = 0;
    virtual void setUsePreloader(bool value) = 0;
    virtual uint32_t syncTimerUpdateInterval() const = 0;
    virtual void setSyncTimerUpdateInterval(double value) = 0;
    virtual bool closeStreamOnStop() const = 0;
    virtual void setCloseStreamOnStop(bool value) = 0;
    virtual bool updateProgressWhileLoading() const = 0;
    virtual void setUpdateProgressWhileLoading(bool value) = 0;
    virtual double oldSeekPosition() const = 0;
    virtual void setOldSeekPosition(double value) = 0;
    virtual bool useDefaultSoundPreview() const = 0;
    virtual void setUseDefaultSoundPreview(bool value) = 0;
};

using IMediaPlayerContextPtr = std::shared_ptr<IMediaPlayerContext>;

}  // namespace gui::controls
