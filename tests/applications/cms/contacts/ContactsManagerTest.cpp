#include "applications/cms/contacts/AddOrEditUserConstants.h"
#include "applications/cms/contacts/ContactsManager2.h"
#include "applications/cms/contacts/UserAccountManager.h"
#include "applications/cms/contacts/UserSearchEvent.h"
#include "applications/cms/loading/Loading.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/models/Project.h"

#include "services/rpc/RPCConnection.h"
#include "services/rpc/RPCResultDispatch.h"
#include "services/rpc/models/User.h"
#include "services/rpc/RpcConnectionFixture.h"
#include "applications/cms/support/TreeFixtures.h"
#include "applications/cms/support/TestCMSRoot.h"

#include "platform/codecs/MD5.h"
#include "platform/core/Text.h"
#include "platform/runtime/Services.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using applications::cms::contacts::AddOrEditUserConstants;
using applications::cms::contacts::ContactsManager2;
using applications::cms::contacts::UserAccountManager;
using applications::cms::contacts::UserSearchEvent;
using applications::cms::loading::Loading;
using applications::cms::loading::LoadingFactory;
using applications::cms::models::AbstractCMSContext;
using applications::cms::models::Project;
using platform::core::Variant;
using services::rpc::models::User;
using test::AmfAnswer;

constexpr double NOW = 1767225600000.0;  // 2026-01-01T00:00:00Z

class ContactsManagerTest : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        RpcConnectionFixture::SetUp();
        services::rpc::RPCResultDispatch::install();
        clock.setWallClock(NOW);
        auto workspace = std::make_shared<AbstractCMSContext>();
        workspace->initialize();
        workspace->setApplicationContext(std::make_shared<services::rpc::models::FlexApplicationContext>(
            Variant::object({{"userId", 5.0}, {"userName", "ann"}, {"userRootFolderId", 77.0},
                {"marketplaceId", 3.0}, {"userEmployerName", "Acme"}})));
        root->setContext(workspace);
        loading = std::make_shared<Loading>();
        LoadingFactory::instance()->setLoading(loading);
        open();
    }
    void TearDown() override
    {
        LoadingFactory::setInstance(nullptr);
        RpcConnectionFixture::TearDown();
    }

    std::shared_ptr<Project> project(double collaborationSpaceId)
    {
        auto data = cmstest::item(900);
        data->addMeta("collspaceId", collaborationSpaceId);
        return std::make_shared<Project>(data);
    }

    // Runs until the endpoint saw `count` calls and the connection has nothing out.
    void waitForCalls(std::size_t count)
    {
        runUntil([&] { return endpoint().callCount() >= count; });
        settle(100);
    }

    std::vector<std::shared_ptr<User>> users(const std::shared_ptr<platform::core::ObservableList>& list)
    {
        std::vector<std::shared_ptr<User>> out;
        for (const auto& value : list->toArray())
            out.push_back(value.asNative<User>());
        return out;
    }

    platform::runtime::Services::Scoped<applications::cms::ICMSApplication> root{std::make_shared<cmstest::TestCMSRoot>()};
    std::shared_ptr<Loading> loading;
};

struct SentCall {
    const char* name;
    std::function<void(ContactsManager2&, const std::shared_ptr<Project>&)> call;
    std::string operation;
    std::string loadingText;
    std::function<Variant()> arguments;
};

