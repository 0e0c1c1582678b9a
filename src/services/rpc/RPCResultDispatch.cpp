#include "services/rpc/RPCResultDispatch.h"

#include "foundation/applications/cms/logging/WebStatsEventTracker.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/Text.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/ResultEvent.h"
#include "platform/runtime/Clock.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/enums/ContentTypeConstants.h"
#include "services/rpc/events/ChildrenOfContentItemLoadedEvent.h"
#include "services/rpc/events/CollaborationSpaceEvent.h"
#include "services/rpc/events/CommentEvent.h"
#include "services/rpc/events/ConnectionEvent.h"
#include "services/rpc/events/ContentItemDeleteEvent.h"
#include "services/rpc/events/ContentItemLoadedEvent.h"
#include "services/rpc/events/ContentItemObjectDataEvent.h"
#include "services/rpc/events/ContentItemStoredEvent.h"
#include "services/rpc/events/ContentItemUpdateEvent.h"
#include "services/rpc/events/ExportEvent.h"
#include "services/rpc/events/GetLastUsedItemsEvent.h"
#include "services/rpc/events/GetOrCreateNamedFolderEvent.h"
#include "services/rpc/events/ItemPropertyEvent.h"
#include "services/rpc/events/ListChildrenOfContentItemEvent.h"
#include "services/rpc/events/MultipleContentItemsStoredEvent.h"
#include "services/rpc/events/MultipleStructureChildrenAddedEvent.h"
#include "services/rpc/events/PermissionInfoEvent.h"
#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/events/RPCFileUploadEvent.h"
#include "services/rpc/events/SessionEvent.h"
#include "services/rpc/events/StructureChildAddedEvent.h"
#include "services/rpc/events/TagEvent.h"
#include "services/rpc/events/UserRPCEvent.h"
#include "services/rpc/events/VersionEvent.h"
#include "services/rpc/models/ContentInfoObject.h"
#include "services/rpc/models/ContentItem.h"
#include "services/rpc/models/FlexApplicationContext.h"
#include "services/rpc/models/User.h"
#include "services/rpc/utils/ReplyValues.h"

#include <cmath>
#include <functional>
#include <limits>
#include <unordered_map>

