#include "platform/core/EventDispatcher.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/RemotingMessage.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "services/rpc/OperationToken.h"
#include "services/rpc/events/ChildrenOfContentItemLoadedEvent.h"
#include "services/rpc/events/CollaborationSpaceEvent.h"
#include "services/rpc/events/CommentEvent.h"
#include "services/rpc/events/ConnectionEvent.h"
#include "services/rpc/events/ContentItemEvent.h"
#include "services/rpc/events/ContentItemLoadedEvent.h"
#include "services/rpc/events/ContentItemObjectDataEvent.h"
#include "services/rpc/events/ContentItemStoredEvent.h"
#include "services/rpc/events/ExportEvent.h"
#include "services/rpc/events/GetLastUsedItemsEvent.h"
#include "services/rpc/events/ItemPropertyEvent.h"
#include "services/rpc/events/MultipleContentItemsStoredEvent.h"
#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/events/TagEvent.h"
#include "services/rpc/events/VersionEvent.h"
#include "services/rpc/models/ContentInfoObject.h"
#include "services/rpc/models/ContentItem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::core::Event;
using platform::core::EventDispatcher;
using platform::core::Variant;
using platform::remoting::AsyncToken;
using platform::remoting::RemotingMessage;
using services::rpc::OperationToken;
using namespace services::rpc::events;
namespace models = services::rpc::models;

namespace {

std::shared_ptr<AsyncToken> answered(const Variant& result)
{
    auto message = std::make_shared<RemotingMessage>();
    message->setOperation("op");
    auto token = std::make_shared<AsyncToken>(message, "(RemotingMessage) operation=\"op\"");
    token->setResult(result);
    return token;
}

// What a listener on a second dispatcher receives when the first listener passes the event on.
template <class E>
std::shared_ptr<E> passedOn(const std::shared_ptr<E>& event)
{
    EventDispatcher first, second;
    std::shared_ptr<E> received;
    first.addEventListener(event->type(), [&](Event&) { second.dispatchEvent(event); });
    second.addEventListener(event->type(), [&](E& e) { received = std::static_pointer_cast<E>(e.clone()); });
    first.dispatchEvent(event);
    EXPECT_NE(received.get(), event.get());
    return received;
}

}  // namespace

TEST(ExportEvent, TypeJobIdAndMessageComeFromTheAnswer)
{
    struct Case {
        Variant answer;
        std::string type;
        std::string message;
        std::string jobId;
    };
    const std::vector<Case> cases = {
        {"<r><exportRejected>busy</exportRejected><exportEnqueued>77</exportEnqueued></r>", "movieEnqueued",
            "EnqueueMovieJob_success", "77"},
        {"<r>\n  <exportRejected>quotaExceeded</exportRejected>\n</r>", "movieRejected",
            "EnqueueMovieJob_quotaExceeded", ""},
        {"", "movieRejected", "EnqueueMovieJob_invalidReponse", ""},
        {"not xml <", "movieRejected", "EnqueueMovieJob_invalidReponse", ""},
        {"<exportEnqueued>5</exportEnqueued>", "movieRejected", "EnqueueMovieJob_invalidReponse", ""},
        {Variant(), "movieRejected", "EnqueueMovieJob_invalidReponse", ""},
        {int32_t(12), "movieRejected", "EnqueueMovieJob_invalidReponse", ""},
    };
    for (const auto& c : cases) {
        auto token = answered(c.answer);
        ExportEvent event(token);
        EXPECT_EQ(event.type(), c.type) << c.answer.toDebugString();
        EXPECT_EQ(event.message(), c.message) << c.answer.toDebugString();
        EXPECT_EQ(event.jobId(), c.jobId) << c.answer.toDebugString();
        EXPECT_EQ(event.success(), c.type == ExportEvent::MOVIE_ENQUEUED);
        EXPECT_EQ(event.tokent(), token);
    }
    // An XML value reads like its text.
    auto parsed = platform::xml::XMLDocument::parse("<r><exportEnqueued>J</exportEnqueued></r>");
    ExportEvent fromXML(
        answered(Variant::xml(std::make_shared<platform::xml::XMLDocument>(std::move(parsed).document()))));
    EXPECT_EQ(fromXML.jobId(), "J");
}

TEST(ExportEvent, CopyReadsTheAnswerAgainAndNeitherBubblesNorCancels)
{
    auto token = answered("<r><exportEnqueued>J-1</exportEnqueued></r>");
    auto event = std::make_shared<ExportEvent>(token, true, true);
    auto copy = passedOn(event);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "movieEnqueued");
    EXPECT_EQ(copy->message(), event->message());
    EXPECT_EQ(copy->jobId(), "J-1");
    EXPECT_TRUE(copy->success());
    EXPECT_EQ(copy->tokent(), token);
    EXPECT_FALSE(copy->bubbles());
    EXPECT_FALSE(copy->cancelable());
}

