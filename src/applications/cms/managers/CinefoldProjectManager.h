#pragma once

#include "applications/cms/managers/ProjectManager.h"

namespace applications::cms::managers {

// The movie editor's project manager: media items are listed with all properties and rebuilt from
// every answer.
class CinefoldProjectManager : public ProjectManager {
    PLATFORM_CLASS_NAME("applications.cms.managers::CinefoldProjectManager", ProjectManager)
public:
    using ProjectManager::ProjectManager;

protected:
    Texts collaborationSpaceMediaItemsBlazeProperties() const override;
    void updateProjectMediaItems(const ProjectPtr& project, const Records& records, const std::string& kind,
        const FolderPtr& folder = nullptr) override;
};

}  // namespace applications::cms::managers
