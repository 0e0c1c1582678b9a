#include "RpcConnectionFixture.h"

#include "platform/remoting/AMFChannel.h"
#include "platform/remoting/FaultEvent.h"
#include "services/rpc/OperationToken.h"
#include "services/rpc/RPCResultDispatch.h"
#include "services/rpc/events/RPCEvent.h"

#include <map>

using platform::core::Event;
using platform::core::Variant;
using platform::remoting::FaultEvent;
using services::rpc::OperationToken;
using services::rpc::RPCConnection;
using services::rpc::events::RPCEvent;
using test::AmfAnswer;

namespace {

class RPCConnectionTest : public rpctest::RpcConnectionFixture {};

}  // namespace

TEST_F(RPCConnectionTest, InitConnectsTheChannelAndDisconnectKeepsTheRecords)
{
    EXPECT_FALSE(connection().isActive());
    EXPECT_FALSE(connection().connected());
    open();

    EXPECT_TRUE(connection().isActive());
    EXPECT_TRUE(connection().connected());
    EXPECT_EQ(endpoint().connectCount(), 1u);
    EXPECT_TRUE(log->has("4 Connecting to AMF channel `my-amf` @ " + endpoint().url()));
    EXPECT_TRUE(log->has("2 Channel connected; session id " + test::AmfEndpoint::DEFAULT_CLIENT_ID));
    EXPECT_EQ(services::rpc::RemoteObjectFactory::getInstance(), connection().remoteObjectFactory());
    EXPECT_FALSE(connection().remoteObjectFactory()->channel()->secure());
    EXPECT_EQ(connection().remoteObjectFactory()->channel()->requestTimeout(), 60);

    // The stand-in result handler does not count answers out of the batch.
    endpoint().answer("quick", AmfAnswer::result(1));
    connection().execute("quick");
    runUntil([&] { return answers.size() == 1; });
    setContext(5);
    connection().disconnect();
    EXPECT_FALSE(connection().isActive());
    EXPECT_FALSE(connection().connected());
    EXPECT_EQ(connection().callTimeInfo().count, 1);
    EXPECT_EQ(connection().callTimeInfo().name, "quick ");
    EXPECT_NE(connection().applicationContext(), nullptr);
}

TEST_F(RPCConnectionTest, FailedConnectDispatchesRpcConnectionFailedWithoutToken)
{
    server().setConnectionMode(test::LoopbackServer::ConnectionMode::Refuse);
    std::vector<std::shared_ptr<RPCEvent>> failed;
    connection().addEventListener(RPCEvent::RPC_CONNECTION_FAILED, [&](RPCEvent& e) {
        failed.push_back(std::static_pointer_cast<RPCEvent>(e.clone()));
    });
    connection().init();
    runUntil([&] { return !failed.empty(); });

    EXPECT_EQ(failed[0]->tokent(), nullptr);
    EXPECT_EQ(failed[0]->operation(), nullptr);
    EXPECT_TRUE(log->has("2 Channel fault"));
    EXPECT_TRUE(connection().isActive());
    EXPECT_FALSE(connection().connected());
}

TEST_F(RPCConnectionTest, CallsCarryTheirArgumentsAndCountIntoTheBatch)
{
    open();
    endpoint().setDefaultAnswer(AmfAnswer::result(true));
    clock.advance(1234);

    auto first = connection().execute("getContentItemById", 12.0, int32_t(3), "text", Variant::list({1, 2}));
    auto second = connection().execute("getApplicationContext");
    auto third = connection().execute_("getApplicationContext", Variant::array());

    EXPECT_NE(first, second);
    const auto& record = connection().unfinishedCalls();
    ASSERT_EQ(record.size(), 3u);
    EXPECT_EQ(record.at(first)->operation(), "getContentItemById");
    EXPECT_TRUE(Variant::deepEquals(
        record.at(first)->parameters(), Variant::array({12.0, int32_t(3), "text", Variant::list({1, 2})})));
    EXPECT_TRUE(Variant::deepEquals(record.at(second)->parameters(), Variant::array()));
    EXPECT_EQ(connection().callTimeInfo().count, 3);
    EXPECT_EQ(connection().callTimeInfo().time, 1234);
    EXPECT_EQ(connection().callTimeInfo().name, "getContentItemById getApplicationContext getApplicationContext ");
    EXPECT_TRUE(log->has("2 *** executing getContentItemById"));
    EXPECT_TRUE(log->has("2 *** executing_ getApplicationContext"));

    runUntil([&] { return answers.size() == 3; });
    ASSERT_EQ(endpoint().callCount(), 3u);
    auto call = endpoint().call(0);
    EXPECT_EQ(call.operation, "getContentItemById");
    EXPECT_EQ(call.destination, "tovrandPlatformDestination");
    ASSERT_EQ(call.arguments.length(), 4u);
    EXPECT_TRUE(call.arguments.at(0).isNumber() && !call.arguments.at(0).isInt());
    EXPECT_TRUE(call.arguments.at(1).isInt());
    EXPECT_TRUE(call.arguments.at(3).isList());
    EXPECT_EQ(endpoint().call(1).arguments.length(), 0u);
    EXPECT_EQ(endpoint().call(2).arguments.length(), 0u);
    EXPECT_TRUE(connection().unfinishedCalls().empty());
}

