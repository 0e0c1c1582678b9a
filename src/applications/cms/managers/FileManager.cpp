/*
 * Turns operations on the content tree into server calls and folds the answers back into the tree.
 * An operation with a blocker text takes a hold, sends its call and files a Call record under the
 * returned token. The answer arrives later as a connection event, and its handler takes the record
 * back to learn what it belongs to. By-name operations chain two calls: the first finds the
 * folder's id, the second acts on it under the same hold. Listing answers also drive the dashboard
 * restore, one path step per answer.
 */
#include "applications/cms/managers/FileManager.h"

#include "applications/cms/events/FileEvent.h"
#include "applications/cms/factories/FileFactory.h"
#include "applications/cms/models/DashboardState.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/DateUtils.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/xml/XMLDocument.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/enums/ContentTypeConstants.h"
#include "services/rpc/events/ChildrenOfContentItemLoadedEvent.h"
#include "services/rpc/events/CommentEvent.h"
#include "services/rpc/events/ContentItemDeleteEvent.h"
#include "services/rpc/events/ContentItemLoadedEvent.h"
#include "services/rpc/events/ContentItemUpdateEvent.h"
#include "services/rpc/events/GetLastUsedItemsEvent.h"
#include "services/rpc/events/GetOrCreateNamedFolderEvent.h"
#include "services/rpc/events/ItemPropertyEvent.h"
#include "services/rpc/events/ListChildrenOfContentItemEvent.h"
#include "services/rpc/utils/OperationArguments.h"

#include <algorithm>

#include <cmath>

