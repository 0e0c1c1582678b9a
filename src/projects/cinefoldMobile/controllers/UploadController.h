#pragma once

#include "android/LumacutComponents.h"
#include "applications/mobile/controllers/MobileUploadControllerBase.h"
#include "platform/runtime/CallHandle.h"
#include "projects/cinefoldMobile/models/ShareToken.h"

#include <vector>

namespace projects::cinefoldMobile::controllers {

// An upload controller whose manager can share into the current project.
class ShareUploadController : public applications::mobile::controllers::MobileUploadController {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.controllers::ShareUploadController",
        applications::mobile::controllers::MobileUploadController)

protected:
    std::shared_ptr<application::fileUploader::FileUploadManager> createUploadManagerInstance() override;
};

// Picking and capture through the media-components extension, and the files it hands back.
class UploadController : public ShareUploadController {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.controllers::UploadController", ShareUploadController)
public:
    // How long the pressed button ignores touches when the extension never reports that it is up.
    static inline double STARTED_TIMEOUT_MS = 10000;

    ~UploadController() override;

    void handleChooseMedia(const platform::core::Variant& event = {}) override;
    void handlePhotoCamera(const platform::core::Variant& event = {}) override;
    void handleVideoCamera(const platform::core::Variant& event = {}) override;

    void upload(const platform::files::File& file);
    void uploadFiles(const std::vector<platform::files::File>& files);
    void registerPublish(const platform::files::File& file, const models::ShareTokenPtr& token);
    void clearPublish(const models::ShareTokenPtr& token);

    bool updatesViews() const { return m_updatesViews; }
    void setUpdatesViews(bool value) { m_updatesViews = value; }

protected:
    std::shared_ptr<application::fileUploader::FileUploadManager> createUploadManagerInstance() override;
    virtual std::vector<android::ComponentAction> uploadActions() const;
    virtual bool selectMultiple() const { return true; }
    void updateViews() override;
    void onUploadStart(platform::core::Event& event) override;
    void onInvalidFile(platform::core::Event& event) override;

private:
    enum class Opening { SELECTOR, PHOTO, VIDEO };
    void open(const Button& button, Opening what);
    void onStarted(platform::core::Event& event);
    void restoreTouch();
    void stopWaiting();

    bool m_updatesViews = true;
    bool m_waiting = false;
    platform::runtime::CallHandle m_timeout;
};

// The application's controller: the two actions naming the current project, one file at a time.
class CameraUploadController : public UploadController {
    PLATFORM_CLASS_NAME("projects.cinefoldMobile.controllers::CameraUploadController", UploadController)

protected:
    std::vector<android::ComponentAction> uploadActions() const override;
    bool selectMultiple() const override { return false; }
};

// Where each starting upload batch is announced; does nothing.
class FileUploadNotifyManager {
public:
    static FileUploadNotifyManager& instance();
    void notifyUploads(const std::vector<application::fileUploader::FileReferenceTicketPtr>&) {}
};

}  // namespace projects::cinefoldMobile::controllers
