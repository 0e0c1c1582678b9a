#include "support/amf/AmfEndpoint.h"
#include "support/main/ManualClock.h"
#include "support/server/LoopbackServer.h"

#include "platform/remoting/AMFChannel.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/remoting/ChannelEvent.h"
#include "platform/remoting/ChannelSet.h"
#include "platform/remoting/FaultCodes.h"
#include "platform/remoting/FaultEvent.h"
#include "platform/remoting/RemoteObject.h"
#include "platform/remoting/RemotingMessage.h"
#include "platform/remoting/ResultEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using platform::core::Event;
using platform::core::Variant;
using platform::remoting::AMFChannel;
using platform::remoting::AsyncToken;
using platform::remoting::ChannelEvent;
using platform::remoting::ChannelSet;
using platform::remoting::FaultCodes;
using platform::remoting::FaultEvent;
using platform::remoting::RemoteObject;
using platform::remoting::ResultEvent;
using test::AmfAnswer;
using test::AmfEndpoint;
using test::LoopbackServer;
using test::Response;

namespace {

// What reached a dispatcher: "result <token#> <result>", "fault <token#> <code>" or a channel event type.
struct Heard {
    std::string what;
    std::shared_ptr<AsyncToken> token;
    Variant result;
    platform::remoting::Fault fault;
    std::shared_ptr<const platform::remoting::RemotingMessage> message;
};

class RemotingClientTest : public testing::Test {
protected:
    static LoopbackServer& server()
    {
        static LoopbackServer instance;
        return instance;
    }
    static AmfEndpoint& endpoint()
    {
        static AmfEndpoint instance(server());
        return instance;
    }

    void SetUp() override
    {
        server().setConnectionMode(LoopbackServer::ConnectionMode::Accept);
        endpoint().reset();
        server().clearRequests();
    }

    void TearDown() override
    {
        if (channelSet)
            channelSet->disconnectAll();
        server().setConnectionMode(LoopbackServer::ConnectionMode::Refuse);
        clock.runUntil([] { return false; }, 20);
    }

    // A remote object on a channel set with one channel to `url`.
    void open(const std::string& url, double timeoutSeconds = 60)
    {
        channel = std::make_shared<AMFChannel>("my-amf", url);
        channel->setRequestTimeout(timeoutSeconds);
        channelSet = std::make_shared<ChannelSet>();
        channelSet->addChannel(channel);
        for (const std::string& type :
            {ChannelEvent::CHANNEL_CONNECTED, ChannelEvent::CHANNEL_FAILED, ChannelEvent::CHANNEL_CLOSED})
            channelSet->addEventListener(type, [this](Event& e) { setEvents.push_back(e.type()); });
        remote = std::make_shared<RemoteObject>("tovrandPlatformDestination");
        remote->setChannelSet(channelSet);
        listen(*remote, remoteHeard);
    }
    void open() { open(endpoint().url()); }

    static void listen(platform::core::EventDispatcher& target, std::vector<Heard>& into)
    {
        target.addEventListener(ResultEvent::RESULT, [&into](ResultEvent& e) {
            into.push_back({"result", e.token(), e.result(), {}, e.message()});
        });
        target.addEventListener(FaultEvent::FAULT, [&into](FaultEvent& e) {
            into.push_back({"fault", e.token(), {}, e.fault(), e.message()});
        });
    }

    std::shared_ptr<AsyncToken> call(const std::string& operation, Variant arguments = Variant())
    {
        auto& op = remote->operation(operation);
        op.setArguments(arguments);
        return op.send();
    }

    void runUntil(const std::function<bool()>& done, int timeoutMs = 5000)
    {
        ASSERT_TRUE(clock.runUntil(done, timeoutMs)) << "timed out";
    }
    // Pumps real I/O for a while, so that anything still coming arrives.
    void settle(int ms = 500) { clock.runUntil([] { return false; }, ms); }

