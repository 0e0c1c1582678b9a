#include "applications/cms/session/SessionManagerFixture.h"

#include "applications/cms/loading/Loading.h"
#include "platform/remoting/AsyncToken.h"
#include "services/rpc/OperationToken.h"

#include <algorithm>

namespace sessiontest {
namespace {

const auto EXPIRED = AmfAnswer::fault("Server.Processing", "Session has expired");
const auto STOLEN = AmfAnswer::fault("Server.Processing", "Another login detected");

class SessionManagerFault : public SessionManagerFixture {
protected:
    // Three calls of three managers at once; the first faults, the other two are answered only after
    // the fault has cleared the record, so their first answers are dropped.
    void sendBatch(Caller& caller, const AmfAnswer& firstAnswer)
    {
        endpoint().enqueue("getContentItemXML", firstAnswer);
        endpoint().answer("getContentItemXML", AmfAnswer::result("<content/>"));
        endpoint().enqueue("getItemPropertyFromContentItem", AmfAnswer::result("stale").after(300));
        endpoint().answer("getItemPropertyFromContentItem", AmfAnswer::result("a title"));
        endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::result(Variant::array()).after(300));
        endpoint().answer("getChildrenOfContentItem", AmfAnswer::result(Variant::array()));
        caller.call("xml of 5", "getContentItemXML", 5.0);
        caller.call("title of 6", "getItemPropertyFromContentItem", 6.0, "title");
        caller.call("children of 7", "getChildrenOfContentItem", 7.0);
    }

    static std::vector<std::string> sorted(std::vector<std::string> values)
    {
        std::sort(values.begin(), values.end());
        return values;
    }

