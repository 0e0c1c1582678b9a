#include "applications/cms/models/DashboardState.h"

#include "applications/cms/events/DashboardStateEvent.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/models/EditorFlags.h"
#include "applications/cms/models/Project.h"
#include "applications/cms/support/TestCMSRoot.h"
#include "applications/cms/support/TreeFixtures.h"
#include "platform/files/File.h"
#include "platform/files/TempFolder.h"
#include "platform/runtime/Services.h"
#include "platform/store/LocalStore.h"
#include "services/rpc/RPCResultDispatch.h"
#include "services/rpc/RpcConnectionFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using applications::cms::events::DashboardStateEvent;
using applications::cms::models::AbstractCMSContext;
using applications::cms::models::DashboardState;
using applications::cms::models::EditorFlags;
using applications::cms::models::Folder;
using applications::cms::models::Project;
using platform::core::Event;
using platform::core::Variant;
using platform::store::LocalStore;
using test::AmfAnswer;

namespace {

constexpr double NOW = 1700000000000;

class DashboardStateTest : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        platform::files::File::setApplicationStorageDirectory(temp.path().string());
        RpcConnectionFixture::SetUp();
        services::rpc::RPCResultDispatch::install();
        clock.setWallClock(NOW);
        context->initialize();
        context->users()->currentUser()->setId(9);
        open();
        state = std::make_unique<DashboardState>(connection());
        state->setContextProvider([this] { return context; });
        state->addEventListener(DashboardStateEvent::DASHBOARD_UPDATED, [this](Event&) { ++updated; });
        state->addEventListener(DashboardState::MAP_DIRTY, [this](Event&) { ++mapDirty; });
        endpoint().answer("setItemProperty", AmfAnswer::result(Variant(true)));
    }
    void TearDown() override
    {
        state.reset();
        LocalStore::setRefusingWrites(false);
        RpcConnectionFixture::TearDown();
    }

    std::vector<test::AmfCall> callsOf(const std::string& operation) const
    {
        std::vector<test::AmfCall> out;
        for (const auto& call : endpoint().calls())
            if (call.operation == operation)
                out.push_back(call);
        return out;
    }
    // The document text of each setItemProperty call, after they reached the server.
    std::vector<std::string> storedDocuments(std::size_t expected)
    {
        runUntil([&] { return callsOf("setItemProperty").size() >= expected; });
        std::vector<std::string> out;
        for (const auto& call : callsOf("setItemProperty")) {
            EXPECT_EQ(call.arguments.at(0).toNumber(), 9);
            EXPECT_EQ(call.arguments.at(1).asString(), "cinefoldDashboardState");
            out.push_back(call.arguments.at(2).asString());
        }
        return out;
    }
    std::string documentText() const { return state->dashboardState() ? state->dashboardState()->toString() : ""; }
    void localCopy(const std::string& text) { ASSERT_TRUE(LocalStore::getLocal("cinefoldDashboardState")->set("dS9", Variant(text)).ok()); }

    filetest::TempFolder temp;
    std::shared_ptr<AbstractCMSContext> context = std::make_shared<AbstractCMSContext>();
    std::unique_ptr<DashboardState> state;
    int updated = 0;
    int mapDirty = 0;
};