TEST_F(RPCConnectionTest, NewBatchRestartsTheNameAndExecuteMultipleCallsSendsEachElement)
{
    open();
    endpoint().setDefaultAnswer(AmfAnswer::result(0));
    auto calls = Variant::array({
        Variant::object({{"operation", "renameContentItem"}, {"parameters", Variant::array({4.0, "new"})}}),
        Variant::object({{"operation", "keepAlive"}, {"parameters", Variant::array()}}),
    });
    connection().executeMultipleCalls(calls);
    EXPECT_EQ(connection().callTimeInfo().name, "renameContentItem keepAlive ");
    runUntil([&] { return answers.size() == 2; });

    // The stand-in handler does not count answers down; a fresh count starts a fresh name.
    connection().callTimeInfo().count = 0;
    clock.advance(50);
    connection().execute("keepAlive");
    EXPECT_EQ(connection().callTimeInfo().name, "keepAlive ");
    EXPECT_EQ(connection().callTimeInfo().time, 50);

    ASSERT_GE(endpoint().callCount(), 2u);
    EXPECT_EQ(endpoint().call(0).operation, "renameContentItem");
    EXPECT_TRUE(Variant::deepEquals(endpoint().call(0).arguments, Variant::array({4.0, "new"})));
    EXPECT_EQ(endpoint().call(1).operation, "keepAlive");
}

TEST_F(RPCConnectionTest, TwoOutstandingCallsOfOneOperationAreAnsweredSeparately)
{
    open();
    endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::result("first").after(300));
    endpoint().enqueue("getChildrenOfContentItem", AmfAnswer::result("second"));
    auto first = connection().execute("getChildrenOfContentItem", 1.0);
    runUntil([&] { return endpoint().callCount() == 1; });
    auto second = connection().execute("getChildrenOfContentItem", 2.0);

    runUntil([&] { return answers.size() == 1; });
    EXPECT_EQ(answers[0].token, second);
    EXPECT_EQ(answers[0].result, Variant("second"));
    EXPECT_EQ(connection().unfinishedCalls().size(), 1u);
    EXPECT_EQ(connection().unfinishedCalls().count(first), 1u);

    runUntil([&] { return answers.size() == 2; });
    EXPECT_EQ(answers[1].token, first);
    EXPECT_EQ(answers[1].result, Variant("first"));
    EXPECT_TRUE(connection().unfinishedCalls().empty());
}

TEST_F(RPCConnectionTest, ClearHistoryForgetsOneCallOrAll)
{
    open();
    endpoint().setDefaultAnswer(AmfAnswer::result(1).after(1000));
    auto a = connection().execute("a");
    auto b = connection().execute("b");
    connection().clearHistory(std::make_shared<platform::remoting::AsyncToken>(
        std::make_shared<platform::remoting::RemotingMessage>(), ""));
    EXPECT_EQ(connection().unfinishedCalls().size(), 2u);
    connection().clearHistory(a);
    EXPECT_EQ(connection().unfinishedCalls().size(), 1u);
    EXPECT_EQ(connection().unfinishedCalls().count(b), 1u);
    connection().clearHistory();
    EXPECT_TRUE(connection().unfinishedCalls().empty());
    setContext(3);
    connection().clearApplicationContext();
    EXPECT_EQ(connection().applicationContext(), nullptr);
}

// Calls sent with no channel are answered like a lost network, on a later turn.
TEST_F(RPCConnectionTest, CallsWhileClosedFaultAsNetLoss)
{
    foundation::application::ApplicationParameters::getInstance().remove(
        services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL);
    connection().init();
    EXPECT_FALSE(connection().isActive());
    EXPECT_EQ(connection().remoteObjectFactory()->createRemoteObject(), nullptr);

    std::vector<std::pair<std::shared_ptr<platform::remoting::AsyncToken>, services::rpc::OperationTokenPtr>> heard;
    connection().addEventListener(RPCEvent::NET_LOSS, [&](RPCEvent& e) { heard.push_back({e.tokent(), e.operation()}); });
    bool tokenFault = false;
    auto token = connection().execute("keepAlive");
    token->addEventListener(FaultEvent::FAULT, [&](FaultEvent&) { tokenFault = true; });
    EXPECT_TRUE(heard.empty());

    clock.advance(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(tokenFault);
    EXPECT_EQ(heard[0].first, token);
    ASSERT_NE(heard[0].second, nullptr);
    EXPECT_EQ(heard[0].second->operation(), "keepAlive");
    EXPECT_TRUE(connection().unfinishedCalls().empty());

    foundation::application::ApplicationParameters::getInstance().set(
        services::rpc::RemoteObjectFactory::AMF_CHANNEL_URL, endpoint().url());
    open();  // the next init opens the channel; after disconnect calls fault again
    connection().disconnect();
    connection().execute("getApplicationContext");
    clock.advance(1);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].second->operation(), "getApplicationContext");
}

// Through the real result dispatch: the answer arrives as the typed event carrying the caller's token.
TEST_F(RPCConnectionTest, AnswerArrivesAsTheTypedEventOnTheCallersToken)
{
    services::rpc::RPCResultDispatch::install();
    open();
    endpoint().answer("getApplicationContext", AmfAnswer::result(Variant::object({{"userId", 12.0}})));
    std::vector<std::shared_ptr<RPCEvent>> heard;
    connection().addEventListener(RPCEvent::APPLICATION_CONTEXT, [&](RPCEvent& e) {
        EXPECT_NE(connection().applicationContext(), nullptr);
        heard.push_back(std::static_pointer_cast<RPCEvent>(e.clone()));
    });
    auto token = connection().execute("getApplicationContext");
    runUntil([&] { return !heard.empty(); });

    EXPECT_EQ(heard[0]->tokent(), token);
    EXPECT_EQ(connection().applicationContext()->userId(), 12);
    EXPECT_TRUE(connection().unfinishedCalls().empty());
    EXPECT_TRUE(log->has("2 *** onResult getApplicationContext"));
}
