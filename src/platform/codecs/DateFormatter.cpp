#include "platform/codecs/DateFormatter.h"

#include "platform/core/Error.h"

#include <cmath>

namespace platform::codecs {

namespace {

constexpr std::int64_t MS_PER_DAY = 86'400'000;
constexpr double MAX_TIME_MS = 8.64e15;  // 100 million days either side of the epoch

bool inRange(double timeMs)
{
    return std::isfinite(timeMs) && std::fabs(timeMs) <= MAX_TIME_MS;
}

// Days since 1970-01-01 to a proleptic Gregorian date.
void civilFromDays(std::int64_t days, int& year, int& month, int& day)
{
    days += 719'468;
    const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const auto dayOfEra = static_cast<std::int64_t>(days - era * 146'097);
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

std::string padded(int value, int width)
{
    std::string digits = std::to_string(value < 0 ? -static_cast<std::int64_t>(value) : value);
    if (digits.size() < static_cast<std::size_t>(width))
        digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return value < 0 ? "-" + digits : digits;
}

bool startsWith(std::string_view text, std::size_t pos, std::string_view token)
{
    return text.compare(pos, token.size(), token) == 0;
}

}  // namespace

DateFormatter::Components DateFormatter::components(double timeMs, int offsetMinutes)
{
    if (!inRange(timeMs))
        throw platform::Error("Time out of the date range: " + std::to_string(timeMs));
    const auto local = static_cast<std::int64_t>(std::floor(timeMs)) + std::int64_t{offsetMinutes} * 60'000;
    std::int64_t days = local / MS_PER_DAY;
    std::int64_t inDay = local % MS_PER_DAY;
    if (inDay < 0) {
        inDay += MS_PER_DAY;
        --days;
    }
    Components parts;
    civilFromDays(days, parts.year, parts.month, parts.day);
    parts.hours = static_cast<int>(inDay / 3'600'000);
    parts.minutes = static_cast<int>(inDay / 60'000 % 60);
    parts.seconds = static_cast<int>(inDay / 1000 % 60);
    parts.milliseconds = static_cast<int>(inDay % 1000);
    return parts;
}

std::string DateFormatter::format(double timeMs, std::string_view pattern, int offsetMinutes)
{
    if (!inRange(timeMs))
        return {};
    const Components parts = components(timeMs, offsetMinutes);
    std::string out;
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        if (startsWith(pattern, pos, "YYYY")) {
            out += padded(parts.year, 4);
            pos += 4;
        } else if (startsWith(pattern, pos, "MM")) {
            out += padded(parts.month, 2);
            pos += 2;
        } else if (startsWith(pattern, pos, "DD")) {
            out += padded(parts.day, 2);
            pos += 2;
        } else if (startsWith(pattern, pos, "D")) {
            out += std::to_string(parts.day);
            pos += 1;
        } else if (startsWith(pattern, pos, "HH")) {
            out += padded(parts.hours == 0 ? 24 : parts.hours, 2);
            pos += 2;
        } else if (startsWith(pattern, pos, "NN")) {
            out += padded(parts.minutes, 2);
            pos += 2;
        } else if (startsWith(pattern, pos, "SS")) {
            out += padded(parts.seconds, 2);
            pos += 2;
        } else {
            out += pattern[pos];
            pos += 1;
        }
    }
    return out;
}

}  // namespace platform::codecs