TEST_F(DashboardStateTest, FetchedDocumentIsTakenInOnce)
{
    endpoint().enqueue("getItemPropertyOffParty",
        AmfAnswer::result(Variant("<dS timestamp=\"120\"><path>12/34</path><lEId>5</lEId><lPId>0</lPId>"
                                  "<value key=\"showHelp\">true</value><value key=\"trimClip\">false</value>"
                                  "<value key=\"theme\">dark &amp; calm</value></dS>")));
    state->fetchDashboardState(9);
    runUntil([&] { return updated == 1; });

    auto fetch = callsOf("getItemPropertyOffParty");
    ASSERT_EQ(fetch.size(), 1u);
    EXPECT_EQ(fetch[0].arguments.at(0).toNumber(), 9);
    EXPECT_EQ(fetch[0].arguments.at(1).asString(), "cinefoldDashboardState");

    EXPECT_EQ(state->path(), (std::vector<std::string>{"12", "34"}));
    EXPECT_EQ(state->lastEditId(), 5);
    EXPECT_EQ(state->lastProjectId(), -1);
    EXPECT_EQ(state->serverTimestamp(), 120);
    EXPECT_TRUE(state->getFlag(EditorFlags::SHOW_HELP));
    EXPECT_FALSE(state->getFlag(EditorFlags::TRIM_CLIP));
    EXPECT_TRUE(state->getSetting(EditorFlags::TRIM_CLIP).isBoolean());
    EXPECT_EQ(state->getSetting("theme").asString(), "dark & calm");
    EXPECT_FALSE(state->getFlag(EditorFlags::UNDO_EDIT));
    EXPECT_TRUE(state->dirty());
    EXPECT_EQ(mapDirty, 1);
    EXPECT_FALSE(state->timerRunning());  // local storing is off

    // A later document replaces the held one and leaves the fields alone.
    state->setDashboardState("<dS timestamp=\"130\"><path>7</path><lEId>8</lEId></dS>", 9);
    EXPECT_EQ(updated, 2);
    EXPECT_EQ(documentText(), "<dS timestamp=\"130\"><path>7</path><lEId>8</lEId></dS>");
    EXPECT_EQ(state->path(), (std::vector<std::string>{"12", "34"}));
    EXPECT_EQ(state->lastEditId(), 5);
    EXPECT_EQ(state->serverTimestamp(), 130);

    // Unreadable text: logged, timestamp kept, still announced.
    state->setDashboardState("not xml <", 9);
    EXPECT_EQ(updated, 3);
    EXPECT_EQ(state->serverTimestamp(), 130);
    EXPECT_TRUE(log->has("2 [ERROR] server DashboardState invalid or timestamp invalid: not xml <"));
}

TEST_F(DashboardStateTest, DocumentWithoutPathLeavesDirtyClear)
{
    for (const char* text : {"<dS timestamp=\"1\"/>", "<dS timestamp=\"1\"><path></path></dS>"}) {
        DashboardState fresh(connection());
        fresh.setDashboardState(text, 9);
        EXPECT_FALSE(fresh.dirty()) << text;
        EXPECT_EQ(fresh.path(), (std::vector<std::string>{""})) << text;
    }
}

TEST_F(DashboardStateTest, PathChangeStoresTheDocumentOnTheServer)
{
    state->setDashboardState("<dS timestamp=\"1\"/>", 9);
    state->setLastProjectId(40);
    state->setPath({"12", "34"});

    auto stored = storedDocuments(1);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], "<dS timestamp=\"1700000000000\"><path>12/34</path><lPId>40</lPId></dS>");
    runUntil([&] { return state->serverTimestamp() == NOW; });
    EXPECT_TRUE(log->has("2 * DashboardState was succesfully stored on the server > 1700000000000"));

    // An emptied path leaves the earlier element as it was.
    clock.advance(5);
    state->setPath({});
    stored = storedDocuments(2);
    EXPECT_EQ(stored.back(), "<dS timestamp=\"1700000000005\"><path>12/34</path><lPId>40</lPId></dS>");
}

TEST_F(DashboardStateTest, NothingIsSentWithoutAWorkspaceContextOrRemoteStoring)
{
    state->setContextProvider(nullptr);
    state->setPath({"3"});
    EXPECT_TRUE(log->has("2 * Dashboard state is null. Nothing to save."));

    state->setContextProvider([this] { return context; });
    state->setEnableRemoteStoring(false);
    state->setPath({"4"});
    settle();
    EXPECT_TRUE(callsOf("setItemProperty").empty());
    EXPECT_NE(documentText().find("<path>4</path>"), std::string::npos);
}

