/*
 * Sends project requests over the RPC connection and turns the answers into changes to the Project
 * model, events and refreshes. A request stores what its answer will need in a Call, normally puts
 * up a loading hold, and files the Call under the token the RPC returned. The answer comes as an
 * event on the same connection; its handler takes the Call back by the event's token, does its
 * work and releases the hold. An event without a Call here leaves the model alone. A failed
 * request ends in onCallFailed, which has to release the hold instead.
 */
#include "applications/cms/managers/ProjectManager.h"

#include "applications/cms/events/FileEvent.h"
#include "applications/cms/factories/FileFactory.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/ObjectUtils.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"
#include "platform/remoting/AsyncToken.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/enums/ContentTypeConstants.h"
#include "services/rpc/events/ChildrenOfContentItemLoadedEvent.h"
#include "services/rpc/events/CollaborationSpaceEvent.h"
#include "services/rpc/events/ConnectionEvent.h"
#include "services/rpc/events/ExportEvent.h"
#include "services/rpc/events/PermissionInfoEvent.h"
#include "services/rpc/models/ContentItem.h"

#include <stdexcept>

namespace applications::cms::managers {

using events::FileEvent;
using factories::FileFactory;
using foundation::utils::logging::CustomLogger;
using models::CMSFile;
using models::FileList;
using models::Project;
using platform::core::Event;
using platform::core::numberToString;
using platform::core::Variant;
using services::rpc::RPCConnection;
using services::rpc::enums::ContentTypeConstants;
using services::rpc::models::ContentItem;
using services::rpc::models::User;
namespace rpcevents = services::rpc::events;
using CSE = rpcevents::CollaborationSpaceEvent;

namespace {

// The caption also names the hold: block() and unblock() are given this text. Requests with the
// same caption, such as the two ways of sharing media, therefore use the same hold name.
std::string loadingCaption(const char* key)
{
    return foundation::kernel::captions::CaptionManager::getCaption(key, ProjectManager::LOADING_MESSAGES_BUNDLE);
}

// Captions are looked up once, at first use.
#define LOADING_TEXT(NAME, KEY)                        \
    const std::string& NAME()                          \
    {                                                  \
        static const std::string text = loadingCaption(KEY); \
        return text;                                   \
    }

// These captions are local to this file; those defined below with PROJECT_MANAGER_TEXT are class
// members. As the text is fixed at first use, a handler that asks for the caption again passes
// unblock() the same string that block() got.
LOADING_TEXT(ADD_USER_TO_COLLABORATION_SPACE, "AddUserToCollaborationSpace")
LOADING_TEXT(REMOVE_USER_FROM_COLLABORATION_SPACE, "RemoveUserFromCollaborationSpace")
LOADING_TEXT(FETCHING_PROJECT_INFO, "FetchingProjectInfo")
LOADING_TEXT(FETCH_SOCIAL_CONNECTION, "FetchSocialConnection")
LOADING_TEXT(REMOVING_SOCIAL_CONNECTION, "RemovingSocialConnection")
LOADING_TEXT(PUBLISHING_FILE, "PublishingFile")
LOADING_TEXT(RENAMING_PROJECT, "RenamingProject")
LOADING_TEXT(EXPORTING, "ExportingVideo")

std::string textOf(const std::shared_ptr<CMSFile>& file)
{
    // Accepts null so that log lines can be built before a pointer is checked.
    return file ? file->toString() : "null";
}

// The project's name is appended by the callers, hence the trailing space. The last text serves
// exports and also any kind not tested above it.
std::string failureText(const std::string& kind)
{
    if (kind == ContentTypeConstants::MEDIA)
        return "{PROJECT_CLIPS_LOAD_ERROR} Could not load clips for project ";
    if (kind == ContentTypeConstants::USER)
        return "{PROJECT_MEMBERS_LOAD_ERROR} Could not load members for project ";
    if (kind == ContentTypeConstants::CINEFOLD)
        return "{PROJECT_VIDEOS_LOAD_ERROR} Could not load videos for project ";
    return "{PROJECT_EXPORTS_LOAD_ERROR} Could not load exports for project ";
}

// handleItemsLoaded updates the project and releases the hold only for the kinds accepted here.
// holdOf and updateByKind test for the same four, so a new kind has to be added in all three
// places, and failureText needs a text for it.
bool isListingKind(const std::string& kind)
{
    return kind == ContentTypeConstants::MEDIA || kind == ContentTypeConstants::USER
        || kind == ContentTypeConstants::CINEFOLD || kind == ContentTypeConstants::VIDEO_MP4;
}

// Throws instead of returning null, so one bad record stops the whole update. The callers convert
// records before they store a list in the project, which thus keeps its former list.
std::shared_ptr<ContentItem> itemOf(const Variant& record)
{
    auto item = record.asNative<ContentItem>();
    if (!item)
        throw std::invalid_argument("record is no content item: " + record.toDebugString());
    return item;
}

}  // namespace

#define PROJECT_MANAGER_TEXT(NAME, KEY)                  \
    const std::string& ProjectManager::NAME()            \
    {                                                    \
        static const std::string text = loadingCaption(KEY); \
        return text;                                     \
    }

// The key can differ from the name, as with FETCHING_TIMELINES and "FetchingClips", so a key
// cannot be derived from the function's name.
PROJECT_MANAGER_TEXT(CREATING_PROJECT_MESSAGE, "CreatingProjectMessage")
PROJECT_MANAGER_TEXT(FETCHING_MEDIA_ITEMS, "FetchingMediaItems")
PROJECT_MANAGER_TEXT(FETCHING_TIMELINES, "FetchingClips")
PROJECT_MANAGER_TEXT(FETCHING_USERS, "FetchingUsers")
PROJECT_MANAGER_TEXT(FETCHING_EXPORTS, "FetchingExports")
PROJECT_MANAGER_TEXT(SHARING_MEDIA_ITEM, "SharingMediaItem")

#undef PROJECT_MANAGER_TEXT
#undef LOADING_TEXT

ProjectManager::Texts ProjectManager::timelinesBlazeProperties()
{
    // The content type is not requested, because updateByKind sets it on each timeline record
    // itself.
    return {"title", "contentItemId", "logicalName", "thumbnailURL", "creationDate", "creationUser",
        "creationUserUserName", "timelineLengthMillis"};
}

ProjectManager::Texts ProjectManager::usersBlazeProperties()
{
    return {"creationUser", "creationUserFirstName", "creationUserLastName", "creationUserUserName"};
}

ProjectManager::Texts ProjectManager::exportsBlazeProperties()
{
    // contentItemId has to stay in this list: matchItems uses it to tell new exports from those
    // the project already holds.
    return {"title", "contentType", "contentItemId", "logicalName", "thumbnailURL", "mediaURL", "size", "width",
        "height", "creationUser", "creationUserUserName", "metadata", "duration", "extension"};
}

ProjectManager::Texts ProjectManager::collaborationSpaceMediaItemsBlazeProperties() const
{
    // The export properties plus symlinkObjectId, sourceFileId and sourceFileSize. Here too
    // matchItems depends on contentItemId.
    return {"title", "contentType", "contentItemId", "symlinkObjectId", "logicalName", "thumbnailURL", "mediaURL",
        "size", "width", "height", "creationUser", "creationUserUserName", "metadata", "duration", "extension",
        "sourceFileId", "sourceFileSize"};
}

ProjectManager::ProjectManager(std::shared_ptr<IFileManager> fileManager, RPCConnection& rpc)
    : CMSRPCManager(rpc), m_fileManager(std::move(fileManager))
{
    // The listeners are registered with a raw `this`, so each line here needs its counterpart in
    // the destructor.
    rpc.addEventListener(CSE::COLLABORATION_SPACE_CREATED, this, &ProjectManager::onCollaborationSpaceCreated);
    rpc.addEventListener(CSE::COLLABORATION_SPACE_UPDATED, this, &ProjectManager::onCollaborationSpaceUpdated);
    rpc.addEventListener(CSE::COLLABORATION_SPACE_ERROR, this, &ProjectManager::onCollaborationSpaceError);
    rpc.addEventListener(rpcevents::ChildrenOfContentItemLoadedEvent::CHILDREN_OF_CONTENT_ITEM, this,
        &ProjectManager::onCollaborationSpaceItemsLoaded);
    rpc.addEventListener(CSE::COLLABORATION_SPACE_INFO_UPDATED, this, &ProjectManager::onCollaborationSpaceInfoUpdated);
    rpc.addEventListener(CSE::COLLABORATION_SPACE_MEDIA_ITEM_SHARED, this, &ProjectManager::onMediaItemShared);
    rpc.addEventListener(CSE::COLLABORATION_SPACE_USER_ADDED, this, &ProjectManager::onUserAdded);
    rpc.addEventListener(CSE::COLLABORATION_SPACE_USER_REMOVED, this, &ProjectManager::onUserRemoved);
    rpc.addEventListener(
        rpcevents::ConnectionEvent::CONNECTION_DATA_RECEIVED, this, &ProjectManager::onConnectionDataReceived);
    rpc.addEventListener(rpcevents::ConnectionEvent::DISCONNECTED, this, &ProjectManager::onDisconnected);
    rpc.addEventListener(rpcevents::PermissionInfoEvent::GRANTED, this, &ProjectManager::onGranted);
    // Acceptance and rejection of an export share one handler, which passes the event on with its
    // type; both registrations are needed, or one of the outcomes would leave the export hold up.
    rpc.addEventListener(rpcevents::ExportEvent::MOVIE_ENQUEUED, this, &ProjectManager::onExportAnswer);
    rpc.addEventListener(rpcevents::ExportEvent::MOVIE_REJECTED, this, &ProjectManager::onExportAnswer);
}

ProjectManager::~ProjectManager()
{
    // Mirrors the constructor line by line. A listener left behind would let the connection call a
    // destroyed manager. The connection is used here, so it has to outlive this object.
    auto& rpc = rpcConnection();
    rpc.removeEventListener(CSE::COLLABORATION_SPACE_CREATED, this, &ProjectManager::onCollaborationSpaceCreated);
    rpc.removeEventListener(CSE::COLLABORATION_SPACE_UPDATED, this, &ProjectManager::onCollaborationSpaceUpdated);
    rpc.removeEventListener(CSE::COLLABORATION_SPACE_ERROR, this, &ProjectManager::onCollaborationSpaceError);
    rpc.removeEventListener(rpcevents::ChildrenOfContentItemLoadedEvent::CHILDREN_OF_CONTENT_ITEM, this,
        &ProjectManager::onCollaborationSpaceItemsLoaded);
    rpc.removeEventListener(
        CSE::COLLABORATION_SPACE_INFO_UPDATED, this, &ProjectManager::onCollaborationSpaceInfoUpdated);
    rpc.removeEventListener(CSE::COLLABORATION_SPACE_MEDIA_ITEM_SHARED, this, &ProjectManager::onMediaItemShared);
    rpc.removeEventListener(CSE::COLLABORATION_SPACE_USER_ADDED, this, &ProjectManager::onUserAdded);
    rpc.removeEventListener(CSE::COLLABORATION_SPACE_USER_REMOVED, this, &ProjectManager::onUserRemoved);
    rpc.removeEventListener(
        rpcevents::ConnectionEvent::CONNECTION_DATA_RECEIVED, this, &ProjectManager::onConnectionDataReceived);
    rpc.removeEventListener(rpcevents::ConnectionEvent::DISCONNECTED, this, &ProjectManager::onDisconnected);
    rpc.removeEventListener(rpcevents::PermissionInfoEvent::GRANTED, this, &ProjectManager::onGranted);
    rpc.removeEventListener(rpcevents::ExportEvent::MOVIE_ENQUEUED, this, &ProjectManager::onExportAnswer);
    rpc.removeEventListener(rpcevents::ExportEvent::MOVIE_REJECTED, this, &ProjectManager::onExportAnswer);
}

// Blocks before returning, and the callers send their request only afterwards, so the hold is up
// before an answer can try to release it. The hold's name is kept in the Call so that success and
// failure release the same one.
ProjectManager::CallPtr ProjectManager::heldCall(std::string hold, ProjectPtr project)
{
    auto call = std::make_shared<Call>();
    call->hold = std::move(hold);
    call->project = std::move(project);
    block(call->hold);
    return call;
}

// The token is the only link between a request and its answer. A Call that is not filed here
// cannot be found by a handler, and its hold would stay up.
void ProjectManager::fileCall(const Token& token, CallPtr call)
{
    cacheToken(token, Variant::native(std::move(call)));
}

// Taking also removes the entry, so a Call is handled once. The result is null when the event's
// token has no Call in this manager; the handlers then return without touching the model or a
// hold.
ProjectManager::CallPtr ProjectManager::takeCall(Event& event)
{
    return uncacheEventToken(event).asNative<Call>();
}

// Gives an empty text for a kind that is not one of the four listings.
std::string ProjectManager::holdOf(const std::string& kind)
{
    if (kind == ContentTypeConstants::MEDIA)
        return FETCHING_MEDIA_ITEMS();
    if (kind == ContentTypeConstants::USER)
        return FETCHING_USERS();
    if (kind == ContentTypeConstants::CINEFOLD)
        return FETCHING_TIMELINES();
    if (kind == ContentTypeConstants::VIDEO_MP4)
        return FETCHING_EXPORTS();
    return {};
}

// Adds the kind to the held Call, because handleItemsLoaded chooses the list to update by the kind
// that was asked for and not by the records. The folder is only passed along to the event sent
// after a media update.
ProjectManager::CallPtr ProjectManager::listingCall(
    const ProjectPtr& project, const std::string& kind, const FolderPtr& folder)
{
    auto call = heldCall(holdOf(kind), project);
    call->kind = kind;
    call->folder = folder;
    return call;
}

// Calls.

void ProjectManager::addUserToCollaborationSpace(const ProjectPtr& project, double userId)
{
    CustomLogger::getInstance(this).debug(
        "Adding user " + numberToString(userId) + " to collaboration space " + textOf(project));
    auto call = heldCall(ADD_USER_TO_COLLABORATION_SPACE(), project);
    fileCall(rpcConnection().addUserToCollaborationSpace(project->collaborationSpaceId(), userId), std::move(call));
}

void ProjectManager::removeUserFromCollaborationSpace(const ProjectPtr& project, double userId)
{
    CustomLogger::getInstance(this).debug(
        "Removing user " + numberToString(userId) + " from collaboration space " + textOf(project));
    auto call = heldCall(REMOVE_USER_FROM_COLLABORATION_SPACE(), project);
    // Kept for onUserRemoved, which compares it with the current user.
    call->userId = userId;
    fileCall(
        rpcConnection().removeUserFromCollaborationSpace(project->collaborationSpaceId(), userId), std::move(call));
}

void ProjectManager::createProject(const FolderPtr& folder, const std::string& name, const std::string& description)
{
    CustomLogger::getInstance(this).debug("Creating project " + name + " in " + textOf(folder));
    auto call = heldCall(CREATING_PROJECT_MESSAGE());
    // Kept so that onCollaborationSpaceCreated can refresh the folder the project was created in;
    // it is also the subject of the failure event.
    call->folder = folder;
    call->name = name;
    // NAN is sent as the id when there is no folder or the folder has no data.
    double folderId = folder && folder->data() ? folder->data()->contentItemId() : NAN;
    fileCall(rpcConnection().createCollaborationSpace(name, description, folderId), std::move(call));
}

void ProjectManager::fetchCollaborationSpaceMediaItems(const ProjectPtr& project)
{
    // A null project is logged and ignored here, before a hold is put up. The other three listings
    // read the project's id at once and need a project.
    if (!project) {
        CustomLogger::getInstance(this).warn(NO_PROJECT);
        return;
    }
    CustomLogger::getInstance(this).debug("Fetching media items of " + textOf(project));
    auto call = listingCall(project, ContentTypeConstants::MEDIA);
    fileCall(rpcConnection().getCollaborationSpaceItemsBySpecificType(project->collaborationSpaceId(),
                 ContentTypeConstants::MEDIA, true, true, collaborationSpaceMediaItemsBlazeProperties()),
        std::move(call));
}

void ProjectManager::fetchCollaborationSpaceTimelines(const ProjectPtr& project)
{
    CustomLogger::getInstance(this).debug("Fetching productions of " + textOf(project));
    auto call = listingCall(project, ContentTypeConstants::CINEFOLD);
    fileCall(rpcConnection().getCollaborationSpaceItemsBySpecificType(project->collaborationSpaceId(),
                 ContentTypeConstants::CINEFOLD, true, true, timelinesBlazeProperties()),
        std::move(call));
}

void ProjectManager::fetchCollaborationSpaceUsers(const ProjectPtr& project)
{
    CustomLogger::getInstance(this).debug("Fetching members of " + textOf(project));
    auto call = listingCall(project, ContentTypeConstants::USER);
    fileCall(rpcConnection().getCollaborationSpaceItemsBySpecificType(project->collaborationSpaceId(),
                 ContentTypeConstants::USER, true, true, usersBlazeProperties()),
        std::move(call));
}

void ProjectManager::fetchCollaborationSpaceExports(const ProjectPtr& project)
{
    CustomLogger::getInstance(this).debug("Fetching exports of " + textOf(project));
    auto call = listingCall(project, ContentTypeConstants::VIDEO_MP4);
    fileCall(rpcConnection().getCollaborationSpaceItemsBySpecificType(project->collaborationSpaceId(),
                 ContentTypeConstants::VIDEO_MP4, true, true, exportsBlazeProperties()),
        std::move(call));
}

// One request whose answer refills all four listings in onCollaborationSpaceInfoUpdated, whereas
// refreshProject sends four requests. A null project is logged and ignored.
void ProjectManager::fetchCollaborationSpaceInfo(const ProjectPtr& project)
{
    if (!project) {
        CustomLogger::getInstance(this).warn(NO_PROJECT);
        return;
    }
    CustomLogger::getInstance(this).debug("Fetching project info of " + textOf(project));
    auto call = heldCall(FETCHING_PROJECT_INFO(), project);
    fileCall(rpcConnection().getLumacutCollaborationSpaceInfo(project->collaborationSpaceId()), std::move(call));
}

void ProjectManager::publishItem(const ProjectPtr& project, const FilePtr& file, PublishCallback callback)
{
    CustomLogger::getInstance(this).debug("Publishing " + textOf(file) + " in " + textOf(project));
    auto call = heldCall(PUBLISHING_FILE(), project);
    // File and callback travel in the Call because both outcomes need them: onGranted passes the
    // answer's flag to the callback, onCallFailed passes false.
    call->file = file;
    call->callback = std::move(callback);
    fileCall(rpcConnection().grantPublicAccessForItem(
                 project->collaborationSpaceId(), file->data() ? file->data()->contentItemId() : NAN, -1),
        std::move(call));
}

// Starts four independent requests, each with its own hold. Every answer handled announces
// PROJECT_REFRESHED by itself, so a full refresh can raise that event four times, and the first
// one does not mean that all lists are current.
void ProjectManager::refreshProject(const ProjectPtr& project)
{
    if (!project)
        return;
    CustomLogger::getInstance(this).debug("Refreshing project " + textOf(project));
    fetchCollaborationSpaceTimelines(project);
    fetchCollaborationSpaceMediaItems(project);
    fetchCollaborationSpaceUsers(project);
    fetchCollaborationSpaceExports(project);
}

void ProjectManager::removeSocialConnection(const UserPtr& user, const ConnectionPtr& connection)
{
    CustomLogger::getInstance(this).debug("Removing social connection " + connection->authType());
    auto call = heldCall(REMOVING_SOCIAL_CONNECTION());
    // The user is needed again after the removal: onDisconnected passes it to
    // updateSocialConnection to reload the connection.
    call->user = user;
    call->connection = connection;
    fileCall(rpcConnection().removeSocialDelegationUserCredentials(user->id(), connection->authType()),
        std::move(call));
}

void ProjectManager::renameProject(const ProjectPtr& project, const std::string& name)
{
    CustomLogger::getInstance(this).debug("Renaming project " + textOf(project) + " to " + name);
    auto call = heldCall(RENAMING_PROJECT(), project);
    // The new name waits in the Call and reaches the model only in onCollaborationSpaceUpdated, so
    // a failed request leaves the project's name as it was.
    call->name = name;
    // The request carries name and description together, so the present description is sent along
    // with the new name.
    fileCall(rpcConnection().changeCollaborationSpaceNameAndDescription(
                 project->collaborationSpaceId(), name, project->collaborationSpaceDescription()),
        std::move(call));
}

void ProjectManager::shareItem(const ProjectPtr& project, const FilePtr& file)
{
    CustomLogger::getInstance(this).debug("Sharing " + textOf(file) + " with " + textOf(project));
    auto call = heldCall(SHARING_MEDIA_ITEM(), project);
    // Used only if the request fails, as the subject of the failure event; a successful answer
    // reloads the project's whole media listing.
    call->file = file;
    fileCall(rpcConnection().shareItem(
                 project->collaborationSpaceId(), file->data() ? file->data()->contentItemId() : NAN),
        std::move(call));
}

// No single file goes into the Call, so a failure is reported with the project as its subject. The
// ids are sent in one request.
void ProjectManager::shareMediaItemsWithCollaborationSpace(const ProjectPtr& project, const std::vector<double>& itemIds)
{
    CustomLogger::getInstance(this).debug(
        "Sharing " + std::to_string(itemIds.size()) + " items with " + textOf(project));
    auto call = heldCall(SHARING_MEDIA_ITEM(), project);
    call->itemIds = itemIds;
    fileCall(rpcConnection().shareMediaItemsWithCollaborationSpace(project->collaborationSpaceId(), itemIds),
        std::move(call));
}

void ProjectManager::updateSocialConnection(const UserPtr& user, const ConnectionPtr& connection, bool blocking)
{
    CustomLogger::getInstance(this).debug("Fetching social connection " + connection->authType());
    auto call = std::make_shared<Call>();
    call->connection = connection;
    // Without blocking, the Call's hold stays empty, which tells onCallFailed that there is
    // nothing to release.
    if (blocking) {
        call->hold = FETCH_SOCIAL_CONNECTION();
        block(call->hold);
    }
    fileCall(rpcConnection().getSocialDelegationUserInfo(user->id(), connection->authType()), std::move(call));
}

void ProjectManager::export_(const Variant& request)
{
    auto& log = CustomLogger::getInstance(this);
    log.debug("Exporting: ");
    // Only an object can be listed entry by entry in the log; the request is sent unchanged
    // whatever its form.
    if (request.isObject())
        for (const auto& [key, value] : request.asObject())
            CustomLogger::getInstance(this).debug("    " + key + ": " + value.toString());
    auto call = heldCall(EXPORTING());
    fileCall(rpcConnection().enqueueMovieExportJob(request), std::move(call));
}

// Answers.

void ProjectManager::onCollaborationSpaceCreated(Event& event)
{
    // The project is built from the id in the event, while the folder to refresh comes from the
    // Call.
    auto call = takeCall(event);
    if (!call)
        return;
    auto project = FileFactory::createProjectFromId(static_cast<CSE&>(event).id());
    auto owner = std::make_shared<User>();
    auto ctx = context();
    // The context's application context is preferred and the connection's is the fallback. If
    // neither exists, the owner is still set, but no user id is given to it.
    const auto& applicationContext = ctx && ctx->applicationContext() ? ctx->applicationContext()
                                                                      : rpcConnection().applicationContext();
    if (applicationContext)
        owner->setId(applicationContext->userId());
    project->data()->setOwner(owner);
    // Listeners get the new project before the refresh of its folder is requested, and the hold is
    // released after both.
    dispatchEvent(std::make_shared<FileEvent>(FileEvent::PROJECT_CREATED, project));
    m_fileManager->refresh(call->folder);
    unblock(call->hold);
}

void ProjectManager::onCollaborationSpaceError(Event& event)
{
    // Drops this manager's entry, if it is one; the release does not depend on it.
    takeCall(event);
    unblock(CREATING_PROJECT_MESSAGE());
}

void ProjectManager::onCollaborationSpaceUpdated(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    // The name comes from the Call, not from the event, so it is exactly the one that was
    // requested.
    call->project->setCollaborationSpaceName(call->name);
    unblock(call->hold);
}

void ProjectManager::onCollaborationSpaceItemsLoaded(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    auto* answer = dynamic_cast<rpcevents::ChildrenOfContentItemLoadedEvent*>(&event);
    // An event of another class counts as an empty listing, so the update below still runs and the
    // hold is still released.
    handleItemsLoaded(*call, answer ? answer->children() : Records{});
}

void ProjectManager::handleItemsLoaded(const Call& call, const Records& records)
{
    const auto& project = call.project;
    // The mark is cleared before the update and stays cleared even if the records turn out to be
    // unusable.
    project->setDirty(false);
    if (isListingKind(call.kind)) {
        // An exception must not get past this point, or the unblock() below would be skipped and
        // the loading hold would stay up. It is logged, and the project is announced as refreshed
        // all the same.
        try {
            updateByKind(project, call.kind, records, call.folder);
        } catch (const std::exception&) {
            CustomLogger::getInstance(this).error(failureText(call.kind) + project->name());
        }
        unblock(call.hold);
    }
    dispatchEvent(std::make_shared<FileEvent>(FileEvent::PROJECT_REFRESHED, project));
}

// Media and exports are merged with the files already held, so those objects survive a refresh;
// users and timelines are replaced as a whole. The lists of files are built apart from the project
// and stored at the end, so a throw on a bad record leaves the old one in place.
void ProjectManager::updateByKind(
    const ProjectPtr& project, const std::string& kind, const Records& records, const FolderPtr& folder)
{
    if (kind == ContentTypeConstants::MEDIA) {
        updateProjectMediaItems(project, records, kind, folder);
    } else if (kind == ContentTypeConstants::USER) {
        // Users are stored as raw records, without the itemOf check made for the other kinds.
        project->setUsers(Variant::list(records));
    } else if (kind == ContentTypeConstants::CINEFOLD) {
        FileList timelines;
        for (const auto& record : records) {
            auto item = itemOf(record);
            item->setContentType(kind);
            auto file = std::make_shared<CMSFile>(item);
            file->setOwner(project);
            timelines.push_back(std::move(file));
        }
        project->setTimelines(std::move(timelines));
    } else if (kind == ContentTypeConstants::VIDEO_MP4) {
        // Works on a copy, since matchItems changes the list it is given. The filter lets in only
        // new items marked as exported; the media listing uses the opposite filter, so a new item
        // fits one of the two lists.
        FileList exports = project->exports();
        matchItems(project, kind, exports, records, &ProjectManager::isExportedMedia);
        project->setExports(std::move(exports));
    }
}

void ProjectManager::updateProjectMediaItems(
    const ProjectPtr& project, const Records& records, const std::string& kind, const FolderPtr& folder)
{
    FileList media = project->mediaItems();
    matchItems(project, kind, media, records, [](const ContentItem& item) { return !isExportedMedia(item); });
    project->setMediaItems(std::move(media));
    // Sent only after the new list is in the project, so listeners read the updated media. Without
    // a folder the event carries null.
    dispatchEvent(std::make_shared<FileEvent>(
        FileEvent::SHARED_FOLDER_FETCHED, project, folder ? CMSFile::toVariant(folder) : Variant(nullptr)));
}

// Brings `list` in line with `records` by content item id while keeping the file objects already
// there. With ids 5, 7, 9 in the list and 7, 12 in the records, 9 and 5 are removed, 7 stays the
// same object and 12 is appended, giving 7, 12. Empty records empty the list.
void ProjectManager::matchItems(const ProjectPtr& project, const std::string& kind, FileList& list,
    const Records& records, const std::function<bool(const ContentItem&)>& filter)
{
    // All records are converted before the list is touched, so an unsuitable one throws while the
    // list is still whole.
    std::vector<std::shared_ptr<ContentItem>> items;
    for (const auto& record : records)
        items.push_back(itemOf(record));
    auto listed = [&items](double id) {
        for (const auto& item : items)
            if (item->contentItemId() == id)
                return true;
        return false;
    };

    std::vector<double> kept;
    // Runs from the end so that an erase shifts only entries already visited. The test comes
    // before the decrement takes effect in the body, so the unsigned index also copes with an
    // empty list.
    for (auto i = list.size(); i-- > 0;) {
        // NAN equals nothing, not even itself, so an entry without data is never found among the
        // records and is removed.
        double id = list[i] && list[i]->data() ? list[i]->data()->contentItemId() : NAN;
        if (listed(id))
            kept.push_back(id);
        else
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const auto& item : items) {
        auto file = std::make_shared<CMSFile>(item);
        // The requested kind only fills a gap; a content type sent by the server is kept.
        if (item->contentType().empty())
            item->setContentType(kind);
        file->setOwner(project);
        // A known item is skipped, so the file already in the list stays and the one just built
        // for the record is dropped. The filter is asked about new items only and does not remove
        // a file that was kept above.
        bool known = std::find(kept.begin(), kept.end(), item->contentItemId()) != kept.end();
        if (!known && (!filter || filter(*item)))
            list.push_back(std::move(file));
    }
}

bool ProjectManager::isExportedMedia(const ContentItem& item)
{
    Variant value = item.getMeta("mediaIsExported");
    // A missing value counts as not exported, and the text has to match exactly: "TRUE" would not
    // count.
    return !value.isNullOrUndefined() && value.toString() == "true";
}

void ProjectManager::onCollaborationSpaceInfoUpdated(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    const Variant& map = static_cast<CSE&>(event).map();
    // Each kind is also the key of its records in the answer. The update runs for all four
    // whatever the answer contains.
    for (const auto* kind : {&ContentTypeConstants::CINEFOLD, &ContentTypeConstants::MEDIA,
             &ContentTypeConstants::VIDEO_MP4, &ContentTypeConstants::USER}) {
        // Anything but an array or a list becomes an empty set of records, which empties that
        // listing of the project.
        Variant records = map.isObject() ? map.get(*kind) : Variant();
        // Caught per kind, so bad records in one listing neither stop the remaining ones nor keep
        // the hold from being released.
        try {
            updateByKind(call->project, *kind, records.isArray() || records.isList() ? records.asArray() : Records{},
                nullptr);
        } catch (const std::exception&) {
            CustomLogger::getInstance(this).error(failureText(*kind) + call->project->name());
        }
    }
    unblock(call->hold);
}

void ProjectManager::onMediaItemShared(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    // The model is not changed from the Call; the list is fetched anew. The fetch puts up its own
    // hold before the sharing hold is released.
    fetchCollaborationSpaceMediaItems(call->project);
    unblock(call->hold);
}

void ProjectManager::onUserAdded(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    // The answer to adding a user is not merged; the members are listed again, under a hold that
    // starts before this one ends.
    fetchCollaborationSpaceUsers(call->project);
    unblock(call->hold);
}

void ProjectManager::onUserRemoved(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    fetchCollaborationSpaceUsers(call->project);
    auto ctx = context();
    // Only a user's own removal affects the content tree shown to them. If user 42 is signed in,
    // removing 42 refreshes the current folder, while removing 17 reloads just the members. The
    // context or its current user may be absent, and then nothing is refreshed.
    if (ctx && ctx->users() && ctx->users()->currentUser() && ctx->users()->currentUser()->id() == call->userId)
        m_fileManager->refresh(ctx->currentFolder());
    unblock(call->hold);
}

void ProjectManager::onConnectionDataReceived(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    auto& answer = static_cast<rpcevents::ConnectionEvent&>(event);
    // The result is copied into a fresh object, and both the connection and the test below work on
    // that copy.
    Variant data = foundation::utils::ObjectUtils::copyData(answer.result(), Variant::object());
    if (call->connection)
        call->connection->load(data);
    unblock(FETCH_SOCIAL_CONNECTION());
    // The event is announced only if at least one of these fields is true as a boolean. An answer
    // whose only field is hasExpired = true is announced; one where all of them are empty or false
    // updates the connection silently.
    bool anySet = false;
    if (data.isObject())
        for (const char* key : {"accessToken", "hasExpired", "accessTokenSecret", "email", "userName", "displayName"})
            anySet = anySet || data.get(key).toBoolean();
    if (anySet)
        dispatchEvent(std::make_shared<rpcevents::ConnectionEvent>(
            rpcevents::ConnectionEvent::CONNECTION_DATA_RECEIVED, answer.tokent()));
}

void ProjectManager::onDisconnected(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    // The reload blocks before this release, so the blocker stays up without a gap.
    updateSocialConnection(call->user, call->connection, true);
    unblock(call->hold);
}

void ProjectManager::onGranted(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    // The callback is optional and runs while the hold is still up, so work it starts can put up
    // its own hold first.
    if (call->callback)
        call->callback(static_cast<rpcevents::PermissionInfoEvent&>(event).flag(), call->project, call->file);
    unblock(call->hold);
}

void ProjectManager::onExportAnswer(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    // A clone is sent from this manager, so its listeners need no access to the connection and
    // tell acceptance from rejection by the event's type.
    dispatchEvent(event.clone());
    unblock(call->hold);
}

// The failure counterpart of the answer handlers: `value` is what fileCall stored for the token. A
// value that is no Call is ignored.
void ProjectManager::onCallFailed(const Variant& value, const platform::remoting::FaultEvent& fault)
{
    auto call = value.asNative<Call>();
    if (!call)
        return;
    if (!call->hold.empty())
        unblock(call->hold);
    // In contrast to onGranted, the hold is already released when the callback runs. The false
    // tells the publisher that access was not granted.
    if (call->callback)
        call->callback(false, call->project, call->file);
    // The most specific object at hand becomes the subject: the file for a failed publish, the
    // project for a failed rename, the folder for a failed creation. Exports and social
    // connections store none of these, so their event has a null subject.
    FilePtr subject = call->file;
    if (!subject)
        subject = call->project;
    if (!subject)
        subject = call->folder;
    dispatchEvent(FileEvent::callFailed(subject, fault));
}

}  // namespace applications::cms::managers
