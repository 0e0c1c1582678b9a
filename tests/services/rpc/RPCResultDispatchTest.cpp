#include "RpcConnectionFixture.h"

#include "foundation/applications/cms/logging/IMobileGATracker.h"
#include "foundation/applications/cms/logging/WebStatsEventTracker.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/RemotingMessage.h"
#include "platform/runtime/Clock.h"
#include "platform/remoting/ResultEvent.h"
#include "platform/xml/XMLDocument.h"
#include "services/rpc/OperationToken.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCResultDispatch.h"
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
#include "services/rpc/models/ContentItem.h"
#include "services/rpc/models/FlexApplicationContext.h"
#include "services/rpc/models/User.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

using platform::core::Event;
using platform::core::Variant;
using platform::remoting::AsyncToken;
using platform::remoting::RemotingMessage;
using platform::remoting::ResultEvent;
using services::rpc::CallTimeInfo;
using services::rpc::OperationToken;
using services::rpc::RPCConnection;
using services::rpc::RPCResultDispatch;
using namespace services::rpc::events;
namespace models = services::rpc::models;
namespace logging = foundation::applications::cms::logging;

namespace {

struct Tracked {
    std::string category, action, label;
    int32_t value;
};

class RecordingTracker : public logging::IMobileGATracker {
public:
    std::vector<Tracked> events;
    void trackEvent(
        const std::string& category, const std::string& action, const std::string& label, int32_t value) override
    {
        events.push_back({category, action, label, value});
    }
};

// The handler run on a connection that is not opened: tokens are real, the answers are handed in.
class RPCResultDispatchTest : public testing::Test {
protected:
    void SetUp() override
    {
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        auto& logger = foundation::utils::logging::CustomLogger::getInstance();
        logger.setLogLevel(foundation::utils::logging::CustomLogger::DEBUG);
        logger.addTarget(log);
        logging::WebStatsEventTracker::setMobileGATracker(tracker);
    }
    void TearDown() override
    {
        logging::WebStatsEventTracker::setMobileGATracker(nullptr);
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
    }

    // A sent call of `operation`, recorded and counted into the batch.
    std::shared_ptr<AsyncToken> send(const std::string& operation, bool record = true)
    {
        auto message = std::make_shared<RemotingMessage>();
        message->setOperation(operation);
        auto token = std::make_shared<AsyncToken>(message, "(RemotingMessage) operation=\"" + operation + "\"");
        if (record)
            connection.unfinishedCalls()[token] = std::make_shared<const OperationToken>(operation, Variant::array());
        auto& batch = connection.callTimeInfo();
        if (++batch.count == 1) {
            batch.time = static_cast<double>(platform::runtime::Clock::getTimer());
            batch.name.clear();
        }
        batch.name += operation + " ";
        return token;
    }
    void answer(const std::shared_ptr<AsyncToken>& token, const Variant& value)
    {
        token->setResult(value);
        ResultEvent event(ResultEvent::RESULT, token, value, token->messagePointer());
        RPCResultDispatch::onResult(connection, event);
    }
    // Every event dispatched on the connection of the given type.
    std::vector<std::shared_ptr<Event>>& listen(const std::string& type)
    {
        bool fresh = heard.find(type) == heard.end();
        auto& bucket = heard[type];
        if (fresh)
            connection.addEventListener(type, [&bucket](Event& e) { bucket.push_back(e.clone()); });
        return bucket;
    }
    template <class E>
    std::shared_ptr<E> single(const std::string& operation, const Variant& value, const std::string& type)
    {
        auto& events = listen(type);
        events.clear();
        auto token = send(operation);
        answer(token, value);
        EXPECT_EQ(events.size(), 1u) << operation << " -> " << type;
        if (events.size() != 1)
            return nullptr;
        auto typed = std::dynamic_pointer_cast<E>(events[0]);
        EXPECT_NE(typed, nullptr) << operation << " gave " << events[0]->toString();
        if (typed) {
            EXPECT_EQ(typed->tokent(), token) << operation;
        }
        return typed;
    }

    test::ManualClock clock;
    RPCConnection connection;
    std::shared_ptr<rpctest::LogRecorder> log = std::make_shared<rpctest::LogRecorder>();
    std::shared_ptr<RecordingTracker> tracker = std::make_shared<RecordingTracker>();
    std::map<std::string, std::vector<std::shared_ptr<Event>>> heard;
};

Variant userEntry()
{
    return Variant::object({{"objectType", "user"}, {"email", "ann@example.org"}, {"userId", 41.0},
        {"firstName", "Ann"}, {"lastName", "Lee"}, {"thumbnailURL", "http://t/a.png"}, {"userName", "ann"},
        {"permission", "content_write"}});
}

Variant itemEntry(double id, const std::string& type = "content_media")
{
    return Variant::object({{"contentItemId", id}, {"contentType", type}, {"title", "Clip"}});
}

}  // namespace

