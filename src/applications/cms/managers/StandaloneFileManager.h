#pragma once

#include "applications/cms/managers/FileManager.h"

#include <string>
#include <vector>

namespace applications::cms::managers {

// The application's file manager: never holds the blocker, lists recursively in one call, reverses
// every listing before merging it, and hands a listing of the media root over in a separate folder.
class StandaloneFileManager : public FileManager {
    PLATFORM_CLASS_NAME("applications.cms.managers::StandaloneFileManager", FileManager)
public:
    // Uses the dashboard state's single instance.
    explicit StandaloneFileManager(services::rpc::RPCConnection& rpcConnection);
    StandaloneFileManager(services::rpc::RPCConnection& rpcConnection, models::DashboardState* dashboardState);

    void refreshRecursively(const FolderPtr& folder, bool flag = true);
    void refreshCollaborationSpacesFromFolderRecursively(const FolderPtr& folder);
    // Lists `source` by content types and merges the answer into `folder`.
    void refreshByMultipleTypesRecursively(
        const FolderPtr& folder, const FolderPtr& source, const std::vector<std::string>& contentTypes);

protected:
    void block(const std::string&) override {}
    void unblock(const std::string&) override {}
    void onFolderRefreshed(platform::core::Event& event) override;

private:
    void fileListing(const Token& token, const FolderPtr& folder);
};

}  // namespace applications::cms::managers