TEST(ContentItemLoadedEvent, ReadsTheDocumentTheLiveRevisionAndTheItemProperties)
{
    ContentItemLoadedEvent full(std::string("<item>\n <liveRevision/>\n <liveRevision>\n  <!-- c -->\n  "
                                            "<revision id=\"9\"/><revision id=\"10\"/></liveRevision>\n"
                                            " <itemproperties><p>1</p></itemproperties><itemproperties/></item>"),
        nullptr, ContentItemLoadedEvent::CONTENT_XML_LOADED);
    ASSERT_NE(full.contentValue(), nullptr);
    EXPECT_EQ(full.contentValue()->root().name(), "item");
    ASSERT_TRUE(full.contentRevision());
    EXPECT_EQ(full.contentRevision().attribute("id").value(), "9");
    ASSERT_TRUE(full.itemProperties());
    EXPECT_EQ(full.itemProperties().firstElement("p").text(), "1");

    ContentItemLoadedEvent bare(std::string("<item><title>x</title></item>"), nullptr, "contentXMLLoaded");
    ASSERT_NE(bare.contentValue(), nullptr);
    EXPECT_FALSE(bare.contentRevision());
    EXPECT_FALSE(bare.itemProperties());

    for (const auto& text : std::vector<std::optional<std::string>> {std::nullopt, "", "<item><x></item>"}) {
        ContentItemLoadedEvent broken(text, nullptr, "contentXMLLoaded");
        EXPECT_EQ(broken.contentValue(), nullptr);
        EXPECT_FALSE(broken.contentRevision());
        EXPECT_FALSE(broken.itemProperties());
    }

    // A copy shares the document, so its nodes stay readable after the original is gone.
    auto original = std::make_shared<ContentItemLoadedEvent>(
        std::string("<i><liveRevision><r n=\"1\"/></liveRevision></i>"), nullptr, "contentXMLLoaded");
    auto copy = std::static_pointer_cast<ContentItemLoadedEvent>(original->clone());
    original.reset();
    EXPECT_EQ(copy->contentRevision().attribute("n").value(), "1");
}

TEST(GetLastUsedItemsEvent, ItemsFromXMLTextOrFromAListOfMaps)
{
    GetLastUsedItemsEvent none(answered("<items><other/></items>"), GetLastUsedItemsEvent::GET_LAST_USED);
    EXPECT_TRUE(none.items().empty());

    GetLastUsedItemsEvent xml(answered("<items><item id=\"1\"><t>a</t></item><x/><item id=\"2\"/></items>"),
        GetLastUsedItemsEvent::GET_LAST_SHARED);
    ASSERT_EQ(xml.items().size(), 2u);
    EXPECT_EQ(xml.items()[0].asXML()->root().firstElement("t").text(), "a");
    EXPECT_EQ(xml.items()[1].asXML()->root().attribute("id").value(), "2");

    Variant maps = Variant::list(
        {Variant::object({{"contentItemId", 3.0}, {"title", "A"}}), Variant::object({{"contentItemId", int32_t(4)}})});
    GetLastUsedItemsEvent fromList(answered(maps), GetLastUsedItemsEvent::GET_LAST_USED);
    ASSERT_EQ(fromList.items().size(), 2u);
    EXPECT_EQ(fromList.items()[0].asNative<models::ContentItem>()->title(), "A");
    EXPECT_EQ(fromList.items()[1].asNative<models::ContentItem>()->contentItemId(), 4);

    // An entry that cannot be read ends the filling; what came before stays.
    Variant broken = Variant::array({Variant::object({{"contentItemId", 1.0}}), nullptr, Variant::object()});
    GetLastUsedItemsEvent partial(answered(broken), GetLastUsedItemsEvent::GET_LAST_USED);
    EXPECT_EQ(partial.items().size(), 1u);

    for (const auto& answer : std::vector<Variant> {"not xml", Variant(), 5})
        EXPECT_TRUE(GetLastUsedItemsEvent(answered(answer), "getLastUsedItems").items().empty());
}