// One row per operation class: the event's class and type for a typical answer.
TEST_F(RPCResultDispatchTest, EveryRowDispatchesItsClassAndType)
{
    struct Row {
        std::string operation;
        Variant answer;
        std::string type;
        std::function<bool(const Event&)> isClass;
    };
    auto is = [](auto* tag) {
        using E = std::remove_pointer_t<decltype(tag)>;
        return [](const Event& e) { return dynamic_cast<const E*>(&e) != nullptr; };
    };
    auto plainRPC = [](const Event& e) { return typeid(e) == typeid(RPCEvent); };
    const std::vector<Row> rows = {
        {"resumeSession", true, "sessionResumed", plainRPC},
        {"keepAlive", nullptr, "keepAlive", is((SessionEvent*)nullptr)},
        {"putSessionObject", nullptr, "putSession", is((SessionEvent*)nullptr)},
        {"getUserParam", "<dS />", "dashboardState", plainRPC},
        {"editOrCreateUser", "<r/>", "userCreatedOrEdited", is((UserRPCEvent*)nullptr)},
        {"deleteUser", true, "userDeleted", is((UserRPCEvent*)nullptr)},
        {"createTempUserUnderSpecificGroup", 1, "tempUserCreated", is((UserRPCEvent*)nullptr)},
        {"performUserSearchGetXML", "<hit/>", "searchResults", plainRPC},
        {"performUserSearchGetObjects", Variant::array(), "userSearchResults", plainRPC},
        {"getOrgUnitColleaguesOfCurrentUserXML", "", "currentOrganizationUnitContactsFetched", plainRPC},
        {"getOrgUnitColleaguesOfCurrentUserXLMForUserManagement", "", "currentOrganizationUnitContactsFetched",
            plainRPC},
        {"grantPrivilegesOverPersonalContentToUsers", true, "privilagesOverPersonalContentGrantedToUsers", plainRPC},
        {"getFileUploadTickets", "<t/>", "ticketsLoaded", is((RPCFileUploadEvent*)nullptr)},
        {"getFileUploadTicketsForEC2", "<t/>", "ticketsLoaded", is((RPCFileUploadEvent*)nullptr)},
        {"getFileUploadTicketForEC2", "", "storeUrlFile", is((RPCFileUploadEvent*)nullptr)},
        {"storeURLFile", "", "storeUrlFile", is((RPCFileUploadEvent*)nullptr)},
        {"storeRecording", "", "storeUrlFile", is((RPCFileUploadEvent*)nullptr)},
        {"storeFileStart", "<storeFileStart/>", "storeFileStart", is((RPCFileUploadEvent*)nullptr)},
        {"getStoreFileStatus", "<storeFileStatus/>", "status", is((RPCFileUploadEvent*)nullptr)},
        {"getStoreFileStatusForEC2", "<s/>", "status", is((RPCFileUploadEvent*)nullptr)},
        {"getUserUsedSpace", 1024.0, "userSpace", is((RPCFileUploadEvent*)nullptr)},
        {"getMovieExportJobStatus", "<s/>", "exportStatus", plainRPC},
        {"getMovieExportsJobStatus", "<s/>", "exportStatus", plainRPC},
        {"getCloudfrontURL", "http://cdn/x", "productURL", plainRPC},
        {"getLumacutProjectInfoObjectData", itemEntry(5), "collaborationSpaceInfoFetched",
            is((CollaborationSpaceEvent*)nullptr)},
        {"addUserToCollaborationSpace", true, "collaborationSpaceUserAdded", is((CollaborationSpaceEvent*)nullptr)},
        {"removeUserFromCollaborationSpace", true, "collaborationSpaceUserRemoved",
            is((CollaborationSpaceEvent*)nullptr)},
        {"shareMediaItemWithCollaborationSpace", true, "collaborationSpaceMediaItemShared",
            is((CollaborationSpaceEvent*)nullptr)},
        {"shareMediaItemsWithCollaborationSpace", true, "collaborationSpaceMediaItemShared",
            is((CollaborationSpaceEvent*)nullptr)},
        {"createCollaborationSpaceInvitationURL", "http://i", "invitationUrlCreated",
            is((CollaborationSpaceEvent*)nullptr)},
        {"sendCollaborationSpaceInvitation", true, "invitationEmailSent", is((CollaborationSpaceEvent*)nullptr)},
        {"getLastRevisedContentItemsOnlyIncludingContentTypes", Variant::list(), "getLastUsedItems",
            is((GetLastUsedItemsEvent*)nullptr)},
        {"getLatestSharedItems", "<items/>", "getLastSharedItems", is((GetLastUsedItemsEvent*)nullptr)},
        {"performSimpleTextSearchForObjectTypes", "<r/>", "searchResults", plainRPC},
        {"performTitleSearch", "<r/>", "searchResults", plainRPC},
        {"performTagSearch", "<r/>", "searchResults", plainRPC},
        {"getItemPropertyOffParty", "<dS/>", "dashboardState", plainRPC},
        {"countRevisionsSinceCurrentUserLastLoggedOn", 3, "revisionCountFetched", plainRPC},
        {"setLiveContentRevision", true, "liveRevisionSet", is((VersionEvent*)nullptr)},
        {"getLockInfo", "<lock/>", "lockDetailsFetched", is((VersionEvent*)nullptr)},
        {"addLock", true, "lockAdded", is((VersionEvent*)nullptr)},
        {"unLock", true, "lockRemoved", is((VersionEvent*)nullptr)},
        {"getCommonTagCategoriesForCurrentMarketplace", Variant::array(), "commonTagsForCurrentMarketplace",
            is((TagEvent*)nullptr)},
        {"getCommonTagCategoriesForSpecificMarketplace", Variant::array(), "commonTagsForSpecificMarketplace",
            is((TagEvent*)nullptr)},
        {"getCustomerOwnedTagsForCurrentMarketplace", Variant::array(), "customerTagsForCurrentMarketplace",
            is((TagEvent*)nullptr)},
        {"getCustomerOwnedTagsForSpecificMarketplace", Variant::array(), "customerTagsForSpecificMarketplace",
            is((TagEvent*)nullptr)},
        {"getTagsOfContentItem", Variant::array(), "tagsOfContentItem", is((TagEvent*)nullptr)},
        {"tagContentItem", true, "tagsContentItem", is((TagEvent*)nullptr)},
        {"addTagsForCurrentUserOnCurrentMarketplace", true, "createCustomTag", is((TagEvent*)nullptr)},
        {"removeTagsFromContentItem", true, "removeTagsContentItem", is((TagEvent*)nullptr)},
        {"addCommentToContentItem", true, "commentAdded", is((CommentEvent*)nullptr)},
        {"getCommentsForContentItem", "<c/>", "slideCommentsFetched", is((CommentEvent*)nullptr)},
        {"deleteCommentsForCurrentUser", true, "commentsDeleted", is((CommentEvent*)nullptr)},
        {"getLatestCommentsForContentItem", "<c/>", "newCommentsFetched", is((CommentEvent*)nullptr)},
        {"getLatestVisualCommentsForUser", "<c/>", "newCommentsFetched", is((CommentEvent*)nullptr)},
        {"getVisualCommentsForUser", "<c/>", "commentsFetched", is((CommentEvent*)nullptr)},
        {"getNumberOfVisualCommentsForUser", 4, "commentsCountFetched", is((CommentEvent*)nullptr)},
        {"getNumberOfLatestVisualCommentsForUser", 2, "newCommentsCountFetched", is((CommentEvent*)nullptr)},
    };
    for (const auto& row : rows) {
        auto& events = listen(row.type);
        events.clear();
        auto token = send(row.operation);
        answer(token, row.answer);
        ASSERT_EQ(events.size(), 1u) << row.operation;
        EXPECT_TRUE(row.isClass(*events[0])) << row.operation << " gave " << events[0]->toString();
        EXPECT_EQ(std::static_pointer_cast<RPCEvent>(events[0])->tokent(), token) << row.operation;
        EXPECT_FALSE(events[0]->bubbles()) << row.operation;
        EXPECT_EQ(connection.unfinishedCalls().count(token), 0u) << row.operation;
        events.clear();
    }
}