namespace services::rpc {

using foundation::applications::cms::logging::WebStatsEventTracker;
using foundation::utils::logging::CustomLogger;
using platform::core::EventPtr;
using platform::core::Variant;
using services::rpc::enums::ContentTypeConstants;
using namespace services::rpc::events;

namespace {

const std::string RESUME_SESSION = "resumeSession";

// What a row reads: the answer and the call's token.
struct Answer {
    RPCConnection& connection;
    const TokenPtr& token;
    const Variant& value;
    const std::string& operation;
};

// Builds the row's event; null for rows without one.
using Row = std::function<EventPtr(const Answer&)>;

Row plain(const std::string& type)
{
    return [type](const Answer& a) { return RPCEvent::make(a.token, type); };
}

template <class E>
Row tokenOnly(const std::string& type)
{
    return [type](const Answer& a) { return std::make_shared<E>(a.token, type); };
}

Row listing()
{
    return [](const Answer& a) {
        return std::make_shared<ChildrenOfContentItemLoadedEvent>(RPCResultDispatch::loadFolderItemsIntoArray(a.value),
            a.token, ChildrenOfContentItemLoadedEvent::CHILDREN_OF_CONTENT_ITEM);
    };
}

Row project(const std::string& type)
{
    return [type](const Answer& a) { return std::make_shared<CollaborationSpaceEvent>(type, -1, a.token); };
}

Row permission(const std::string& type)
{
    return [type](const Answer& a) {
        return std::make_shared<PermissionInfoEvent>(RPCResultDispatch::booleanAnswer(a.value), a.token, type);
    };
}

Row itemProperty(const std::string& type, bool withValue)
{
    return [type, withValue](const Answer& a) {
        auto value = withValue ? RPCResultDispatch::textAnswer(a.value) : std::nullopt;
        return std::make_shared<ItemPropertyEvent>(value, a.token, type);
    };
}

Row stored(const std::string& type)
{
    return [type](const Answer& a) {
        return std::make_shared<ContentItemStoredEvent>(
            std::make_shared<const models::ContentInfoObject>(a.value), a.token, type);
    };
}

Row updatedWith(const std::string& type, std::function<Variant(const Variant&)> ids)
{
    return [type, ids](const Answer& a) {
        return std::make_shared<ContentItemUpdateEvent>(ids(a.value), a.token, type);
    };
}

Variant singleNumberOrNone(const Variant& answer)
{
    return Variant::array({RPCResultDispatch::numberOrNoneAnswer(answer)});
}

Row noEvent()
{
    return [](const Answer&) { return EventPtr(); };
}

EventPtr applicationContext(const Answer& a)
{
    // Listeners of the event find the new context on the connection already.
    a.connection.setApplicationContext(std::make_shared<models::FlexApplicationContext>(a.value));
    return RPCEvent::make(a.token, RPCEvent::APPLICATION_CONTEXT);
}

EventPtr projectCreated(const Answer& a)
{
    if (a.value.isNumber() && a.value.asNumber() >= 0)
        return std::make_shared<CollaborationSpaceEvent>(
            CollaborationSpaceEvent::COLLABORATION_SPACE_CREATED, a.value.asNumber(), a.token);
    return std::make_shared<CollaborationSpaceEvent>(CollaborationSpaceEvent::COLLABORATION_SPACE_ERROR, -1, a.token);
}

EventPtr projectInfo(const Answer& a)
{
    auto event = std::make_shared<CollaborationSpaceEvent>(
        CollaborationSpaceEvent::COLLABORATION_SPACE_INFO_UPDATED, -1, a.token);
    Variant map = Variant::object();
    for (const auto* type : {&ContentTypeConstants::CINEFOLD, &ContentTypeConstants::MEDIA,
             &ContentTypeConstants::VIDEO_MP4, &ContentTypeConstants::USER})
        map.set(*type, Variant::array(RPCResultDispatch::loadFolderItemsIntoArray(a.value.get(*type))));
    event->setMap(map);
    return event;
}

EventPtr originalFileURL(const Answer& a)
{
    auto url = RPCResultDispatch::textAnswer(a.value);
    if (url)
        url = RPCResultDispatch::escapeSignature(*url);
    return std::make_shared<ItemPropertyEvent>(url, a.token, ItemPropertyEvent::ITEM_PROPERTY_LOADED);
}

EventPtr deletedMultiple(const Answer& a)
{
    // Anything but a list is no confirmation of the deletions.
    bool all = a.value.isList();
    if (all) {
        const auto& elements = a.value.asArray();
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
            if (!RPCResultDispatch::booleanAnswer(*it)) {
                all = false;
                break;
            }
        }
    }
    return std::make_shared<ContentItemDeleteEvent>(all, a.token, ContentItemDeleteEvent::DELETED_MULTIPLE);
}

EventPtr multipleStored(const Answer& a)
{
    ContentInfoList infos;
    if (a.value.isList()) {
        const auto& elements = a.value.asArray();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (elements[i].isNullOrUndefined()) {
                infos.push_back(nullptr);
                CustomLogger::getInstance(&a.connection)
                    .warn(a.operation + "item " + std::to_string(i) + " was not saved");
            } else {
                infos.push_back(std::make_shared<const models::ContentInfoObject>(elements[i]));
            }
        }
    }
    return std::make_shared<MultipleContentItemsStoredEvent>(
        std::move(infos), a.token, MultipleContentItemsStoredEvent::MULTIPLE_CONTENT_ITEMS_STORED);
}