    const std::vector<std::string> BATCH_ANSWERS{
        "childrenOfContentItem:children of 7", "contentXMLLoaded:xml of 5", "itemPropertyLoaded:title of 6"};
};

// A silent resume answers every caller of the batch once, also when resume calls fault on the way.
class SessionManagerSilentResume : public SessionManagerFault, public testing::WithParamInterface<int> {};

TEST_P(SessionManagerSilentResume, EveryHeldCallIsAnsweredToItsCallerOnce)
{
    const int failedResumes = GetParam();
    context = std::make_shared<applications::cms::models::AbstractCMSContext>();
    context->initialize();
    auto dashboard = std::make_shared<applications::cms::models::DashboardState>(connection());
    dashboard->setEnableLocalStoring(true);
    context->setDashboardState(dashboard);
    signIn();
    EXPECT_TRUE(dashboard->timerRunning());
    root->events.clear();
    resumed = 0;
    for (int i = 0; i < failedResumes; ++i)
        endpoint().enqueue("resumeSession", EXPIRED);
    endpoint().answer("resumeSession", AmfAnswer::result(true).after(200));

    Caller caller(connection());
    sendBatch(caller, EXPIRED);
    runUntil([&] { return !root->events.empty(); });

    // Paused while the resume is out; no form for the user.
    EXPECT_FALSE(services::rpc::RPCKeepAlive::getInstance().running());
    EXPECT_FALSE(dashboard->timerRunning());
    EXPECT_TRUE(exportManager->prevent);
    ASSERT_EQ(connection().unfinishedCalls().size(), 1u);
    EXPECT_EQ(connection().unfinishedCalls().begin()->second->operation(), "resumeSession");

    runUntil([&] { return caller.answered.size() == 3; });
    settle();
    EXPECT_EQ(sorted(caller.answered), BATCH_ANSWERS);
    EXPECT_EQ(callsOf("resumeSession"), static_cast<std::size_t>(failedResumes + 1));
    for (const auto* operation : {"getContentItemXML", "getItemPropertyFromContentItem", "getChildrenOfContentItem"})
        EXPECT_EQ(callsOf(operation), 2u) << operation;
    for (const auto& call : endpoint().calls()) {
        if (call.operation == "resumeSession")
            EXPECT_TRUE(Variant::deepEquals(call.arguments, Variant::array({Variant(RESUME_KEY), Variant(false)})));
    }

    EXPECT_EQ(eventsOf("loggedOut"), failedResumes + 1);
    EXPECT_EQ(eventsOf("loggedIn"), 1);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(services::rpc::RPCKeepAlive::getInstance().running());
    EXPECT_TRUE(dashboard->timerRunning());
    EXPECT_FALSE(exportManager->prevent);
    EXPECT_FALSE(formShown());
    EXPECT_EQ(std::count(usage->events.begin(), usage->events.end(), "Event/Resume session/"), 1);
    EXPECT_EQ(std::count(usage->events.begin(), usage->events.end(), "Event/Session expired/"), failedResumes + 1);
    expectNoSecretsLeaked();
}

INSTANTIATE_TEST_SUITE_P(FailedResumes, SessionManagerSilentResume, testing::Values(0, 2));

TEST_F(SessionManagerFault, TenSilentResumesInARowThenTheLoginForm)
{
    signIn();
    endpoint().answer("resumeSession", EXPIRED);
    Caller caller(connection());
    sendBatch(caller, EXPIRED);
    runUntil([&] { return formShown(); });
    settle();

    EXPECT_EQ(callsOf("resumeSession"), 10u);
    EXPECT_EQ(description(), "*SessionFault_SessionExpired*");
    EXPECT_EQ(form().type(), "error");
    EXPECT_FALSE(form().allowUsername);
    EXPECT_FALSE(form().canRegister);
    EXPECT_FALSE(form().allowCancelation());
    EXPECT_EQ(form().token()->username(), USER);
    EXPECT_EQ(form().token()->password(), platform::codecs::MD5::hashText(PASSWORD));

    // OK with the stored digest signs in again over the open channel and answers the held calls.
    form().pressOk();
    runUntil([&] { return caller.answered.size() == 3; });
    EXPECT_EQ(sorted(caller.answered), BATCH_ANSWERS);
    EXPECT_EQ(callsOf("resumeSession"), 10u);
    EXPECT_EQ(endpoint().connectCount(), 1u);
    EXPECT_FALSE(formShown());
    expectNoSecretsLeaked();
}

// Faults that never resume silently, and sessions that came from a provider.
struct FaultCase {
    const char* name;
    AmfAnswer fault;
    std::string resumeKey;
    std::string ssoAuthType;
    bool notice;
    std::string reason;
    std::string usageEvent;
};

void PrintTo(const FaultCase& fault, std::ostream* out)
{
    *out << fault.name;
}

class SessionManagerAskingFault : public SessionManagerFault, public testing::WithParamInterface<FaultCase> {};

TEST_P(SessionManagerAskingFault, AsksTheUserAndReplaysAfterTheSignIn)
{
    const auto& c = GetParam();
    endpoint().answer("getApplicationContext", AmfAnswer::result(contextReply(c.resumeKey, c.ssoAuthType)));
    signIn();
    root->events.clear();
    resumed = 0;
    Caller caller(connection());
    sendBatch(caller, c.fault);
    runUntil([&] { return !root->factory->popups->shown.empty(); });
    settle();

    EXPECT_EQ(callsOf("resumeSession"), 0u);
    EXPECT_EQ(root->events, (std::vector<std::string>{"loggedOut"}));
    EXPECT_EQ(std::count(usage->events.begin(), usage->events.end(), "Event/" + c.usageEvent + "/"), 1);
    if (c.notice) {
        auto& notice = *root->factory->notice;
        EXPECT_TRUE(root->factory->popups->isShown(notice.formComponent()));
        EXPECT_EQ(notice.title(), "*SSOFaultLoginTitle*");
        EXPECT_EQ(notice.message, "*" + c.reason + "* *SSOHint*");
        EXPECT_EQ(notice.value(), Variant(c.ssoAuthType));
        EXPECT_FALSE(formShown());
        // Without a host page OK leaves the notice up; Cancel closes it.
        notice.ok()(notice.value());
        EXPECT_TRUE(root->factory->popups->isShown(notice.formComponent()));
        notice.cancel()(notice.value());
        EXPECT_TRUE(root->factory->popups->shown.empty());
        return;
    }
    ASSERT_TRUE(formShown());
    EXPECT_EQ(description(), "*" + c.reason + "*");
    EXPECT_FALSE(form().allowUsername);
    form().pressOk();
    runUntil([&] { return caller.answered.size() == 3; });
    EXPECT_EQ(sorted(caller.answered), BATCH_ANSWERS);
    EXPECT_EQ(root->events, (std::vector<std::string>{"loggedOut", "loggedIn"}));
    EXPECT_EQ(resumed, 1);
    expectNoSecretsLeaked();
}

INSTANTIATE_TEST_SUITE_P(Faults, SessionManagerAskingFault,
    testing::Values(FaultCase{"Stolen", STOLEN, RESUME_KEY, "", false, "SessionFault_SessionStolen", "Session stolen"},
        FaultCase{"NetLoss", AmfAnswer::httpResponse(test::Response::text(500, "down")), RESUME_KEY, "", false,
            "SessionFault_NetLoss", "Net loss"},
        FaultCase{"ExpiredWithoutKey", EXPIRED, "", "null", false, "SessionFault_SessionExpired", "Session expired"},
        FaultCase{"StolenFromProvider", STOLEN, RESUME_KEY, "FACEBOOK", true, "SessionFault_SessionStolen",
            "Session stolen"},
        FaultCase{"ExpiredFromProvider", EXPIRED, "", "GOOGLE", true, "SessionFault_SessionExpired",
            "Session expired"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SessionManagerFault, AFaultReleasesOneLoadingBlockAndDimsTheBlockerUntilTheResume)
{
    auto loading = std::make_shared<applications::cms::loading::Loading>();
    applications::cms::loading::LoadingFactory::instance()->setLoading(loading);
    signIn();
    EXPECT_EQ(loading->alpha(), 1);
    loading->block("Loading");
    loading->block("Loading");
    loading->block("Loading projects");

    Caller caller(connection());
    sendBatch(caller, STOLEN);
    runUntil([&] { return formShown(); });
    EXPECT_EQ(loading->countOf("Loading"), 1);
    EXPECT_EQ(loading->countOf("Loading projects"), 1);
    EXPECT_DOUBLE_EQ(loading->alpha(), 0.3);

    form().pressOk();
    runUntil([&] { return caller.answered.size() == 3; });
    EXPECT_EQ(loading->alpha(), 1);
}

TEST_F(SessionManagerFault, AFailedChannelAfterTheSignInIsATimeOut)
{
    makeManager();
    manager->showLoginForm("", true);
    server().setConnectionMode(test::LoopbackServer::ConnectionMode::Accept);
    endpoint().setConnectAnswer(AmfAnswer::fault("Server.Error", "no channel"));
    form().submit(USER, PASSWORD);
    runUntil([&] { return !root->events.empty(); });

    EXPECT_EQ(root->events, (std::vector<std::string>{"loggedOut"}));
    EXPECT_EQ(std::count(usage->events.begin(), usage->events.end(), "Event/Timeout/"), 1);
    // Still no application context: the first sign-in form again.
    EXPECT_TRUE(formShown());
    EXPECT_EQ(description(), "<none>");
    EXPECT_TRUE(form().allowCancelation());
    EXPECT_EQ(resumed, 0);
}

TEST_F(SessionManagerFault, StopStopsAnsweringFaults)
{
    signIn();
    root->events.clear();
    manager->stop();
    Caller caller(connection());
    sendBatch(caller, STOLEN);
    settle(400);
    EXPECT_TRUE(root->events.empty());
    EXPECT_FALSE(formShown());
}

// A resume that the server refuses with an ordinary fault is a failed resume: the user signs in
// again, and the held calls go out after that.
TEST_F(SessionManagerFault, ARefusedResumeAsksTheUserAndKeepsTheHeldCalls)
{
    signIn();
    root->events.clear();
    resumed = 0;
    endpoint().answer("resumeSession", AmfAnswer::fault("Server.Processing", "Invalid resume key"));
    Caller caller(connection());
    sendBatch(caller, EXPIRED);
    runUntil([&] { return formShown(); });
    settle();

    EXPECT_EQ(callsOf("resumeSession"), 1u);
    EXPECT_EQ(description(), "*SessionFault_SessionExpired*");
    EXPECT_FALSE(services::rpc::RPCKeepAlive::getInstance().running());
    EXPECT_TRUE(caller.answered.empty());

    form().pressOk();
    runUntil([&] { return caller.answered.size() == 3; });
    EXPECT_EQ(sorted(caller.answered), BATCH_ANSWERS);
    EXPECT_EQ(resumed, 1);
    EXPECT_TRUE(services::rpc::RPCKeepAlive::getInstance().running());
    EXPECT_FALSE(formShown());
    expectNoSecretsLeaked();
}

// Held calls go out again in the order their callers made them, wherever their tokens lie in memory.
TEST_F(SessionManagerFault, HeldCallsAreSentAgainInTheOrderTheyWereMade)
{
    signIn();
    // Twelve calls under way, made in the reverse order of their tokens' addresses.
    std::vector<RPCConnection::Token> tokens;
    for (int i = 0; i < 12; ++i)
        tokens.push_back(std::make_shared<platform::remoting::AsyncToken>(nullptr, "step"));
    std::sort(tokens.begin(), tokens.end(), std::greater<>());
    std::vector<std::string> made;
    for (int i = 0; i < 12; ++i) {
        const std::string operation = "step" + std::to_string(i);
        endpoint().answer(operation, AmfAnswer::result(true));
        connection().unfinishedCalls()[tokens[i]] = std::make_shared<const services::rpc::OperationToken>(
            operation, Variant::array({Variant(static_cast<double>(i))}));
        made.push_back("Resuming call " + operation);
    }
    Caller caller(connection());
    sendBatch(caller, STOLEN);
    runUntil([&] { return formShown(); });
    settle();
    form().pressOk();
    runUntil([&] { return caller.answered.size() == 3; });

    std::vector<std::string> again;
    for (const auto& line : log->lines)
        if (auto at = line.find("Resuming call step"); at != std::string::npos)
            again.push_back(line.substr(at));
    EXPECT_EQ(again, made);
}

// After the application's own sign-out nothing keeps the closed session alive.
TEST_F(SessionManagerFault, SignOutStopsTheKeepAlive)
{
    signIn();
    ASSERT_TRUE(services::rpc::RPCKeepAlive::getInstance().running());
    endpoint().answer("keepAlive", AmfAnswer::httpResponse(test::Response::text(500, "signed out")));
    connection().clearApplicationContext();
    connection().clearHistory();
    manager->showLoginForm("", true, true, true);
    EXPECT_FALSE(services::rpc::RPCKeepAlive::getInstance().running());
    clock.advance(3 * services::rpc::RPCKeepAlive::DEFAULT_DELAY);
    settle();

    EXPECT_EQ(callsOf("keepAlive"), 0u);
    EXPECT_EQ(std::count(usage->events.begin(), usage->events.end(), "Event/Net loss/"), 0);
    EXPECT_EQ(description(), "<none>");
}

}  // namespace
}  // namespace sessiontest