TEST_F(ContactsManagerTest, SearchAndInvitationCallsAreSentAsTheServerSpeaksThem)
{
    const std::string page = "https://cms.example.org/static/cinefold/html/userready.html";
    std::vector<SentCall> cases = {
        {"xml search", [](ContactsManager2& m, auto&) { m.searchUsers("ann b"); }, "performUserSearchGetXML",
            "searchUsers", [] { return Variant::array({"ann b"}); }},
        {"object search", [](ContactsManager2& m, auto&) { m.searchUsersSafe("ann"); },
            "performUserSearchGetObjects", "searchUsers", [] { return Variant::array({"ann"}); }},
        {"invitation link", [](ContactsManager2& m, auto& p) { m.createInvitationUrl(p); },
            "createCollaborationSpaceInvitationURL", "fetchInvitationUrl",
            [] { return Variant::array({42.0, 50.0, NOW + 2592000000.0}); }},
        {"invitation by address",
            [&](ContactsManager2& m, auto& p) { m.sendInvitationUrl(p, {"bo@example.org"}, {}, page); },
            "sendCollaborationSpaceInvitation", "sendInvitations",
            [&] {
                return Variant::array({42.0, Variant::array({"bo@example.org"}), Variant::array({}),
                    platform::core::encodeURIComponent(page)});
            }},
        {"invitation of a user", [&](ContactsManager2& m, auto& p) { m.sendInvitationUrl(p, {}, {17}, page); },
            "sendCollaborationSpaceInvitation", "sendInvitations",
            [&] {
                return Variant::array({42.0, Variant::array({}), Variant::array({17.0}),
                    platform::core::encodeURIComponent(page)});
            }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        endpoint().reset();
        endpoint().setDefaultAnswer(AmfAnswer::result(nullptr).after(200));
        ContactsManager2 manager(connection());
        c.call(manager, project(42));
        EXPECT_EQ(loading->countOf(c.loadingText), 1);
        waitForCalls(1);
        ASSERT_EQ(endpoint().callCount(), 1u);
        auto sent = endpoint().call(0);
        EXPECT_EQ(sent.operation, c.operation);
        auto expected = c.arguments();
        ASSERT_EQ(sent.arguments.asArray().size(), expected.asArray().size());
        for (std::size_t i = 0; i < expected.asArray().size(); ++i) {
            const auto& got = sent.arguments.asArray()[i];
            const auto& want = expected.asArray()[i];
            if (want.isArray())
                EXPECT_EQ(got.asArray().size(), want.asArray().size()) << "argument " << i;
            else
                EXPECT_TRUE(Variant::strictEquals(got, want)) << "argument " << i << ": " << got.toString();
        }
        runUntil([&] { return loading->countOf(c.loadingText) == 0; });
    }
}

TEST_F(ContactsManagerTest, XmlSearchReplyBecomesUsers)
{
    endpoint().answer("performUserSearchGetXML",
        AmfAnswer::result("<users><hit><email>bo@example.org</email><objectid>12abc</objectid>"
                          "<firstname>Bo</firstname><lastname>Lind</lastname><username>bo</username>"
                          "<role>editor</role></hit><hit><firstname>Cy</firstname></hit></users>"
                          "<other><hit><firstname>Not</firstname></hit></other>"));
    ContactsManager2 manager(connection());
    std::vector<std::shared_ptr<User>> found;
    manager.addEventListener(UserSearchEvent::USERS, [&](platform::core::Event& event) {
        found = users(static_cast<UserSearchEvent&>(event).users());
    });
    manager.searchUsers("b");
    runUntil([&] { return !found.empty(); });

    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->email(), "bo@example.org");
    EXPECT_EQ(found[0]->id(), 12);
    EXPECT_EQ(found[0]->firstName(), "Bo");
    EXPECT_EQ(found[0]->lastName(), "Lind");
    EXPECT_EQ(found[0]->userName(), "bo");
    EXPECT_EQ(found[0]->userRole(), "editor");
    EXPECT_TRUE(std::isnan(found[1]->id()));
    EXPECT_EQ(found[1]->userRole(), "");
    EXPECT_EQ(loading->semaphore(), 0);
}

TEST_F(ContactsManagerTest, SearchRepliesWithoutUsersGiveAnEmptyCollection)
{
    struct Reply {
        const char* name;
        const char* operation;
        Variant value;
    };
    std::vector<Reply> replies = {
        {"xml without users", "performUserSearchGetXML", "<nothing/>"},
        {"empty xml", "performUserSearchGetXML", ""},
        {"broken xml", "performUserSearchGetXML", "<users><hit>"},
        {"object reply that is no list", "performUserSearchGetObjects", Variant::object({{"userId", 3.0}})},
    };
    for (const auto& reply : replies) {
        SCOPED_TRACE(reply.name);
        endpoint().reset();
        endpoint().answer(reply.operation, AmfAnswer::result(reply.value));
        ContactsManager2 manager(connection());
        int events = 0;
        std::size_t size = 99;
        manager.addEventListener(UserSearchEvent::USERS, [&](platform::core::Event& event) {
            ++events;
            size = static_cast<UserSearchEvent&>(event).users()->length();
        });
        if (std::string(reply.operation) == "performUserSearchGetXML")
            manager.searchUsers("x");
        else
            manager.searchUsersSafe("x");
        runUntil([&] { return events == 1; });
        EXPECT_EQ(size, 0u);
        EXPECT_EQ(loading->semaphore(), 0);
    }
}