    test::ManualClock clock;
    std::shared_ptr<AMFChannel> channel;
    std::shared_ptr<ChannelSet> channelSet;
    std::shared_ptr<RemoteObject> remote;
    std::vector<Heard> remoteHeard;
    std::vector<std::string> setEvents;
};

}  // namespace

TEST_F(RemotingClientTest, ConnectLearnsTheClientIdAndCallsCarryIt)
{
    endpoint().setClientId("CLIENT-42");
    endpoint().answer("ping", AmfAnswer::result(nullptr));
    open();
    EXPECT_FALSE(channelSet->connected());

    channelSet->connect();
    EXPECT_TRUE(setEvents.empty()) << "nothing is reported inside connect()";
    runUntil([&] { return !setEvents.empty(); });

    EXPECT_EQ(setEvents, std::vector<std::string>{"channelConnected"});
    EXPECT_TRUE(channelSet->connected());
    EXPECT_EQ(channelSet->clientId(), "CLIENT-42");
    EXPECT_EQ(endpoint().connectCount(), 1u);
    const test::Request connect = server().request(0);
    EXPECT_EQ(connect.method, "POST");
    EXPECT_EQ(connect.path, AmfEndpoint::PATH);
    EXPECT_EQ(connect.header("Content-Type"), "application/x-amf");

    auto token = call("ping");
    runUntil([&] { return token->hasResult(); });
    const test::AmfCall sent = endpoint().call(0);
    EXPECT_EQ(sent.clientId, "CLIENT-42");
    EXPECT_EQ(sent.headers.get("DSId"), Variant("CLIENT-42"));
    EXPECT_EQ(sent.headers.get("DSEndpoint"), Variant("my-amf"));
    EXPECT_EQ(sent.destination, "tovrandPlatformDestination");
    EXPECT_EQ(endpoint().connectCount(), 1u) << "a connected channel does not connect again";
}

TEST_F(RemotingClientTest, ACallIsAnsweredOnItsTokenThenOnTheRemoteObject)
{
    Variant answer = Variant::object({{"count", 3}, {"ratio", 3.0}, {"items", Variant::list({1, 2})},
        {"pair", Variant::array({"a", "b"})}});
    endpoint().answer("getThing", AmfAnswer::result(answer));
    open();

    std::vector<std::string> order;
    // The first send connects the channel on its own.
    auto token = call("getThing", Variant::array({7, 7.0, "text", Variant::list({1}), Variant::array({1})}));
    token->addEventListener(ResultEvent::RESULT, [&](ResultEvent&) { order.push_back("token"); });
    remote->addEventListener(ResultEvent::RESULT, [&](ResultEvent&) { order.push_back("remote"); });
    EXPECT_FALSE(token->hasResult());
    runUntil([&] { return !remoteHeard.empty(); });

    EXPECT_EQ(order, (std::vector<std::string>{"token", "remote"}));
    ASSERT_EQ(remoteHeard.size(), 1u);
    EXPECT_EQ(remoteHeard[0].what, "result");
    EXPECT_EQ(remoteHeard[0].token, token);
    EXPECT_EQ(remoteHeard[0].message->operation(), "getThing");
    EXPECT_TRUE(Variant::deepEquals(token->result(), answer)) << token->result();
    EXPECT_TRUE(token->result().get("count").isInt());
    EXPECT_EQ(token->result().get("ratio").kind(), Variant::Kind::NUMBER);
    EXPECT_TRUE(token->result().get("items").isList());
    EXPECT_TRUE(token->result().get("pair").isArray());
    EXPECT_TRUE(Variant::deepEquals(token->result(), token->result())) << "the result is kept";

    const test::AmfCall sent = endpoint().call(0);
    EXPECT_EQ(sent.operation, "getThing");
    ASSERT_EQ(sent.arguments.length(), 5u);
    EXPECT_TRUE(sent.arguments.at(0).isInt());
    EXPECT_EQ(sent.arguments.at(1).kind(), Variant::Kind::NUMBER);
    EXPECT_EQ(sent.arguments.at(2), Variant("text"));
    EXPECT_TRUE(sent.arguments.at(3).isList());
    EXPECT_TRUE(sent.arguments.at(4).isArray());
    EXPECT_EQ(sent.messageId, token->message().messageId());
    EXPECT_EQ(endpoint().connectCount(), 1u);
}

