#pragma once

#include "projects/cinefoldMobile/views/skins/BaseMediaPlayerControllerViewerSkin.h"

namespace projects::cinefoldMobile::views::skins {

// The touch player's controls: the track coloured from the in point to the playhead and from the playhead
// to the out point, no trim handles, and a split button above the playhead that shows only in mode
// "Advanced" while splitting is enabled.
class MobileMediaPlayerControllerViewerSkin : public BaseMediaPlayerControllerViewerSkin {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.views.skins::MobileMediaPlayerControllerViewerSkin",
        BaseMediaPlayerControllerViewerSkin)
public:
    MobileMediaPlayerControllerViewerSkin();
    ~MobileMediaPlayerControllerViewerSkin() override;

    void setHostComponent(platform::ui::SkinnableComponent* host) override;
    const std::shared_ptr<applications::mobile::controls::MobileIconButton>& splitButton() const { return m_splitButton; }

protected:
    void createChildren() override;
    void layoutContents(double width, double height) override;
    void drawInBackground() override;
    void drawOutBackground() override;
    void unwatchContext() override;

private:
    void updateSplitButton();
    void onSplitStateChanged(platform::core::Event& event);
    void onSplitClick(platform::core::Event& event);
    double barY() const;

    std::shared_ptr<applications::mobile::controls::MobileIconButton> m_splitButton;
};

}  // namespace projects::cinefoldMobile::views::skins
