#include "RpcConnectionFixture.h"

#include "foundation/applications/cms/logging/HostEnvironment.h"
#include "platform/remoting/FaultEvent.h"
#include "services/rpc/IErrorReportingTarget.h"
#include "services/rpc/OperationToken.h"
#include "services/rpc/TokenRegistry.h"
#include "services/rpc/events/RPCEvent.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <limits>
#include <stdexcept>

using platform::core::Event;
using platform::core::Variant;
using platform::remoting::AsyncToken;
using platform::remoting::FaultEvent;
using services::rpc::RPCConnection;
using services::rpc::TokenRegistry;
using services::rpc::events::RPCEvent;
using test::AmfAnswer;

namespace {

const std::optional<double> NO_CONTEXT;
const double NaN = std::numeric_limits<double>::quiet_NaN();

const std::vector<std::string> SESSION_TYPES{RPCEvent::LOGGED_OUT, RPCEvent::TIMED_OUT, RPCEvent::SESSION_EXPIRED,
    RPCEvent::SESSION_STOLEN, RPCEvent::NET_LOSS, RPCEvent::CHANNEL_DISCONNECTED};

class FaultHandlingTest : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        RpcConnectionFixture::SetUp();
        for (const auto& type : SESSION_TYPES)
            connection().addEventListener(type, [this](RPCEvent& e) {
                sessionEvents.push_back(std::static_pointer_cast<RPCEvent>(e.clone()));
                recordSizeDuringEvent = connection().unfinishedCalls().size();
            });
        connection().addEventListener(RPCConnection::FAULT, [this](FaultEvent& e) {
            faults.push_back(std::static_pointer_cast<FaultEvent>(e.clone()));
        });
    }

    // Sends the call and waits until its fault has been handled.
    std::shared_ptr<AsyncToken> sendAndFault(const std::string& operation, Variant arguments)
    {
        std::size_t before = faults.size();
        auto token = connection().execute_(operation, arguments);
        runUntil([&] { return faults.size() > before; });
        return token;
    }

    std::vector<std::shared_ptr<RPCEvent>> sessionEvents;
    std::vector<std::shared_ptr<FaultEvent>> faults;
    std::size_t recordSizeDuringEvent = 0;
};

struct ServerFaultCase {
    const char* name;
    std::string code;
    std::string string;
    std::optional<double> userId;  // none: no application context
    std::string operation;
    Variant arguments;
    std::string sessionEvent;  // empty: a coded line instead
    std::string line;          // for coded lines: "<level> <message>"; "FATAL" stands for the BLAZE_ERROR line
};

}  // namespace