const std::unordered_map<std::string, Row>& rows()
{
    using CSE = CollaborationSpaceEvent;
    using FUE = RPCFileUploadEvent;
    static const std::unordered_map<std::string, Row> table = {
        // Session, application context and account.
        {"getApplicationContext", applicationContext},
        {"resumeSession", plain(RPCEvent::SESSION_RESUMED)},
        {"keepAlive", tokenOnly<SessionEvent>(SessionEvent::KEEP_ALIVE)},
        {"putSessionObject", tokenOnly<SessionEvent>(SessionEvent::PUT_SESSION)},
        {"updateLastMobileAppLogin", itemProperty(ItemPropertyEvent::ITEM_PROPERTY_SET, false)},
        {"setUserParam", noEvent()},
        {"getUserParam", plain(RPCEvent::DASHBOARD_STATE)},
        {"editOrCreateUser", tokenOnly<UserRPCEvent>(UserRPCEvent::USER_CREATED_OR_EDITED)},
        {"deleteUser", tokenOnly<UserRPCEvent>(UserRPCEvent::USER_DELETED)},
        {"createTempUserUnderSpecificGroup", tokenOnly<UserRPCEvent>(UserRPCEvent::TEMP_USER_CREATED)},
        {"performUserSearchGetXML", plain(RPCEvent::SEARCH_RESULTS)},
        {"performUserSearchGetObjects", plain(RPCEvent::USER_SEARCH_RESULTS)},
        {"getOrgUnitColleaguesOfCurrentUserXLMForUserManagement",
            plain(RPCEvent::CURRENT_ORGANIZATION_UNIT_CONTACTS_FETCHED)},
        {"getOrgUnitColleaguesOfCurrentUserXML", plain(RPCEvent::CURRENT_ORGANIZATION_UNIT_CONTACTS_FETCHED)},
        {"grantPrivilegesOverPersonalContentToUsers",
            plain(RPCEvent::PRIVILAGES_OVER_PERSONAL_CONTENT_GRANTED_TO_USERS)},
        // Upload, store and export.
        {"getFileUploadTickets", tokenOnly<FUE>(FUE::TICKETS_LOADED)},
        {"getFileUploadTicketsForEC2", tokenOnly<FUE>(FUE::TICKETS_LOADED)},
        {"getFileUploadTicketForEC2", tokenOnly<FUE>(FUE::STORE_URL_FILE)},
        {"storeFileStart", tokenOnly<FUE>(FUE::STORE_FILE_START)},
        {"getStoreFileStatus", tokenOnly<FUE>(FUE::STATUS)},
        {"getStoreFileStatusForEC2", tokenOnly<FUE>(FUE::STATUS)},
        {"storeURLFile", tokenOnly<FUE>(FUE::STORE_URL_FILE)},
        {"storeRecording", tokenOnly<FUE>(FUE::STORE_URL_FILE)},
        {"getUserUsedSpace", tokenOnly<FUE>(FUE::USER_SPACE)},
        {"storeNewContentRevisionWithItemProperties", stored(ContentItemStoredEvent::CONTENT_ITEM_STORED)},
        {"storeBytesOrStringAsNewContentRevision", stored(ContentItemStoredEvent::CONTENT_ITEM_STORED)},
        {"storeMultipleBytesOrStringsAsNewContentRevisions", multipleStored},
        {"storeZipAsNewContentRevision", stored(ContentItemStoredEvent::ZIP_AS_NEW_CONTENT_REVISION)},
        {"enqueueMovieExportJob", [](const Answer& a) { return std::make_shared<ExportEvent>(a.token); }},
        {"getMovieExportJobStatus", plain(RPCEvent::EXPORT_STATUS)},
        {"getMovieExportsJobStatus", plain(RPCEvent::EXPORT_STATUS)},
        {"queueFLVProxyGenerationForMobileProjectId", noEvent()},
        {"getOriginalFileURL", originalFileURL},
        {"getCloudfrontURL", plain(RPCEvent::PRODUCT_URL)},
        // Projects and sharing.
        {"createNewCollaborationSpace", projectCreated},
        {"changeCollaborationSpaceNameAndDescription",
            [](const Answer& a) {
                return std::make_shared<CSE>(
                    CSE::COLLABORATION_SPACE_UPDATED, RPCResultDispatch::numericValue(a.value), a.token);
            }},
        {"deleteBrightdeckProject",
            [](const Answer& a) {
                return std::make_shared<ContentItemDeleteEvent>(
                    RPCResultDispatch::booleanAnswer(a.value), a.token, ContentItemDeleteEvent::DELETED);
            }},
        {"getCollaborationSpacesFromFolderRecursively", listing()},
        {"getCollaborationSpaceItemsBySpecificType", listing()},
        {"getCollaborationSpaceSharedMediafiles", listing()},
        {"getCollaborationSpaceProductions", listing()},
        {"getCollaborationSpaceExports", listing()},
        {"getCollaborationSpaceUsers", listing()},
        {"getLumacutCollaborationSpaceInfo", projectInfo},
        {"getLumacutProjectInfoObjectData", project(CSE::COLLABORATION_SPACE_INFO_FETCHED)},
        {"addUserToCollaborationSpace", project(CSE::COLLABORATION_SPACE_USER_ADDED)},
        {"removeUserFromCollaborationSpace", project(CSE::COLLABORATION_SPACE_USER_REMOVED)},
        {"shareMediaItemWithCollaborationSpace", project(CSE::COLLABORATION_SPACE_MEDIA_ITEM_SHARED)},
        {"shareMediaItemsWithCollaborationSpace", project(CSE::COLLABORATION_SPACE_MEDIA_ITEM_SHARED)},
        {"createCollaborationSpaceInvitationURL", project(CSE::INVITATION_URL_CREATED)},
        {"sendCollaborationSpaceInvitation", project(CSE::INVITATION_EMAIL_SENT)},
        {"grantPermission", permission(PermissionInfoEvent::GRANTED)},
        {"revokePermission", permission(PermissionInfoEvent::REVOKED)},
        {"grantPublicAccessForItem", permission(PermissionInfoEvent::GRANTED)},
        {"hasWritePermission", permission(PermissionInfoEvent::HAS_PERMISSION)},
        {"hasPermission", permission(PermissionInfoEvent::HAS_PERMISSION)},
        // Folders, listings, structures and searches.
        {"getChildrenOfContentItem", listing()},
        {"getChildrenOfContentItemRecursively", listing()},
        {"getChildrenByTypeOfContentItem", listing()},
        {"getChildrenByTypeOfContentItemRecursively", listing()},
        {"getChildrenByMultipleTypesOfContentItem", listing()},
        {"getChildrenByMultipleTypesOfContentItemRecursively", listing()},
        {"getFolderChildrenRecursivelyByContentTypes", listing()},
        {"listChildrenOfContentItem",
            [](const Answer& a) {
                return std::make_shared<ListChildrenOfContentItemEvent>(RPCResultDispatch::listAnswer(a.value),
                    a.token, ListChildrenOfContentItemEvent::LIST_CHILDREN_OF_CONTENT_ITEM);
            }},
        {"getOrCreateNamedFolder",
            [](const Answer& a) {
                return std::make_shared<GetOrCreateNamedFolderEvent>(RPCResultDispatch::numberAnswer(a.value),
                    a.token, GetOrCreateNamedFolderEvent::GET_OR_CREATE_FOLDER);
            }},
        {"addChildElement",
            [](const Answer& a) {
                return std::make_shared<StructureChildAddedEvent>(RPCResultDispatch::numberAnswer(a.value), a.token,
                    StructureChildAddedEvent::STRUCTURE_CHILD_ADDED);
            }},
        {"addChildElements",
            [](const Answer& a) {
                return std::make_shared<MultipleStructureChildrenAddedEvent>(RPCResultDispatch::listAnswer(a.value),
                    a.token, MultipleStructureChildrenAddedEvent::MULTIPLE_STRUCTURE_CHILDREN_ADDED);
            }},
        {"createOrEditStructureElements",
            [](const Answer& a) {
                return std::make_shared<MultipleStructureChildrenAddedEvent>(RPCResultDispatch::listAnswer(a.value),
                    a.token, MultipleStructureChildrenAddedEvent::MULTIPLE_STRUCTURE_CHILDREN_ADDED);
            }},
        {"editStructureElement", updatedWith(ContentItemUpdateEvent::UPDATED, singleNumberOrNone)},
        {"moveContentItem", updatedWith(ContentItemUpdateEvent::UPDATED, singleNumberOrNone)},
        {"getLastRevisedItemsXMLOnlyIncludingContentTypes",
            tokenOnly<GetLastUsedItemsEvent>(GetLastUsedItemsEvent::GET_LAST_USED)},
        {"getLastRevisedContentItemsOnlyIncludingContentTypes",
            tokenOnly<GetLastUsedItemsEvent>(GetLastUsedItemsEvent::GET_LAST_USED)},
        {"getLatestSharedItems", tokenOnly<GetLastUsedItemsEvent>(GetLastUsedItemsEvent::GET_LAST_SHARED)},
        {"performSimpleTextSearchForObjectTypes", plain(RPCEvent::SEARCH_RESULTS)},
        {"performTitleSearch", plain(RPCEvent::SEARCH_RESULTS)},
        // Content items, properties, revisions and locks.
        {"getContentItemXML",
            [](const Answer& a) {
                return std::make_shared<ContentItemLoadedEvent>(RPCResultDispatch::textAnswer(a.value), a.token,
                    ContentItemLoadedEvent::CONTENT_XML_LOADED);
            }},
        {"getContentItemObjectData",
            [](const Answer& a) {
                return std::make_shared<ContentItemObjectDataEvent>(
                    a.value, a.token, ContentItemObjectDataEvent::CONTENT_OBJECT_DATA_LOADED);
            }},
        {"getContentItemsObjectData",
            [](const Answer& a) {
                return std::make_shared<ContentItemObjectDataEvent>(
                    a.value, a.token, ContentItemObjectDataEvent::CONTENT_OBJECT_DATA_LOADED);
            }},
        {"getMediaItemsObjectDataOptimized",
            [](const Answer& a) {
                return std::make_shared<ContentItemObjectDataEvent>(
                    a.value, a.token, ContentItemObjectDataEvent::CONTENT_OBJECT_DATA_LOADED);
            }},
        {"renameContentItem",
            updatedWith(ContentItemUpdateEvent::UPDATED, [](const Variant&) { return Variant::array(); })},
        {"deleteContentItem",
            [](const Answer& a) {
                return std::make_shared<ContentItemDeleteEvent>(
                    RPCResultDispatch::booleanAnswer(a.value), a.token, ContentItemDeleteEvent::DELETED);
            }},
        {"deleteContentItems", deletedMultiple},
        {"moveContentItems", updatedWith(ContentItemUpdateEvent::MOVED, RPCResultDispatch::arrayAnswer)},
        {"copyContentItems", updatedWith(ContentItemUpdateEvent::COPIED, RPCResultDispatch::arrayAnswer)},
        {"getItemProperty", itemProperty(ItemPropertyEvent::ITEM_PROPERTY_LOADED, true)},
        {"getItemPropertyFromContentItem", itemProperty(ItemPropertyEvent::ITEM_PROPERTY_LOADED, true)},
        {"getItemPropertyOffParty", plain(RPCEvent::DASHBOARD_STATE)},
        {"setItemProperty", itemProperty(ItemPropertyEvent::ITEM_PROPERTY_SET, false)},
        {"setItemPropertyOnContentItem", itemProperty(ItemPropertyEvent::ITEM_PROPERTY_SET, false)},
        {"getContentRevisions", tokenOnly<VersionEvent>(VersionEvent::CONTENT_REVISIONS_FETCHED)},
        {"setLiveContentRevision", tokenOnly<VersionEvent>(VersionEvent::LIVE_REVISION_SET)},
        {"countRevisionsSinceCurrentUserLastLoggedOn", plain(RPCEvent::REVISION_COUNT_FETCHED)},
        {"getLockInfo", tokenOnly<VersionEvent>(VersionEvent::LOCK_DETAILS_FETCHED)},
        {"addLock", tokenOnly<VersionEvent>(VersionEvent::LOCK_ADDED)},
        {"unLock", tokenOnly<VersionEvent>(VersionEvent::LOCK_REMOVED)},
        // Tags, comments and social connections.
        {"getCommonTagCategoriesForCurrentMarketplace",
            tokenOnly<TagEvent>(TagEvent::COMMON_TAGS_FOR_CURRENT_MARKETPLACE)},
        {"getCommonTagCategoriesForSpecificMarketplace",
            tokenOnly<TagEvent>(TagEvent::COMMON_TAGS_FOR_SPECIFIC_MARKETPLACE)},
        {"getCustomerOwnedTagsForCurrentMarketplace",
            tokenOnly<TagEvent>(TagEvent::CUSTOMER_TAGS_FOR_CURRENT_MARKETPLACE)},
        {"getCustomerOwnedTagsForSpecificMarketplace",
            tokenOnly<TagEvent>(TagEvent::CUSTOMER_TAGS_FOR_SPECIFIC_MARKETPLACE)},
        {"getTagsOfContentItem", tokenOnly<TagEvent>(TagEvent::TAGS_OF_CONTENT_TEM)},
        {"tagContentItem", tokenOnly<TagEvent>(TagEvent::TAG_CONTENT_ITEM)},
        {"addTagsForCurrentUserOnCurrentMarketplace", tokenOnly<TagEvent>(TagEvent::CREATE_CUSTOM_TAG)},
        {"removeTagsFromContentItem", tokenOnly<TagEvent>(TagEvent::REMOVE_TAG_CONTENT_ITEM)},
        {"performTagSearch", plain(RPCEvent::SEARCH_RESULTS)},
        {"addCommentToContentItem", tokenOnly<CommentEvent>(CommentEvent::COMMENT_ADDED)},
        {"getCommentsForContentItem", tokenOnly<CommentEvent>(CommentEvent::SLIDE_COMMENTS_FETCHED)},
        {"deleteCommentsForCurrentUser", tokenOnly<CommentEvent>(CommentEvent::COMMENTS_DELETED)},
        {"getLatestCommentsForContentItem", tokenOnly<CommentEvent>(CommentEvent::NEW_COMMENTS_FETCHED)},
        {"getLatestVisualCommentsForUser", tokenOnly<CommentEvent>(CommentEvent::NEW_COMMENTS_FETCHED)},
        {"getVisualCommentsForUser", tokenOnly<CommentEvent>(CommentEvent::COMMENTS_FETCHED)},
        {"getNumberOfVisualCommentsForUser", tokenOnly<CommentEvent>(CommentEvent::COMMENTS_COUNT_FETCHED)},
        {"getNumberOfLatestVisualCommentsForUser",
            tokenOnly<CommentEvent>(CommentEvent::NEW_COMMENTS_COUNT_FETCHED)},
        {"getSocialDelegationUserInfo",
            [](const Answer& a) {
                return std::make_shared<ConnectionEvent>(ConnectionEvent::CONNECTION_DATA_RECEIVED, a.token);
            }},
        {"removeSocialDelegationUserCredentials",
            [](const Answer& a) { return std::make_shared<ConnectionEvent>(ConnectionEvent::DISCONNECTED, a.token); }},
        {"registerFTPConnectionInformation",
            [](const Answer& a) {
                return std::make_shared<ConnectionEvent>(ConnectionEvent::FTP_CONNECTION_ENABLED, a.token);
            }},
        {"hasCurrentUserValidYoutubeOAuthCredentials", permission(PermissionInfoEvent::HAS_YOUTUBE_CREDENTIALS)},
    };
    return table;
}

}  // namespace

