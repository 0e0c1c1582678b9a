#include "platform/codecs/DateFormatter.h"

#include "platform/core/Error.h"

#include <gtest/gtest.h>

#include <limits>

using platform::codecs::DateFormatter;

namespace {

constexpr double MARCH_5_2024_1407_UTC = 1709647620000;
constexpr double MARCH_5_2024_0030_UTC = 1709598600000;
constexpr double DEC_31_2023_2330_UTC = 1704065400000;
constexpr double JAN_1_2024_0030_UTC = 1704069000000;
constexpr double FEB_29_2024_090503_UTC = 1709197503000;
constexpr const char* DEFAULT_PATTERN = "D.MM.YYYY HH:NN";

}  // namespace

TEST(DateFormatter, PatternsAtFixedOffsets)
{
    struct Case {
        double time;
        const char* pattern;
        int offset;
        const char* expected;
    };
    const Case cases[] = {
        {MARCH_5_2024_1407_UTC, DEFAULT_PATTERN, 0, "5.03.2024 14:07"},
        {MARCH_5_2024_1407_UTC, "D-MM-YYYY HH:NN", 60, "5-03-2024 15:07"},
        {MARCH_5_2024_1407_UTC, DEFAULT_PATTERN, -330, "5.03.2024 08:37"},
        {MARCH_5_2024_1407_UTC, DEFAULT_PATTERN, 600, "6.03.2024 24:07"},
        {FEB_29_2024_090503_UTC, "DD/MM/YYYY HH:NN:SS", 0, "29/02/2024 09:05:03"},
        {FEB_29_2024_090503_UTC, "[D] at HH.NN", 0, "[29] at 09.05"},
        // Unknown letters and single letters other than D stand as they are.
        {FEB_29_2024_090503_UTC, "YY-M-H N S YYYYY", 0, "YY-M-H N S 2024Y"},
        {-1, "DD.MM.YYYY HH:NN:SS", 0, "31.12.1969 23:59:59"},
        {-2208988800000, DEFAULT_PATTERN, 0, "1.01.1900 24:00"},
        {0, "", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateFormatter::format(c.time, c.pattern, c.offset), c.expected) << c.pattern << " " << c.offset;
}

TEST(DateFormatter, FirstHourAfterMidnightIsWritten24)
{
    EXPECT_EQ(DateFormatter::format(MARCH_5_2024_0030_UTC, DEFAULT_PATTERN, 0), "5.03.2024 24:30");
    EXPECT_EQ(DateFormatter::format(MARCH_5_2024_0030_UTC - 31 * 60'000, DEFAULT_PATTERN, 0), "4.03.2024 23:59");
    EXPECT_EQ(DateFormatter::format(MARCH_5_2024_0030_UTC + 30 * 60'000, DEFAULT_PATTERN, 0), "5.03.2024 01:00");
}

TEST(DateFormatter, AcrossYearBoundary)
{
    EXPECT_EQ(DateFormatter::format(DEC_31_2023_2330_UTC, DEFAULT_PATTERN, 0), "31.12.2023 23:30");
    EXPECT_EQ(DateFormatter::format(DEC_31_2023_2330_UTC, DEFAULT_PATTERN, 60), "1.01.2024 24:30");
    EXPECT_EQ(DateFormatter::format(JAN_1_2024_0030_UTC, DEFAULT_PATTERN, -60), "31.12.2023 23:30");

    const auto parts = DateFormatter::components(DEC_31_2023_2330_UTC + 45'678, 90);
    EXPECT_EQ(parts.year, 2024);
    EXPECT_EQ(parts.month, 1);
    EXPECT_EQ(parts.day, 1);
    EXPECT_EQ(parts.hours, 1);
    EXPECT_EQ(parts.minutes, 0);
    EXPECT_EQ(parts.seconds, 45);
    EXPECT_EQ(parts.milliseconds, 678);
}

TEST(DateFormatter, TimesOutsideTheDateRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 8.64e15 + 1, -1e300}) {
        EXPECT_EQ(DateFormatter::format(bad, DEFAULT_PATTERN, 0), "");
        EXPECT_THROW(DateFormatter::components(bad, 0), platform::Error);
    }
    EXPECT_EQ(DateFormatter::format(8.64e15, "D.MM.YYYY", 0), "13.09.275760");
    EXPECT_EQ(DateFormatter::format(-8.64e15, "D.MM.YYYY", 0), "20.04.-271821");
}