TEST_F(RPCResultDispatchTest, BooleanNumberAndTextReadingsOfTheAnswer)
{
    // Boolean answers: only the Boolean true counts.
    for (const auto& [value, expected] : std::vector<std::pair<Variant, bool>> {
             {true, true}, {false, false}, {1, false}, {"true", false}, {nullptr, false}}) {
        auto e = single<PermissionInfoEvent>("hasPermission", value, PermissionInfoEvent::HAS_PERMISSION);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->flag(), expected) << value.toDebugString();
    }
    for (const auto& [op, type] : std::vector<std::pair<std::string, std::string>> {{"grantPermission", "granted"},
             {"grantPublicAccessForItem", "granted"}, {"revokePermission", "revoked"},
             {"hasWritePermission", "hasPermission"},
             {"hasCurrentUserValidYoutubeOAuthCredentials", "hasYoutubeCredentials"}}) {
        auto e = single<PermissionInfoEvent>(op, true, type);
        ASSERT_TRUE(e);
        EXPECT_TRUE(e->flag());
    }
    auto deleted = single<ContentItemDeleteEvent>("deleteContentItem", true, ContentItemDeleteEvent::DELETED);
    ASSERT_TRUE(deleted);
    EXPECT_TRUE(deleted->isDeleted());
    auto project = single<ContentItemDeleteEvent>("deleteBrightdeckProject", "yes", ContentItemDeleteEvent::DELETED);
    ASSERT_TRUE(project);
    EXPECT_FALSE(project->isDeleted());

    // Number answers: anything but a number gives 0; int and double both read.
    for (const auto& [value, expected] :
        std::vector<std::pair<Variant, double>> {{int32_t(812), 812}, {812.5, 812.5}, {"812", 0}, {nullptr, 0}}) {
        auto folder = single<GetOrCreateNamedFolderEvent>(
            "getOrCreateNamedFolder", value, GetOrCreateNamedFolderEvent::GET_OR_CREATE_FOLDER);
        ASSERT_TRUE(folder);
        EXPECT_EQ(folder->folderId(), expected) << value.toDebugString();
    }
    auto child
        = single<StructureChildAddedEvent>("addChildElement", 9.0, StructureChildAddedEvent::STRUCTURE_CHILD_ADDED);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->contentItemId(), 9);

    // Numeric value: a numeric text gives its number, other texts NaN.
    auto renamed = single<CollaborationSpaceEvent>(
        "changeCollaborationSpaceNameAndDescription", "31", CollaborationSpaceEvent::COLLABORATION_SPACE_UPDATED);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->id(), 31);
    auto renamedBadly = single<CollaborationSpaceEvent>(
        "changeCollaborationSpaceNameAndDescription", "x", CollaborationSpaceEvent::COLLABORATION_SPACE_UPDATED);
    ASSERT_TRUE(renamedBadly);
    EXPECT_TRUE(std::isnan(renamedBadly->id()));

    // Text answers: a text or none.
    for (const auto& op : {"getItemProperty", "getItemPropertyFromContentItem"}) {
        auto prop = single<ItemPropertyEvent>(op, "611", ItemPropertyEvent::ITEM_PROPERTY_LOADED);
        ASSERT_TRUE(prop);
        EXPECT_EQ(prop->propertyValue(), std::optional<std::string>("611"));
    }
    auto noText = single<ItemPropertyEvent>("getItemProperty", 611, ItemPropertyEvent::ITEM_PROPERTY_LOADED);
    ASSERT_TRUE(noText);
    EXPECT_FALSE(noText->propertyValue().has_value());
    for (const auto& op : {"setItemProperty", "setItemPropertyOnContentItem", "updateLastMobileAppLogin"}) {
        auto set = single<ItemPropertyEvent>(op, "stored", ItemPropertyEvent::ITEM_PROPERTY_SET);
        ASSERT_TRUE(set);
        EXPECT_FALSE(set->propertyValue().has_value()) << op;
    }
}