void RPCResultDispatch::install()
{
    RPCConnection::setResultHandler(&RPCResultDispatch::onResult);
}

void RPCResultDispatch::onResult(RPCConnection& connection, platform::remoting::ResultEvent& event)
{
    TokenPtr token = event.token();
    std::string operation = token ? token->message().operation()
                                  : (event.message() ? event.message()->operation() : std::string());
    bool recorded = token && connection.unfinishedCalls().count(token) > 0;

    // Also answers that are dropped below count the batch down; only a return to exactly 0 reports.
    auto& batch = connection.callTimeInfo();
    batch.count -= 1;
    if (batch.count == 0)
        reportBatch(connection);

    connection.removeListeners(token);
    CustomLogger::getInstance(&connection).debug("*** onResult " + operation);

    // The session layer took the call out of the record and sends it again under a new token; the
    // resume call goes on, since the whole record may be cleared while it is under way.
    if (operation != RESUME_SESSION && !recorded) {
        CustomLogger::getInstance(&connection).debug("Token not found on result, ignoring: " + operation);
        return;
    }
    connection.clearHistory(token);

    const auto& table = rows();
    auto row = table.find(operation);
    if (row == table.end()) {
        CustomLogger::getInstance(&connection).debug("No result event for " + operation);
        return;
    }
    const Variant& answer = event.result();
    if (auto typed = row->second(Answer{connection, token, answer, operation}))
        connection.dispatchEvent(typed);
}