TEST_F(DashboardStateTest, WithoutAProviderTheApplicationRootsContextServes)
{
    auto root = std::make_shared<cmstest::TestCMSRoot>();
    platform::runtime::Services::Scoped<applications::cms::ICMSApplication> installed(root);
    DashboardState fresh(connection());
    fresh.setPath({"5"});
    EXPECT_TRUE(log->has("2 * Dashboard state is null. Nothing to save."));

    root->setContext(context);
    fresh.setPath({"6"});
    runUntil([&] { return !callsOf("setItemProperty").empty(); });
    EXPECT_NE(callsOf("setItemProperty").back().arguments.at(2).asString().find("<path>6</path>"), std::string::npos);
}

TEST_F(DashboardStateTest, PersistedSettingsStoreBothValues)
{
    state->setDashboardState(
        "<dS timestamp=\"1\"><value key=\"a\">false</value><value key=\"b\">true</value></dS>", 9);
    EXPECT_EQ(mapDirty, 1);
    state->setPersist({"a", "b", "n"});

    state->setFlag("free", true);  // not persisted: map only
    EXPECT_EQ(mapDirty, 2);
    EXPECT_TRUE(state->getFlag("free"));
    state->setFlag("free", true);  // equal value: nothing
    EXPECT_EQ(mapDirty, 2);

    state->setFlag("a", true);   // stored "false": rewritten
    state->setFlag("b", false);  // stored "true": rewritten too, a flag can go back
    state->setSetting("n", Variant("x<y"));
    EXPECT_EQ(mapDirty, 5);
    auto stored = storedDocuments(3);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[2],
        "<dS timestamp=\"1700000000000\"><value key=\"a\">true</value><value key=\"b\">false</value>"
        "<value key=\"n\">x&lt;y</value></dS>");
    EXPECT_EQ(stored[0].find("free"), std::string::npos);
}

TEST_F(DashboardStateTest, LocalCopyWinsOnlyWhenStrictlyNewer)
{
    state->setEnableLocalStoring(true);
    localCopy("<dS timestamp=\"200\"><path>1/2</path></dS>");
    state->setDashboardState("<dS timestamp=\"200\"><path>5</path></dS>", 9);
    EXPECT_EQ(state->path(), (std::vector<std::string>{"5"}));
    // Taking in writes the chosen document as the local copy and starts the sync timer.
    EXPECT_EQ(LocalStore::getLocal("cinefoldDashboardState")->get("dS9").asString(),
        "<dS timestamp=\"200\"><path>5</path></dS>");
    EXPECT_TRUE(state->timerRunning());

    DashboardState other(connection());
    other.setEnableLocalStoring(true);
    localCopy("<dS timestamp=\"201\"><path>1/2</path></dS>");
    other.setDashboardState("<dS timestamp=\"200\"><path>5</path></dS>", 9);
    EXPECT_EQ(other.path(), (std::vector<std::string>{"1", "2"}));
    other.stop();
    EXPECT_FALSE(other.timerRunning());

    DashboardState broken(connection());
    broken.setEnableLocalStoring(true);
    localCopy("<dS");
    broken.setDashboardState("<dS timestamp=\"200\"><path>5</path></dS>", 9);
    EXPECT_EQ(broken.path(), (std::vector<std::string>{"5"}));
    EXPECT_TRUE(log->has("2 [ERROR] local DashboardState invalid or timestamp invalid: <dS"));
}

TEST_F(DashboardStateTest, SyncTimerSendsTheLocalCopyWhenNewerThanTheServer)
{
    state->setEnableLocalStoring(true);
    state->setDashboardState("<dS timestamp=\"200\"/>", 9);
    ASSERT_TRUE(state->timerRunning());

    state->setPath({"8"});  // local storing: written locally only
    EXPECT_EQ(LocalStore::getLocal("cinefoldDashboardState")->get("dS9").asString(),
        "<dS timestamp=\"1700000000000\"><path>8</path></dS>");
    settle();
    EXPECT_TRUE(callsOf("setItemProperty").empty());

    clock.advance(20000);
    auto stored = storedDocuments(1);
    EXPECT_EQ(stored[0], "<dS timestamp=\"1700000000000\"><path>8</path></dS>");
    runUntil([&] { return state->serverTimestamp() == NOW; });

    clock.advance(20000);  // server up to date: nothing more
    settle();
    EXPECT_EQ(callsOf("setItemProperty").size(), 1u);

    state->stop();
    EXPECT_FALSE(state->timerRunning());
}

