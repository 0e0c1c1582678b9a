#pragma once

#include "foundation/kernel/commands/ICommand.h"
#include "gui/controls/IMediaPlayerContext.h"
#include "kernel/content/MediaClip.h"
#include "kernel/content/MediaController.h"
#include "kernel/filters/IFilterManager.h"
#include "kernel/transitions/ITransitionManager.h"
#include "platform/core/IEventDispatcher.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kernel::contentModels {
class AbstractMediaModel;
}

namespace gui::controls {

class IMediaPlayer;

// The single-clip player's logic as its view and the layered players drive it: loading a media model
// (and the clip that uses it), transport, seeking, the sync timer, and the context it keeps current.
class IMediaPlayerController : public platform::core::IEventDispatcher {
public:
    using CommandPtr = std::shared_ptr<foundation::kernel::commands::ICommand>;

    virtual void initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
        const kernel::content::MediaClipPtr& clip = nullptr, bool reserved = false, bool stopOtherLoads = true) = 0;
    virtual void clean(bool pauseOnly = false) = 0;
    virtual void stopPreview(bool pauseOnly = false) = 0;
    virtual void play(bool resume = true) = 0;
    virtual void seek(uint32_t time, bool followLoading = false, bool silent = true) = 0;
    virtual void setProperties(bool enable = true) = 0;
    virtual void updateTrackBar(uint32_t time) = 0;
    virtual void startTimer() = 0;
    virtual void stopTimer() = 0;
    virtual void onUpdate(platform::core::Event* tick = nullptr) = 0;
    // Loads the clip or model named by a "PlayMedia" event.
    virtual void listener(platform::core::Event& event) = 0;

    virtual const IMediaPlayerContextPtr& context() const = 0;
    virtual void setContext(IMediaPlayerContextPtr context) = 0;
    virtual kernel::content::MediaControllerPtr controller() const = 0;
    virtual void setController(kernel::content::MediaControllerPtr driver) = 0;
    virtual std::vector<CommandPtr> commands() = 0;
    virtual const std::shared_ptr<kernel::filters::IFilterManager>& filterManager() const = 0;
    virtual void setFilterManager(std::shared_ptr<kernel::filters::IFilterManager> manager) = 0;
    virtual const std::shared_ptr<kernel::transitions::ITransitionManager>& transitionManager() const = 0;
    virtual void setTransitionManager(std::shared_ptr<kernel::transitions::ITransitionManager> manager) = 0;
    virtual const kernel::content::MediaClipPtr& mediaClipModel() const = 0;
    virtual void setMediaClipModel(kernel::content::MediaClipPtr clip) = 0;
    virtual bool ignoreOutPoint() const = 0;
    virtual void setIgnoreOutPoint(bool value) = 0;
    virtual IMediaPlayer* view() const = 0;
};

using IMediaPlayerControllerPtr = std::shared_ptr<IMediaPlayerController>;

}  // namespace gui::controls