void RPCResultDispatch::reportBatch(RPCConnection& connection)
{
    const auto& batch = connection.callTimeInfo();
    double duration = static_cast<double>(platform::runtime::Clock::getTimer()) - batch.time;
    if (const auto& hook = connection.externalTracking()) {
        hook(batch.name, duration);
        return;
    }
    WebStatsEventTracker::track(WebStatsEventTracker::CATEGORY_PERFORMANCE,
        WebStatsEventTracker::PERFORMANCE_BATCH_CALL_DURATION, batch.name, static_cast<int32_t>(std::trunc(duration)));
}

bool RPCResultDispatch::booleanAnswer(const Variant& answer)
{
    return answer.isBoolean() && answer.asBoolean();
}

double RPCResultDispatch::numberAnswer(const Variant& answer)
{
    return answer.isNumber() ? answer.asNumber() : 0;
}

Variant RPCResultDispatch::numberOrNoneAnswer(const Variant& answer)
{
    return answer.isNumber() ? Variant(answer.asNumber()) : Variant::null();
}

double RPCResultDispatch::numericValue(const Variant& answer)
{
    return answer.toNumber();
}

std::optional<std::string> RPCResultDispatch::textAnswer(const Variant& answer)
{
    if (answer.isString())
        return answer.asString();
    return std::nullopt;
}

