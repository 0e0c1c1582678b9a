#pragma once

#include "applications/cms/forms/IFileUploadManager.h"

#include "gui/forms/IForm.h"

#include <memory>

namespace applications::cms::forms {

// The file uploader's form.
class IFileUploadForm : public virtual gui::forms::IForm {
public:
    virtual void close() = 0;
    // The folder that receives the uploads.
    virtual double folderId() const = 0;
    virtual void setFolderId(double value) = 0;
    virtual bool isUploading() const = 0;
    virtual void setIsUploading(bool value) = 0;
    virtual std::shared_ptr<IFileUploadManager> fileUploadManager() const = 0;
};

}  // namespace applications::cms::forms
