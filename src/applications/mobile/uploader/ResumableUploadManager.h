#pragma once

#include "applications/mobile/uploader/SyncUploadManager.h"

namespace applications::mobile::uploader {

// The sync manager that sends large files in resumable parts.
class ResumableUploadManager : public SyncUploadManager {
    PLATFORM_CLASS_NAME("applications.mobile.uploader::ResumableUploadManager", SyncUploadManager)
public:
    using SyncUploadManager::SyncUploadManager;

protected:
    application::fileUploader::com::IFileUploaderPtr createFileUploadClient(
        const application::fileUploader::IFIleUploadProgressPtr& progress) override;
};

}  // namespace applications::mobile::uploader