TEST_F(RPCResultDispatchTest, ArraysAndListsAreReadWhereTheRowSaysSo)
{
    // Id arrays: moved and copied take the array answer, a list is no array.
    auto moved = single<ContentItemUpdateEvent>(
        "moveContentItems", Variant::array({int32_t(4), 5.0}), ContentItemUpdateEvent::MOVED);
    ASSERT_TRUE(moved);
    EXPECT_TRUE(Variant::deepEquals(moved->contentItemIds(), Variant::array({int32_t(4), 5.0})));
    auto copied
        = single<ContentItemUpdateEvent>("copyContentItems", Variant::list({7}), ContentItemUpdateEvent::COPIED);
    ASSERT_TRUE(copied);
    EXPECT_TRUE(copied->contentItemIds().isUndefined());

    // Number-or-none inside a one-element array; renaming always gives an empty array.
    auto& updated = listen(ContentItemUpdateEvent::UPDATED);
    answer(send("moveContentItem"), 12.0);
    answer(send("editStructureElement"), "no");
    answer(send("renameContentItem"), 99);
    ASSERT_EQ(updated.size(), 3u);
    auto ids
        = [&](std::size_t i) { return std::static_pointer_cast<ContentItemUpdateEvent>(updated[i])->contentItemIds(); };
    EXPECT_TRUE(Variant::deepEquals(ids(0), Variant::array({12.0})));
    EXPECT_TRUE(Variant::deepEquals(ids(1), Variant::array({nullptr})));
    EXPECT_TRUE(Variant::deepEquals(ids(2), Variant::array()));

    // List answers carried as sent: the same list, not a copy; an array is no list.
    Variant children = Variant::list({itemEntry(1)});
    auto listed = single<ListChildrenOfContentItemEvent>(
        "listChildrenOfContentItem", children, ListChildrenOfContentItemEvent::LIST_CHILDREN_OF_CONTENT_ITEM);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->contentItems(), children);
    EXPECT_EQ(ListChildrenOfContentItemEvent::LIST_CHILDREN_OF_CONTENT_ITEM, "listChidrenOfContentItem");
    auto& added = listen(MultipleStructureChildrenAddedEvent::MULTIPLE_STRUCTURE_CHILDREN_ADDED);
    answer(send("addChildElements"), Variant::list({1, 2}));
    answer(send("createOrEditStructureElements"), Variant::array({1, 2}));
    ASSERT_EQ(added.size(), 2u);
    EXPECT_TRUE(
        std::static_pointer_cast<MultipleStructureChildrenAddedEvent>(added[0])->listWithContentItems().isList());
    EXPECT_TRUE(
        std::static_pointer_cast<MultipleStructureChildrenAddedEvent>(added[1])->listWithContentItems().isUndefined());

    // Whole answers of any kind.
    Variant data = Variant::typedObject("com.example.ContentItemVO", {{"contentItemId", 3.0}});
    auto& loaded = listen(ContentItemObjectDataEvent::CONTENT_OBJECT_DATA_LOADED);
    for (const auto& op : {"getContentItemObjectData", "getContentItemsObjectData", "getMediaItemsObjectDataOptimized"})
        answer(send(op), data);
    ASSERT_EQ(loaded.size(), 3u);
    for (auto& e : loaded) {
        const auto& carried = std::static_pointer_cast<ContentItemObjectDataEvent>(e)->data();
        EXPECT_EQ(carried, data);
        EXPECT_EQ(carried.asObject().className(), "com.example.ContentItemVO");
    }
    auto& connected = listen(ConnectionEvent::CONNECTION_DATA_RECEIVED);
    auto& disconnected = listen(ConnectionEvent::DISCONNECTED);
    auto& ftp = listen(ConnectionEvent::FTP_CONNECTION_ENABLED);
    Variant social = Variant::object({{"accessToken", "a"}, {"hasExpired", false}});
    answer(send("getSocialDelegationUserInfo"), social);
    answer(send("removeSocialDelegationUserCredentials"), true);
    answer(send("registerFTPConnectionInformation"), int32_t(1));
    ASSERT_EQ(connected.size() + disconnected.size() + ftp.size(), 3u);
    EXPECT_EQ(std::static_pointer_cast<ConnectionEvent>(connected[0])->result(), social);
    EXPECT_EQ(std::static_pointer_cast<ConnectionEvent>(disconnected[0])->result(), Variant(true));
    EXPECT_TRUE(std::static_pointer_cast<ConnectionEvent>(ftp[0])->result().isInt());
    auto revisions
        = single<VersionEvent>("getContentRevisions", Variant::list({1}), VersionEvent::CONTENT_REVISIONS_FETCHED);
    ASSERT_TRUE(revisions);
    EXPECT_TRUE(revisions->result().isList());
}

