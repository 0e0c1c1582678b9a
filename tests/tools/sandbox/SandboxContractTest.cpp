/*
 * Drives the real RPC connection against the sandbox and checks that its replies come out as the
 * typed events and models the client expects. SetUp signs in and opens the connection; each test
 * then sends calls through the fixture's answer(), and ids from one reply feed the next call.
 * Besides the ordinary path, the tests cover an operation the sandbox does not know and a session
 * that expires and is resumed.
 */
#include "SandboxFixture.h"

#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/FaultEvent.h"
#include "services/rpc/events/ChildrenOfContentItemLoadedEvent.h"
#include "services/rpc/events/CollaborationSpaceEvent.h"
#include "services/rpc/events/ConnectionEvent.h"
#include "services/rpc/events/GetOrCreateNamedFolderEvent.h"
#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/events/RPCFileUploadEvent.h"
#include "services/rpc/events/SessionEvent.h"
#include "services/rpc/models/ContentItem.h"
#include "services/rpc/models/FlexApplicationContext.h"

#include <map>
#include <vector>

using platform::core::Event;
using platform::core::Variant;
using namespace services::rpc::events;

namespace {

// Every sandbox reply is read by the real connection and its result dispatch.
class SandboxContractTest : public sandboxtest::SandboxFixture {
protected:
    // The login must precede the connection, because the AMF channel relies on the session cookie
    // that the login page sets.
    void SetUp() override
    {
        SandboxFixture::SetUp();
        ASSERT_NE(signIn("demo", "demo").find("<success>true</success>"), std::string::npos);
        openConnection();
    }

};

}  // namespace

// Walks through the calls in the order their data allows: the context gives the folder ids, these
// give the projects and a new project, and tickets, user search and used space follow. Null checks
// are fatal wherever later lines dereference the event.
TEST_F(SandboxContractTest, TheMainRoadFromTheContextToASharedUpload)
{
    auto contextEvent = answer<RPCEvent>(RPCEvent::APPLICATION_CONTEXT, [&] { connection().getApplicationContext(); });
    ASSERT_TRUE(contextEvent);
    auto context = connection().applicationContext();
    ASSERT_TRUE(context);
    EXPECT_GT(context->userId(), 0);
    EXPECT_EQ(context->userName(), "demo");
    EXPECT_FALSE(context->resumeSessionKey().empty());
    EXPECT_EQ(context->fileUploadMode(), "local");
    const double root = context->userRootFolderId();
    // A NaN is not equal to itself, so comparing the id with itself checks that the context really
    // carried a number. The projects folder id below is tested the same way.
    ASSERT_EQ(root, root);
    ASSERT_EQ(context->userProjectsFolderId(), context->userProjectsFolderId());

    auto folder = answer<GetOrCreateNamedFolderEvent>(
        GetOrCreateNamedFolderEvent::GET_OR_CREATE_FOLDER, [&] { connection().getOrCreateNamedFolder(root, "media"); });
    ASSERT_TRUE(folder);
    // The "media" folder already exists from the seed, so the call must return that folder's id
    // and not create a second one.
    EXPECT_EQ(folder->folderId(), context->userMediaFolderId());

    auto projects = answer<ChildrenOfContentItemLoadedEvent>(ChildrenOfContentItemLoadedEvent::CHILDREN_OF_CONTENT_ITEM,
        [&] { connection().getCollaborationSpacesFromFolderRecursively(context->userProjectsFolderId()); });
    ASSERT_TRUE(projects);
    ASSERT_EQ(projects->children().size(), 3u);  // two own, one of another user
    std::vector<std::string> titles;
    for (auto& child : projects->children()) {
        auto item = child.asNative<services::rpc::models::ContentItem>();
        ASSERT_TRUE(item);
        titles.push_back(item->title());
        // A missing entry that converts to NaN or 0 fails this comparison, so both ids must be
        // present and positive.
        EXPECT_TRUE(item->getMeta("collspaceId").toNumber() > 0) << item->title();
        EXPECT_TRUE(item->getMeta("collspaceMediaFolderId").toNumber() > 0) << item->title();
    }
    // The order counts too: the user's own two projects come before the shared one.
    EXPECT_EQ(titles, (std::vector<std::string>{"Holiday", "Birthday", "Team film"}));

    auto created = answer<CollaborationSpaceEvent>(CollaborationSpaceEvent::COLLABORATION_SPACE_CREATED,
        [&] { connection().createCollaborationSpace("New film", "", context->userProjectsFolderId()); });
    ASSERT_TRUE(created);
    const double project = created->id();
    EXPECT_GE(project, 0);
    // Reads the project back by the id just returned, which shows that it was stored and not
    // merely acknowledged.
    auto info = answer<CollaborationSpaceEvent>(CollaborationSpaceEvent::COLLABORATION_SPACE_INFO_FETCHED,
        [&] { connection().getLumacutProjectInfoObjectData(project); });
    ASSERT_TRUE(info);
    EXPECT_EQ(info->tokent()->result().get("title").toString(), "New film");

    auto tickets = answer<RPCFileUploadEvent>(RPCFileUploadEvent::TICKETS_LOADED, [&] { connection().getFileUploadTickets(2); });
    ASSERT_TRUE(tickets);
    const std::string xml = tickets->tokent()->result().toString();
    // Including the closing tag in the search pins the end of the address: the URL must stop right
    // after the question mark, with nothing behind it.
    EXPECT_NE(xml.find(sandbox->uploadUrl() + "/upload?</url>"), std::string::npos) << xml;

    auto users = answer<RPCEvent>(RPCEvent::USER_SEARCH_RESULTS, [&] { connection().performUserSearchGetObject("ann"); });
    ASSERT_TRUE(users);
    auto found = users->tokent()->result();
    ASSERT_EQ(found.length(), 1u);
    EXPECT_EQ(found.at(0).get("userName").toString(), "ann");

    auto keepAlive = answer<SessionEvent>(SessionEvent::KEEP_ALIVE, [&] { connection().keepAlive(); });
    EXPECT_TRUE(keepAlive);
    auto space = answer<RPCFileUploadEvent>(RPCFileUploadEvent::USER_SPACE, [&] { connection().getUserUsedSpace(); });
    ASSERT_TRUE(space);
    // What the reset seeded for the demo user: the movie's media and its document.
    std::int64_t seeded = 0;
    // Adds up the sizes of everything below the user's root folder straight from the store, which
    // gives a figure independent of the RPC reply it is compared with.
    for (const auto& item : sandbox->store().descendants(std::int64_t(context->userRootFolderId())))
        seeded += item.size;
    // Guards the next comparison: with nothing seeded, 0 would equal 0 and prove nothing.
    EXPECT_GT(seeded, 100000);
    EXPECT_EQ(space->tokent()->result().toNumber(), double(seeded));
    auto social = answer<ConnectionEvent>(ConnectionEvent::CONNECTION_DATA_RECEIVED,
        [&] { connection().getSocialDelegationUserInfo(context->userId(), "YOUTUBE"); });
    ASSERT_TRUE(social);
    EXPECT_EQ(social->result().get("hasExpired"), Variant(true));
    // The fixture collects faults from the moment the connection opens, so this covers each call
    // made above.
    EXPECT_TRUE(faults.empty());
}

