/*
 * Makes the manager's upload clients ResumableUploadClient objects, each reporting to the given
 * progress object, so large files go up in parts.
 */
#include "applications/mobile/uploader/ResumableUploadManager.h"

#include "applications/mobile/uploader/ResumableUploadClient.h"

namespace applications::mobile::uploader {

application::fileUploader::com::IFileUploaderPtr ResumableUploadManager::createFileUploadClient(
    const application::fileUploader::IFIleUploadProgressPtr& progress)
{
    return std::make_shared<ResumableUploadClient>(progress);
}

}  // namespace applications::mobile::uploader