TEST(ResultEvents, AnswerKeepingEventsTakeTheAnswerAtConstruction)
{
    auto token = answered(Variant::object({{"accessToken", "t"}}));
    ConnectionEvent connection(ConnectionEvent::CONNECTION_DATA_RECEIVED, token);
    VersionEvent version(token, VersionEvent::LOCK_ADDED);
    token->setResult("later");
    EXPECT_EQ(connection.result().get("accessToken"), Variant("t"));
    EXPECT_EQ(version.result().get("accessToken"), Variant("t"));

    VersionEvent withoutToken(nullptr, VersionEvent::LOCK_REMOVED);
    EXPECT_TRUE(withoutToken.result().isUndefined());
    withoutToken.setResult(3);
    EXPECT_EQ(withoutToken.result(), Variant(3));
}

TEST(ResultEvents, PassedOnEventsKeepTheirClassAndFields)
{
    auto token = answered(true);
    auto entry = std::make_shared<const OperationToken>("keepAlive", Variant::array());

    auto session = passedOn(std::make_shared<RPCEvent>(token, RPCEvent::SESSION_EXPIRED, false, false, entry));
    EXPECT_EQ(session->tokent(), token);
    EXPECT_EQ(session->operation(), entry);
    EXPECT_EQ(session->type(), "sessionExpired");

    auto comments = passedOn(std::make_shared<CommentEvent>(token, CommentEvent::NEW_COMMENTS_FETCHED));
    EXPECT_EQ(comments->tokent(), token);

    auto children = passedOn(std::make_shared<ChildrenOfContentItemLoadedEvent>(
        Variant::Array {Variant::native(std::make_shared<models::ContentItem>())}, token, "childrenOfContentItem"));
    EXPECT_EQ(children->children().size(), 1u);

    auto project = std::make_shared<CollaborationSpaceEvent>("collaborationSpaceInfoUpdated", 12, token);
    project->setMap(Variant::object({{"user", Variant::array()}}));
    auto projectCopy = passedOn(project);
    EXPECT_EQ(projectCopy->id(), 12);
    EXPECT_TRUE(projectCopy->map().has("user"));

    auto stored = passedOn(std::make_shared<MultipleContentItemsStoredEvent>(
        ContentInfoList {nullptr, std::make_shared<const models::ContentInfoObject>()}, token, "contentItemsStored"));
    ASSERT_EQ(stored->listWithContentItemInfo().size(), 2u);
    EXPECT_EQ(stored->listWithContentItemInfo()[0], nullptr);

    auto tag = std::make_shared<TagEvent>(token, TagEvent::TAG_FILTER, true);
    tag->setTag("blue");
    auto tagCopy = passedOn(tag);
    EXPECT_EQ(tagCopy->tag(), std::optional<std::string>("blue"));
    EXPECT_TRUE(tagCopy->bubbles());

    auto property = passedOn(std::make_shared<ItemPropertyEvent>(std::string("v"), token, "itemPropertyLoaded"));
    EXPECT_EQ(property->propertyValue(), std::optional<std::string>("v"));
}

TEST(ResultEvents, ObjectDataCopyLeavesTheCallRecordBehind)
{
    auto token = answered(1);
    auto entry = std::make_shared<const OperationToken>("getContentItemObjectData", Variant::array({1.0}));
    Variant data = Variant::object({{"contentItemId", 1.0}});
    auto event = std::make_shared<ContentItemObjectDataEvent>(
        data, token, ContentItemObjectDataEvent::CONTENT_OBJECT_DATA_LOADED, true, true, entry);
    auto copy = passedOn(event);
    EXPECT_EQ(copy->data(), data);
    EXPECT_EQ(copy->tokent(), token);
    EXPECT_EQ(copy->type(), "contentObjectDataLoaded");
    EXPECT_TRUE(copy->bubbles());
    EXPECT_TRUE(copy->cancelable());
    EXPECT_EQ(copy->operation(), nullptr);
    EXPECT_EQ(event->operation(), entry);
}

TEST(ContentItemEvent, CopyKeepsItemDetailAndLogicalName)
{
    auto item = std::make_shared<models::ContentItem>();
    auto event = std::make_shared<ContentItemEvent>(ContentItemEvent::LOADED, item, true, false);
    EXPECT_TRUE(event->detail().isUndefined());
    EXPECT_FALSE(event->logicalName().has_value());
    event->setDetail(Variant::object({{"share", 1}}));
    event->setLogicalName("LN_1");
    auto copy = passedOn(event);
    EXPECT_EQ(copy->type(), "loaded");
    EXPECT_EQ(copy->contentItem(), item);
    EXPECT_EQ(copy->detail(), event->detail());
    EXPECT_EQ(copy->logicalName(), std::optional<std::string>("LN_1"));
    EXPECT_TRUE(copy->bubbles());
    EXPECT_FALSE(copy->cancelable());
}
