#pragma once

#include "applications/cms/managers/CMSRPCManager.h"
#include "projects/cinefoldMobile/models/ShareToken.h"
#include "projects/cinefoldMobile/uploader/ShareFileReferenceTicket.h"

#include <memory>

namespace projects::cinefoldMobile::managers {

// The chain's two calls: share a stored item into a project, and load the item's object data for a
// share token. Fires "fileShared" for its own share answers and "shareFailed" for faults of its own calls.
class ShareFileManager : public applications::cms::managers::CMSRPCManager {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.managers::ShareFileManager", applications::cms::managers::CMSRPCManager)
public:
    explicit ShareFileManager(services::rpc::RPCConnection& connection);
    ~ShareFileManager() override;

    void shareFile(const std::shared_ptr<uploader::ShareFileReferenceTicket>& entry);
    void getFullContentItemObjectData(double contentItemId, const models::ShareTokenPtr& token);

protected:
    void onCallFailed(const platform::core::Variant& value) override;

private:
    void onShared(platform::core::Event& event);
    void onObjectDataLoaded(platform::core::Event& event);
};

}  // namespace projects::cinefoldMobile::managers