TEST_F(FaultHandlingTest, ServerFaultsFollowTheRulesInOrder)
{
    const Variant noArgs = Variant::array();
    const std::vector<ServerFaultCase> cases{
        {"duplicate session", "Server.Processing.DuplicateSessionDetected", "x", NO_CONTEXT, "a", noArgs,
            RPCEvent::LOGGED_OUT, ""},
        {"user -1 while signed in", "Server.Processing", "User -1 does not exist", 5, "a", noArgs,
            RPCEvent::LOGGED_OUT, ""},
        {"user -1 with user id 0", "Server.Processing", "User -1 does not exist", 0, "a", noArgs, "", "FATAL"},
        {"user -1 with user id below 0", "Server.Processing", "User -1 does not exist", -3, "a", noArgs, "", "FATAL"},
        {"user -1 with user id NaN", "Server.Processing", "User -1 does not exist", NaN, "a", noArgs, "", "FATAL"},
        {"user -1 without context", "Server.Processing", "User -1 does not exist", NO_CONTEXT, "a", noArgs, "",
            "FATAL"},
        {"expired and stolen", "Server.Processing", "Session has expired; Another login detected", 5, "a", noArgs,
            RPCEvent::SESSION_EXPIRED, ""},
        {"stolen", "Server.Processing", "Another login detected", 5, "a", noArgs, RPCEvent::SESSION_STOLEN, ""},
        {"language id", "Server.Processing", "LanguageId must be set in a session", 5, "a", noArgs,
            RPCEvent::SESSION_EXPIRED, ""},
        {"server says message send", "Client.Error.MessageSend", "", 5, "a", noArgs, RPCEvent::NET_LOSS, ""},
        {"delivery in doubt, channel disconnected", "Client.Error.DeliveryInDoubt", "Channel disconnected", 5, "a",
            noArgs, RPCEvent::CHANNEL_DISCONNECTED, ""},
        {"delivery in doubt, other", "Client.Error.DeliveryInDoubt", "Lost", 5, "a", noArgs, "", "FATAL"},
        {"project listing of clips", "Server.Processing", "boom", 5, "getCollaborationSpaceItemsBySpecificType",
            Variant::array({9.0, "content_media"}), "",
            "8 {CACHE_ERROR} Failed loading clips for current project. Please reselect."},
        {"project listing of exports", "Server.X", "boom", 5, "getCollaborationSpaceItemsBySpecificType",
            Variant::array({9.0, "content_video_h264"}), "",
            "8 {CACHE_ERROR} Failed loading exports for current project. Please reselect."},
        {"project listing of something else", "Server.X", "boom", 5, "getCollaborationSpaceItemsBySpecificType",
            Variant::array({9.0, "content_xml"}), "",
            "8 {CACHE_ERROR} Failed loading items for current project. Please reselect."},
        {"project listing without type", "Server.X", "boom", 5, "getCollaborationSpaceItemsBySpecificType",
            Variant::array({9.0}), "", "8 {CACHE_ERROR} Failed loading items for current project. Please reselect."},
        {"session fault of the project listing", "Server.Processing", "Session has expired", 5,
            "getCollaborationSpaceItemsBySpecificType", Variant::array({9.0, "user"}), RPCEvent::SESSION_EXPIRED,
            ""},
    };

    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        endpoint().answer(c.operation, AmfAnswer::fault(c.code, c.string, "d"));
        if (c.userId)
            setContext(*c.userId);
        else
            connection().clearApplicationContext();
        sessionEvents.clear();
        log->lines.clear();

        auto token = sendAndFault(c.operation, c.arguments);
        std::string faultText = "[Fault code=" + c.code + " string=" + c.string + " detail=d]";
        if (!c.sessionEvent.empty()) {
            ASSERT_EQ(sessionEvents.size(), 1u);
            EXPECT_EQ(sessionEvents[0]->type(), c.sessionEvent);
            EXPECT_EQ(sessionEvents[0]->tokent(), token);
            ASSERT_NE(sessionEvents[0]->operation(), nullptr);
            EXPECT_EQ(sessionEvents[0]->operation()->operation(), c.operation);
            EXPECT_TRUE(log->has("6 " + token->messageText() + ": " + faultText));
            EXPECT_TRUE(log->containing("{CACHE_ERROR}").empty());
        } else {
            EXPECT_TRUE(sessionEvents.empty());
            std::string line = c.line == "FATAL"
                ? "1000 {BLAZE_ERROR_" + c.operation + "_" + c.code + "} " + faultText + " " + token->messageText()
                : c.line;
            EXPECT_TRUE(log->has(line)) << line;
        }
        EXPECT_TRUE(connection().unfinishedCalls().empty());
    }
}

TEST_F(FaultHandlingTest, CodedLinesHaveTheirExactText)
{
    open();
    endpoint().answer("renameContentItem", AmfAnswer::fault("Server.Processing", "No such item", "at line 3"));
    sendAndFault("renameContentItem", Variant::array({5.0, "Clip"}));
    EXPECT_TRUE(log->has("1000 {BLAZE_ERROR_renameContentItem_Server.Processing} "
                         "[Fault code=Server.Processing string=No such item detail=at line 3] "
                         "(RemotingMessage) operation=\"renameContentItem\" destination=\"tovrandPlatformDestination\" "
                         "arguments=[5, \"Clip\"]"))
        << testing::PrintToString(log->lines);
}