namespace applications::cms::managers {

using events::FileEvent;
using factories::FileFactory;
using foundation::utils::logging::CustomLogger;
using models::CMSFile;
using models::Folder;
using models::Project;
using platform::core::Event;
using platform::core::numberToString;
using platform::core::Variant;
using services::rpc::RPCConnection;
using services::rpc::enums::ContentTypeConstants;
namespace rpcevents = services::rpc::events;

namespace {

double idOf(const std::shared_ptr<CMSFile>& file)
{
    // NaN stands for "no id": a null file, or one without data. It is unequal even to itself, so
    // callers test it with std::isnan and not with ==.
    return file && file->data() ? file->data()->contentItemId() : NAN;
}

std::string idText(const std::shared_ptr<CMSFile>& file)
{
    return numberToString(idOf(file));
}

std::string textOf(const std::shared_ptr<CMSFile>& file)
{
    return file ? file->toString() : "null";
}

std::string idsText(const std::vector<double>& ids)
{
    // The ids 3 and 7 give "3,7": the comma goes before each id except the first.
    std::string out;
    for (double id : ids)
        out += (out.empty() ? "" : ",") + numberToString(id);
    return out;
}

}  // namespace

// Captions are looked up once, at first use.
#define FILE_MANAGER_MESSAGE(NAME, KEY)                  \
    const std::string& FileManager::NAME()               \
    {                                                    \
        static const std::string text =                  \
            foundation::kernel::captions::CaptionManager::getCaption(KEY, LOADING_MESSAGES_BUNDLE); \
        return text;                                     \
    }

// A hold is found again by its text, so block and unblock have to be given the same one. The
// function-local static keeps the text fixed for the life of the process, so the two still agree
// if the captions change while a call is out.
FILE_MANAGER_MESSAGE(COPYING_ITEM_MESSAGE, "CopyingItemMessage")
FILE_MANAGER_MESSAGE(CREATING_FOLDER_MESSAGE, "CreatingFolderMessage")
FILE_MANAGER_MESSAGE(DELETING_ITEM_MESSAGE, "DeletingItemMessage")
FILE_MANAGER_MESSAGE(DELETING_ITEMS_MESSAGE, "DeletingItemsMessage")
FILE_MANAGER_MESSAGE(DELETING_PROJECT_MESSAGE, "DeletingProjectMessage")
FILE_MANAGER_MESSAGE(FETCHING_CHILDREN_MESSAGE, "FetchingChildrenMessage")
FILE_MANAGER_MESSAGE(FETCHING_SHARED_ROOT, "FetchingSharedRoot")
FILE_MANAGER_MESSAGE(GETTING_LAST_USED_ITEMS, "GettingLastUsedItems")
FILE_MANAGER_MESSAGE(MOVING_ITEM_MESSAGE, "MovingItemMessage")
FILE_MANAGER_MESSAGE(RENAMING_ITEM_MESSAGE, "RenamingItemMessage")

#undef FILE_MANAGER_MESSAGE

// The answers the manager follows on the connection while it lives.
const std::vector<FileManager::Answer>& FileManager::answers()
{
    // The constructor and the destructor both walk this table, so a handler added here is
    // registered and removed without further code. onFolderRefreshed is virtual, and a call
    // through its member pointer still reaches an override.
    static const std::vector<Answer> all = {
        {rpcevents::ChildrenOfContentItemLoadedEvent::CHILDREN_OF_CONTENT_ITEM, &FileManager::onFolderRefreshed},
        {rpcevents::GetOrCreateNamedFolderEvent::GET_OR_CREATE_FOLDER, &FileManager::onFolderCreated},
        {rpcevents::ContentItemDeleteEvent::DELETED, &FileManager::onDeleted},
        {rpcevents::ContentItemDeleteEvent::DELETED_MULTIPLE, &FileManager::onDeletedMultiple},
        {rpcevents::ContentItemUpdateEvent::UPDATED, &FileManager::onUpdated},
        {rpcevents::ContentItemUpdateEvent::MOVED, &FileManager::onMoved},
        {rpcevents::ContentItemUpdateEvent::COPIED, &FileManager::onCopied},
        {rpcevents::GetLastUsedItemsEvent::GET_LAST_USED, &FileManager::onLastUsedItems},
        {rpcevents::GetLastUsedItemsEvent::GET_LAST_SHARED, &FileManager::onLastSharedItems},
        {rpcevents::ContentItemLoadedEvent::CONTENT_XML_LOADED, &FileManager::onContentXMLLoaded},
        {rpcevents::ListChildrenOfContentItemEvent::LIST_CHILDREN_OF_CONTENT_ITEM, &FileManager::onListChildren},
        {rpcevents::ItemPropertyEvent::ITEM_PROPERTY_LOADED, &FileManager::onItemPropertyLoaded},
        {rpcevents::CommentEvent::NEW_COMMENTS_FETCHED, &FileManager::onNewComments},
    };
    return all;
}

FileManager::FileManager(RPCConnection& rpcConnection, models::DashboardState* dashboardState)
    : CMSRPCManager(rpcConnection), m_dashboardState(dashboardState)
{
    // Answers to calls of other managers arrive here too, so a handler that needs a Call begins
    // with takeCall and returns when that gives null.
    for (const auto& [type, handler] : answers())
        rpcConnection.addEventListener(type, this, handler);
}

FileManager::~FileManager()
{
    // Removal repeats the type, object and handler of the registration; a listener left behind
    // would be called on a destroyed object. The connection has to outlive the manager, because it
    // is used once more here.
    for (const auto& [type, handler] : answers())
        rpcConnection().removeEventListener(type, this, handler);
}

FileManager::CallPtr FileManager::makeCall(Call::Kind kind, std::string hold, FilePtr file, FolderPtr destination)
{
    auto call = std::make_shared<Call>();
    call->kind = kind;
    call->hold = std::move(hold);
    call->file = std::move(file);
    call->destination = std::move(destination);
    return call;
}

void FileManager::fileCall(const Token& token, CallPtr call)
{
    // The token comes from the call itself, so the record can be filed only after the call has
    // gone out. An answer handled before this line would find no record and be ignored.
    cacheToken(token, Variant::native(std::move(call)));
}

FileManager::CallPtr FileManager::takeCall(Event& event)
{
    // Taking removes the record, so an event yields its call once. An override of
    // onFolderRefreshed that has taken the call cannot pass the event on to the base, which would
    // get null and return; it has to call mergeListing instead.
    return uncacheEventToken(event).asNative<Call>();
}

// Calls.

void FileManager::copyFile(const FilePtr& file, const FolderPtr& destination)
{
    CustomLogger::getInstance(this).debug("Copying item: " + textOf(file) + " to " + idText(destination));
    block(COPYING_ITEM_MESSAGE());
    auto call = makeCall(Call::Kind::COPY, COPYING_ITEM_MESSAGE(), file, destination);
    // Noted now because another operation may change the file's parent before the answer comes;
    // onCopied reports this one as the previous parent. The file must not be null here, although
    // textOf and idOf accept null.
    call->parentAtCall = file->parent();
    fileCall(rpcConnection().copyContentItems({idOf(file)}, idOf(destination)), std::move(call));
}

void FileManager::copyFolderByName(const FolderPtr& parent, const std::string& name, const FolderPtr& destination,
    const std::optional<std::string>& newName)
{
    CustomLogger::getInstance(this).debug("Copying folder: " + name + " to " + idText(destination));
    block(COPYING_ITEM_MESSAGE());
    auto found = std::make_shared<Folder>();
    // The folder object is not added to the parent's children; it carries the parent link so that
    // onCopied can refresh the source side after the second step.
    found->setParent(parent);
    auto call = makeCall(Call::Kind::CREATE_FOLDER, COPYING_ITEM_MESSAGE());
    call->folder = found;
    // Run by onFolderCreated once the lookup has answered. The copy takes over the hold made
    // above: its record names the same text and there is no second block, so one release ends the
    // whole operation.
    call->continuation = [this, destination, newName](const FolderPtr& folder) {
        auto copy = makeCall(Call::Kind::COPY, COPYING_ITEM_MESSAGE(), folder, destination);
        // Without a new name the list holds none.
        auto token = newName
            ? rpcConnection().copyContentItems({idOf(folder)}, idOf(destination), RPCConnection::Texts{*newName})
            : rpcConnection().execute("copyContentItems",
                  services::rpc::utils::OperationArguments::numbers({idOf(folder)}), idOf(destination),
                  Variant::array({nullptr}));
        fileCall(token, std::move(copy));
    };
    fileCall(rpcConnection().getOrCreateNamedFolder(idOf(parent), name), std::move(call));
}

void FileManager::createFolder(const FolderPtr& parent, const std::string& name)
{
    CustomLogger::getInstance(this).debug("Creating folder: " + name);
    block(CREATING_FOLDER_MESSAGE());
    auto folder = std::make_shared<Folder>();
    folder->setName(name);
    // The folder joins the tree at once, ahead of the answer. onFolderCreated later writes the
    // server's id into this same object.
    parent->addFile(folder);
    auto call = makeCall(Call::Kind::CREATE_FOLDER, CREATING_FOLDER_MESSAGE());
    call->folder = folder;
    fileCall(rpcConnection().getOrCreateNamedFolder(idOf(parent), name), std::move(call));
}

void FileManager::deleteFile(const FilePtr& file)
{
    CustomLogger::getInstance(this).debug("Deleting item: " + textOf(file));
    block(DELETING_ITEM_MESSAGE());
    auto call = makeCall(Call::Kind::DELETE, DELETING_ITEM_MESSAGE(), file);
    fileCall(rpcConnection().deleteContentItem(idOf(file)), std::move(call));
}

void FileManager::deleteFiles(const Ids& ids, const std::optional<models::FileList>& files)
{
    CustomLogger::getInstance(this).debug("Deleting items: " + idsText(ids));
    block(DELETING_ITEMS_MESSAGE());
    auto call = makeCall(Call::Kind::DELETE_MULTIPLE, DELETING_ITEMS_MESSAGE());
    // onDeletedMultiple pairs these files with the server's verdicts by position, so they have to
    // be in the order of the ids. Without files the answer just releases the hold.
    call->files = files;
    fileCall(rpcConnection().deleteContentItems(ids), std::move(call));
}

void FileManager::deleteProject(const ProjectPtr& project)
{
    CustomLogger::getInstance(this).debug("Removing project " + textOf(project));
    block(DELETING_PROJECT_MESSAGE());
    // Filed as DELETE like a single item, so onDeleted reports it, although the server is given
    // the collaboration space id and not a content item id.
    auto call = makeCall(Call::Kind::DELETE, DELETING_PROJECT_MESSAGE(), project);
    fileCall(rpcConnection().deleteBrightdeckProject(project->collaborationSpaceId()), std::move(call));
}

void FileManager::deleteFolderByName(const FolderPtr& parent, const std::string& name)
{
    CustomLogger::getInstance(this).debug("Deleting folder: " + name);
    block(DELETING_ITEM_MESSAGE());
    auto call = makeCall(Call::Kind::CREATE_FOLDER, DELETING_ITEM_MESSAGE());
    call->folder = std::make_shared<Folder>();
    // idOf(folder) relies on onFolderCreated having stored the id before it runs this step. The
    // hold passes to the second record, and onDeleted releases it.
    call->continuation = [this](const FolderPtr& folder) {
        auto remove = makeCall(Call::Kind::DELETE, DELETING_ITEM_MESSAGE(), folder);
        fileCall(rpcConnection().deleteContentItem(idOf(folder)), std::move(remove));
    };
    fileCall(rpcConnection().getOrCreateNamedFolder(idOf(parent), name), std::move(call));
}

void FileManager::fetchSharedRoot(double itemId)
{
    CustomLogger::getInstance(this).debug("Fetching shared root folder from: " + numberToString(itemId));
    block(FETCHING_SHARED_ROOT());
    auto call = makeCall(Call::Kind::SHARED_ROOT, FETCHING_SHARED_ROOT());
    fileCall(rpcConnection().getItemPropertyFromContentItem(itemId, SHARED_FOLDER_PROPERTY), std::move(call));
}

void FileManager::fetchOriginalFileURL(const FilePtr& file)
{
    CustomLogger::getInstance(this).debug("Fetching original URL for: " + textOf(file));
    double source = file->data() ? file->data()->getMeta("sourceFileId").toNumber() : NAN;
    // With a sourceFileId of 42 on file 7 the request goes out for 42; a value of 0 or NaN falls
    // back to 7. The answer is announced for the file passed in either way, since the record keeps
    // the file and not the source id.
    if (std::isnan(source) || source == 0)
        source = idOf(file);
    auto call = makeCall(Call::Kind::ORIGINAL_URL, {}, file);
    fileCall(rpcConnection().getOriginalFileURL(source), std::move(call));
}

void FileManager::getContentItemXML(const FilePtr& file)
{
    // Without an id no call is made and no event follows, so a caller must not wait for one.
    if (std::isnan(idOf(file)))
        return;
    auto call = makeCall(Call::Kind::CONTENT_XML, {}, file);
    fileCall(rpcConnection().getContentItemXML(idOf(file)), std::move(call));
}

void FileManager::listChildrenOfContentItem(const FilePtr& file)
{
    // A file of any kind with an id is accepted, but onListChildren uses the answer only when the
    // file is a Folder.
    if (std::isnan(idOf(file)))
        return;
    auto call = makeCall(Call::Kind::LIST_CHILDREN, {}, file);
    fileCall(rpcConnection().listChildrenOfContentItem(idOf(file)), std::move(call));
}

void FileManager::moveFile(const FilePtr& file, const FolderPtr& destination)
{
    CustomLogger::getInstance(this).debug("Moving item: " + textOf(file) + " to " + idText(destination));
    block(MOVING_ITEM_MESSAGE());
    auto call = makeCall(Call::Kind::MOVE, MOVING_ITEM_MESSAGE(), file, destination);
    fileCall(rpcConnection().moveContentItems({idOf(file)}, idOf(destination)), std::move(call));
}

void FileManager::moveFolderByName(const FolderPtr& parent, const std::string& name, const FolderPtr& destination)
{
    CustomLogger::getInstance(this).debug("Moving folder: " + name + " to " + idText(destination));
    block(MOVING_ITEM_MESSAGE());
    auto found = std::make_shared<Folder>();
    // The parent link is what onMoved later reads to refresh the folder the item has left.
    found->setParent(parent);
    auto call = makeCall(Call::Kind::CREATE_FOLDER, MOVING_ITEM_MESSAGE());
    call->folder = found;
    call->continuation = [this, destination](const FolderPtr& folder) {
        auto move = makeCall(Call::Kind::MOVE, MOVING_ITEM_MESSAGE(), folder, destination);
        fileCall(rpcConnection().moveContentItems({idOf(folder)}, idOf(destination)), std::move(move));
    };
    fileCall(rpcConnection().getOrCreateNamedFolder(idOf(parent), name), std::move(call));
}

void FileManager::refresh(const FolderPtr& folder, const Variant&, bool reset)
{
    // Null is accepted because onMoved and onCopied pass on parents and destinations unchecked.
    if (!folder)
        return;
    CustomLogger::getInstance(this).debug("Refreshing folder: " + textOf(folder));
    block(FETCHING_CHILDREN_MESSAGE());
    // Stays set until mergeListing has finished or onCallFailed clears it, so a new way for a
    // listing to end has to clear it too.
    folder->setRefreshing(true);
    auto call = makeCall(Call::Kind::LISTING, FETCHING_CHILDREN_MESSAGE());
    call->folder = folder;
    // With reset set, mergeListing ends a pending dashboard restore if it cannot be continued from
    // this folder.
    call->reset = reset;
    fileCall(rpcConnection().getChildrenOfContentItemSimple(idOf(folder)), std::move(call));
}

void FileManager::renameFile(const FilePtr& file, const std::string& newName)
{
    CustomLogger::getInstance(this).debug("Renaming item: " + textOf(file) + " to " + newName);
    block(RENAMING_ITEM_MESSAGE());
    // Name and title change at once, ahead of the answer.
    file->setName(newName);
    if (file->data())
        file->data()->setTitle(newName);
    auto call = makeCall(Call::Kind::RENAME, RENAMING_ITEM_MESSAGE(), file);
    fileCall(rpcConnection().renameContentItem(idOf(file), newName), std::move(call));
}

void FileManager::getLastSharedItems()
{
    // No Call is filed here or in the next two methods. Their answers are announced whoever asked
    // for them, and a fault does not reach onCallFailed.
    rpcConnection().getLastSharedItemsXML();
}

void FileManager::getLastUsedItems(const std::vector<std::string>& contentTypes, int32_t count)
{
    rpcConnection().getLastRevisedItemsXMLOnlyIncludingContentTypes(contentTypes, count);
}

void FileManager::getLatestComments()
{
    CustomLogger::getInstance(this).debug("Fetching last comments for user");
    rpcConnection().getLatestVisualCommentsForUser();
}

// Answers.

std::vector<std::shared_ptr<services::rpc::models::ContentItem>> FileManager::contentItems(
    const Variant::Array& listing)
{
    std::vector<std::shared_ptr<services::rpc::models::ContentItem>> items;
    // Entries that are not content items are dropped, so the result can be shorter than the
    // listing.
    for (const auto& entry : listing)
        if (auto item = entry.asNative<services::rpc::models::ContentItem>())
            items.push_back(std::move(item));
    return items;
}

void FileManager::onFolderRefreshed(Event& event)
{
    auto call = takeCall(event);
    if (!call || !call->folder)
        return;
    auto* listing = dynamic_cast<rpcevents::ChildrenOfContentItemLoadedEvent*>(&event);
    // An event of another class counts as an empty listing, so the merge still runs and clears the
    // hold and the refreshing flag.
    mergeListing(call->folder, listing ? listing->children() : Variant::Array{}, call->reset);
}

void FileManager::mergeListing(const FolderPtr& folder, const Variant::Array& listing, bool reset)
{
    CustomLogger::getInstance(this).debug(
        "Folder refreshed: " + std::to_string(listing.size()) + " children - " + folder->toString());
    auto refreshed = std::make_shared<FileEvent>(FileEvent::FOLDER_REFRESHED, folder);
    // Counted before updateFolder changes the folder. With 2 subfolders and 3 files, a listing of
    // 6 entries sets the flag, while one of 5 does not, even if the entries themselves differ. The
    // raw listing is compared, not the filtered items.
    std::size_t before = folder->subfolders().size() + folder->fileNodes().size();
    refreshed->setRefreshCurrentFolder(listing.size() != before);
    FileFactory::updateFolder(folder, contentItems(listing));
    folder->setDirty(true);
    // Released ahead of the event, so listeners find this hold gone and the folder already merged.
    // The refreshing flag, in contrast, stays set until the end of the method.
    unblock(FETCHING_CHILDREN_MESSAGE());
    dispatchEvent(refreshed);

    if (m_dashboardState) {
        const auto& path = m_dashboardState->path();
        // The path holds ids as text. The position found tells how far the restore has come: in
        // the path "5", "12", "project77" an answer for folder 12 is at index 1.
        auto at = std::find(path.begin(), path.end(), idText(folder));
        bool onPath = !(path.empty() || (path.size() == 1 && path[0].empty()));
        // Once the state is no longer dirty, a refresh of a folder on the path leaves the current
        // folder alone. A reset listing that cannot continue the walk clears the flag, so that no
        // later listing picks the restore up again.
        if (m_dashboardState->dirty() && onPath && at != path.end())
            walkStep(folder, static_cast<std::size_t>(at - path.begin()));
        else if (reset)
            m_dashboardState->setDirty(false);
    }
    folder->setRefreshing(false);
}

void FileManager::walkStep(const FolderPtr& folder, std::size_t index)
{
    // A copy, so that the reference to the next entry stays valid whatever the calls below do to
    // the state's path.
    const auto path = m_dashboardState->path();
    auto ctx = context();
    // The last entry is reached: its folder becomes current and the restore ends. Without a
    // context there is nowhere to set it, but the flag is cleared all the same.
    if (index + 1 >= path.size()) {
        if (ctx)
            ctx->setCurrentFolder(folder);
        m_dashboardState->setDirty(false);
        return;
    }
    const std::string& next = path[index + 1];
    if (next.find("project") == std::string::npos) {
        auto subfolders = folder->subfolders();
        for (auto it = subfolders.rbegin(); it != subfolders.rend(); ++it) {
            if (idText(*it) == next) {
                // The walk goes on when this listing is answered: mergeListing finds the subfolder
                // in the path and calls walkStep with its index. The state has to stay dirty until
                // then. For the path "5", "12" the listing of 5 refreshes 12, and the listing of
                // 12 ends the walk.
                refresh(*it, {}, true);
                return;
            }
        }
    } else {
        // The prefix "project" has seven characters, so "project77" leaves "77", which is compared
        // with the text of the collaboration space id.
        std::string spaceId = next.size() > 7 ? next.substr(7) : std::string();
        auto files = folder->fileNodes();
        for (auto it = files.rbegin(); it != files.rend(); ++it) {
            auto project = std::dynamic_pointer_cast<Project>(*it);
            if (project && numberToString(project->collaborationSpaceId()) == spaceId) {
                if (ctx) {
                    // A project ends the walk even if more entries follow. It is a file node and
                    // not a folder, so the folder that contains it becomes the current one.
                    ctx->setCurrentFolder(folder);
                    ctx->setCurrentFile(project);
                }
                m_dashboardState->setDirty(false);
                return;
            }
        }
    }
    // No child matches the next entry, for instance because it has been deleted. The restore is
    // given up here without setting a current folder.
    m_dashboardState->setDirty(false);
}

void FileManager::onFolderCreated(Event& event)
{
    auto call = takeCall(event);
    if (!call || !call->folder)
        return;
    double id = static_cast<rpcevents::GetOrCreateNamedFolderEvent&>(event).folderId();
    CustomLogger::getInstance(this).debug("Folder created: " + numberToString(id));
    // Stored before the event and the continuation, since the second step of a by-name operation
    // reads the id from this object.
    if (call->folder->data())
        call->folder->data()->setContentItemId(id);
    // Sent for by-name operations as well, so listeners also hear of folders that were looked up
    // just to be copied, moved or deleted.
    dispatchEvent(std::make_shared<FileEvent>(FileEvent::FOLDER_CREATED, call->folder));
    // A by-name operation keeps its one hold until its second step answers.
    if (call->continuation)
        call->continuation(call->folder);
    else
        unblock(call->hold);
}

void FileManager::reportDeleted(const FilePtr& item, bool deleted, bool removeListener)
{
    // Read before the item is removed, so the event names the parent whatever removal does to the
    // link. The event goes out last, when the parent has dropped a deleted item; a refused
    // deletion leaves the tree alone but is reported too.
    auto parent = item ? item->parent() : nullptr;
    auto report = std::make_shared<FileEvent>(FileEvent::ITEM_DELETED, parent, CMSFile::toVariant(item));
    report->setDeleted(deleted);
    report->setRemoveListener(removeListener);
    if (deleted) {
        CustomLogger::getInstance(this).debug("Item deleted: " + textOf(item));
        if (parent)
            parent->removeFile(item);
    } else {
        CustomLogger::getInstance(this).debug("Could not delete item: " + textOf(item));
    }
    dispatchEvent(report);
}

void FileManager::onDeleted(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    auto& answer = static_cast<rpcevents::RPCEvent&>(event);
    // The result is compared as text, and anything but "true" counts as not deleted. A single
    // deletion is its own last report, so removeListener is set.
    reportDeleted(call->file, answer.tokent()->result().toString() == "true", true);
    unblock(call->hold);
}

void FileManager::onDeletedMultiple(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    if (call->files) {
        const Variant& verdicts = static_cast<rpcevents::RPCEvent&>(event).tokent()->result();
        const auto& files = *call->files;
        for (std::size_t i = 0; i < files.size(); ++i) {
            // A file without a verdict counts as not deleted, and so does every file when the
            // answer is no list. For three files and the verdicts true, false, the first is
            // reported deleted and the other two are not; the third report alone sets
            // removeListener.
            bool deleted = verdicts.isArray() || verdicts.isList()
                ? i < verdicts.asArray().size() && verdicts.asArray()[i].toString() == "true"
                : false;
            reportDeleted(files[i], deleted, i + 1 == files.size());
        }
    }
    unblock(call->hold);
}

void FileManager::onUpdated(Event& event)
{
    auto call = takeCall(event);
    if (!call || !call->file)
        return;
    call->file->setName({});
    unblock(call->hold);
}

void FileManager::onMoved(Event& event)
{
    auto call = takeCall(event);
    if (!call || !call->file)
        return;
    unblock(call->hold);
    // Both refreshes and setPreviousParent need the old parent, so they have to come before
    // setParent. Each refresh takes a hold of its own, apart from the one just released.
    refresh(call->file->parent());
    refresh(call->destination);
    call->file->setPreviousParent(call->file->parent());
    call->file->setParent(call->destination);
    dispatchEvent(std::make_shared<FileEvent>(FileEvent::FILE_MOVED, call->file));
}

void FileManager::onCopied(Event& event)
{
    auto call = takeCall(event);
    if (!call || !call->file)
        return;
    unblock(call->hold);
    refresh(call->file->parent());
    refresh(call->destination);
    call->file->setPreviousParent(call->parentAtCall);
    call->file->setParent(call->destination);
    const Variant& ids = static_cast<rpcevents::ContentItemUpdateEvent&>(event).contentItemIds();
    // Both copy operations send a single id, so the first id answered belongs to the copy. Without
    // ids the event carries an empty value.
    Variant copyId = (ids.isArray() || ids.isList()) && !ids.asArray().empty() ? ids.asArray()[0] : Variant();
    dispatchEvent(std::make_shared<FileEvent>(
        FileEvent::FILE_COPIED, call->file, Variant::object({{"contentItemId", copyId}})));
}

void FileManager::onLastUsedItems(Event& event)
{
    unblock(GETTING_LAST_USED_ITEMS());
    // No record is taken because none was filed. Listeners of the manager get a new event on the
    // same token and can read the result from there.
    auto& answer = static_cast<rpcevents::RPCEvent&>(event);
    dispatchEvent(std::make_shared<rpcevents::GetLastUsedItemsEvent>(
        answer.tokent(), rpcevents::GetLastUsedItemsEvent::GET_LAST_USED));
}

void FileManager::onLastSharedItems(Event& event)
{
    auto& answer = static_cast<rpcevents::RPCEvent&>(event);
    dispatchEvent(std::make_shared<rpcevents::GetLastUsedItemsEvent>(
        answer.tokent(), rpcevents::GetLastUsedItemsEvent::GET_LAST_SHARED));
}

void FileManager::onNewComments(Event& event)
{
    auto& answer = static_cast<rpcevents::RPCEvent&>(event);
    dispatchEvent(std::make_shared<rpcevents::CommentEvent>(answer.tokent(), event.type()));
}

void FileManager::onContentXMLLoaded(Event& event)
{
    auto call = takeCall(event);
    if (!call || !call->file || !call->file->data())
        return;
    auto& item = *call->file->data();
    // Dates are taken over for these two content types; for others the record is used up and the
    // item stays as it was.
    if (item.contentType() != ContentTypeConstants::BRANCHET_STRUCTURE
        && item.contentType() != ContentTypeConstants::SYMLINK)
        return;
    const auto& document = static_cast<rpcevents::ContentItemLoadedEvent&>(event).contentValue();
    if (!document)
        return;
    auto root = document->root();
    auto first = [&root](const char* name) {
        // The root is tested before its descendants, so an answer whose root is itself the wanted
        // element works too. No match gives an empty node, the tests below fail and the item keeps
        // its dates.
        if (root.localName() == name)
            return root;
        auto found = root.descendants(name);
        return found.empty() ? platform::xml::XMLNode() : found.front();
    };
    if (auto created = first("creationDate")) {
        item.setCreationDate(created.attribute("presentationDate").value());
        item.setCreationDateISO(created.text());
    }
    if (auto modified = first("lastModified")) {
        item.setModificationDate(modified.attribute("presentationDate").value());
        item.setModificationDateISO(modified.text());
    }
}

void FileManager::onListChildren(Event& event)
{
    auto call = takeCall(event);
    auto folder = call ? std::dynamic_pointer_cast<Folder>(call->file) : nullptr;
    if (!folder)
        return;
    const Variant& entries = static_cast<rpcevents::ListChildrenOfContentItemEvent&>(event).contentItems();
    if (!(entries.isArray() || entries.isList()) || entries.asArray().empty())
        return;
    using foundation::utils::DateUtils;
    for (const auto& file : folder->fileNodes()) {
        if (!file->data())
            continue;
        auto& item = *file->data();
        for (const auto& entry : entries.asArray()) {
            // NaN differs from every number, so an item or entry without a usable id never
            // matches. The loop runs on after a match, so of two entries with the same id the
            // later one wins.
            if (entry.get("contentItemId").toNumber() != item.contentItemId())
                continue;
            item.setTags(entry.get("tags"));
            // The dates arrive as milliseconds, and one converted text fills both fields;
            // onContentXMLLoaded gets a separate text for each.
            std::string created = DateUtils::dateFromMilliseconds(entry.get("creationDate").toNumber());
            item.setCreationDate(created);
            item.setCreationDateISO(created);
            std::string modified = DateUtils::dateFromMilliseconds(entry.get("lastModified").toNumber());
            item.setModificationDate(modified);
            item.setModificationDateISO(modified);
        }
    }
}

void FileManager::onItemPropertyLoaded(Event& event)
{
    auto call = takeCall(event);
    if (!call)
        return;
    const auto& value = static_cast<rpcevents::ItemPropertyEvent&>(event).propertyValue();
    std::string text = value.value_or(std::string());
    // Two requests are answered by this event type, and the kind in the record tells them apart.
    // The original URL request took no hold, so its branch releases none.
    if (call->kind == Call::Kind::SHARED_ROOT) {
        CustomLogger::getInstance(this).debug("Shared Folder fetched: " + text);
        dispatchEvent(std::make_shared<FileEvent>(
            FileEvent::SHARED_FOLDER_FETCHED, FileFactory::createFolderFromId(Variant(text).toNumber())));
        unblock(call->hold);
    } else if (call->kind == Call::Kind::ORIGINAL_URL && call->file) {
        CustomLogger::getInstance(this).debug("Original URL fetched: " + text);
        dispatchEvent(std::make_shared<FileEvent>(FileEvent::ORIGINAL_FILE_URL, call->file, Variant(text)));
    }
}

void FileManager::onCallFailed(const Variant& value, const platform::remoting::FaultEvent& fault)
{
    auto call = value.asNative<Call>();
    if (!call)
        return;
    // mergeListing will not run for this call, so the flag set by refresh has to be cleared here.
    if (call->kind == Call::Kind::LISTING && call->folder)
        call->folder->setRefreshing(false);
    // Requests such as getContentItemXML hold nothing. In a by-name operation the record of the
    // step that failed carries the hold, so it is released once, whichever of the two steps fails.
    if (!call->hold.empty())
        unblock(call->hold);
    // The event names the file, else the folder, else the destination. A failed refresh names its
    // folder; a failed fetchSharedRoot has none of the three, so its subject stays null.
    FilePtr subject = call->file;
    if (!subject)
        subject = call->folder;
    if (!subject)
        subject = call->destination;
    dispatchEvent(FileEvent::callFailed(subject, fault));
}

}  // namespace applications::cms::managers
