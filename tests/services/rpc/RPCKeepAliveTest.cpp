#include "RpcConnectionFixture.h"

#include "services/rpc/RPCKeepAlive.h"
#include "services/rpc/RPCResultDispatch.h"

using platform::core::Event;
using services::rpc::RPCKeepAlive;
using test::AmfAnswer;

namespace {

class RPCKeepAliveTest : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        RpcConnectionFixture::SetUp();
        RPCKeepAlive::setInstance(nullptr);
        open();
        endpoint().answer("keepAlive", AmfAnswer::result(true));
        endpoint().answer("putSessionObject", AmfAnswer::result(true));
    }
    void TearDown() override
    {
        RPCKeepAlive::setInstance(nullptr);
        RpcConnectionFixture::TearDown();
    }

    RPCKeepAlive& keepAlive() { return RPCKeepAlive::getInstance(); }
    std::size_t sent() const { return log->containing("*** executing ").size(); }
    // Ticks `n` times, one delay apart, each time until what was sent reached the server.
    void tick(int n, double delay = 300000)
    {
        for (int i = 0; i < n; ++i) {
            clock.advance(delay);
            runUntil([&] { return endpoint().callCount() == sent() && connection().unfinishedCalls().empty(); });
        }
    }
};

}  // namespace

TEST_F(RPCKeepAliveTest, NineUnansweredKeepAlivesThenNothingUntilAnAnswer)
{
    keepAlive().start();
    tick(9);
    EXPECT_EQ(sent(), 9u);
    EXPECT_EQ(keepAlive().counter(), 10);
    EXPECT_EQ(keepAlive().totalCounter(), 9);
    tick(1);
    EXPECT_EQ(sent(), 9u);
    EXPECT_EQ(keepAlive().totalCounter(), 9);

    // Any "keepAlive" answer counts, also one to another part's call.
    connection().dispatchEvent(Event::make("keepAlive"));
    EXPECT_EQ(keepAlive().counter(), 0);
    tick(10);
    EXPECT_EQ(sent(), 19u);
    tick(1);
    EXPECT_EQ(sent(), 19u);

    ASSERT_EQ(endpoint().callCount(), 19u);
    for (const auto& call : endpoint().calls()) {
        EXPECT_EQ(call.operation, "keepAlive");
        EXPECT_EQ(call.arguments.length(), 0u);
    }
}

TEST_F(RPCKeepAliveTest, NothingIsSentWhileTheUserIdIsBelowOne)
{
    keepAlive().start();
    for (double userId : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        setContext(userId);
        tick(1);
    }
    EXPECT_EQ(sent(), 0u);
    EXPECT_EQ(keepAlive().counter(), 1);
    EXPECT_EQ(keepAlive().totalCounter(), 3);

    setContext(8);
    tick(1);
    EXPECT_EQ(sent(), 1u);
    connection().clearApplicationContext();
    tick(1);
    EXPECT_EQ(sent(), 2u);
}

TEST_F(RPCKeepAliveTest, StartKeepsTheFirstDelayAndRestartsTheWait)
{
    keepAlive().stop();  // before any start: nothing
    EXPECT_FALSE(keepAlive().running());

    keepAlive().start();
    clock.advance(200000);
    keepAlive().start(1000);  // the first delay stays; the wait starts again
    clock.advance(299999);
    EXPECT_EQ(sent(), 0u);
    tick(1, 1);
    EXPECT_EQ(sent(), 1u);

    keepAlive().stop();
    EXPECT_FALSE(keepAlive().running());
    tick(3);
    EXPECT_EQ(sent(), 1u);
    EXPECT_EQ(keepAlive().counter(), 2);  // stop leaves the counters
    keepAlive().start();
    tick(1);
    EXPECT_EQ(sent(), 2u);
}

TEST_F(RPCKeepAliveTest, WithoutKeepAliveCallsASessionObjectIsWritten)
{
    setContext(8);
    keepAlive().setUseKeepAlive(false);
    keepAlive().start();
    tick(2);
    ASSERT_EQ(endpoint().callCount(), 2u);
    EXPECT_EQ(log->containing("*** executing keepAlive").size(), 0u);
    EXPECT_EQ(keepAlive().counter(), 1);
    EXPECT_EQ(endpoint().call(0).operation, "putSessionObject");
    EXPECT_TRUE(platform::core::Variant::deepEquals(
        endpoint().call(1).arguments, platform::core::Variant::array({"keepAlive", "Count 1 for userId 8"})));
}

// Through the real result dispatch: every answer of "keepAlive" sets the counter back to 0.
TEST_F(RPCKeepAliveTest, AnsweredKeepAlivesNeverHoldBack)
{
    services::rpc::RPCResultDispatch::install();
    keepAlive().start();
    tick(12);
    EXPECT_EQ(sent(), 12u);
    EXPECT_EQ(keepAlive().counter(), 0);
    EXPECT_EQ(keepAlive().totalCounter(), 12);
}