TEST_F(RPCResultDispatchTest, ListingsBuildUsersAndContentItems)
{
    const std::vector<std::string> listings = {"getCollaborationSpacesFromFolderRecursively",
        "getCollaborationSpaceItemsBySpecificType", "getCollaborationSpaceSharedMediafiles",
        "getCollaborationSpaceProductions", "getCollaborationSpaceExports", "getCollaborationSpaceUsers",
        "getChildrenOfContentItem", "getChildrenOfContentItemRecursively", "getChildrenByTypeOfContentItem",
        "getChildrenByTypeOfContentItemRecursively", "getChildrenByMultipleTypesOfContentItem",
        "getChildrenByMultipleTypesOfContentItemRecursively", "getFolderChildrenRecursivelyByContentTypes"};
    auto& events = listen(ChildrenOfContentItemLoadedEvent::CHILDREN_OF_CONTENT_ITEM);
    Variant answerList = Variant::list({userEntry(), nullptr, false, 0, "", itemEntry(8, "content_video")});
    for (const auto& op : listings)
        answer(send(op), answerList);
    ASSERT_EQ(events.size(), listings.size());
    for (auto& e : events) {
        const auto& children = std::static_pointer_cast<ChildrenOfContentItemLoadedEvent>(e)->children();
        ASSERT_EQ(children.size(), 2u);
        auto user = children[0].asNative<models::User>();
        ASSERT_TRUE(user);
        EXPECT_EQ(user->email(), "ann@example.org");
        EXPECT_EQ(user->id(), 41);
        EXPECT_EQ(user->name(), "Ann Lee");
        EXPECT_EQ(user->thumbnailURL(), "http://t/a.png");
        EXPECT_EQ(user->userName(), "ann");
        EXPECT_EQ(user->permission(), "content_read");  // the entry's own permission is not taken
        EXPECT_FALSE(user->isSelected());
        auto item = children[1].asNative<models::ContentItem>();
        ASSERT_TRUE(item);
        EXPECT_EQ(item->contentItemId(), 8);
    }
    EXPECT_EQ(log->containing("*loadFolderItemsIntoArray* loading folder items (users/clips/videos/exports)").size(),
        listings.size());

    // Answers that are no list give an empty array, and the event still goes out.
    events.clear();
    answer(send("getChildrenOfContentItem"), Variant::array({itemEntry(1)}));
    answer(send("getChildrenOfContentItem"), nullptr);
    ASSERT_EQ(events.size(), 2u);
    for (auto& e : events)
        EXPECT_TRUE(std::static_pointer_cast<ChildrenOfContentItemLoadedEvent>(e)->children().empty());
}

