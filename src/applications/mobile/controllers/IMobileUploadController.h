#pragma once

#include "applications/cms/forms/IFileUploadManager.h"
#include "applications/mobile/views/IMobileFileUploadProgress.h"
#include "applications/mobile/views/IMobileStorageView.h"
#include "platform/core/Variant.h"

#include <memory>

namespace platform::ui {
class UIComponent;
}

namespace applications::mobile::controllers {

// The upload controller as the add-media and upload screens see it. Each handle operation takes an
// event it does not read, so that it can serve as a button handler.
class IMobileUploadController {
public:
    using Button = std::shared_ptr<platform::ui::UIComponent>;
    virtual ~IMobileUploadController() = default;

    virtual void init() = 0;
    virtual void clean() = 0;
    virtual void checkForCameraSupport() = 0;
    virtual void handleChooseMedia(const platform::core::Variant& event = {}) = 0;
    virtual void handlePhotoCamera(const platform::core::Variant& event = {}) = 0;
    virtual void handleVideoCamera(const platform::core::Variant& event = {}) = 0;
    virtual void handleClearFinished(const platform::core::Variant& event = {}) = 0;
    virtual void handleCancelAll(const platform::core::Variant& event = {}) = 0;

    virtual double folderId() const = 0;
    virtual void setFolderId(double id) = 0;
    virtual std::shared_ptr<cms::forms::IFileUploadManager> fileUploadManager() const = 0;
    virtual std::shared_ptr<views::IMobileFileUploadProgress> fileUploadProgress() const = 0;
    virtual void setFileUploadProgress(std::shared_ptr<views::IMobileFileUploadProgress> view) = 0;
    virtual Button chooseMediaButton() const = 0;
    virtual void setChooseMediaButton(Button button) = 0;
    virtual Button photoCameraButton() const = 0;
    virtual void setPhotoCameraButton(Button button) = 0;
    virtual Button videoCameraButton() const = 0;
    virtual void setVideoCameraButton(Button button) = 0;
    // The storage gauge; while it reads full the three buttons stay off.
    virtual std::shared_ptr<views::IMobileStorageView> storageView() const = 0;
    virtual void setStorageView(std::shared_ptr<views::IMobileStorageView> view) = 0;
};

}  // namespace applications::mobile::controllers
