/*
 * Keeps the player's context for the skin that draws the controls. The context is stored before
 * the attached skin is handed its host again.
 */
#include "projects/cinefoldMobile/views/MobileMediaPlayerControllerViewer.h"

#include "platform/ui/ClassFactory.h"
#include "projects/cinefoldMobile/views/skins/MobileMediaPlayerControllerViewerSkin.h"

namespace projects::cinefoldMobile::views {

void MobileMediaPlayerControllerViewer::setContext(std::shared_ptr<gui::controls::IMediaPlayerContext> context)
{
    m_context = std::move(context);
    if (const auto& current = skin())
        current->setHostComponent(this);
}

std::shared_ptr<platform::ui::ClassFactory> MobileMediaPlayerControllerViewer::fallbackSkinClass() const
{
    // Built on the first call and shared by later ones; the lambda makes a new skin each time it
    // runs.
    static const auto factory = std::make_shared<platform::ui::ClassFactory>(
        "projects.cinefoldMobile.views.skins::MobileMediaPlayerControllerViewerSkin",
        [] { return std::make_shared<skins::MobileMediaPlayerControllerViewerSkin>(); });
    return factory;
}

}  // namespace projects::cinefoldMobile::views