TEST_F(RPCResultDispatchTest, ProjectRowsReadIdsAndTheInformationMap)
{
    for (const auto& [value, type, id] : std::vector<std::tuple<Variant, std::string, double>> {
             {int32_t(0), "collaborationSpaceCreated", 0}, {4711.0, "collaborationSpaceCreated", 4711},
             {int32_t(-1), "collaborationSpaceError", -1}, {"12", "collaborationSpaceError", -1}}) {
        auto& events = listen(type);
        events.clear();
        answer(send("createNewCollaborationSpace"), value);
        ASSERT_EQ(events.size(), 1u) << value.toDebugString();
        EXPECT_EQ(std::static_pointer_cast<CollaborationSpaceEvent>(events[0])->id(), id);
        events.clear();
    }

    Variant info = Variant::object({{"content_xml_structure_cinefold", Variant::list({itemEntry(1, "x")})},
        {"content_media", Variant::list({itemEntry(2), itemEntry(3)})}, {"user", Variant::list({userEntry()})}});
    auto e = single<CollaborationSpaceEvent>(
        "getLumacutCollaborationSpaceInfo", info, CollaborationSpaceEvent::COLLABORATION_SPACE_INFO_UPDATED);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->id(), -1);
    const Variant& map = e->map();
    EXPECT_EQ(map.keys(),
        (std::vector<std::string> {"content_xml_structure_cinefold", "content_media", "content_video_h264", "user"}));
    EXPECT_EQ(map.get("content_xml_structure_cinefold").length(), 1u);
    EXPECT_EQ(map.get("content_media").length(), 2u);
    EXPECT_EQ(map.get("content_video_h264").length(), 0u);  // missing from the answer
    EXPECT_TRUE(map.get("user").at(0).asNative<models::User>());
}

TEST_F(RPCResultDispatchTest, OriginalFileURLEscapesItsLastSignature)
{
    const std::string url = "https://cdn.example/a?Signature=keep+this&Expires=1&Signature=ab+c/d=e%f";
    auto e = single<ItemPropertyEvent>("getOriginalFileURL", url, ItemPropertyEvent::ITEM_PROPERTY_LOADED);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->propertyValue(),
        std::optional<std::string>("https://cdn.example/a?Signature=keep+this&Expires=1&Signature=ab+c/d%3De%25f"));

    for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>> {
             {"http://h/file.mp4?x=1 2", "http://h/file.mp4?x=1 2"},  // no signature: unchanged
             {"u?Signature=\xC3\xA9~", "u?Signature=%E9%7E"}, {"u?Signature=\xE2\x82\xAC", "u?Signature=%u20AC"}})
        EXPECT_EQ(RPCResultDispatch::escapeSignature(in), out);
}

