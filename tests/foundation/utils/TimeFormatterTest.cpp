#include "foundation/utils/TimeFormatter.h"

#include <gtest/gtest.h>

using foundation::utils::TimeFormatter;

namespace {

TEST(TimeFormatter, CorrectTimeForFPSSnapsToFrames)
{
    struct Case {
        double time;
        double fps;
        uint32_t expected;
    };
    const Case cases[] = {
        {19, 25, 0}, {20, 25, 40}, {59, 25, 40}, {1019, 25, 1000}, {1980, 25, 2000}, {5000, 25, 5000},
        {1033, 30, 1033}, {1016, 30, 1000}, {4294967999.0, 25, 704},  // wraps past the unsigned range
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeFormatter::correctTimeForFPS(c.time, c.fps), c.expected) << c.time << " at " << c.fps;
    EXPECT_EQ(TimeFormatter::correctTimeForFPS(1019), 1000u);
}

TEST(TimeFormatter, FrameFormaterWritesMinutesSecondsAndFrames)
{
    struct Case {
        double time;
        double fps;
        const char* expected;
    };
    const Case cases[] = {
        {0, 25, "00:00:00"},
        {-5, 25, "00:00:00"},
        {1, 25, "00:00:00"},
        {20, 25, "00:00:01"},
        {1020, 25, "00:01:01"},
        {61979, 25, "01:01:24"},
        {3599999, 25, "00:00:00"},
        {1033, 30, "00:01:0.99"},
        {600400, 25, "10:00:10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeFormatter::frameFormater(c.time, c.fps), c.expected) << c.time << " at " << c.fps;
}

TEST(TimeFormatter, DecimalFormaterKeepsHoursFromAnHourOn)
{
    struct Case {
        double time;
        const char* expected;
    };
    const Case cases[] = {
        {0, "00:00.000"},
        {-1, "00:00.000"},
        {20, "00:00.020"},
        {1500, "00:01.500"},
        {1980, "00:01.980"},
        {61979, "01:01.979"},
        {65250, "01:05.250"},
        {3599999, "59:59.999"},
        {3600000, "01:00:00.000"},
        {3605000, "01:00:05.000"},
        {3725250, "01:02:05.250"},
        {36000000, "10:00:00.000"},
        {4294967295.0, "1193:02:47.295"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TimeFormatter::decimalFormater(c.time), c.expected) << c.time;
}

TEST(TimeFormatter, ClockTextsLaidOutInPlaceMatchTheAppendedOnes)
{
    char text[TimeFormatter::DECIMAL_FORMAT_ROOM];
    const auto laidOut = [&text](double time) {
        char* const end = TimeFormatter::putDecimalFormat(text, time);
        return end ? std::string(text, end) : std::string("none");
    };
    const auto wholeLaidOut = [&text](uint64_t ms) { return std::string(text, TimeFormatter::putDecimalFormatMs(text, ms)); };
    for (uint64_t ms : {0ull, 7ull, 61979ull, 3599999ull, 3600000ull, 4294967295ull, 9007199254740991ull}) {
        EXPECT_EQ(wholeLaidOut(ms), TimeFormatter::decimalFormater(static_cast<double>(ms))) << ms;
        EXPECT_EQ(laidOut(static_cast<double>(ms)), wholeLaidOut(ms)) << ms;
    }
    // The longest text fits its room; times the double form leaves to the general path give none.
    EXPECT_EQ(wholeLaidOut(~0ull), "5124095576030:25:51.615");
    EXPECT_EQ(laidOut(-5.0), "00:00.000");
    EXPECT_EQ(laidOut(1500.5), "none");
    EXPECT_EQ(laidOut(9007199254740992.0), "none");
    EXPECT_EQ(TimeFormatter::decimalFormater(1500.5), "00:01.500");
}

TEST(TimeFormatter, ClockTextsReadBackInBothForms)
{
    EXPECT_EQ(TimeFormatter::transformTimeAfterDecimalFormater("01:01.979"), "01:01");
    EXPECT_EQ(TimeFormatter::transformTimeAfterDecimalFormater("01:00:05.000"), "01:00:05");
    EXPECT_EQ(TimeFormatter::transformTimeAfterDecimalFormater("01:01"), "01:01");

    EXPECT_EQ(TimeFormatter::timeFromDecimalFormat("00:01.500"), 1500u);
    EXPECT_EQ(TimeFormatter::timeFromDecimalFormat("00:01.001"), 1001u);
    EXPECT_EQ(TimeFormatter::timeFromDecimalFormat("02:05.250"), 125250u);
    EXPECT_EQ(TimeFormatter::timeFromDecimalFormat("01:00:05.000"), 3605000u);
    EXPECT_EQ(TimeFormatter::timeFromDecimalFormat("1193:02:47.295"), 4294967295u);
    EXPECT_EQ(TimeFormatter::timeFromDecimalFormat("1193:02:47.297"), 1u);  // past 2^32 - 1: wraps around
    EXPECT_EQ(TimeFormatter::timeFromDecimalFormat(""), 0u);
    // Shorter decimals, none, and forms off the usual pattern.
    const std::pair<const char*, uint32_t> forms[] = {{"00:01.5", 1500}, {"00:01.05", 1050}, {"00:01", 1000},
        {"00:01.", 1000}, {"00:01.0004", 1000}, {"00:01.0005", 1001}, {"1:5.25", 60250}, {"2:00:01.5", 7201500},
        {" 01:02.003", 0}, {"00:0x.5", 0}};
    for (const auto& [text, ms] : forms)
        EXPECT_EQ(TimeFormatter::timeFromDecimalFormat(text), ms) << text;

    // Every whole-millisecond time written comes back as it was, across the hour.
    for (double t : {20.0, 999.0, 59999.0, 61979.0, 3599999.0, 3600000.0, 3605000.0, 3723456.0, 86399999.0})
        EXPECT_EQ(TimeFormatter::timeFromDecimalFormat(TimeFormatter::decimalFormater(t)), t) << t;
    // Every millisecond of the first minute and a stride across the hour.
    int differing = 0;
    for (double t = 1; t < TimeFormatter::ONE_HOUR + 5000; t += t < 61000 ? 1 : 997)
        differing += TimeFormatter::timeFromDecimalFormat(TimeFormatter::decimalFormater(t)) != t;
    EXPECT_EQ(differing, 0);
}

}  // namespace