TEST_F(FaultHandlingTest, ClientFaultsBecomeSessionEvents)
{
    open();
    setContext(5);

    endpoint().answer("late", AmfAnswer::result(1).after(1500));
    auto late = connection().execute("late");
    runUntil([&] { return endpoint().callCount() == 1; });
    clock.advance(60000);
    ASSERT_EQ(sessionEvents.size(), 1u);
    EXPECT_EQ(sessionEvents[0]->type(), RPCEvent::TIMED_OUT);
    EXPECT_EQ(sessionEvents[0]->tokent(), late);

    test::Response broken = test::Response::text(500, "no");
    endpoint().answer("broken", AmfAnswer::httpResponse(broken));
    sendAndFault("broken", Variant::array());
    ASSERT_EQ(sessionEvents.size(), 2u);
    EXPECT_EQ(sessionEvents[1]->type(), RPCEvent::NET_LOSS);

    endpoint().answer("cut", AmfAnswer::result(1).after(1500));
    auto cut = connection().execute("cut");
    runUntil([&] { return endpoint().callCount() == 3; });
    connection().disconnect();
    runUntil([&] { return sessionEvents.size() == 3; });
    EXPECT_EQ(sessionEvents[2]->type(), RPCEvent::CHANNEL_DISCONNECTED);
    EXPECT_EQ(sessionEvents[2]->tokent(), cut);
    EXPECT_TRUE(answers.empty());
}

// The fault goes on to the "fault" listeners and the callback after the rules; the record entry leaves last.
TEST_F(FaultHandlingTest, FaultIsPassedOnAndTheEntryLeavesAfterTheSessionEvent)
{
    open();
    std::vector<std::string> order;
    std::shared_ptr<FaultEvent> called;
    connection().setFaultCallback([&](std::shared_ptr<FaultEvent> fault) {
        order.push_back("callback");
        called = fault;
    });
    connection().addEventListener(RPCEvent::SESSION_EXPIRED, [&](RPCEvent&) {
        order.push_back("session " + std::to_string(connection().unfinishedCalls().size()));
    });
    connection().addEventListener(RPCConnection::FAULT, [&](FaultEvent&) { order.push_back("fault"); });

    endpoint().answer("getContentItemXML", AmfAnswer::fault("Server.Processing", "Session has expired"));
    endpoint().answer("slow", AmfAnswer::result(1).after(1500));
    connection().execute("slow");
    auto token = sendAndFault("getContentItemXML", Variant::array({1.0}));

    EXPECT_EQ(order, (std::vector<std::string>{"session 2", "fault", "callback"}));
    ASSERT_NE(called, nullptr);
    EXPECT_EQ(called->token(), token);
    EXPECT_EQ(called->fault().faultCode(), "Server.Processing");
    EXPECT_NE(called.get(), faults.back().get());
    EXPECT_EQ(connection().unfinishedCalls().size(), 1u);
    // Every fault resets the batch record, other calls outstanding or not.
    EXPECT_EQ(connection().callTimeInfo().count, 0);
    EXPECT_EQ(connection().callTimeInfo().time, -1);
    EXPECT_EQ(connection().callTimeInfo().name, "");
}

TEST_F(FaultHandlingTest, FaultOfAForgottenCallOnlyLogs)
{
    open();
    bool callback = false;
    connection().setFaultCallback([&](std::shared_ptr<FaultEvent>) { callback = true; });
    endpoint().answer("getContentItemXML", AmfAnswer::fault("Server.Processing", "Session has expired").after(200));
    auto token = connection().execute("getContentItemXML", 1.0);
    connection().clearHistory();
    bool tokenHeard = false;
    token->addEventListener(FaultEvent::FAULT, [&](FaultEvent&) { tokenHeard = true; });
    runUntil([&] { return tokenHeard; });

    EXPECT_TRUE(log->has("2 Token not found on fault, ignoring: getContentItemXML"));
    EXPECT_TRUE(sessionEvents.empty());
    EXPECT_TRUE(faults.empty());
    EXPECT_FALSE(callback);
    EXPECT_EQ(connection().callTimeInfo().count, 0);
}

