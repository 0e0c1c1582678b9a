#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace foundation::utils {

// Local date texts and "how long ago" in caption words. Instants are milliseconds since 1 January
// 1970 UTC; NaN or a time outside the date range is not a valid date.
class DateUtils {
public:
    static inline const std::string DEFAULT_DATE_FORMAT = "D.MM.YYYY HH:NN";

    static constexpr double SECONDS_PER_MINUTE = 60;
    static constexpr double MINUTES_PER_HOUR = 60;
    static constexpr double HOURS_PER_DAY = 24;
    static constexpr double DAYS_PER_WEEK = 7;
    static constexpr double WEEKS_PER_MONTH = 4.34523809524;
    static constexpr double MONTHS_PER_YEAR = 12;

    DateUtils() = delete;

    // The local date and time by the pattern; "" for a negative instant.
    static std::string dateFromMilliseconds(double instant, std::string_view pattern = DEFAULT_DATE_FORMAT);

    // "3 days", "1 hour", "0 minutes": the largest unit with a count above 0, in caption words of the
    // default bundle. Nothing for an invalid date.
    static std::optional<std::string> passedTimeFromDate(double date);
    static std::optional<std::string> passedTimeFromMilliseconds(double instant);
    // Reads day, month, year, hour and minute from the text's runs of digits, in that order (the
    // default pattern; hour 24 is the first hour of that day). Nothing when fewer than five are there.
    static std::optional<std::string> passedTimeFromString(std::string_view text,
        std::string_view pattern = DEFAULT_DATE_FORMAT);

    static double secondsToMinutes(double value);
    static double minutesToHours(double value);
    static double secondsToHours(double value);
    static double hoursToDays(double value);
    static double minutesToDays(double value);
    static double secondsToDays(double value);
    static double daysToWeeks(double value);
    static double hoursToWeeks(double value);
    static double minutesToWeeks(double value);
    static double secondsToWeeks(double value);
    static double weeksToMonths(double value);
    static double daysToMonths(double value);
    static double hoursToMonths(double value);
    static double minutesToMonths(double value);
    static double secondsToMonths(double value);
    static double monthsToYears(double value);
    static double weeksToYears(double value);
    static double daysToYears(double value);
    static double hoursToYears(double value);
    static double minutesToYears(double value);
    static double secondsToYears(double value);
};

}  // namespace foundation::utils
