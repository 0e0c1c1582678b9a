#pragma once

#include "platform/core/IEventDispatcher.h"

#include <memory>

namespace applications::cms::models {
class IDashboardState;
}

namespace applications::cms::forms {

// The upload queue of the file uploader; the upload services supply it. Files are handed over
// through the implementing class, which knows the upload records.
class IFileUploadManager : public platform::core::IEventDispatcher {
public:
    ~IFileUploadManager() override = default;

    virtual void initUpload() = 0;
    virtual void clear() = 0;
    virtual void clearFinishedFiles() = 0;
    virtual void cancelAll() = 0;
    virtual void setFolderId(double folderId) = 0;
    virtual std::shared_ptr<models::IDashboardState> dashboardState() const = 0;
    virtual void setDashboardState(std::shared_ptr<models::IDashboardState> state) = 0;
    virtual bool hasImage() const = 0;
    virtual bool hasVideo() const = 0;
    virtual bool hasSound() const = 0;
    virtual double totalSize() const = 0;
    virtual int uploadedCount() const = 0;
    virtual bool isUploading() const = 0;
    virtual void startFileUploader() = 0;
    virtual bool multiFile() const = 0;
    virtual void setMultiFile(bool value) = 0;
    virtual bool uploadOnSelection() const = 0;
    virtual void setUploadOnSelection(bool value) = 0;
};

}  // namespace applications::cms::forms
