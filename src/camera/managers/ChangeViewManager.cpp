/*
 * Shows screens by slot and turns a device file into the previewed model. A change request passes
 * through handleChangeView to doChangeView, which checks the slot, has buildScreen swap a
 * placeholder for the real screen, and then selects it. A newly built screen goes through
 * wireScreen once, which hands its buttons and progress view to the upload controller. The preview
 * side runs apart from this: a command's argument becomes a file in fileOf, and
 * handleUpdateCurrentModel makes the model and the active clip from it.
 */
#include "camera/managers/ChangeViewManager.h"

#include "application/fileUploader/FileUploadManager.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/models/ICMSContext.h"
#include "camera/views/AddMediaView.h"
#include "camera/views/StorageView.h"
#include "camera/views/UploadProgressView.h"
#include "applications/mobile/views/MobileFileUploadProgress.h"
#include "applications/mobile/views/MobileUploadButtonsView.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/content/MediaClip.h"
#include "platform/core/Text.h"
#include "projects/cinefoldMobile/uploader/MobileFileUploadManager.h"
#include "projects/cinefoldMobile/utils/Commands.h"
#include "projects/cinefoldMobile/views/TempViewStack.h"

#include <algorithm>

namespace camera::managers {

using projects::cinefoldMobile::utils::LumacutCameraConstants;

using foundation::applications::cms::commands::CommandFactory;
using platform::core::Variant;
using projects::cinefoldMobile::views::TempViewStack;

namespace {

// Ten seconds, given to a still image as its clip length.
constexpr uint32_t IMAGE_DURATION_MS = 10000;

// The match is exact, so the caller passes the extension in lower case with its leading dot, such
// as ".jpg".
bool listed(const std::vector<std::string>& extensions, const std::string& extension)
{
    return std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

}  // namespace

ChangeViewManager::ChangeViewManager(applications::cms::ICMSContextPtr context,
    projects::cinefoldMobile::factories::IViewFactoryPtr viewFactory, UploadControllerPtr uploadController)
    : projects::cinefoldMobile::managers::ChangeViewManager(std::move(context), std::move(viewFactory))
    , m_uploadController(std::move(uploadController))
{
}

ChangeViewManager::~ChangeViewManager() = default;

void ChangeViewManager::handleChangeView(int slot)
{
    doChangeView(slot);
}

// The first entry may be held as the stack itself or as one of two more general display types, so
// each is tried in turn and cast down. Null means no context, no views, or a first entry that is
// not such a stack.
std::shared_ptr<TempViewStack> ChangeViewManager::screenStack() const
{
    if (!context() || !context()->views() || context()->views()->length() == 0)
        return nullptr;
    const Variant entry = context()->views()->getItemAt(0);
    if (auto stack = entry.asNative<TempViewStack>())
        return stack;
    if (auto component = entry.asNative<platform::ui::UIComponent>())
        return std::dynamic_pointer_cast<TempViewStack>(component);
    if (auto object = entry.asNative<platform::display::DisplayObject>())
        return std::dynamic_pointer_cast<TempViewStack>(object);
    return nullptr;
}

int ChangeViewManager::selectedSlot() const
{
    auto stack = screenStack();
    return stack ? stack->selectedIndex() : -1;
}

// REMOVE_VIEW is a request to close the current form, not a slot, so it is handled before the
// range check. A slot outside HOME to THEMES, or past the end of the stack, is logged and leaves
// the screen as it is.
void ChangeViewManager::doChangeView(int slot)
{
    auto& log = foundation::utils::logging::CustomLogger::getInstance(this);
    if (slot == LumacutCameraConstants::REMOVE_VIEW) {
        handleCancelAnyForm();
        return;
    }
    auto stack = screenStack();
    if (slot < LumacutCameraConstants::HOME || slot > LumacutCameraConstants::THEMES || !stack || slot >= stack->length()) {
        log.debug("No view in slot " + std::to_string(slot));
        return;
    }
    log.debug("Changing view to " + std::to_string(slot) + ", " + stack->getItemAt(slot)->name());

    // buildScreen stands first because it has to run for whichever slot is asked for; the other
    // tests only pick out the first visit to THEMES while the upload list is still a placeholder.
    if (buildScreen(*stack, slot) && slot == LumacutCameraConstants::THEMES
        && stack->getItemAt(LumacutCameraConstants::UPLOAD)->name() == LumacutCameraConstants::DUMMY_VIEW_NAME) {
        // The upload list writes the uploader's status texts, so it exists before the share queues a file.
        doChangeView(LumacutCameraConstants::UPLOAD);
        // This second call finds THEMES already built, so buildScreen returns false and the call
        // goes on to select it. The recursion therefore ends even if the upload list could not be
        // built.
        doChangeView(LumacutCameraConstants::THEMES);
        return;
    }
    // Asking for the slot already shown does nothing, so the current project is forgotten on
    // arrival at HOME and not on a repeated request for it.
    if (slot != stack->selectedIndex()) {
        stack->setSelectedIndex(slot);
        if (stack->selectedIndex() == LumacutCameraConstants::HOME)
            if (auto* mobile = dynamic_cast<applications::cms::models::ICMSContextM*>(context().get()))
                mobile->setCurrentProject(nullptr);
    }
}

// A placeholder is known by its name, so a real screen must never carry DUMMY_VIEW_NAME or it
// would be rebuilt at each visit. With no factory, or no screen from it, the placeholder stays and
// a later visit tries again.
bool ChangeViewManager::buildScreen(TempViewStack& stack, int slot)
{
    if (stack.getItemAt(slot)->name() != LumacutCameraConstants::DUMMY_VIEW_NAME)
        return false;
    auto screen = viewFactory() ? viewFactory()->createView(slot) : nullptr;
    if (!screen)
        return false;
    // Removing and inserting at the same index keeps the later screens at their slot numbers.
    stack.removeItemAt(slot);
    stack.addItemAt(screen, slot);
    wireScreen(slot, screen);
    return true;
}

// Slots other than ADD_MEDIA and UPLOAD have nothing to hand over, and without an upload
// controller the screen is shown unwired.
void ChangeViewManager::wireScreen(int slot, const std::shared_ptr<platform::ui::UIComponent>& screen)
{
    if (!m_uploadController)
        return;
    if (slot == LumacutCameraConstants::ADD_MEDIA) {
        auto addMedia = std::dynamic_pointer_cast<views::AddMediaView>(screen);
        if (!addMedia)
            return;
        if (const auto& buttons = addMedia->uploadButtonsView()) {
            m_uploadController->setChooseMediaButton(buttons->chooseMediaButton());
            m_uploadController->setPhotoCameraButton(buttons->photoCameraButton());
            m_uploadController->setVideoCameraButton(buttons->videoCameraButton());
        }
        m_uploadController->setStorageView(addMedia->storageView());
    } else if (slot == LumacutCameraConstants::UPLOAD) {
        if (auto upload = std::dynamic_pointer_cast<views::UploadProgressView>(screen))
            m_uploadController->setFileUploadProgress(upload->uploadProgress());
    }
}

void ChangeViewManager::cancelPreview(int slot)
{
    handleCancelAnyForm();
    auto* full = dynamic_cast<models::ICMSContext*>(context().get());
    auto* mobile = dynamic_cast<applications::cms::models::ICMSContextM*>(context().get());
    // A context that does not offer ICMSContext counts as not sharing, so its preview is dropped.
    const bool sharing = full && full->currentShare();
    if (mobile && mobile->currentPreview() && !sharing)
        clearPreview();
    handleChangeView(slot);
}

void ChangeViewManager::cancelUploadAndPreview(int slot)
{
    handleCancelAnyForm();
    // Unlike cancelPreview, this drops the preview even while a share is under way.
    clearPreview();
    using projects::cinefoldMobile::uploader::MobileFileUploadManager;
    if (auto manager = m_uploadController
            ? std::dynamic_pointer_cast<MobileFileUploadManager>(m_uploadController->fileUploadManager()) : nullptr)
        manager->cancelCurrent();
    handleChangeView(slot);
}

// The current preview is set before the checks, so no file clears it, and a file of unknown kind
// still becomes the current preview although no model is made. In those early returns the active
// clip is left as it was.
std::shared_ptr<kernel::contentModels::AbstractMediaModel> ChangeViewManager::handleUpdateCurrentModel(
    const std::optional<platform::files::File>& file)
{
    auto* mobile = dynamic_cast<applications::cms::models::ICMSContextM*>(context().get());
    if (mobile)
        mobile->setCurrentPreview(file);
    if (!file || file->isNull())
        return nullptr;

    const std::string extension = "." + platform::core::toLowerCase(file->extension());
    const std::string fileName = file->name();
    // Cuts the extension and its dot: "Clip.MP4" has 8 characters and an extension of 3, so 8 - 3
    // - 1 = 4 leaves "Clip". The title keeps its case, while the lookup uses ".mp4".
    const std::string title = file->extension().empty() ? fileName : fileName.substr(0, fileName.size() - file->extension().size() - 1);
    using application::fileUploader::FileUploadManager;
    // The lists are tried as video, image, then sound, and the first match wins; an empty type
    // means none matched.
    std::string contentType;
    if (listed(FileUploadManager::videoTypes(), extension))
        contentType = "content_video";
    else if (listed(FileUploadManager::imageTypes(), extension))
        contentType = "content_image";
    else if (listed(FileUploadManager::soundTypes(), extension))
        contentType = "content_sound";
    auto& log = foundation::utils::logging::CustomLogger::getInstance(this);
    auto factory = context() ? context()->contentFactory() : nullptr;
    if (contentType.empty() || !factory) {
        log.debug("No preview for " + fileName);
        return nullptr;
    }
    auto model = factory->createModelForContentType(contentType);
    if (!model)
        return nullptr;
    model->setContentType(contentType);
    model->setLogicalName(fileName);
    model->setTitle(title);
    model->setMediaURL(file->url());
    model->setExtension(file->extension());
    model->setContentParsed(true);
    model->setProxy(false);

    // The clip is created with the model's logical name, which is the file name with its
    // extension.
    auto clip = std::make_shared<kernel::content::MediaClip>(model->logicalName());
    applications::cinefold::data::ModelLocator::getInstance().setActiveClip(clip);
    clip->setLayerType(applications::cinefold::managers::SMILManagerConstants::VIDEO_LAYER);
    clip->setLabel(title);
    if (contentType == "content_image") {
        clip->setDuration(IMAGE_DURATION_MS);
        clip->setOutPoint(IMAGE_DURATION_MS);
    }
    log.debug("Updated current model to " + model->logicalName());
    return model;
}

// A File object is taken as it is. Text is tried as a file URL first and otherwise read as a path.
// Empty text or another kind of value gives no file, which makes onUpdateCurrentModel clear the
// preview.
std::optional<platform::files::File> ChangeViewManager::fileOf(const Variant& argument)
{
    if (auto file = argument.asNative<platform::files::File>())
        return *file;
    if (argument.isString() && !argument.asString().empty()) {
        if (auto local = platform::files::File::fromURL(argument.asString()))
            return local;
        return platform::files::File(argument.asString());
    }
    return std::nullopt;
}

// Extends the base list, so the inherited commands stay available beside the preview command.
std::vector<ChangeViewManager::CommandPtr> ChangeViewManager::commands()
{
    auto list = projects::cinefoldMobile::managers::ChangeViewManager::commands();
    list.push_back(CommandFactory::create(projects::cinefoldMobile::utils::Commands::UPDATE_CURRENT_PREVIEW_MODEL, this,
        &ChangeViewManager::onUpdateCurrentModel));
    return list;
}

}  // namespace camera::managers
