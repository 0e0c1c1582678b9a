#include "projects/cinefoldMobile/controllers/UploadController.h"

#include "android/LumacutComponentsEvent.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/models/ICMSContextM.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/UIComponent.h"
#include "projects/cinefoldMobile/uploader/MobileFileUploadManager.h"

#include <exception>

namespace projects::cinefoldMobile::controllers {

using android::LumacutComponents;
using android::LumacutComponentsEvent;
using application::fileUploader::events::FileUploadEvent;
using foundation::utils::logging::CustomLogger;
using uploader::MobileFileUploadManager;
using uploader::ShareFileUploadManager;

std::shared_ptr<application::fileUploader::FileUploadManager> ShareUploadController::createUploadManagerInstance()
{
    return std::make_shared<ShareFileUploadManager>();
}

UploadController::~UploadController()
{
    stopWaiting();
}

std::shared_ptr<application::fileUploader::FileUploadManager> UploadController::createUploadManagerInstance()
{
    return std::make_shared<MobileFileUploadManager>();
}

std::vector<android::ComponentAction> UploadController::uploadActions() const
{
    return {{"cancel", "Cancel"}, {"upload", "Upload"}};
}

void UploadController::handleChooseMedia(const platform::core::Variant&)
{
    open(chooseMediaButton(), Opening::SELECTOR);
}

void UploadController::handlePhotoCamera(const platform::core::Variant&)
{
    open(photoCameraButton(), Opening::PHOTO);
}

void UploadController::handleVideoCamera(const platform::core::Variant&)
{
    open(videoCameraButton(), Opening::VIDEO);
}

void UploadController::open(const Button& button, Opening what)
{
    auto& bridge = LumacutComponents::instance();
    if (!m_waiting)
        bridge.addEventListener(LumacutComponentsEvent::STARTED, this, &UploadController::onStarted);
    m_waiting = true;
    if (button)
        button->setMouseEnabled(false);
    // The extension may never report that it is up: touches come back after a while in any case.
    m_timeout.cancel();
    m_timeout = platform::runtime::Scheduler::callAfter(STARTED_TIMEOUT_MS, [this] { restoreTouch(); });
    bool sent = false;
    try {
        switch (what) {
        case Opening::SELECTOR: sent = bridge.openSelector(uploadActions(), selectMultiple()); break;
        case Opening::PHOTO: sent = bridge.openPhotoCamera(uploadActions()); break;
        case Opening::VIDEO: sent = bridge.openVideoCamera(uploadActions()); break;
        }
    } catch (const std::exception& failure) {
        CustomLogger::getInstance(this).error(std::string("The media components cannot be opened: ") + failure.what());
    }
    if (!sent)
        restoreTouch();
}

void UploadController::onStarted(platform::core::Event&)
{
    restoreTouch();
}

void UploadController::stopWaiting()
{
    m_timeout.cancel();
    if (m_waiting)
        LumacutComponents::instance().removeEventListener(LumacutComponentsEvent::STARTED, this, &UploadController::onStarted);
    m_waiting = false;
}

void UploadController::restoreTouch()
{
    stopWaiting();
    for (const auto& button : {chooseMediaButton(), photoCameraButton(), videoCameraButton()})
        if (button && !button->mouseEnabled())
            button->setMouseEnabled(true);
}

void UploadController::upload(const platform::files::File& file)
{
    uploadFile(file);
}

void UploadController::uploadFiles(const std::vector<platform::files::File>& files)
{
    uploadManager()->uploadFiles(files);
}

void UploadController::registerPublish(const platform::files::File& file, const models::ShareTokenPtr& token)
{
    if (auto share = std::dynamic_pointer_cast<ShareFileUploadManager>(uploadManager()))
        share->registerPublish(file, token);
}

void UploadController::clearPublish(const models::ShareTokenPtr& token)
{
    if (auto share = std::dynamic_pointer_cast<ShareFileUploadManager>(uploadManager()))
        share->clearPublish(token);
}

void UploadController::updateViews()
{
    if (m_updatesViews)
        ShareUploadController::updateViews();
}

void UploadController::onUploadStart(platform::core::Event& event)
{
    ShareUploadController::onUploadStart(event);
    auto* start = dynamic_cast<FileUploadEvent*>(&event);
    if (!start || !start->detail.isArray())
        return;
    std::vector<application::fileUploader::FileReferenceTicketPtr> entries;
    for (const auto& item : start->detail.asArray())
        if (auto entry = item.asNative<application::fileUploader::FileReferenceTicket>())
            entries.push_back(entry);
    FileUploadNotifyManager::instance().notifyUploads(entries);
}

void UploadController::onInvalidFile(platform::core::Event& event)
{
    dispatchEvent(event.clone());
}

std::vector<android::ComponentAction> CameraUploadController::uploadActions() const
{
    std::string project;
    auto* workspace = dynamic_cast<applications::cms::models::ICMSContextM*>(applications::cms::CMSApplication::context().get());
    if (workspace && workspace->currentProject())
        project = workspace->currentProject()->name();
    return {{"upload", "Upload to '" + project + "'"}, {"share", "Style & share"}};
}

FileUploadNotifyManager& FileUploadNotifyManager::instance()
{
    static FileUploadNotifyManager manager;
    return manager;
}

}  // namespace projects::cinefoldMobile::controllers
