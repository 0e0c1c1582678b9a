/*
 * Overrides the record factory of the upload sync, so that records made from just a name and a
 * size are ShareFileInfo too and can carry a shareId, which starts at 0.
 */
#pragma once

#include "applications/mobile/uploader/SyncUploadClient.h"
#include "projects/cinefoldMobile/uploader/ShareFileInfo.h"

namespace projects::cinefoldMobile::uploader {

// Upload sync that makes share file records.
class ShareSyncUploadClient : public applications::mobile::uploader::SyncUploadClient {
public:
    using SyncUploadClient::SyncUploadClient;

    application::fileUploader::FileInfoPtr createFileInfo(const std::string& name, double size) override
    {
        return std::make_shared<ShareFileInfo>(name, size);
    }
};

}  // namespace projects::cinefoldMobile::uploader
