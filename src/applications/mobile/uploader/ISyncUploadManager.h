#pragma once

#include "applications/cms/forms/IFileUploadManager.h"

namespace applications::mobile::uploader {

// The upload manager that also takes over uploads the upload server holds for a user.
class ISyncUploadManager : public virtual applications::cms::forms::IFileUploadManager {
public:
    virtual void syncUploads(double userId) = 0;
};

}  // namespace applications::mobile::uploader
