/*
 * Declares an upload manager that plugs into its base class by overriding three steps: the text
 * for failed stores, the choice of store client and the check for the end of a batch.
 * syncUploads() is the separate entry for syncing, and the private handlers take the events and
 * answers that come back. Sync clients and index calls are kept in members, so they can outlive
 * the method that starts them.
 */
#pragma once

#include "application/fileUploader/FileUploadManager.h"
#include "applications/cms/forms/ICMSFormFactory.h"
#include "applications/mobile/uploader/ISyncUploadManager.h"
#include "applications/mobile/uploader/SyncUploadClient.h"

#include <memory>
#include <set>
#include <vector>

namespace services::rpc {
class RPCConnection;
}

namespace applications::mobile::uploader {

class StoreIndexCall;

// The upload manager that stores through the upload server's store client, shows store failures in
// a notification, indexes the batch's tickets before its end is reported, and syncs uploads.
class SyncUploadManager : public application::fileUploader::FileUploadManager, public ISyncUploadManager {
    PLATFORM_CLASS_NAME("applications.mobile.uploader::SyncUploadManager", application::fileUploader::FileUploadManager)
public:
    explicit SyncUploadManager(std::optional<std::vector<platform::files::FileFilter>> filters = std::nullopt);
    // Defined out of line because m_indexCalls owns a type that is incomplete here, and unique_ptr
    // needs the full type to delete it.
    ~SyncUploadManager() override;

    void syncUploads(double userId) override;

protected:
    void generateStoreFailedMessage(const std::vector<std::string>& names, int storedCount) override;
    application::fileUploader::com::IFileStoreClientPtr createFileStoreClient(
        const application::fileUploader::IFIleUploadProgressPtr& progress) override;
    void checkAllFinished() override;
    virtual std::shared_ptr<SyncUploadClient> createSyncUploaderClient();
    std::shared_ptr<applications::cms::forms::ICMSFormFactory> formFactory() const;

private:
    void onSyncFileSelected(platform::core::Event& event);
    void onSyncFinish(platform::core::Event& event);
    void onIndexAnswered(StoreIndexCall* call);

    // Held by reference and not owned, so the connection must outlive the manager.
    services::rpc::RPCConnection& m_rpcConnection;
    std::vector<std::shared_ptr<SyncUploadClient>> m_syncClients;
    std::vector<std::unique_ptr<StoreIndexCall>> m_indexCalls;
};

}  // namespace applications::mobile::uploader
