/*
 * Routes reports from the device component and two commands into either a plain upload or a share
 * request. The state that tells them apart is the context's current share: handleShare sets it,
 * handleUpload and onTrimmed read it, and clearPublish resets it. A share must therefore be
 * started before its file is handed to handleUpload, or the file is queued without being
 * registered for publishing. Screen and preview changes go out as commands on the context.
 */
#include "camera/managers/CameraUploadManager.h"

#include "android/LumacutComponents.h"
#include "android/LumacutComponentsEvent.h"
#include "applications/cms/models/Project.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/models/ICMSContext.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "projects/cinefoldMobile/controllers/UploadController.h"
#include "projects/cinefoldMobile/utils/Commands.h"

#include <cmath>

namespace camera::managers {

using projects::cinefoldMobile::utils::LumacutCameraConstants;

using android::LumacutComponents;
using android::LumacutComponentsEvent;
using foundation::applications::cms::commands::CommandFactory;
using platform::core::Event;
using platform::core::Variant;
using platform::files::File;
using projects::cinefoldMobile::models::ShareToken;
using projects::cinefoldMobile::models::ShareTokenPtr;
using projects::cinefoldMobile::utils::Commands;

// The listener is registered with a raw this pointer, so it has to be gone before the object is.
// Inside a destructor the call resolves to this class's unlisten, which also covers the SHARE
// listener.
CameraUploadManager::~CameraUploadManager()
{
    unlisten();
}

void CameraUploadManager::listen()
{
    UploadManager::listen();
    LumacutComponents::instance().addEventListener(LumacutComponentsEvent::SHARE, this, &CameraUploadManager::onShareEvent);
}

void CameraUploadManager::unlisten()
{
    UploadManager::unlisten();
    LumacutComponents::instance().removeEventListener(LumacutComponentsEvent::SHARE, this, &CameraUploadManager::onShareEvent);
}

std::vector<CameraUploadManager::CommandPtr> CameraUploadManager::commands()
{
    auto list = UploadManager::commands();
    list.push_back(CommandFactory::create(Commands::SHARE, this, &CameraUploadManager::onShareCommand));
    list.push_back(CommandFactory::create(Commands::CLEAR_PUBLISH, this, &CameraUploadManager::onClearPublishCommand));
    return list;
}

// Null when there is no context or it is of another kind; callers then skip the share steps.
camera::models::ICMSContext* CameraUploadManager::appContext() const
{
    return dynamic_cast<camera::models::ICMSContext*>(context().get());
}

// Without a context or command manager the command is dropped silently.
void CameraUploadManager::execute(const std::string& command, const Variant& argument)
{
    if (context() && context()->commandManager())
        context()->commandManager()->execute(command, argument);
}

void CameraUploadManager::onUpload(LumacutComponentsEvent& event)
{
    // The upload list exists and shows before any file reaches the queue.
    execute(Commands::CHANGE_VIEW, LumacutCameraConstants::UPLOAD);
    UploadManager::onUpload(event);
}

// With no share under way the report takes the base class's path. During a share it is the second
// half of an onShare that had "origPath", and a report without a "path" file queues nothing.
void CameraUploadManager::onTrimmed(LumacutComponentsEvent& event)
{
    auto* app = appContext();
    if (!app || !app->currentShare()) {
        UploadManager::onTrimmed(event);
        return;
    }
    // The share's file: registered for publishing, and the themes screen stays in front.
    if (auto file = fileField(event.result(), "path"))
        handleUpload(*file);
}

void CameraUploadManager::onShareEvent(Event& event)
{
    if (auto* report = dynamic_cast<LumacutComponentsEvent*>(&event))
        onShare(*report);
}

// The fields present decide the path. Without "thumbPath" it is an ordinary upload. With
// "thumbPath" and "origPath" the share starts now and the file is queued later by onTrimmed. With
// "thumbPath" and "path" alone, both happen here.
void CameraUploadManager::onShare(LumacutComponentsEvent& event)
{
    const Variant& result = event.result();
    auto thumbnail = fileField(result, "thumbPath");
    if (!thumbnail) {
        onUpload(event);
        return;
    }
    if (auto original = fileField(result, "origPath")) {
        // The trimmed copy follows in a "trimmed" report.
        handleShare(original->name(), thumbnail->url(), *thumbnail);
    } else if (auto file = fileField(result, "path")) {
        handleShare(file->name(), thumbnail->url(), *thumbnail);
        // Comes after handleShare because handleUpload registers the file against the share that
        // call has just set.
        handleUpload(*file);
    }
}

void CameraUploadManager::handleShare(const std::string& fileName, const std::string& snapshotUrl, const File& thumbnail)
{
    auto* app = appContext();
    if (!app)
        return;
    auto token = std::make_shared<ShareToken>();
    token->name = fileName;
    // Without a current project the token keeps its default folder id.
    if (const auto& project = app->currentProject())
        token->projectFolderId = project->collaborationSpaceProductionsRoot();
    // Set before the commands below, so that code they run already sees a share under way;
    // ChangeViewManager::cancelPreview, for one, keeps the preview in that case.
    app->setCurrentShare(token);
    execute(Commands::UPDATE_CURRENT_PREVIEW_MODEL, Variant::native(std::make_shared<File>(thumbnail)));
    app->setSnapshot(Variant(snapshotUrl));
    execute(Commands::CHANGE_VIEW, LumacutCameraConstants::THEMES);
}

void CameraUploadManager::handleUpload(const File& file)
{
    auto* app = appContext();
    // Registration precedes the base call, so the file is already tied to its token when the base
    // class takes it over.
    if (app && app->currentShare() && uploadController())
        uploadController()->registerPublish(file, app->currentShare());
    UploadManager::handleUpload(file);
}

// The context's share is reset even without an upload controller, so the next trimmed report is
// treated as a plain upload again.
void CameraUploadManager::clearPublish(const ShareTokenPtr& token)
{
    if (uploadController())
        uploadController()->clearPublish(token);
    execute(Commands::CHANGE_VIEW, LumacutCameraConstants::UPLOAD);
    if (auto* app = appContext())
        app->setCurrentShare(nullptr);
}

// Starts the request without queuing a file. A missing "snapshot" or "name" is taken from the
// thumbnail itself.
void CameraUploadManager::onShareCommand(const Variant& argument)
{
    // One record: the file's "name", the "snapshot" address and the "thumbnail" file.
    auto thumbnail = argument.isObject() ? fileOf(argument.get("thumbnail")) : std::nullopt;
    if (!thumbnail) {
        foundation::utils::logging::CustomLogger::getInstance(this).debug("Ignoring a share without a thumbnail");
        return;
    }
    const std::string snapshot = argument.has("snapshot") ? argument.get("snapshot").toString() : thumbnail->url();
    const std::string name = argument.has("name") ? argument.get("name").toString() : thumbnail->name();
    handleShare(name, snapshot, *thumbnail);
}

void CameraUploadManager::onClearPublishCommand(const Variant& argument)
{
    if (auto token = argument.asNative<ShareToken>())
        clearPublish(token);
    else
        foundation::utils::logging::CustomLogger::getInstance(this).debug("Ignoring clearPublish without a share token");
}

}  // namespace camera::managers
