#pragma once

#include "projects/cinefoldMobile/components/ProjectList.h"

namespace camera::views {

// The home screen's project strip. It never asks for a refresh of the projects folder: it refills on
// every "folderRefreshed" of the context. A tile's action makes its project current and is passed on to
// the context; the current project's tile is the selected one.
class ProjectList : public projects::cinefoldMobile::components::ProjectList {
    PLATFORM_CLASS_NAME("camera.views::ProjectList", projects::cinefoldMobile::components::ProjectList)
public:
    using projects::cinefoldMobile::components::ProjectList::ProjectList;
    ~ProjectList() override;

    void setContext(std::shared_ptr<applications::cms::models::AbstractCMSContext> context) override;

protected:
    std::shared_ptr<platform::ui::List> createProjectsList() override;
    void refreshFolder() override {}
    void createChildren() override;

private:
    void onProjectChanged(platform::core::Event& event);
    void onFolderRefreshed(platform::core::Event& event);
    void onProjectAction(platform::core::Event& event);
    void selectCurrentProject();

    std::weak_ptr<applications::cms::models::AbstractCMSContext> m_listened;
};

}  // namespace camera::views
