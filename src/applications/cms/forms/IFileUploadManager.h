#pragma once

namespace applications::cms::forms {

// The upload queue of the file uploader; the upload services supply it.
class IFileUploadManager {
public:
    virtual ~IFileUploadManager() = default;
};

}  // namespace applications::cms::forms
