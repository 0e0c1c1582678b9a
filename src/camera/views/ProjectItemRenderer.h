#pragma once

#include "platform/ui/LabelItemRenderer.h"

#include <memory>

namespace platform::ui {
class Button;
}
namespace applications::cms::models {
class Project;
}

namespace camera::views {

// One project tile of the home screen: the project's name over its add-media and invite buttons. The
// buttons announce "projectAddMedia" and "projectInviteFriend" on the list that owns the tile; invite is
// enabled only for a project that the signed-in user owns.
class ProjectItemRenderer : public platform::ui::LabelItemRenderer {
    PLATFORM_CLASS_NAME("camera.views::ProjectItemRenderer", platform::ui::LabelItemRenderer)
public:
    static constexpr uint32_t BORDER_COLOR = 0x888888;
    static constexpr double BORDER_ALPHA = 0.8;
    static constexpr double FILL_ALPHA = 0.6;
    static constexpr double DISABLED_INVITE_ALPHA = 0.6;

    ProjectItemRenderer();
    ~ProjectItemRenderer() override;

    void setData(const platform::core::Variant& value) override;
    const std::shared_ptr<applications::cms::models::Project>& project() const { return m_project; }

    const std::shared_ptr<platform::ui::Button>& addMediaButton() const { return m_addMedia; }
    const std::shared_ptr<platform::ui::Button>& inviteButton() const { return m_invite; }

    // The tile background: a 1 px border around a fill of the style "backgroundColor".
    static void drawTileBackground(platform::ui::UIComponent& tile, double width, double height);

protected:
    void createChildren() override;
    void measure() override;
    void drawBackground(double unscaledWidth, double unscaledHeight) override;
    void layoutContents(double unscaledWidth, double unscaledHeight) override;

private:
    void onAddMedia(platform::core::Event& event);
    void onInvite(platform::core::Event& event);
    void announce(const std::string& type);
    bool ownedBySignedInUser() const;

    std::shared_ptr<applications::cms::models::Project> m_project;
    std::shared_ptr<platform::ui::Button> m_addMedia;
    std::shared_ptr<platform::ui::Button> m_invite;
};

}  // namespace camera::views
