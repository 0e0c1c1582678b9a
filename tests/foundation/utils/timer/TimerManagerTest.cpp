#include "foundation/utils/timer/TimerManager.h"

#include "platform/core/Error.h"
#include "platform/core/Reflection.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using foundation::utils::timer::TimerData;
using foundation::utils::timer::TimerManager;
using platform::core::Variant;

namespace {

// A watched record with a reflected property, as server records are.
class Account : public platform::core::Reflectable {
    PLATFORM_CLASS_NAME("test.timer::Account")
public:
    bool emailVerified() const { return m_emailVerified; }
    void setEmailVerified(bool verified) { m_emailVerified = verified; }

    static const platform::core::ClassDescriptor& staticDescriptor()
    {
        static const platform::core::ClassDescriptor descriptor = platform::core::ReflectedClass<Account>()
            .property("emailVerified", &Account::emailVerified, &Account::setEmailVerified)
            .build();
        return descriptor;
    }
    const platform::core::ClassDescriptor& descriptor() const override { return staticDescriptor(); }

private:
    bool m_emailVerified = false;
};

class TimerManagerTest : public ::testing::Test {
protected:
    // Records the virtual time of every call and of the end.
    TimerData::CallFunction poll = TimerData::function([this](const Variant& target, const std::vector<Variant>& params) {
        calls.push_back(clock.now());
        lastTarget = target;
        lastParams = params;
    });
    TimerData::EndFunction end(int tag = 0)
    {
        return [this, tag](bool valid) { ends.push_back({clock.now(), valid, tag}); };
    }
    struct End {
        double at;
        bool valid;
        int tag;
    };

    test::ManualClock clock;
    TimerManager manager;
    Variant watched = Variant::object({{"active", false}});
    std::vector<double> calls;
    std::vector<End> ends;
    Variant lastTarget;
    std::vector<Variant> lastParams;
};

}  // namespace

TEST_F(TimerManagerTest, PollsThirtyTimesAndGivesUpAtTheTimeLimit)
{
    Variant receiver = Variant::object();
    manager.addTimer(poll, receiver, {Variant("user"), Variant(2)}, watched, "active", true, end());
    clock.advance(400000);

    ASSERT_EQ(calls.size(), 30u);
    EXPECT_EQ(calls.front(), 10000);
    EXPECT_EQ(calls.back(), 300000);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].at, 310000);
    EXPECT_FALSE(ends[0].valid);
    EXPECT_TRUE(Variant::strictEquals(lastTarget, receiver));
    ASSERT_EQ(lastParams.size(), 2u);
    EXPECT_EQ(lastParams[1].toNumber(), 2);
    EXPECT_EQ(manager.size(), 0u);
    EXPECT_EQ(clock.pendingTimers(), 0u);
}

TEST_F(TimerManagerTest, EndsAtTheNextTickOnceTheValueArrives)
{
    manager.addTimer(poll, nullptr, {}, watched, "active", "1", end());  // loose: "1" equals true
    clock.advance(25000);
    watched.set("active", true);
    clock.advance(100000);

    EXPECT_EQ(calls, (std::vector<double>{10000, 20000}));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].at, 30000);
    EXPECT_TRUE(ends[0].valid);
}

TEST_F(TimerManagerTest, ValueAlreadyThereEndsAtTheFirstTickWithoutACall)
{
    auto account = std::make_shared<Account>();
    account->setEmailVerified(true);
    manager.addTimer(poll, nullptr, {}, platform::core::Reflection::wrap(account), "emailVerified", true, end());
    clock.advance(9999);
    EXPECT_TRUE(ends.empty());
    clock.advance(1);

    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].valid);
}

TEST_F(TimerManagerTest, MoreThanThreeParametersStartNothing)
{
    try {
        manager.addTimer(poll, nullptr, {1, 2, 3, 4}, watched, "active", true, end());
        FAIL() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "Params array can only have maximum 3 parameters.");
    }
    EXPECT_EQ(manager.size(), 0u);
    EXPECT_EQ(clock.pendingTimers(), 0u);
    manager.addTimer(poll, nullptr, {1, 2, 3}, watched, "active", true, end());
    EXPECT_EQ(manager.size(), 1u);
}

TEST_F(TimerManagerTest, AnEqualRequestRestartsTheRunningWatch)
{
    manager.addTimer(poll, nullptr, {Variant("a")}, watched, "active", true, end(1));
    clock.advance(25000);
    manager.addTimer(poll, nullptr, {Variant("a")}, watched, "active", true, end(2));
    EXPECT_EQ(manager.size(), 1u);
    clock.advance(400000);

    // Two calls before the restart, thirty after it; the first end function alone is told.
    EXPECT_EQ(calls.size(), 32u);
    EXPECT_EQ(calls[2], 35000);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].tag, 1);
    EXPECT_EQ(ends[0].at, 25000 + 310000);
}

TEST_F(TimerManagerTest, EqualityOfRecords)
{
    auto other = TimerData::function([](const Variant&, const std::vector<Variant>&) {});
    Variant receiver = Variant::object();
    const TimerData base(poll, receiver, {1, "x"}, watched, "active", true, end(1));
    struct Case {
        const char* name;
        TimerData record;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"only the end function differs", TimerData(poll, receiver, {1, "x"}, watched, "active", true, end(2)), true},
        {"loosely equal parameters", TimerData(poll, receiver, {"1", "x"}, watched, "active", true), true},
        {"parameters in another order", TimerData(poll, receiver, {"x", 1}, watched, "active", true), false},
        {"fewer parameters", TimerData(poll, receiver, {1}, watched, "active", true), false},
        {"another function", TimerData(other, receiver, {1, "x"}, watched, "active", true), false},
        {"another receiver", TimerData(poll, Variant::object(), {1, "x"}, watched, "active", true), false},
        {"another object", TimerData(poll, receiver, {1, "x"}, Variant::object(), "active", true), false},
        {"another property", TimerData(poll, receiver, {1, "x"}, watched, "updated", true), false},
        {"another value", TimerData(poll, receiver, {1, "x"}, watched, "active", false), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(base.equals(c.record), c.equal);
    }
}

TEST_F(TimerManagerTest, IntervalAppliesToNewWatchesAndTimeoutToRunningOnes)
{
    manager.addTimer(poll, nullptr, {}, watched, "active", true, end(1));
    manager.setCallInterval(5000);
    manager.addTimer(poll, nullptr, {Variant("second")}, watched, "active", true, end(2));
    clock.advance(10000);
    EXPECT_EQ(calls, (std::vector<double>{5000, 10000, 10000}));

    manager.setTimeout(20000);
    clock.advance(100000);

    // The 5000 ms watch ends when 5 x 5000 passes 20000, the 10000 ms one when 3 x 10000 does.
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].tag, 2);
    EXPECT_EQ(ends[0].at, 25000);
    EXPECT_EQ(ends[1].tag, 1);
    EXPECT_EQ(ends[1].at, 30000);
}

TEST_F(TimerManagerTest, AFailingEndFunctionIsSwallowed)
{
    int told = 0;
    manager.addTimer(poll, nullptr, {}, watched, "active", false, [&](bool) {
        ++told;
        throw std::runtime_error("end failed");
    });
    EXPECT_NO_THROW(clock.advance(50000));
    EXPECT_EQ(told, 1);
    EXPECT_EQ(manager.size(), 0u);
    EXPECT_TRUE(calls.empty());
}