TEST_F(ContactsManagerTest, ObjectSearchNeverFillsTheAddress)
{
    endpoint().answer("performUserSearchGetObjects",
        AmfAnswer::result(Variant::array({Variant::object({{"userId", 8.0}, {"firstName", "Di"}, {"lastName", "Ng"},
            {"thumbnailURL", "http://t/8.jpg"}, {"userName", "di"}, {"email", "di@example.org"}})})));
    ContactsManager2 manager(connection());
    std::vector<std::shared_ptr<User>> found;
    manager.addEventListener(UserSearchEvent::USERS, [&](platform::core::Event& event) {
        found = users(static_cast<UserSearchEvent&>(event).users());
    });
    manager.searchUsersSafe("di");
    runUntil([&] { return !found.empty(); });
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->id(), 8);
    EXPECT_EQ(found[0]->firstName(), "Di");
    EXPECT_EQ(found[0]->thumbnailURL(), "http://t/8.jpg");
    EXPECT_EQ(found[0]->userName(), "di");
    EXPECT_EQ(found[0]->email(), "");
}

TEST_F(ContactsManagerTest, OnlyTheManagerThatCalledTakesTheAnswer)
{
    endpoint().answer("performUserSearchGetObjects", AmfAnswer::result(Variant::array({})));
    endpoint().answer("createCollaborationSpaceInvitationURL", AmfAnswer::result("https://cms.example.org/join/xyz"));
    ContactsManager2 asking(connection());
    ContactsManager2 other(connection());
    int askingEvents = 0;
    int otherEvents = 0;
    asking.addEventListener(UserSearchEvent::USERS, [&](platform::core::Event&) { ++askingEvents; });
    other.addEventListener(UserSearchEvent::USERS, [&](platform::core::Event&) { ++otherEvents; });
    auto invited = project(42);
    asking.searchUsersSafe("a");
    asking.createInvitationUrl(invited);
    runUntil([&] { return askingEvents == 1 && !invited->invitationURL().empty(); });
    settle(100);
    EXPECT_EQ(otherEvents, 0);
    EXPECT_EQ(invited->invitationURL(), "https://cms.example.org/join/xyz");
    EXPECT_EQ(loading->semaphore(), 0);
}

TEST_F(ContactsManagerTest, AFailedCallTakesItsLoadingTextOff)
{
    endpoint().answer("performUserSearchGetXML", AmfAnswer::fault("Server.Processing", "search broke"));
    ContactsManager2 manager(connection());
    int events = 0;
    manager.addEventListener(UserSearchEvent::USERS, [&](platform::core::Event&) { ++events; });
    manager.searchUsers("x");
    EXPECT_EQ(loading->countOf(ContactsManager2::SEARCH_USERS), 1);
    runUntil([&] { return loading->countOf(ContactsManager2::SEARCH_USERS) == 0; });
    EXPECT_EQ(events, 0);
}

class UserAccountManagerTest : public ContactsManagerTest {
protected:
    UserAccountManager::Fields fields(const std::string& password)
    {
        return {{"firstName", "Bo"}, {"lastName", "Lind"}, {"userName", "bo"}, {"password", password},
            {"confirmPassword", "ignored"}, {"email", "bo@example.org"}, {"userProfileImageId", 61.0},
            {"userId", 12.0}, {"acceptsSpam", true}};
    }
    Variant sentArguments(UserAccountManager& manager, const std::function<void()>& call)
    {
        endpoint().reset();
        endpoint().answer("editOrCreateUser", AmfAnswer::result("<user/>"));
        bool answered = false;
        auto listener = manager.addEventListener(UserAccountManager::USER_EDITED, [&](auto&) { answered = true; });
        auto added = manager.addEventListener(UserAccountManager::USER_ADDED, [&](auto&) { answered = true; });
        call();
        runUntil([&] { return answered; });
        manager.removeEventListener(UserAccountManager::USER_EDITED, listener);
        manager.removeEventListener(UserAccountManager::USER_ADDED, added);
        return endpoint().call(0).arguments;
    }
};

TEST_F(UserAccountManagerTest, AddingSendsTheDigestAndTheWorkspaceValues)
{
    UserAccountManager manager(connection());
    auto args = sentArguments(manager, [&] { manager.addUser(fields("s3cret")); });
    auto& a = args.asArray();
    ASSERT_EQ(a.size(), 17u);
    EXPECT_EQ(a[0].toNumber(), 3);
    EXPECT_EQ(a[1].toNumber(), -1);
    EXPECT_EQ(a[2].toString(), "Bo");
    EXPECT_EQ(a[3].toString(), "Lind");
    EXPECT_EQ(a[4].toString(), "Acme");
    EXPECT_EQ(a[5].toString(), "bo");
    EXPECT_EQ(a[6].toString(), platform::codecs::MD5::hashText("s3cret"));
    EXPECT_EQ(a[8].toString(), "bo@example.org");
    for (int i : {7, 9, 10, 11, 12})
        EXPECT_EQ(a[i].toString(), "") << i;
    EXPECT_FALSE(a[13].toBoolean());
    EXPECT_TRUE(a[14].toBoolean());
    EXPECT_EQ(a[15].toNumber(), -1);
    EXPECT_EQ(a[16].toNumber(), 61);
    EXPECT_EQ(loading->semaphore(), 0);
    EXPECT_TRUE(log->containing("s3cret").empty());
    EXPECT_TRUE(log->containing(platform::codecs::MD5::hashText("s3cret")).empty());
}