TEST_F(RemotingClientTest, TheMessageTextNamesTheCallAndCanHideItsArguments)
{
    open();
    auto& signIn = remote->operation("signIn");
    EXPECT_EQ(&remote->operation("signIn"), &signIn) << "operations are kept";

    auto plain = call("getThing", Variant::array({"user@example.com", 5}));
    EXPECT_NE(plain->messageText().find("operation=\"getThing\""), std::string::npos) << plain->messageText();
    EXPECT_NE(plain->messageText().find("destination=\"tovrandPlatformDestination\""), std::string::npos);
    EXPECT_NE(plain->messageText().find("\"user@example.com\""), std::string::npos) << plain->messageText();

    signIn.setArgumentsText("(redacted)");
    auto secret = call("signIn", Variant::array({"user@example.com", "s3cret-digest"}));
    EXPECT_EQ(secret->messageText(),
        "(RemotingMessage) operation=\"signIn\" destination=\"tovrandPlatformDestination\" arguments=(redacted)");
    EXPECT_EQ(secret->message().body().at(1), Variant("s3cret-digest")) << "only the text form hides them";
    EXPECT_NE(plain, secret);

    // Without arguments the call sends an empty list.
    endpoint().setDefaultAnswer(AmfAnswer::result(true));
    auto none = remote->operation("keepAlive").send();
    runUntil([&] { return none->hasResult(); });
    const test::AmfCall sent = endpoint().calls().back();
    EXPECT_EQ(sent.operation, "keepAlive");
    EXPECT_TRUE(sent.arguments.isArray());
    EXPECT_EQ(sent.arguments.length(), 0u);
}

TEST_F(RemotingClientTest, TwoOutstandingCallsOfOneOperationReachTheirOwnTokens)
{
    endpoint().enqueue("load", AmfAnswer::result("first").after(400));
    endpoint().enqueue("load", AmfAnswer::result("second"));
    open();
    channelSet->connect();
    runUntil([&] { return channelSet->connected(); });

    auto first = call("load", Variant::array({1}));
    runUntil([&] { return endpoint().callCount() == 1; });
    auto second = call("load", Variant::array({2}));
    runUntil([&] { return remoteHeard.size() == 2; });

    EXPECT_EQ(remoteHeard[0].token, second) << "the quicker answer comes first";
    EXPECT_EQ(remoteHeard[1].token, first);
    EXPECT_EQ(first->result(), Variant("first"));
    EXPECT_EQ(second->result(), Variant("second"));
    EXPECT_EQ(channelSet->outstanding(), 0u);
}

TEST_F(RemotingClientTest, ConcurrencyLastAnswersOnlyTheLatestCallOfAnOperation)
{
    // The stale answer arrives while the fresh call is outstanding.
    endpoint().enqueue("search", AmfAnswer::result("stale").after(200));
    endpoint().enqueue("search", AmfAnswer::result("fresh").after(400));
    endpoint().answer("other", AmfAnswer::result("kept"));
    open();
    remote->setConcurrency(RemoteObject::CONCURRENCY_LAST);
    EXPECT_THROW(remote->setConcurrency("single"), platform::Error);

    auto stale = call("search");
    runUntil([&] { return endpoint().callCount() == 1; });
    auto fresh = call("search");
    auto other = call("other");
    runUntil([&] { return fresh->hasResult() && other->hasResult(); });
    settle(100);

    EXPECT_FALSE(stale->hasResult());
    EXPECT_EQ(fresh->result(), Variant("fresh"));
    EXPECT_EQ(other->result(), Variant("kept")) << "other operations are not affected";
    ASSERT_EQ(remoteHeard.size(), 2u);
}

