#pragma once

#include "applications/cinefold/views/ICompositeMediaControllerViewer.h"
#include "platform/ui/SkinnableContainer.h"

#include <memory>

namespace projects::cinefoldMobile::views {

// The host of the touch player's controls: holds the player's context and draws nothing itself; its skin
// (MobileMediaPlayerControllerViewerSkin unless a style names another) draws the controls.
class MobileMediaPlayerControllerViewer : public platform::ui::SkinnableContainer,
                                          public applications::cinefold::views::ICompositeMediaControllerViewer {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views::MobileMediaPlayerControllerViewer", platform::ui::SkinnableContainer)
public:
    void removeButtons() override {}
    const std::shared_ptr<gui::controls::IMediaPlayerContext>& context() const override { return m_context; }
    // A skin already attached takes the new context.
    void setContext(std::shared_ptr<gui::controls::IMediaPlayerContext> context) override;

protected:
    std::shared_ptr<platform::ui::ClassFactory> fallbackSkinClass() const override;

private:
    std::shared_ptr<gui::controls::IMediaPlayerContext> m_context;
};

}  // namespace projects::cinefoldMobile::views