TEST_F(UserAccountManagerTest, EditingKeepsThePasswordOnlyForTheExactPlaceholder)
{
    struct Case {
        std::string typed;
        std::string sent;
        bool unchanged;
    };
    std::vector<Case> cases = {
        {"********", "", true},
        {"*******", "*******", false},
        {"*********", "*********", false},
        {"", "", false},
        {"n3w", "n3w", false},
    };
    UserAccountManager manager(connection());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        auto args = sentArguments(manager, [&] { manager.editUser(fields(c.typed)); });
        auto& a = args.asArray();
        ASSERT_EQ(a.size(), 17u);
        EXPECT_EQ(a[1].toNumber(), 12);
        EXPECT_EQ(a[4].toString(), "");
        EXPECT_EQ(a[6].toString(), c.sent);
        EXPECT_TRUE(a[13].toBoolean());
        EXPECT_EQ(a[14].toBoolean(), c.unchanged);
    }
    EXPECT_EQ(AddOrEditUserConstants::DUMMY_PASSWORD, "********");
}

TEST_F(UserAccountManagerTest, EditReplyTellsWhatTheServerRefused)
{
    struct Case {
        const char* name;
        std::string reply;
        bool modified;
        std::optional<std::string> image;
    };
    std::vector<Case> cases = {
        {"all changed", "<r><couldnotbemodified><email/><username></username></couldnotbemodified>"
                        "<newProfileImageURL>http://img/1.png</newProfileImageURL></r>",
            true, "http://img/1.png"},
        {"address refused", "<r><couldnotbemodified><email>bo@example.org</email></couldnotbemodified></r>", false,
            std::nullopt},
        {"user name refused", "<r><couldnotbemodified><username>bo</username></couldnotbemodified></r>", false,
            std::nullopt},
        {"nothing said", "<r/>", true, std::nullopt},
    };
    UserAccountManager manager(connection());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        endpoint().reset();
        endpoint().answer("editOrCreateUser", AmfAnswer::result(c.reply));
        std::vector<std::string> events;
        auto modified = manager.addEventListener(
            UserAccountManager::USER_MODIFIED_ON_SERVER, [&](auto&) { events.push_back("modified"); });
        auto edited = manager.addEventListener(UserAccountManager::USER_EDITED, [&](auto&) { events.push_back("edited"); });
        manager.editUser(fields("********"));
        runUntil([&] { return events.size() == 2; });
        EXPECT_EQ(events, (std::vector<std::string>{"modified", "edited"}));
        EXPECT_EQ(manager.m_userCouldBeModifiedOnServer, c.modified);
        EXPECT_EQ(manager.m_userProfileImageURL, c.image);
        manager.removeEventListener(UserAccountManager::USER_MODIFIED_ON_SERVER, modified);
        manager.removeEventListener(UserAccountManager::USER_EDITED, edited);
    }
}

TEST_F(UserAccountManagerTest, DeletingPassesItsArgumentsThroughAndAFailureLiftsTheBlock)
{
    UserAccountManager manager(connection());
    endpoint().enqueue("deleteUser", AmfAnswer::result(true));
    endpoint().enqueue("deleteUser", AmfAnswer::fault("Server.Processing", "refused"));
    int deleted = 0;
    manager.addEventListener(UserAccountManager::USER_DELETED, [&](auto&) { ++deleted; });

    manager.deleteUser(12, 3, true);
    runUntil([&] { return deleted == 1; });
    auto args = endpoint().call(0).arguments.asArray();
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[0].toNumber(), 12);
    EXPECT_EQ(args[1].toNumber(), 3);
    EXPECT_TRUE(args[2].toBoolean());
    EXPECT_EQ(loading->semaphore(), 0);

    manager.deleteUser(13, 3);
    EXPECT_EQ(loading->semaphore(), 1);
    runUntil([&] { return loading->semaphore() == 0; });
    settle(100);
    EXPECT_EQ(deleted, 1);
}

}  // namespace