TEST_F(RPCResultDispatchTest, MultipleDeleteIsTrueOnlyWhenEveryElementIsTrue)
{
    for (const auto& [value, expected] : std::vector<std::pair<Variant, bool>> {
             {Variant::list({true, false, true}), false}, {Variant::list({true, true}), true}, {Variant::list(), true},
             {Variant::list({true, 1}), false}, {Variant::array({true}), false}, {nullptr, false}}) {
        auto& events = listen(ContentItemDeleteEvent::DELETED_MULTIPLE);
        events.clear();
        answer(send("deleteContentItems"), value);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(std::static_pointer_cast<ContentItemDeleteEvent>(events[0])->isDeleted(), expected)
            << value.toDebugString();
        events.clear();
    }
}

TEST_F(RPCResultDispatchTest, StoresGiveStoreResultsAndWarnAboutUnsavedItems)
{
    Variant reply = Variant::object(
        {{"contentItemId", 70.0}, {"contentRevisionId", int32_t(3)}, {"logicalName", "LN"}, {"title", "T"}});
    for (const auto& op : {"storeNewContentRevisionWithItemProperties", "storeBytesOrStringAsNewContentRevision"}) {
        auto e = single<ContentItemStoredEvent>(op, reply, ContentItemStoredEvent::CONTENT_ITEM_STORED);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->contentInfo()->contentItemId(), 70);
        EXPECT_EQ(e->contentInfo()->contentRevisionId(), 3);
        EXPECT_EQ(e->contentInfo()->logicalName(), "LN");
        EXPECT_EQ(e->contentInfo()->title(), "T");
    }
    auto zip = single<ContentItemStoredEvent>(
        "storeZipAsNewContentRevision", "nonsense", ContentItemStoredEvent::ZIP_AS_NEW_CONTENT_REVISION);
    ASSERT_TRUE(zip);
    EXPECT_TRUE(std::isnan(zip->contentInfo()->contentItemId()));

    const std::string op = "storeMultipleBytesOrStringsAsNewContentRevisions";
    auto multiple = single<MultipleContentItemsStoredEvent>(op, Variant::list({reply, nullptr, reply, Variant()}),
        MultipleContentItemsStoredEvent::MULTIPLE_CONTENT_ITEMS_STORED);
    ASSERT_TRUE(multiple);
    const auto& infos = multiple->listWithContentItemInfo();
    ASSERT_EQ(infos.size(), 4u);
    EXPECT_EQ(infos[0]->contentItemId(), 70);
    EXPECT_EQ(infos[1], nullptr);
    EXPECT_EQ(infos[2]->logicalName(), "LN");
    EXPECT_EQ(infos[3], nullptr);
    EXPECT_TRUE(log->has("6 " + op + "item 1 was not saved"));
    EXPECT_TRUE(log->has("6 " + op + "item 3 was not saved"));
}

TEST_F(RPCResultDispatchTest, AnswerReadingEventsGetTheTokensAnswer)
{
    auto exported = single<ExportEvent>(
        "enqueueMovieExportJob", "<r><exportEnqueued>J-9</exportEnqueued></r>", ExportEvent::MOVIE_ENQUEUED);
    ASSERT_TRUE(exported);
    EXPECT_EQ(exported->jobId(), "J-9");

    auto xml = single<ContentItemLoadedEvent>("getContentItemXML",
        "<content><liveRevision><rev id=\"2\"/></liveRevision></content>", ContentItemLoadedEvent::CONTENT_XML_LOADED);
    ASSERT_TRUE(xml);
    EXPECT_EQ(xml->contentRevision().attribute("id").value(), "2");
    auto broken = single<ContentItemLoadedEvent>(
        "getContentItemXML", "<content><unclosed>", ContentItemLoadedEvent::CONTENT_XML_LOADED);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->contentValue(), nullptr);

    auto last = single<GetLastUsedItemsEvent>("getLastRevisedItemsXMLOnlyIncludingContentTypes",
        "<items><item id=\"1\"/><other/><item id=\"2\"/></items>", GetLastUsedItemsEvent::GET_LAST_USED);
    ASSERT_TRUE(last);
    ASSERT_EQ(last->items().size(), 2u);
    EXPECT_EQ(last->items()[1].asXML()->root().attribute("id").value(), "2");
}

