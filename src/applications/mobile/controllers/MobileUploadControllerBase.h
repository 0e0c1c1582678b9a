#pragma once

#include "application/fileUploader/FileUploadManager.h"
#include "applications/cms/controllers/CMSPopupController.h"
#include "applications/mobile/controllers/IMobileUploadController.h"

#include <cmath>
#include <memory>

namespace applications::mobile::controllers {

// Wires the add-media screen and the upload list to an upload manager it creates at the first init.
class MobileUploadControllerBase : public cms::controllers::CMSPopupController, public IMobileUploadController {
    PLATFORM_CLASS_NAME("applications.mobile.controllers::MobileUploadControllerBase", cms::controllers::CMSPopupController)
public:
    ~MobileUploadControllerBase() override;

    void init() override;
    void clean() override;
    void checkForCameraSupport() override;
    void handleChooseMedia(const platform::core::Variant& event = {}) override;
    void handlePhotoCamera(const platform::core::Variant& = {}) override {}
    void handleVideoCamera(const platform::core::Variant& = {}) override {}
    void handleClearFinished(const platform::core::Variant& event = {}) override;
    void handleCancelAll(const platform::core::Variant& event = {}) override;

    double folderId() const override { return m_folderId; }
    void setFolderId(double id) override;
    std::shared_ptr<cms::forms::IFileUploadManager> fileUploadManager() const override { return m_uploadManager; }
    const std::shared_ptr<application::fileUploader::FileUploadManager>& uploadManager() const { return m_uploadManager; }
    std::shared_ptr<views::IMobileFileUploadProgress> fileUploadProgress() const override { return m_progress; }
    void setFileUploadProgress(std::shared_ptr<views::IMobileFileUploadProgress> view) override;
    Button chooseMediaButton() const override { return m_chooseMedia; }
    void setChooseMediaButton(Button button) override;
    Button photoCameraButton() const override { return m_photoCamera; }
    void setPhotoCameraButton(Button button) override;
    Button videoCameraButton() const override { return m_videoCamera; }
    void setVideoCameraButton(Button button) override;
    std::shared_ptr<views::IMobileStorageView> storageView() const override { return m_storageView; }
    void setStorageView(std::shared_ptr<views::IMobileStorageView> view) override;

protected:
    virtual std::shared_ptr<application::fileUploader::FileUploadManager> createUploadManagerInstance();
    virtual bool isCameraSupported() const { return false; }
    virtual void uploadFile(const platform::files::File& file);
    virtual void updateButtons();
    virtual void updateViews();
    virtual void onUploadStart(platform::core::Event& event);
    virtual void onValidFile(platform::core::Event& event);
    virtual void onInvalidFile(platform::core::Event& event);

private:
    void onUploadStartEvent(platform::core::Event& event) { onUploadStart(event); }
    void onValidFileEvent(platform::core::Event& event) { onValidFile(event); }
    void onInvalidFileEvent(platform::core::Event& event) { onInvalidFile(event); }

    std::shared_ptr<application::fileUploader::FileUploadManager> m_uploadManager;
    double m_folderId = -1;
    std::shared_ptr<views::IMobileFileUploadProgress> m_progress;
    Button m_chooseMedia;
    Button m_photoCamera;
    Button m_videoCamera;
    std::shared_ptr<views::IMobileStorageView> m_storageView;

    bool storageFull() const { return m_storageView && m_storageView->percentage() >= 1; }
};

// Adds capture through the platform's camera screen and its support test.
class MobileUploadController : public MobileUploadControllerBase {
    PLATFORM_CLASS_NAME("applications.mobile.controllers::MobileUploadController", MobileUploadControllerBase)

protected:
    bool isCameraSupported() const override;
};

}  // namespace applications::mobile::controllers
