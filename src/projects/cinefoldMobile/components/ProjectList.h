#pragma once

#include "platform/core/Variant.h"
#include "platform/runtime/CallHandle.h"
#include "platform/ui/Group.h"

#include <memory>
#include <string>

namespace platform::runtime {
class Tween;
}
namespace platform::ui {
class ClassFactory;
class List;
}  // namespace platform::ui
namespace applications::cms::models {
class AbstractCMSContext;
}

namespace projects::cinefoldMobile::components {

// A horizontal strip of projects: a fixed new-project tile at the left and a list of project tiles to
// its right, filled from the projects folder. A new project slides into the list's first slot: the list
// scrolls back one slot, then the new tile rises from below the screen into the gap.
class ProjectList : public platform::ui::Group {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.components::ProjectList", platform::ui::Group)
public:
    static constexpr double TILE_BOTTOM_SPACE = 5;
    static constexpr double SCROLL_DELAY_MS = 500;
    static constexpr double MIN_SCROLL_SECONDS = 0.8;
    static constexpr double RISE_SECONDS = 0.3;
    static constexpr double BELOW_STAGE = 10;

    ProjectList(std::shared_ptr<platform::ui::ClassFactory> newProjectRenderer,
        std::shared_ptr<platform::ui::ClassFactory> projectRenderer, std::string newProjectName, int gap = 12,
        double tileWidth = 0);
    ~ProjectList() override;

    // Held weakly: the context's views hold the screens that hold the strip.
    std::shared_ptr<applications::cms::models::AbstractCMSContext> context() const { return m_context.lock(); }
    virtual void setContext(std::shared_ptr<applications::cms::models::AbstractCMSContext> context);

    const std::shared_ptr<platform::ui::List>& projectsList() const { return m_projectsList; }
    const std::shared_ptr<platform::ui::List>& animationList() const { return m_animationList; }
    int projectsListGap() const { return m_gap; }
    const platform::core::Variant& newProjectData() const { return m_newProjectData; }
    const std::shared_ptr<platform::ui::UIComponent>& newProjectRenderer() const { return m_newProjectTile; }
    double tileWidth() const { return m_tileWidth; }
    // Whether the new-project animation runs.
    bool animating() const { return m_animating; }

protected:
    void createChildren() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    virtual std::shared_ptr<platform::ui::List> createProjectsList();
    virtual void refreshFolder();
    // Fills the project list with a copy of the projects folder's files.
    virtual void onRefresh(platform::core::Event* event = nullptr);

private:
    void onProjectCreated(platform::core::Event& event);
    void onFolderRefreshed(platform::core::Event& event);
    void startScroll();
    void startRise();
    void endAnimation();
    void placeLists();

    std::shared_ptr<platform::ui::ClassFactory> m_newProjectFactory;
    std::shared_ptr<platform::ui::ClassFactory> m_projectFactory;
    int m_gap;
    double m_tileWidth;
    platform::core::Variant m_newProjectData;
    std::weak_ptr<applications::cms::models::AbstractCMSContext> m_context;
    std::shared_ptr<platform::ui::UIComponent> m_newProjectTile;
    std::shared_ptr<platform::ui::List> m_projectsList;
    std::shared_ptr<platform::ui::List> m_animationList;
    bool m_dataGiven = false;
    bool m_animating = false;
    bool m_listensForRefresh = false;
    platform::runtime::CallHandle m_delay;
    std::shared_ptr<platform::runtime::Tween> m_tween;
};

}  // namespace projects::cinefoldMobile::components
