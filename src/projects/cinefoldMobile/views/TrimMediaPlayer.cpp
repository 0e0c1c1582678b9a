/*
 * Builds the parts of the trimming player in the factory methods it overrides: a controller picked
 * by platform version, a layered media surface, and a controls viewer bound to a skin with trim
 * handles. Layout then stacks the viewer over the surface, both at the player's full size.
 */
#include "projects/cinefoldMobile/views/TrimMediaPlayer.h"

#include "android/LumacutComponents.h"
#include "applications/cinefold/views/SimpleCompositeMediaContainer.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/SkinnableComponent.h"
#include "projects/cinefoldMobile/views/ICSTrimMediaPlayerController.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayerControllerViewer.h"
#include "projects/cinefoldMobile/views/skins/BaseMediaPlayerControllerViewerSkin.h"

namespace projects::cinefoldMobile::views {

std::shared_ptr<gui::controls::MediaPlayerController> TrimMediaPlayer::createController()
{
    if (android::AndroidUtil::getAndroidMainVersion() >= 4)
        return std::make_shared<ICSTrimMediaPlayerController>(this);
    return std::make_shared<TrimMediaPlayerController>(this);
}

TrimMediaPlayerController* TrimMediaPlayer::trimController() const
{
    // Null while there is no controller or when the one held is of another type, so callers must
    // test the result.
    return dynamic_cast<TrimMediaPlayerController*>(m_controller.get());
}

std::shared_ptr<gui::controls::IMediaContainer> TrimMediaPlayer::createMediaContainer()
{
    return std::make_shared<applications::cinefold::views::SimpleCompositeMediaContainer>();
}

std::shared_ptr<gui::controls::IMediaControllerViewer> TrimMediaPlayer::createMediaControllerViewer()
{
    // Trimming needs the in and out handles, which only the base skin shows.
    static const auto baseSkin = std::make_shared<platform::ui::ClassFactory>(
        "projects.cinefoldMobile.views.skins::BaseMediaPlayerControllerViewerSkin",
        [] { return std::make_shared<skins::BaseMediaPlayerControllerViewerSkin>(); });
    // The static factory is built once and shared by the viewers, while its lambda makes a new
    // skin each time it runs.
    auto viewer = std::make_shared<MobileMediaPlayerControllerViewer>();
    viewer->setStyle(platform::ui::SkinnableComponent::SKIN_CLASS, platform::ui::StyleValue(baseSkin));
    return viewer;
}

void TrimMediaPlayer::layoutContents(double width, double height)
{
    // The container is held as an interface, so it is sized only if it is also a UI component; a
    // null one is skipped by the same test.
    if (auto surface = std::dynamic_pointer_cast<platform::ui::UIComponent>(m_mediaContainer))
        surface->setActualSize(width, height);
    if (auto viewer = mediaControllerViewerAsUIComponent()) {
        viewer->setActualSize(width, height);
        viewer->setY(0);
    }
}

}  // namespace projects::cinefoldMobile::views
