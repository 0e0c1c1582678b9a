/*
 * Clears away the previous stream before a new one is loaded, and stops the RPC keep-alive while
 * media plays. initPlayer() first runs clearOldStream(), which drops assets from the cache and
 * elements from the surface, either directly or through the context's REMOVE event that the player
 * answers. On the same path a video whose address carries a time range gets its plain address
 * back. The split command only raises an event and leaves the splitting to listeners.
 */
#include "projects/cinefoldMobile/views/MobileMediaPlayerController.h"

#include "applications/cinefold/controllers/MobilePlayPauseImageController.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/views/ICompositeMediaContainer.h"
#include "foundation/kernel/commands/CommandFactory.h"
#include "gui/controls/IMediaPlayer.h"
#include "gui/controls/MediaPlayerCommands.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/assets/AssetObject.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayerContext.h"
#include "services/rpc/RPCKeepAlive.h"

namespace projects::cinefoldMobile::views {

using gui::controls::MediaPlayerEvent;
using kernel::events::CustomMediaEvent;

MobileMediaPlayerController::MobileMediaPlayerController(gui::controls::IMediaPlayer* view)
    : CompositeMediaPlayerController(view)
{
}

gui::controls::IMediaPlayerContextPtr MobileMediaPlayerController::createContext()
{
    return std::make_shared<MobileMediaPlayerContext>();
}

applications::cinefold::views::IPlayPauseImageControllerPtr MobileMediaPlayerController::createPlayPauseImageController(
    gui::controls::IMediaPlayer* view)
{
    return std::make_shared<applications::cinefold::controllers::MobilePlayPauseImageController>(view);
}

std::vector<MobileMediaPlayerController::CommandPtr> MobileMediaPlayerController::commands()
{
    auto list = CompositeMediaPlayerController::commands();
    list.push_back(foundation::kernel::commands::CommandFactory::create(
        gui::controls::MediaPlayerCommands::SPLIT, this, &MobileMediaPlayerController::handleSplit));
    return list;
}

void MobileMediaPlayerController::handleSplit()
{
    m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::SPLIT));
}

void MobileMediaPlayerController::initPlayer(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
    const kernel::content::MediaClipPtr& clip, bool reserved, bool stopOtherLoads)
{
    // Must come before the base call: the old stream's name and m_mediaClipModel are then still
    // what the last load left.
    clearOldStream(model);
    CompositeMediaPlayerController::initPlayer(model, clip, reserved, stopOtherLoads);
}

void MobileMediaPlayerController::onStateChange(platform::core::Event& event)
{
    CompositeMediaPlayerController::onStateChange(event);
    // Other state changes leave the keep-alive as it is.
    const std::string& type = event.type();
    if (type == CustomMediaEvent::MEDIA_PLAY)
        services::rpc::RPCKeepAlive::getInstance().stop();
    else if (type == CustomMediaEvent::MEDIA_PAUSE || type == CustomMediaEvent::MEDIA_STOP)
        services::rpc::RPCKeepAlive::getInstance().start();
}

// Null without a view or with a container that is not layered.
std::shared_ptr<applications::cinefold::views::ICompositeMediaContainer> MobileMediaPlayerController::surface() const
{
    return m_view ? std::dynamic_pointer_cast<applications::cinefold::views::ICompositeMediaContainer>(m_view->mediaContainer())
                  : nullptr;
}

void MobileMediaPlayerController::fireRemove(const std::string& logicalName)
{
    m_context->dispatchEvent(MediaPlayerEvent::make(MediaPlayerEvent::REMOVE, logicalName));
}

void MobileMediaPlayerController::clearOldStream(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model)
{
    const auto& smil = applications::cinefold::managers::SMILManagerRegistry::instance().smil();
    auto* layered = compositeContext();
    const std::string oldName = layered ? layered->oldStreamLogicalName() : std::string();
    // An old stream that the SMIL still contains is kept, and without a SMIL nothing old is
    // removed; the pseudo-streaming reset below runs in either case.
    const bool removable = smil && !smil->contains(oldName);
    if (auto video = std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(model))
        clearPseudoStreaming(*video);
    if (!removable)
        return;
    auto& assets = assetInstance();
    if (auto transition = std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(m_mediaClipModel)) {
        // A transition has a clip on either side, each with its own asset; a missing side or one
        // that is not video is passed over.
        for (const auto& side : {transition->leftClip(), transition->rightClip()}) {
            if (side && side->contentType().find("content_video") != std::string::npos) {
                fireRemove(side->logicalName());
                assets.clearAsset(side->logicalName());
            }
        }
    }
    if (oldName.empty())
        return;
    // Take an old stream a. If a is still loading, the load is stopped. If the new model is also
    // a, it is kept. If there is no model, or the model is b and b is not the one loading, a
    // leaves the cache and the surface; while b is loading, a stays.
    const auto loading = assets.loadingLogicalName();
    if (loading && *loading == oldName) {
        stopLoading();
    } else if (!model || (oldName != model->logicalName() && !(loading && *loading == model->logicalName()))) {
        assets.clearAsset(oldName);
        if (auto container = surface())
            container->removeElement(oldName);
    }
}

void MobileMediaPlayerController::clearPseudoStreaming(kernel::contentModels::VideoModel& model)
{
    auto asset = assetInstance().getAssetFromCache(model.logicalName());
    if (!asset)
        return;
    const std::string& href = asset->href();
    // An address such as clip.mp4?startTime=5&endTime=9 is cut to clip.mp4; ?endTime is looked for
    // only when the first search fails, and an address with neither is left alone.
    auto at = href.find("?startTime=");
    if (at == std::string::npos)
        at = href.find("?endTime");
    if (at == std::string::npos)
        return;
    asset->updateUrl(href.substr(0, at), model.logicalName());
    // The address no longer names a range, so the points are widened to run from 0 to the full
    // duration.
    model.setGlobalInPoint(0);
    model.setGlobalOutPoint(model.duration());
    assetInstance().clearAsset(model.logicalName());
    // The player answers by removing the element of this name, if its surface has one.
    fireRemove(model.logicalName());
}

}  // namespace projects::cinefoldMobile::views
