#include "applications/mobile/controllers/MobileUploadControllerBase.h"

#include "application/fileUploader/events/FileUploadEvent.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/forms/ICMSFormFactory.h"
#include "applications/cms/forms/INotificationForm.h"
#include "applications/mobile/uploader/ResumableUploadManager.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/device/NativeExtension.h"
#include "platform/ui/UIComponent.h"

namespace applications::mobile::controllers {

using application::fileUploader::events::FileUploadEvent;
using foundation::applications::cms::logging::Events;

MobileUploadControllerBase::~MobileUploadControllerBase()
{
    if (!m_uploadManager)
        return;
    m_uploadManager->removeEventListener(FileUploadEvent::UPLOAD_START, this, &MobileUploadControllerBase::onUploadStartEvent);
    m_uploadManager->removeEventListener(FileUploadEvent::FILE_INVALID, this, &MobileUploadControllerBase::onInvalidFileEvent);
    m_uploadManager->removeEventListener(FileUploadEvent::FILE_VALID, this, &MobileUploadControllerBase::onValidFileEvent);
}

std::shared_ptr<application::fileUploader::FileUploadManager> MobileUploadControllerBase::createUploadManagerInstance()
{
    return std::make_shared<uploader::ResumableUploadManager>();
}

void MobileUploadControllerBase::init()
{
    if (!m_uploadManager) {
        m_uploadManager = createUploadManagerInstance();
        m_uploadManager->initialize();
        m_uploadManager->addEventListener(FileUploadEvent::UPLOAD_START, this, &MobileUploadControllerBase::onUploadStartEvent);
        m_uploadManager->addEventListener(FileUploadEvent::FILE_INVALID, this, &MobileUploadControllerBase::onInvalidFileEvent);
        m_uploadManager->addEventListener(FileUploadEvent::FILE_VALID, this, &MobileUploadControllerBase::onValidFileEvent);
        m_uploadManager->setFileUploadProgress(m_progress);
        m_uploadManager->setMultiFile(false);
        m_uploadManager->setUploadOnSelection(true);
    } else {
        m_uploadManager->clear();
    }
    m_uploadManager->setFolderId(m_folderId);
    updateButtons();
    updateViews();
}

void MobileUploadControllerBase::clean()
{
    m_uploadManager->clear();
    updateViews();
}

void MobileUploadControllerBase::checkForCameraSupport()
{
    const bool supported = isCameraSupported() && !storageFull();
    if (m_photoCamera)
        m_photoCamera->setEnabled(supported);
    if (m_videoCamera)
        m_videoCamera->setEnabled(supported);
}

void MobileUploadControllerBase::handleChooseMedia(const platform::core::Variant&)
{
    m_uploadManager->startFileUploader();
}

void MobileUploadControllerBase::handleClearFinished(const platform::core::Variant&)
{
    foundation::applications::cms::logging::EventTrackerFactory::instance().track(
        Events::CATEGORY_ADD_MEDIA, Events::EVENT_CLEAR);
    m_uploadManager->clearFinishedFiles();
    updateViews();
}

void MobileUploadControllerBase::handleCancelAll(const platform::core::Variant&)
{
    m_uploadManager->cancelAll();
}

void MobileUploadControllerBase::setFolderId(double id)
{
    m_folderId = id;
    if (m_uploadManager)
        m_uploadManager->setFolderId(id);
}

void MobileUploadControllerBase::setFileUploadProgress(std::shared_ptr<views::IMobileFileUploadProgress> view)
{
    m_progress = std::move(view);
    if (m_uploadManager)
        m_uploadManager->setFileUploadProgress(m_progress);
}

void MobileUploadControllerBase::setChooseMediaButton(Button button)
{
    m_chooseMedia = std::move(button);
    updateButtons();
}

void MobileUploadControllerBase::setPhotoCameraButton(Button button)
{
    m_photoCamera = std::move(button);
    updateButtons();
}

void MobileUploadControllerBase::setVideoCameraButton(Button button)
{
    m_videoCamera = std::move(button);
    updateButtons();
}

void MobileUploadControllerBase::uploadFile(const platform::files::File& file)
{
    m_uploadManager->uploadFile(file);
}

void MobileUploadControllerBase::updateButtons()
{
    if (m_chooseMedia)
        m_chooseMedia->setEnabled(!storageFull());
    checkForCameraSupport();
}

void MobileUploadControllerBase::setStorageView(std::shared_ptr<views::IMobileStorageView> view)
{
    m_storageView = std::move(view);
    updateButtons();
}

void MobileUploadControllerBase::updateViews()
{
    if (!m_progress)
        return;
    auto list = m_progress->dataProvider();
    const bool shown = list && list->size() > 0;
    m_progress->setVisible(shown);
    m_progress->setIncludeInLayout(shown);
}

void MobileUploadControllerBase::onUploadStart(platform::core::Event&)
{
    updateViews();
}

void MobileUploadControllerBase::onValidFile(platform::core::Event& event)
{
    if (auto workspace = cms::CMSApplication::context())
        workspace->dispatchEvent(event.clone());
}

void MobileUploadControllerBase::onInvalidFile(platform::core::Event& event)
{
    auto* invalid = dynamic_cast<FileUploadEvent*>(&event);
    auto factory = formFactory();
    auto form = factory ? factory->notificationForm() : nullptr;
    if (!form)
        return;
    const bool isText = invalid && invalid->detail.isString();
    form->setMessage(isText ? invalid->detail.asString()
                            : foundation::kernel::captions::CaptionManager::getCaption("InvalidFile"));
    popup(form, [this](const platform::core::Variant&) { handleCancelAnyForm(); },
        [this](const platform::core::Variant&) { handleCancelAnyForm(); });
}

bool MobileUploadController::isCameraSupported() const
{
    return platform::device::Camera::isSupported();
}

}  // namespace applications::mobile::controllers