TEST_F(SandboxContractTest, AnUnknownOperationFaultsAndIsLogged)
{
    // Counted before sending, so that the wait reacts to a new fault and not to one already in the
    // list.
    const std::size_t before = faults.size();
    connection().execute("noSuchOperation", Variant::array());
    runUntil([&] { return faults.size() > before; });
    httplib::Client client("127.0.0.1", sandbox->contentPort());
    auto state = client.Get("/sandbox/state");
    ASSERT_TRUE(state);
    // The bracket directly after the name means that the logged list holds this one operation and
    // nothing else, so opening the connection used no unknown operation either.
    EXPECT_NE(state->body.find("\"unknownOperations\":[\"noSuchOperation\"]"), std::string::npos) << state->body;
}

TEST_F(SandboxContractTest, AnExpiredSessionFaultsAndTheResumeKeyBringsItBack)
{
    ASSERT_TRUE((answer<RPCEvent>(RPCEvent::APPLICATION_CONTEXT, [&] { connection().getApplicationContext(); })));
    // The key has to be fetched while the session is still valid, because the context can't be
    // asked for it afterwards.
    const std::string key = connection().applicationContext()->resumeSessionKey();
    fault("expireSession");

    // answer() stops waiting at the first new fault, so a fault heard ahead of the expiry event
    // would end it early. This wait looks for the event alone.
    std::vector<std::shared_ptr<Event>> expired;
    connection().addEventListener(RPCEvent::SESSION_EXPIRED, [&](Event& e) { expired.push_back(e.clone()); });
    connection().keepAlive();
    runUntil([&] { return !expired.empty(); });

    auto resumed = answer<RPCEvent>(RPCEvent::SESSION_RESUMED, [&] { connection().resumeSession(key, false); });
    ASSERT_TRUE(resumed);
    EXPECT_EQ(resumed->tokent()->result(), Variant(true));
    // A true result from resumeSession is not enough: an ordinary call must succeed again on the
    // same connection.
    EXPECT_TRUE((answer<SessionEvent>(SessionEvent::KEEP_ALIVE, [&] { connection().keepAlive(); })));
}
