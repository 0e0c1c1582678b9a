#pragma once

#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"

#include <memory>

namespace platform::ui {
class Image;
}

namespace camera::views {

class ProjectList;

// The home screen: the motto picture and, to its right, the strip of the user's projects with the
// new-project tile.
class HomeScreenView : public projects::cinefoldMobile::views::CustomNavigatorContent {
    PLATFORM_CLASS_NAME("camera.views::HomeScreenView", projects::cinefoldMobile::views::CustomNavigatorContent)
public:
    static constexpr double PADDING_LEFT = 30;
    static constexpr double PADDING_BOTTOM = 15;
    static constexpr double GAP = 10;
    static constexpr int TILE_GAP = 12;

    HomeScreenView();
    ~HomeScreenView() override;

    const std::shared_ptr<ProjectList>& projectList() const { return m_projectList; }
    const std::shared_ptr<platform::ui::Image>& motto() const { return m_motto; }

protected:
    void createChildren() override;
    void onContextInitialized(platform::core::Event* notice) override;

private:
    void onListInitialized(platform::core::Event& event);
    // The strip gets the context once it has initialised and the root has its context.
    void giveContext();

    std::shared_ptr<platform::ui::Image> m_motto;
    std::shared_ptr<ProjectList> m_projectList;
    bool m_listInitialized = false;
};

}  // namespace camera::views
