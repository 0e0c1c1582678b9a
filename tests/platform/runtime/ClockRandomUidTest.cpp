#include "platform/runtime/Clock.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/RandomNumbers.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/UID.h"

#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

using platform::runtime::Clock;
using platform::runtime::Driver;
using platform::runtime::RandomNumbers;
using platform::runtime::Services;
using platform::runtime::UID;

TEST(Clock, ReadsWholeMillisecondsWallClockAndZoneFromTheDriver)
{
    test::ManualClock clock;
    EXPECT_EQ(Clock::getTimer(), 0);
    clock.advance(1.75);
    EXPECT_EQ(Clock::getTimer(), 1);

    clock.setWallClock(1700000000000.0);
    clock.advance(2500);
    EXPECT_EQ(Clock::getTimer(), 2501);
    EXPECT_DOUBLE_EQ(Clock::wallClock(), 1700000002500.0);

    EXPECT_EQ(Clock::timeZoneOffset(), 0);
    clock.setTimeZoneOffset(-300);
    EXPECT_EQ(Clock::timeZoneOffset(), -300);
    EXPECT_EQ(Clock::timeZoneOffsetAt(0), -300);

    Services::Scoped<Driver> none(nullptr);
    EXPECT_THROW(Clock::getTimer(), platform::Error);
}

TEST(Random, SeededSequencesRepeatAndStayInRange)
{
    RandomNumbers::setSeed(7);
    std::vector<double> first;
    for (int i = 0; i < 100; ++i)
        first.push_back(RandomNumbers::random());
    RandomNumbers::setSeed(7);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(RandomNumbers::random(), first[i]);
    for (double value : first) {
        EXPECT_GE(value, 0.0);
        EXPECT_LT(value, 1.0);
    }
    EXPECT_NE(std::set<double>(first.begin(), first.end()).size(), 1u);

    for (int i = 0; i < 1000; ++i) {
        double r = RandomNumbers::range(-5, 5);
        EXPECT_GE(r, -5);
        EXPECT_LT(r, 5);
        auto n = RandomNumbers::integer(1, 6);
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 6);
    }
    EXPECT_EQ(RandomNumbers::range(3, 3), 3);
    EXPECT_THROW(RandomNumbers::integer(2, 1), platform::Error);
    RandomNumbers::reset();
}

TEST(Random, AnInjectedSourceDecidesEveryNumber)
{
    std::vector<double> script{0.0, 0.5, 0.999999};
    std::size_t next = 0;
    RandomNumbers::setSource([&] { return script[next++ % script.size()]; });
    EXPECT_EQ(RandomNumbers::random(), 0.0);
    EXPECT_EQ(RandomNumbers::range(10, 20), 15);
    EXPECT_EQ(RandomNumbers::integer(0, 9), 9);
    RandomNumbers::reset();
    EXPECT_EQ(next, 3u);
}

TEST(UID, HasThirtyTwoUpperCaseHexDigitsIn8_4_4_4_12)
{
    const std::regex form("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        auto uid = UID::create();
        EXPECT_EQ(uid.size(), 36u);
        EXPECT_TRUE(std::regex_match(uid, form)) << uid;
        seen.insert(uid);
    }
    EXPECT_EQ(seen.size(), 200u);

    int n = 0;
    auto previous = UID::setGenerator([&] { return "00000000-0000-0000-0000-00000000000" + std::to_string(n++); });
    EXPECT_EQ(UID::create(), "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(UID::create(), "00000000-0000-0000-0000-000000000001");
    UID::setGenerator(previous);
    EXPECT_TRUE(std::regex_match(UID::create(), form));
}