Variant RPCResultDispatch::arrayAnswer(const Variant& answer)
{
    return answer.isArray() ? answer : Variant();
}

Variant RPCResultDispatch::listAnswer(const Variant& answer)
{
    return answer.isList() ? answer : Variant();
}

Variant::Array RPCResultDispatch::loadFolderItemsIntoArray(const Variant& answer)
{
    CustomLogger::getInstanceNamed(RPCConnection::staticClassName())
        .debug("*loadFolderItemsIntoArray* loading folder items (users/clips/videos/exports)");
    Variant::Array records;
    if (!answer.isList())
        return records;
    for (const auto& element : answer.asArray()) {
        if (!element.toBoolean())
            continue;
        Variant objectType = element.get("objectType");
        if (objectType.isString() && objectType.asString() == ContentTypeConstants::USER) {
            double id = utils::ReplyValues::number(element, "userId");
            auto user = models::User::createContact(utils::ReplyValues::text(element, "email"), "", false,
                std::isnan(id) ? -1 : id, utils::ReplyValues::text(element, "firstName"),
                utils::ReplyValues::text(element, "lastName"), utils::ReplyValues::text(element, "thumbnailURL"),
                utils::ReplyValues::text(element, "userName"));
            records.push_back(Variant::native(user));
        } else {
            records.push_back(Variant::native(models::ContentItem::create(element)));
        }
    }
    return records;
}

std::string RPCResultDispatch::escapeSignature(const std::string& url)
{
    static const std::string SIGNATURE = "Signature=";
    auto at = url.rfind(SIGNATURE);
    if (at == std::string::npos)
        return url;
    auto end = at + SIGNATURE.size();
    return url.substr(0, end) + platform::core::escape(std::string_view(url).substr(end));
}

}  // namespace services::rpc
