#pragma once

#include "applications/cms/managers/CinefoldProjectManager.h"

#include <string>
#include <vector>

namespace applications::cms::managers {

// The application's project manager: productions, exports and members come through their own
// operations, every listing is used in reverse order, and a new project is put first in its folder
// and completed from the server before it is announced.
class StandaloneProjectManager : public CinefoldProjectManager {
    PLATFORM_CLASS_NAME("applications.cms.managers::StandaloneProjectManager", CinefoldProjectManager)
public:
    StandaloneProjectManager(std::shared_ptr<IFileManager> fileManager, services::rpc::RPCConnection& rpc);
    ~StandaloneProjectManager() override;

    // Only the productions.
    void refreshProject(const ProjectPtr& project) override;
    void fetchCollaborationSpaceTimelines(const ProjectPtr& project) override;
    void fetchCollaborationSpaceExports(const ProjectPtr& project) override;
    void fetchCollaborationSpaceUsers(const ProjectPtr& project) override;
    // The shared media of those types; the answer names `folder` in "sharedFolderFetched".
    void fetchCollaborationSpaceMediaItemsByTypes(
        const ProjectPtr& project, const std::vector<std::string>& types, const FolderPtr& folder);

protected:
    void onMediaItemShared(platform::core::Event& event) override;
    void onCollaborationSpaceItemsLoaded(platform::core::Event& event) override;
    void onCollaborationSpaceCreated(platform::core::Event& event) override;

private:
    void onProjectInfoFetched(platform::core::Event& event);
};

}  // namespace applications::cms::managers
