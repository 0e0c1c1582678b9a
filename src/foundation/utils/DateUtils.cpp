#include "foundation/utils/DateUtils.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/codecs/DateFormatter.h"
#include "platform/core/Text.h"
#include "platform/runtime/Clock.h"

#include <cmath>
#include <vector>

namespace foundation::utils {

using kernel::captions::CaptionManager;
using platform::runtime::Clock;

namespace {

constexpr double MAX_TIME = 8.64e15;
constexpr double MS_PER_DAY = 86400000;

bool isValidDate(double time)
{
    return std::isfinite(time) && std::fabs(time) <= MAX_TIME;
}

// Days from 1 January 1970 to the given date of the proleptic Gregorian calendar; months outside 1 to
// 12 carry into the year.
double daysFromCivil(double year, double month, double day)
{
    double monthIndex = month - 1;
    year += std::floor(monthIndex / 12);
    monthIndex -= std::floor(monthIndex / 12) * 12;
    double m = monthIndex + 1;
    double y = m <= 2 ? year - 1 : year;
    double era = std::floor(y / 400);
    double yearOfEra = y - era * 400;
    double dayOfYear = std::floor((153 * (m > 2 ? m - 3 : m + 9) + 2) / 5) + day - 1;
    double dayOfEra = yearOfEra * 365 + std::floor(yearOfEra / 4) - std::floor(yearOfEra / 100) + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::string countWith(double count, const std::string& key)
{
    std::string text = platform::core::numberToString(count) + " " + CaptionManager::getCaption(key);
    return count == 1 ? text : text + "s";
}

}  // namespace

std::string DateUtils::dateFromMilliseconds(double instant, std::string_view pattern)
{
    if (instant < 0 || !isValidDate(instant))
        return {};
    return platform::codecs::DateFormatter::format(instant, pattern, Clock::timeZoneOffsetAt(instant));
}

std::optional<std::string> DateUtils::passedTimeFromDate(double date)
{
    if (!isValidDate(date))
        return std::nullopt;
    double seconds = (Clock::wallClock() - std::trunc(date)) / 1000;
    if (!(seconds > 0))
        seconds = 0;

    struct Unit {
        double count;
        const char* key;
    };
    const Unit units[] = {
        {std::trunc(secondsToYears(seconds)), "year"},
        {std::trunc(secondsToMonths(seconds)), "month"},
        {std::trunc(secondsToWeeks(seconds)), "week"},
        {std::trunc(secondsToDays(seconds)), "day"},
        {std::trunc(secondsToHours(seconds)), "hour"},
    };
    for (const auto& unit : units) {
        if (unit.count > 0)
            return countWith(unit.count, unit.key);
    }
    return countWith(std::trunc(secondsToMinutes(seconds)), "minute");
}

std::optional<std::string> DateUtils::passedTimeFromMilliseconds(double instant)
{
    return passedTimeFromDate(instant);
}

std::optional<std::string> DateUtils::passedTimeFromString(std::string_view text, std::string_view)
{
    std::vector<double> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        numbers.push_back(platform::core::parseNumber(text.substr(i, end - i)));
        i = end;
    }
    if (numbers.size() < 5)
        return std::nullopt;
    double day = numbers[0], month = numbers[1], year = numbers[2], hour = numbers[3], minute = numbers[4];
    // The date pattern writes the first hour after midnight as 24.
    if (hour == 24)
        hour = 0;
    double local = daysFromCivil(year, month, day) * MS_PER_DAY + (hour * 60 + minute) * 60000;
    if (!isValidDate(local))
        return std::nullopt;
    double utc = local - Clock::timeZoneOffsetAt(local) * 60000.0;
    utc = local - Clock::timeZoneOffsetAt(utc) * 60000.0;
    return passedTimeFromDate(utc);
}

double DateUtils::secondsToMinutes(double value)
{
    return value / SECONDS_PER_MINUTE;
}
double DateUtils::minutesToHours(double value)
{
    return value / MINUTES_PER_HOUR;
}
double DateUtils::secondsToHours(double value)
{
    return minutesToHours(secondsToMinutes(value));
}
double DateUtils::hoursToDays(double value)
{
    return value / HOURS_PER_DAY;
}
double DateUtils::minutesToDays(double value)
{
    return hoursToDays(minutesToHours(value));
}
double DateUtils::secondsToDays(double value)
{
    return hoursToDays(secondsToHours(value));
}
double DateUtils::daysToWeeks(double value)
{
    return value / DAYS_PER_WEEK;
}
double DateUtils::hoursToWeeks(double value)
{
    return daysToWeeks(hoursToDays(value));
}
double DateUtils::minutesToWeeks(double value)
{
    return daysToWeeks(minutesToDays(value));
}
double DateUtils::secondsToWeeks(double value)
{
    return daysToWeeks(secondsToDays(value));
}
double DateUtils::weeksToMonths(double value)
{
    return value / WEEKS_PER_MONTH;
}
double DateUtils::daysToMonths(double value)
{
    return weeksToMonths(daysToWeeks(value));
}
double DateUtils::hoursToMonths(double value)
{
    return weeksToMonths(hoursToWeeks(value));
}
double DateUtils::minutesToMonths(double value)
{
    return weeksToMonths(minutesToWeeks(value));
}
double DateUtils::secondsToMonths(double value)
{
    return weeksToMonths(secondsToWeeks(value));
}
double DateUtils::monthsToYears(double value)
{
    return value / MONTHS_PER_YEAR;
}
double DateUtils::weeksToYears(double value)
{
    return monthsToYears(weeksToMonths(value));
}
double DateUtils::daysToYears(double value)
{
    return monthsToYears(daysToMonths(value));
}
double DateUtils::hoursToYears(double value)
{
    return monthsToYears(hoursToMonths(value));
}
double DateUtils::minutesToYears(double value)
{
    return monthsToYears(minutesToMonths(value));
}
double DateUtils::secondsToYears(double value)
{
    return monthsToYears(secondsToMonths(value));
}

}  // namespace foundation::utils
