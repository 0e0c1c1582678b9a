/*
 * Brings files from the upload command and from the media-components extension to the
 * UploadController. Single files pass through handleUpload, which also remembers the file, while a
 * list goes straight to uploadFiles. A report without a file means trimming: the notice goes up
 * and stage events are held back until the TRIMMED report ends both. onFileInvalid shows the
 * controller's refusals, but only once a single file has been handed over.
 */
#include "projects/cinefoldMobile/managers/UploadManager.h"

#include "android/LumacutComponents.h"
#include "android/LumacutComponentsEvent.h"
#include "application/fileUploader/events/FileUploadEvent.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/forms/IAutoCloseForm.h"
#include "platform/ui/PopUpManager.h"
#include "projects/cinefoldMobile/controllers/UploadController.h"
#include "projects/cinefoldMobile/forms/NotificationForm.h"
#include "projects/cinefoldMobile/utils/Commands.h"

#include <vector>

namespace projects::cinefoldMobile::managers {

using android::LumacutComponents;
using android::LumacutComponentsEvent;
using application::fileUploader::events::FileUploadEvent;
using foundation::applications::cms::commands::CommandFactory;
using platform::core::Event;
using platform::core::Variant;
using platform::files::File;

// Does not listen yet. listen() is virtual, and a call from this constructor would not reach a
// subclass's override, so create() calls it on the finished object.
UploadManager::UploadManager(UploadControllerPtr uploadController) : m_uploadController(std::move(uploadController)) {}

UploadManager::~UploadManager()
{
    // In a destructor this runs UploadManager's own unlisten(), not an override. A subclass that
    // listens to more has to remove that in its own destructor.
    unlisten();
    removeTrimmingNotice();
}

void UploadManager::listen()
{
    // Without a controller, refusals are not heard, but the extension's reports still are.
    if (m_uploadController)
        m_uploadController->addEventListener(FileUploadEvent::FILE_INVALID, this, &UploadManager::onFileInvalid);
    auto& components = LumacutComponents::instance();
    components.addEventListener(LumacutComponentsEvent::UPLOAD, this, &UploadManager::onUploadEvent);
    components.addEventListener(LumacutComponentsEvent::TRIMMED, this, &UploadManager::onTrimmedEvent);
}

void UploadManager::unlisten()
{
    if (m_uploadController)
        m_uploadController->removeEventListener(FileUploadEvent::FILE_INVALID, this, &UploadManager::onFileInvalid);
    auto& components = LumacutComponents::instance();
    components.removeEventListener(LumacutComponentsEvent::UPLOAD, this, &UploadManager::onUploadEvent);
    components.removeEventListener(LumacutComponentsEvent::TRIMMED, this, &UploadManager::onTrimmedEvent);
}

std::vector<UploadManager::CommandPtr> UploadManager::commands()
{
    return {CommandFactory::create(utils::Commands::UPLOAD, this, &UploadManager::onUploadCommand)};
}

std::optional<File> UploadManager::fileOf(const Variant& value)
{
    if (auto file = value.asNative<File>())
        return *file;
    if (value.isString() && !value.asString().empty())
        return File::fromURL(value.asString()).value_or(File(value.asString()));
    return std::nullopt;
}

void UploadManager::onUploadCommand(const Variant& argument)
{
    if (auto file = fileOf(argument))
        handleUpload(*file);
    else
        foundation::utils::logging::CustomLogger::getInstance(this).debug("Ignoring an upload without a file");
}

void UploadManager::onUploadEvent(Event& event)
{
    if (auto* report = dynamic_cast<LumacutComponentsEvent*>(&event))
        onUpload(*report);
}

void UploadManager::onTrimmedEvent(Event& event)
{
    if (auto* report = dynamic_cast<LumacutComponentsEvent*>(&event))
        onTrimmed(*report);
}

std::optional<File> UploadManager::fileField(const Variant& result, const std::string& key)
{
    if (!result.isObject() || !result.has(key))
        return std::nullopt;
    return File(result.get(key).toString());
}

void UploadManager::onUpload(LumacutComponentsEvent& event)
{
    uploadFromResult(event.result());
}

void UploadManager::uploadFromResult(const Variant& result)
{
    // "path" wins: if a report has both fields, "paths" is not looked at.
    if (auto file = fileField(result, "path")) {
        handleUpload(*file);
        return;
    }
    if (result.isObject() && result.has("paths")) {
        std::vector<File> files;
        const Variant paths = result.get("paths");
        // A "paths" value that is neither array nor list leaves the list empty, and the empty list
        // is still passed on.
        if (paths.isArray() || paths.isList())
            for (const auto& path : paths.asArray())
                files.emplace_back(path.toString());
        // A list bypasses handleUpload, so m_currentFile does not change.
        if (m_uploadController)
            m_uploadController->uploadFiles(files);
        return;
    }
    // No file yet: the extension is trimming the video first.
    showTrimmingNotice();
    // onTrimmed switches this off again.
    setPreventStageEvents(true);
}

void UploadManager::onTrimmed(LumacutComponentsEvent& event)
{
    if (auto file = fileField(event.result(), "path"))
        handleUpload(*file);
    // Runs whether or not the report named a file. Otherwise a trimming that ended without one
    // would leave the notice up and stage events blocked.
    removeTrimmingNotice();
    setPreventStageEvents(false);
}

void UploadManager::handleUpload(const File& file)
{
    foundation::utils::logging::CustomLogger::getInstance(this).debug("Starting upload of " + file.name());
    // Stored before the upload starts, because onFileInvalid stays silent without it and a refusal
    // may come while upload() is still running.
    m_currentFile = file;
    if (m_uploadController)
        m_uploadController->upload(file);
}

void UploadManager::showTrimmingNotice()
{
    // The form is made on first need and reused for later trimmings. It offers no confirmation;
    // onTrimmed or the destructor takes it down.
    if (!m_trimmingNotice) {
        m_trimmingNotice = std::make_shared<forms::NotificationForm>();
        m_trimmingNotice->setTitle(TRIMMING_TITLE);
        m_trimmingNotice->setMessage(TRIMMING_MESSAGE);
        m_trimmingNotice->setAllowConfirmation(false);
    }
    auto& popups = platform::ui::PopUpManager::instance();
    // A second report during trimming finds the notice already up; it is taken down first so that
    // it is not added twice.
    if (popups.isPopUp(m_trimmingNotice.get()))
        popups.removePopUp(m_trimmingNotice);
    popups.addPopUp(m_trimmingNotice, nullptr, true);
    // The order matters: the width is fixed first, so that the measured height fits the text at
    // 500 wide. Centering comes last because it needs the final size.
    m_trimmingNotice->setWidth(TRIMMING_WIDTH);
    m_trimmingNotice->validateNow();
    m_trimmingNotice->setHeight(m_trimmingNotice->measuredHeight());
    m_trimmingNotice->validateNow();
    popups.centerPopUp(m_trimmingNotice);
}

void UploadManager::removeTrimmingNotice()
{
    auto& popups = platform::ui::PopUpManager::instance();
    if (m_trimmingNotice && popups.isPopUp(m_trimmingNotice.get()))
        popups.removePopUp(m_trimmingNotice);
}

void UploadManager::setPreventStageEvents(bool value)
{
    // Without a form factory or popup manager the request has no effect.
    auto factory = formFactory();
    if (auto manager = factory ? factory->popupManager() : nullptr)
        manager->setPreventStageEvents(value);
}

void UploadManager::onFileInvalid(Event& event)
{
    // A refusal before any single file was handed over (a first batch) shows nothing.
    if (!m_currentFile)
        return;
    auto factory = formFactory();
    auto form = factory ? factory->notificationForm() : nullptr;
    if (!form)
        return;
    auto* invalid = dynamic_cast<FileUploadEvent*>(&event);
    form->setTitle(foundation::kernel::captions::CaptionManager::getCaption("NotEnoughSpaceTitle"));
    // An event of another type still opens the form, with an empty message.
    form->setMessage(invalid ? invalid->detail.toString() : std::string());
    // Only a form that supports closing by itself gets the timeout; another kind stays until it is
    // answered.
    if (auto* autoClose = dynamic_cast<gui::forms::IAutoCloseForm*>(form.get())) {
        autoClose->setAutoCloseTimeout(5);
        autoClose->setUseAutoClose(true);
    }
    popup(form, [this](const Variant& value) { handleCancelAnyForm(value); },
        [this](const Variant& value) { handleCancelAnyForm(value); });
}

}  // namespace projects::cinefoldMobile::managers