TEST_F(DashboardStateTest, RefusedLocalWriteWarnsAndKeepsTheState)
{
    state->setEnableLocalStoring(true);
    LocalStore::setRefusingWrites(true);
    state->setPath({"8"});
    EXPECT_TRUE(log->has("6 Could not set local state in cookies. Cookies are probably not allowed."));
    EXPECT_EQ(documentText(), "<dS timestamp=\"1700000000000\"><path>8</path></dS>");
}

TEST_F(DashboardStateTest, UpdatePathUsesTheLocationOfTheItem)
{
    auto root = std::make_shared<Folder>(cmstest::folderItem(1, "root"));
    auto outer = std::make_shared<Folder>(cmstest::folderItem(12, "outer"));
    auto inner = std::make_shared<Folder>(cmstest::folderItem(34, "inner"));
    auto data = cmstest::item(50);
    data->addMeta("collspaceId", 77.0);
    auto project = std::make_shared<Project>(data);
    auto clip = std::make_shared<applications::cms::models::CMSFile>(cmstest::item(60, "clip"));
    root->addFile(outer);
    outer->addFile(inner);
    inner->addFile(project);
    inner->addFile(clip);

    EXPECT_EQ(DashboardState::locationOf(project), (std::vector<std::string>{"12", "34", "project77"}));
    EXPECT_EQ(DashboardState::locationOf(clip), (std::vector<std::string>{"12", "34", "60"}));
    EXPECT_EQ(DashboardState::locationOf(root), (std::vector<std::string>{"1"}));

    state->setDirty(true);  // a location is being restored
    state->updatePath(clip);
    EXPECT_TRUE(state->path().empty());
    state->setDirty(false);
    state->updatePath(project);
    EXPECT_EQ(state->path(), (std::vector<std::string>{"12", "34", "project77"}));
}

TEST_F(DashboardStateTest, ClearStateEmptiesTheUsersRecordAndTheStateInMemory)
{
    state->setDashboardState("<dS timestamp=\"1\"><path>3</path><value key=\"a\">true</value></dS>", 9);
    state->setPersist({"a"});
    state->clearState();
    EXPECT_EQ(storedDocuments(1), (std::vector<std::string>{"<dS />"}));
    EXPECT_TRUE(state->path().empty());
    EXPECT_FALSE(state->getFlag("a"));
    EXPECT_TRUE(callsOf("setUserParam").empty());

    // What comes next starts from the cleared record.
    state->setPath({"6"});
    auto stored = storedDocuments(2);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1], "<dS timestamp=\"1700000000000\"><path>6</path></dS>");
}

TEST_F(DashboardStateTest, EachUserStartsFromTheirOwnRecord)
{
    state->setDashboardState(
        "<dS timestamp=\"5\"><path>3/4</path><lEId>8</lEId><value key=\"a\">true</value></dS>", 9);
    ASSERT_TRUE(state->getFlag("a"));

    // Signed out; the next user has no record yet.
    context->users()->currentUser()->setId(10);
    endpoint().enqueue("getItemPropertyOffParty", AmfAnswer::result(Variant("")));
    state->fetchDashboardState(10);
    runUntil([&] { return updated == 2; });
    EXPECT_TRUE(state->path().empty());
    EXPECT_EQ(state->lastEditId(), -1);
    EXPECT_FALSE(state->getFlag("a"));
    EXPECT_EQ(state->serverTimestamp(), 0);

    state->setPath({"6"});
    runUntil([&] { return !callsOf("setItemProperty").empty(); });
    const auto call = callsOf("setItemProperty").front();
    EXPECT_EQ(call.arguments.at(0).toNumber(), 10);
    EXPECT_EQ(call.arguments.at(2).asString(), "<dS timestamp=\"1700000000000\"><path>6</path></dS>");

    // The new user's own record is taken in.
    state->setDashboardState("<dS timestamp=\"7\"><path>9</path></dS>", 10);
    EXPECT_EQ(state->serverTimestamp(), 7);
}

}  // namespace