TEST_F(FaultHandlingTest, ErrorInASessionListenerIsLoggedAndTheFaultGoesOn)
{
    open();
    connection().addEventListener(RPCEvent::SESSION_STOLEN, [](RPCEvent&) { throw std::runtime_error("listener"); });
    endpoint().answer("getFolders", AmfAnswer::fault("Server.Processing", "Another login detected"));
    auto token = sendAndFault("getFolders", Variant::array());

    EXPECT_TRUE(log->has("8 {BLAZE_ERROR_getFolders_unknown}[Fault code=Server.Processing string=Another login "
                         "detected detail=] " + token->messageText()));
    EXPECT_EQ(faults.size(), 1u);
    EXPECT_TRUE(connection().unfinishedCalls().empty());
}

// The session layer's road: copy and clear the record during the session event, sign in again,
// re-send each kept call and move its owner's value to the new token.
TEST_F(FaultHandlingTest, KeptCallsSentAgainReachTheirFirstCaller)
{
    open();
    std::map<std::shared_ptr<AsyncToken>, services::rpc::OperationTokenPtr> kept;
    connection().addEventListener(RPCEvent::SESSION_EXPIRED, [&](RPCEvent&) {
        for (const auto& entry : connection().unfinishedCalls())
            kept.insert(entry);
        connection().clearHistory();
    });
    int owner = 0;
    auto& registry = TokenRegistry::instance();

    endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::fault("Server.Processing", "Session has expired").after(100));
    endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::fault("Server.Processing", "Session has expired").after(600));
    endpoint().answer("getChildrenOfContentItem", AmfAnswer::result("children"));
    auto first = registry.cacheToken(&owner, connection().execute("getChildrenOfContentItem", 1.0), "project 1");
    auto second = registry.cacheToken(&owner, connection().execute("getChildrenOfContentItem", 2.0), "project 2");
    int tokenFaults = 0;
    for (const auto& token : {first, second})
        token->addEventListener(FaultEvent::FAULT, [&](FaultEvent&) { ++tokenFaults; });
    runUntil([&] { return tokenFaults == 1; });

    ASSERT_EQ(sessionEvents.size(), 1u);
    EXPECT_EQ(recordSizeDuringEvent, 2u);
    EXPECT_EQ(kept.size(), 2u);
    EXPECT_TRUE(connection().unfinishedCalls().empty());

    // The other call's own fault finds nothing left in the record.
    runUntil([&] { return tokenFaults == 2; });
    EXPECT_EQ(sessionEvents.size(), 1u);
    EXPECT_EQ(faults.size(), 1u);
    EXPECT_EQ(log->containing("Token not found on fault, ignoring: getChildrenOfContentItem").size(), 1u);

    for (const auto& [oldToken, entry] : kept) {
        auto newToken = connection().execute_(entry->operation(), entry->parameters());
        registry.swapTokens(oldToken, newToken);
    }
    runUntil([&] { return answers.size() == 2; });
    std::vector<std::string> values;
    for (const auto& answer : answers) {
        EXPECT_EQ(answer.result, Variant("children"));
        values.push_back(registry.uncacheToken(&owner, answer.token).toString());
    }
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<std::string>{"project 1", "project 2"}));
    EXPECT_TRUE(registry.uncacheToken(&owner, first).isUndefined());
    EXPECT_TRUE(registry.uncacheToken(&owner, second).isUndefined());
    ASSERT_EQ(endpoint().callCount(), 4u);
}