TEST_F(RPCResultDispatchTest, ApplicationContextIsStoredBeforeTheEvent)
{
    std::shared_ptr<models::FlexApplicationContext> seen;
    connection.addEventListener(
        RPCEvent::APPLICATION_CONTEXT, [&](RPCEvent&) { seen = connection.applicationContext(); });
    answer(send("getApplicationContext"), Variant::object({{"userId", 55.0}, {"userName", "ann"}}));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->userId(), 55);
    EXPECT_EQ(connection.applicationContext(), seen);
}

TEST_F(RPCResultDispatchTest, RowsWithoutEventAndUnknownOperationsOnlyCloseTheCall)
{
    int dispatched = 0;
    for (const auto* type : {"itemPropertySet", "exportStatus", "dashboardState", "userSpace", "status", "updated"})
        connection.addEventListener(type, [&](Event&) { ++dispatched; });
    auto setUserParam = send("setUserParam");
    auto proxy = send("queueFLVProxyGenerationForMobileProjectId");
    auto unknown = send("notAnOperation");
    answer(setUserParam, true);
    answer(proxy, Variant());
    answer(unknown, 1);
    EXPECT_EQ(dispatched, 0);
    EXPECT_TRUE(connection.unfinishedCalls().empty());
    EXPECT_FALSE(setUserParam->hasEventListener(ResultEvent::RESULT));
}

TEST_F(RPCResultDispatchTest, ForgottenCallsAreDroppedExceptTheResumeCall)
{
    auto& children = listen(ChildrenOfContentItemLoadedEvent::CHILDREN_OF_CONTENT_ITEM);
    auto& resumed = listen(RPCEvent::SESSION_RESUMED);
    auto listing = send("getChildrenOfContentItem");
    auto resume = send("resumeSession");
    connection.clearHistory();
    answer(listing, Variant::list({itemEntry(1)}));
    answer(resume, true);

    EXPECT_TRUE(children.empty());
    ASSERT_EQ(resumed.size(), 1u);
    EXPECT_EQ(std::static_pointer_cast<RPCEvent>(resumed[0])->tokent(), resume);
    EXPECT_TRUE(log->has("2 *** onResult getChildrenOfContentItem"));
    EXPECT_TRUE(log->has("2 Token not found on result, ignoring: getChildrenOfContentItem"));
    EXPECT_TRUE(log->containing("Token not found on result, ignoring: resumeSession").empty());
    // Both still counted out of the batch, which then reported.
    EXPECT_EQ(connection.callTimeInfo().count, 0);
    EXPECT_EQ(tracker->events.size(), 1u);
}

TEST_F(RPCResultDispatchTest, BatchDurationGoesToTheAnalyticsFacadeOrToTheHook)
{
    clock.advance(1000);
    auto a = send("getUserParam");
    clock.advance(40);
    auto b = send("keepAlive");
    auto c = send("getUserParam");
    clock.advance(25.7);
    answer(b, nullptr);
    answer(a, nullptr);
    EXPECT_TRUE(tracker->events.empty());
    clock.advance(100);
    answer(c, nullptr);
    ASSERT_EQ(tracker->events.size(), 1u);
    EXPECT_EQ(tracker->events[0].category, "Performance");
    EXPECT_EQ(tracker->events[0].action, "Batch call duration");
    EXPECT_EQ(tracker->events[0].label, "getUserParam keepAlive getUserParam ");
    EXPECT_EQ(tracker->events[0].value, platform::runtime::Clock::getTimer() - 1000);

    // A fourth call starts a new batch with its own name alone; a hook takes the report instead.
    std::vector<std::pair<std::string, double>> hooked;
    connection.setExternalTracking([&](const std::string& names, double ms) { hooked.emplace_back(names, ms); });
    auto d = send("keepAlive");
    clock.advance(7);
    answer(d, nullptr);
    EXPECT_EQ(tracker->events.size(), 1u);
    ASSERT_EQ(hooked.size(), 1u);
    EXPECT_EQ(hooked[0].first, "keepAlive ");
    EXPECT_EQ(hooked[0].second, 7);

    // After a fault reset the count falls below 0 and nothing reports until it is back at exactly 0.
    auto e = send("keepAlive");
    auto f = send("keepAlive");
    connection.callTimeInfo() = CallTimeInfo(-1, 0, "");
    answer(e, nullptr);
    answer(f, nullptr);
    EXPECT_EQ(connection.callTimeInfo().count, -2);
    EXPECT_EQ(hooked.size(), 1u);
}