TEST_F(RemotingClientTest, AServerFaultKeepsItsCodeStringAndDetail)
{
    endpoint().answer("getUser", AmfAnswer::fault("Server.Processing", "Session has expired", "see the log"));
    open();
    std::vector<Heard> tokenHeard;
    auto token = call("getUser", Variant::array({-1}));
    listen(*token, tokenHeard);
    runUntil([&] { return !remoteHeard.empty(); });

    ASSERT_EQ(tokenHeard.size(), 1u);
    ASSERT_EQ(remoteHeard.size(), 1u);
    const Heard& heard = remoteHeard[0];
    EXPECT_EQ(heard.what, "fault");
    EXPECT_EQ(heard.token, token);
    EXPECT_EQ(heard.message->operation(), "getUser");
    EXPECT_EQ(heard.fault.faultCode(), "Server.Processing");
    EXPECT_EQ(heard.fault.faultString(), "Session has expired");
    EXPECT_EQ(heard.fault.faultDetail(), "see the log");
    EXPECT_EQ(heard.fault.toString(), "[Fault code=Server.Processing string=Session has expired detail=see the log]");
    EXPECT_FALSE(token->hasResult());
}

TEST_F(RemotingClientTest, AFailedHTTPRequestFaultsTheCall)
{
    Response notAmf = Response::text(200, "<html>maintenance</html>", "text/html");
    Response dropped;
    dropped.closeWithoutAnswer = true;
    Response cut;
    cut.dropAfterBodyBytes = 5;
    const struct {
        const char* name;
        AmfAnswer answer;
    } cases[] = {
        {"status 500", AmfAnswer::httpResponse(Response::text(500, "broken"))},
        {"status 404", AmfAnswer::httpResponse(Response::notFound())},
        {"closed without answer", AmfAnswer::httpResponse(dropped)},
        {"cut answer", [&] { AmfAnswer a = AmfAnswer::result("long enough to be cut"); a.http = cut; return a; }()},
        {"not AMF", AmfAnswer::httpResponse(notAmf)},
    };
    open();
    channelSet->connect();
    runUntil([&] { return channelSet->connected(); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        remoteHeard.clear();
        endpoint().answer("save", c.answer);
        auto token = call("save", Variant::array({"x"}));
        runUntil([&] { return !remoteHeard.empty(); });
        settle(50);
        ASSERT_EQ(remoteHeard.size(), 1u);
        EXPECT_EQ(remoteHeard[0].token, token);
        EXPECT_EQ(remoteHeard[0].fault.faultCode(), FaultCodes::CALL_FAILED);
        EXPECT_FALSE(token->hasResult());
    }
}

TEST_F(RemotingClientTest, ACallSentWhileTheChannelCannotConnectFaultsWithMessageSend)
{
    server().setConnectionMode(LoopbackServer::ConnectionMode::Refuse);
    open();
    auto first = call("getThing");
    auto second = call("getOther");
    runUntil([&] { return remoteHeard.size() == 2; });

    EXPECT_EQ(setEvents, std::vector<std::string>{"channelFailed"});
    EXPECT_FALSE(channelSet->connected());
    for (const Heard& heard : remoteHeard) {
        EXPECT_EQ(heard.fault.faultCode(), FaultCodes::MESSAGE_SEND);
        EXPECT_NE(heard.fault.faultDetail().find(FaultCodes::CONNECT_FAILED), std::string::npos)
            << heard.fault.faultDetail();
    }
    EXPECT_EQ(remoteHeard[0].token, first);
    EXPECT_EQ(remoteHeard[1].token, second);

    // A later send tries to connect again.
    server().setConnectionMode(LoopbackServer::ConnectionMode::Accept);
    endpoint().answer("getThing", AmfAnswer::result(1));
    auto third = call("getThing");
    runUntil([&] { return third->hasResult(); });
    EXPECT_TRUE(channelSet->connected());
}

TEST_F(RemotingClientTest, ARemoteObjectWithoutChannelSetFaultsOnALaterTurn)
{
    remote = std::make_shared<RemoteObject>("tovrandPlatformDestination");
    listen(*remote, remoteHeard);
    auto token = call("getThing");
    EXPECT_TRUE(remoteHeard.empty());
    clock.advance(0);
    ASSERT_EQ(remoteHeard.size(), 1u);
    EXPECT_EQ(remoteHeard[0].token, token);
    EXPECT_EQ(remoteHeard[0].fault.faultCode(), FaultCodes::MESSAGE_SEND);
}

TEST_F(RemotingClientTest, ATimedOutCallIgnoresItsLateAnswer)
{
    endpoint().answer("slow", AmfAnswer::result("late").after(300));
    endpoint().answer("quick", AmfAnswer::result("in time"));
    open(endpoint().url(), 60);
    channelSet->connect();
    runUntil([&] { return channelSet->connected(); });

    auto token = call("slow");
    runUntil([&] { return endpoint().callCount() == 1; });
    clock.advance(59999);
    EXPECT_TRUE(remoteHeard.empty());
    clock.advance(1);
    ASSERT_EQ(remoteHeard.size(), 1u);
    EXPECT_EQ(remoteHeard[0].token, token);
    EXPECT_EQ(remoteHeard[0].fault.faultCode(), FaultCodes::REQUEST_TIMEOUT);

    settle(600);
    EXPECT_EQ(remoteHeard.size(), 1u) << "the late answer is ignored";
    EXPECT_FALSE(token->hasResult());
    EXPECT_EQ(channelSet->outstanding(), 0u);

    // The channel goes on serving calls.
    auto next = call("quick");
    runUntil([&] { return next->hasResult(); });
    EXPECT_EQ(next->result(), Variant("in time"));
}

TEST_F(RemotingClientTest, DisconnectAllFaultsTheOutstandingCallsAsDeliveryInDoubt)
{
    endpoint().answer("slow", AmfAnswer::result("late").after(300));
    open();
    channelSet->connect();
    runUntil([&] { return channelSet->connected(); });
    auto token = call("slow");
    runUntil([&] { return endpoint().callCount() == 1; });

    channelSet->disconnectAll();
    EXPECT_FALSE(channelSet->connected());
    ASSERT_EQ(remoteHeard.size(), 1u);
    EXPECT_EQ(remoteHeard[0].token, token);
    EXPECT_EQ(remoteHeard[0].fault.faultCode(), FaultCodes::DELIVERY_IN_DOUBT);
    EXPECT_NE(remoteHeard[0].fault.faultString().find("Channel disconnected"), std::string::npos);
    EXPECT_EQ(setEvents, (std::vector<std::string>{"channelConnected", "channelClosed"}));

    settle(600);
    EXPECT_EQ(remoteHeard.size(), 1u) << "the answer after the disconnect is ignored";
    EXPECT_FALSE(token->hasResult());
}

TEST_F(RemotingClientTest, AnHttpsChannelIsSecureAndSpeaksTLS)
{
    const struct {
        const char* url;
        bool secure;
    } cases[] = {
        {"https://cms.example/blaze/amf", true},
        {"HTTPS://cms.example/blaze/amf", true},
        {"http://cms.example/blaze/amf", false},
        {"http://cms.example/https/blaze/amf", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AMFChannel("my-amf", c.url).secure(), c.secure) << c.url;

    // TLS to the plain loopback server cannot connect.
    std::string url = endpoint().url();
    url.replace(0, 4, "https");
    open(url);
    channelSet->connect();
    runUntil([&] { return !setEvents.empty(); });
    EXPECT_EQ(setEvents, std::vector<std::string>{"channelFailed"});
    EXPECT_EQ(endpoint().connectCount(), 0u);
}