// Arguments of sign-in and credential operations never reach a log line.
TEST_F(FaultHandlingTest, SecretsAreRedactedFromLoggedRequests)
{
    open();
    setContext(5);
    endpoint().setDefaultAnswer(AmfAnswer::fault("Server.Processing", "Session has expired"));
    sendAndFault("resumeSession", Variant::array({"RESUME-KEY-123", false}));
    endpoint().setDefaultAnswer(AmfAnswer::fault("Server.Error", "bad"));
    auto edit = sendAndFault("editOrCreateUser", Variant::array({1.0, -1.0, "Ann", "Lee", "", "ann", "5f4dcc3b5aa765d61d8327deb882cf99"}));
    sendAndFault("registerFTPConnectionInformation", Variant::array({"ZnRwOi8vdXNlcjpwd0Bob3N0"}));

    EXPECT_EQ(edit->messageText(),
        "(RemotingMessage) operation=\"editOrCreateUser\" destination=\"tovrandPlatformDestination\" arguments=(redacted)");
    EXPECT_EQ(log->containing("arguments=(redacted)").size(), 3u);
    for (const auto& line : log->lines) {
        EXPECT_EQ(line.find("RESUME-KEY-123"), std::string::npos) << line;
        EXPECT_EQ(line.find("5f4dcc3b"), std::string::npos) << line;
        EXPECT_EQ(line.find("ZnRwOi8v"), std::string::npos) << line;
    }
    // The server still gets the real arguments.
    EXPECT_EQ(endpoint().call(0).arguments.at(0), Variant("RESUME-KEY-123"));
}

namespace {

// The error-reporting target: hands the message of each error line and above to its callback.
class ErrorReportingTarget : public platform::logging::ILogTarget, public services::rpc::IErrorReportingTarget {
public:
    void setErrorCallBack(ErrorCallBack callback) override { m_callback = std::move(callback); }
    void logEvent(const platform::logging::LogEvent& event) override
    {
        if (event.level >= platform::logging::LogLevel::ERROR && m_callback)
            m_callback(event.formattedMessage());
    }

private:
    ErrorCallBack m_callback;
};

}  // namespace

TEST_F(FaultHandlingTest, ErrorLinesAreForwardedToTheServerLog)
{
    auto target = std::make_shared<ErrorReportingTarget>();
    RPCConnection::setErrorReportingTarget(target);
    foundation::utils::logging::CustomLogger::getInstance().addTarget(target);
    auto host = std::make_shared<foundation::applications::cms::logging::HostEnvironment>();
    host->setOperatingSystem("Linux 6.1");
    host->setRuntimeVersion("LNX 2,0,0,0");
    foundation::applications::cms::logging::HostEnvironment::setInstance(host);
    open();
    endpoint().answer("writeErrorToLog", AmfAnswer::result(nullptr));

    foundation::utils::logging::CustomLogger::getInstance().error("Before context");
    setContext(42);
    connection().applicationContext()->setCurrentContentActivityRootId(9);
    foundation::utils::logging::CustomLogger::getInstance().warn("Only a warning");
    foundation::utils::logging::CustomLogger::getInstance().error("Something broke");
    runUntil([&] { return endpoint().callCount() == 2; });
    settle(100);

    ASSERT_EQ(endpoint().callCount(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(endpoint().call(i).operation, "writeErrorToLog");
        EXPECT_EQ(endpoint().call(i).arguments.length(), 1u);
    }
    std::string withoutContext = endpoint().call(0).arguments.at(0).asString();
    std::string withContext = endpoint().call(1).arguments.at(0).asString();
    EXPECT_NE(withoutContext.find("Before context\n-serverString: "), std::string::npos) << withoutContext;
    EXPECT_EQ(withoutContext.find("-userId"), std::string::npos);
    EXPECT_NE(withContext.find("Something broke\n-serverString: OS=Linux 6.1&V=LNX 2,0,0,0\n"), std::string::npos)
        << withContext;
    const std::string block = "\n-contentActivityRootId: 9\n-userId: 42\n-userName: ann\n-userRootFolderId: 77";
    ASSERT_GE(withContext.size(), block.size());
    EXPECT_EQ(withContext.substr(withContext.size() - block.size()), block);
    // Not recorded, not counted, answer never read.
    EXPECT_TRUE(connection().unfinishedCalls().empty());
    EXPECT_EQ(connection().callTimeInfo().count, 0);
    EXPECT_TRUE(answers.empty());
    foundation::utils::logging::CustomLogger::getInstance().removeTarget(target);
    foundation::applications::cms::logging::HostEnvironment::setInstance(nullptr);
}
