/*
 * Declares a store client that overrides the base's ticket status query and receives the outcome
 * through two private event handlers.
 */
#pragma once

#include "application/fileUploader/com/FileStoreClient.h"
#include "application/fileUploader/com/UploadStatusManager.h"

#include <memory>

namespace application::fileUploader::com {

// The store client whose cloud-mode status polling asks the upload server's status service.
class UploadFileStoreClient : public FileStoreClient {
    PLATFORM_CLASS_NAME("application.fileUploader.com::UploadFileStoreClient", FileStoreClient)
public:
    UploadFileStoreClient(services::rpc::RPCConnection& rpcConnection, IFIleUploadProgressPtr progress);
    ~UploadFileStoreClient() override;

protected:
    void getEC2TicketsStatus(const std::vector<std::string>& tickets) override;

private:
    void onUploadsStatusComplete(platform::core::Event& event);
    void onUploadsStatusFailed(platform::core::Event& event);

    // Owned by this client alone; destroying it closes the queries still running, so none of them
    // reports back afterwards.
    std::unique_ptr<UploadStatusManager> m_statusManager;
};

}  // namespace application::fileUploader::com
