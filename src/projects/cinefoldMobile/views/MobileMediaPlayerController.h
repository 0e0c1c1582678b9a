#pragma once

#include "applications/cinefold/views/CompositeMediaPlayerController.h"
#include "applications/cinefold/views/ICompositeMediaContainer.h"

#include <memory>

namespace kernel::contentModels {
class VideoModel;
}

namespace projects::cinefoldMobile::views {

// The touch player's controller: the layered controller with a "split" command, the clean-up of the last
// stream before each new clip, and the content server's keep-alive held off while a stream plays.
class MobileMediaPlayerController : public applications::cinefold::views::CompositeMediaPlayerController {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::MobileMediaPlayerController",
        applications::cinefold::views::CompositeMediaPlayerController)
public:
    explicit MobileMediaPlayerController(gui::controls::IMediaPlayer* view);

    void initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
        const kernel::content::MediaClipPtr& clip = nullptr, bool reserved = false,
        bool stopOtherLoads = true) override;
    // Drops what the last clip left in the asset manager and on the surface (only while a sequence manager
    // is installed), and takes a pseudo-stream range off a video model's address.
    void clearOldStream(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model = nullptr);
    std::vector<CommandPtr> commands() override;

protected:
    gui::controls::IMediaPlayerContextPtr createContext() override;
    applications::cinefold::views::IPlayPauseImageControllerPtr createPlayPauseImageController(
        gui::controls::IMediaPlayer* view) override;
    void onStateChange(platform::core::Event& event) override;

private:
    void handleSplit();
    void clearPseudoStreaming(kernel::contentModels::VideoModel& model);
    void fireRemove(const std::string& logicalName);
    std::shared_ptr<applications::cinefold::views::ICompositeMediaContainer> surface() const;
};

}  // namespace projects::cinefoldMobile::views
