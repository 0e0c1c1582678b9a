#include "foundation/utils/DateUtils.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using foundation::kernel::captions::CaptionManager;
using foundation::utils::DateUtils;

namespace {

constexpr double NOW = 1700000000000.0;  // 14.11.2023 22:13:20 UTC
constexpr double MINUTE = 60000, HOUR = 60 * MINUTE, DAY = 24 * HOUR;

class DateUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clock.setWallClock(NOW);
        clock.setTimeZoneOffset(60);
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
    }
    void TearDown() override
    {
        CaptionManager::setCmsCaptionsAsXML({});
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
    }
    void installUnitCaptions()
    {
        auto parsed = platform::xml::XMLDocument::parse(
            "<c>"
            "<i><logicalName>year</logicalName><resourceStringText>år</resourceStringText></i>"
            "<i><logicalName>month</logicalName><resourceStringText>måned</resourceStringText></i>"
            "<i><logicalName>week</logicalName><resourceStringText>uke</resourceStringText></i>"
            "<i><logicalName>day</logicalName><resourceStringText>dag</resourceStringText></i>"
            "<i><logicalName>hour</logicalName><resourceStringText>time</resourceStringText></i>"
            "<i><logicalName>minute</logicalName><resourceStringText>minutt</resourceStringText></i>"
            "</c>");
        ASSERT_TRUE(parsed.ok());
        m_captions = std::move(parsed).document();
        CaptionManager::setCmsCaptionsAsXML(m_captions.root());
    }

    test::ManualClock clock;

private:
    platform::xml::XMLDocument m_captions;
};

TEST_F(DateUtilsTest, DateFromMillisecondsWritesLocalTime)
{
    EXPECT_EQ(DateUtils::dateFromMilliseconds(-1), "");
    EXPECT_EQ(DateUtils::dateFromMilliseconds(NAN), "");
    EXPECT_EQ(DateUtils::dateFromMilliseconds(0), "1.01.1970 01:00");
    EXPECT_EQ(DateUtils::dateFromMilliseconds(NOW), "14.11.2023 23:13");
    EXPECT_EQ(DateUtils::dateFromMilliseconds(NOW, "YYYY-MM-DD"), "2023-11-14");

    clock.setTimeZoneOffset(-300);
    EXPECT_EQ(DateUtils::dateFromMilliseconds(0), "31.12.1969 19:00");
}

TEST_F(DateUtilsTest, PassedTimeNamesTheLargestUnitInCaptionWords)
{
    installUnitCaptions();
    struct Case {
        double ago;
        const char* expected;
    };
    const Case cases[] = {
        {-5000, "0 minutts"},
        {0, "0 minutts"},
        {59999, "0 minutts"},
        {MINUTE, "1 minutt"},
        {59 * MINUTE, "59 minutts"},
        {90 * MINUTE, "1 time"},
        {23 * HOUR, "23 times"},
        {2 * DAY, "2 dags"},
        {8 * DAY, "1 uke"},
        {31 * DAY, "1 måned"},
        {300 * DAY, "9 måneds"},
        {366 * DAY, "1 år"},
        {800 * DAY, "2 års"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateUtils::passedTimeFromDate(NOW - c.ago), c.expected) << c.ago;
        EXPECT_EQ(DateUtils::passedTimeFromMilliseconds(NOW - c.ago), c.expected) << c.ago;
    }
    EXPECT_EQ(DateUtils::passedTimeFromDate(NAN), std::nullopt);
    EXPECT_EQ(DateUtils::passedTimeFromDate(9e15), std::nullopt);
}

TEST_F(DateUtilsTest, PassedTimeWithoutCaptionsShowsTheStarredKeys)
{
    EXPECT_EQ(DateUtils::passedTimeFromDate(NOW - 2 * DAY), "2 *day*s");
}

TEST_F(DateUtilsTest, PassedTimeFromStringReadsTheDefaultPatternBack)
{
    installUnitCaptions();
    EXPECT_EQ(DateUtils::passedTimeFromString("14.11.2023 20:13"), "3 times");
    EXPECT_EQ(DateUtils::passedTimeFromString(DateUtils::dateFromMilliseconds(NOW - 5 * DAY)), "5 dags");
    // The pattern writes 00:30 as 24:30; it reads back as the same day, not the next.
    double halfPastMidnight = NOW - (22 * HOUR + 43 * MINUTE + 20000);
    ASSERT_EQ(DateUtils::dateFromMilliseconds(halfPastMidnight), "14.11.2023 24:30");
    EXPECT_EQ(DateUtils::passedTimeFromString("14.11.2023 24:30"), "22 times");

    clock.setTimeZoneOffset(-300);  // local 17:13:20
    EXPECT_EQ(DateUtils::passedTimeFromString("14.11.2023 15:13"), "2 times");
    EXPECT_EQ(DateUtils::passedTimeFromString("14.11.2023"), std::nullopt);
}

TEST(DateUtils, UnitConversionsComposeStepByStep)
{
    const double minute = 60, hour = 60 * minute, day = 24 * hour, week = 7 * day;
    const double month = week * 4.34523809524, year = 12 * month;
    struct Case {
        std::function<double(double)> convert;
        double oneLargerUnit;
        const char* name;
    };
    const Case cases[] = {
        {DateUtils::secondsToMinutes, minute, "secondsToMinutes"},
        {DateUtils::minutesToHours, hour / minute, "minutesToHours"},
        {DateUtils::secondsToHours, hour, "secondsToHours"},
        {DateUtils::hoursToDays, day / hour, "hoursToDays"},
        {DateUtils::minutesToDays, day / minute, "minutesToDays"},
        {DateUtils::secondsToDays, day, "secondsToDays"},
        {DateUtils::daysToWeeks, week / day, "daysToWeeks"},
        {DateUtils::hoursToWeeks, week / hour, "hoursToWeeks"},
        {DateUtils::minutesToWeeks, week / minute, "minutesToWeeks"},
        {DateUtils::secondsToWeeks, week, "secondsToWeeks"},
        {DateUtils::weeksToMonths, month / week, "weeksToMonths"},
        {DateUtils::daysToMonths, month / day, "daysToMonths"},
        {DateUtils::hoursToMonths, month / hour, "hoursToMonths"},
        {DateUtils::minutesToMonths, month / minute, "minutesToMonths"},
        {DateUtils::secondsToMonths, month, "secondsToMonths"},
        {DateUtils::monthsToYears, year / month, "monthsToYears"},
        {DateUtils::weeksToYears, year / week, "weeksToYears"},
        {DateUtils::daysToYears, year / day, "daysToYears"},
        {DateUtils::hoursToYears, year / hour, "hoursToYears"},
        {DateUtils::minutesToYears, year / minute, "minutesToYears"},
        {DateUtils::secondsToYears, year, "secondsToYears"},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.convert(c.oneLargerUnit), 1, 1e-12) << c.name;
    EXPECT_NEAR(DateUtils::hoursToMonths(730), 730 / 24.0 / 7 / 4.34523809524, 1e-15);
    EXPECT_NEAR(DateUtils::hoursToMonths(730), 1, 1e-3);
}

}  // namespace
