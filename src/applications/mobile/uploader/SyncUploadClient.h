#pragma once

#include "application/fileUploader/FileInfo.h"
#include "application/fileUploader/com/UploadServerRequest.h"
#include "applications/mobile/uploader/SyncClientBase.h"

#include <string>

namespace applications::mobile::uploader {

// Asks the upload server which tickets it holds for a user, follows each, and reports every upload
// whose transfer has ended as "fileSelected"; "finish" once nothing is left to follow.
class SyncUploadClient : public SyncClientBase {
    PLATFORM_CLASS_NAME("applications.mobile.uploader::SyncUploadClient", SyncClientBase)
public:
    // Replies without a usable status after which a ticket is no longer followed.
    static inline int MAX_UNUSABLE_REPLIES = 12;

    explicit SyncUploadClient(std::string serverUrl) : SyncClientBase(std::move(serverUrl)) {}

    void getSyncStatus(double userId);
    virtual application::fileUploader::FileInfoPtr createFileInfo(const std::string& name, double size);

protected:
    void onTicketStatusComplete(platform::core::Event& event) override;
    void checkAllFinished() override;

private:
    void onSyncStatus(application::fileUploader::com::UploadServerRequest::Outcome outcome, const std::string& body);

    application::fileUploader::com::UploadServerRequestPtr m_request;
};

}  // namespace applications::mobile::uploader
