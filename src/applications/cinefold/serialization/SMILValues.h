#pragma once

#include "platform/core/Text.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace applications::cinefold::serialization {

// The numbers and clock values of the project document, as the reader takes them.

// The value of a plain decimal ("-"? digits, then "." and digits or not) of up to 15 digits, read
// directly: its digits and the power of ten are exact doubles, so the quotient is the correctly rounded
// value. False for any other text.
inline bool plainDecimal(std::string_view text, double& value)
{
    static constexpr double POWERS[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13,
        1e14, 1e15};
    const bool negative = !text.empty() && text[0] == '-';
    uint64_t digits = 0;
    std::size_t count = 0, decimals = 0;
    bool point = false;
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + static_cast<uint64_t>(c - '0');
            ++count;
            decimals += point;
        } else if (c == '.' && !point && count > 0 && i + 1 < text.size()) {
            point = true;
        } else {
            return false;
        }
    }
    if (count == 0 || count > 15)
        return false;
    value = static_cast<double>(digits) / POWERS[decimals];
    if (negative)
        value = -value;
    return true;
}

// A number as core::parseNumber reads it.
inline double numberOf(std::string_view text)
{
    double value;
    return plainDecimal(text, value) ? value : platform::core::parseNumber(text);
}

// A decimal integer as core::parseLeadingInt reads it.
inline double leadingIntOf(std::string_view text)
{
    double value;
    return text.find('.') == std::string_view::npos && plainDecimal(text, value)
               ? value
               : platform::core::parseLeadingInt(text, 10);
}

// The whole part of a value read from the document, when it lies within [low, high]; none for NaN and
// for values outside, which then leave the field as an absent attribute does.
template <typename T>
std::optional<T> wholeWithin(
    double value, T low = std::numeric_limits<T>::min(), T high = std::numeric_limits<T>::max())
{
    if (!(value > static_cast<double>(low) - 1.0 && value < static_cast<double>(high) + 1.0))
        return std::nullopt;
    return static_cast<T>(value);
}

// "MM:SS.mmm", as the writer lays out times under an hour, in milliseconds; none for any other text.
inline std::optional<uint32_t> plainClockMs(std::string_view text)
{
    if (text.size() != 9 || text[2] != ':' || text[5] != '.')
        return std::nullopt;
    const auto digit = [&](std::size_t i) { return static_cast<unsigned>(text[i] - '0'); };
    const unsigned d[7] = {digit(0), digit(1), digit(3), digit(4), digit(6), digit(7), digit(8)};
    if (std::max({d[0], d[1], d[2], d[3], d[4], d[5], d[6]}) >= 10)
        return std::nullopt;
    return (d[0] * 10 + d[1]) * 60000 + (d[2] * 10 + d[3]) * 1000 + d[4] * 100 + d[5] * 10 + d[6];
}

// A clock value of the document in milliseconds, signed and not bounded:
// "[-][[hours:]minutes:]seconds[.fraction]". None for a text that holds no clock value ("NaN", "1e308",
// "5000", "").
std::optional<double> clockMs(std::string_view text);

// A time attribute of a clip as read: absent, a time the clip can hold, or a text that needs repair.
struct TimeText {
    enum Kind { ABSENT, TIME, NO_TIME, NEGATIVE, TOO_LARGE };
    Kind kind = ABSENT;
    uint32_t ms = 0;  // for TIME
    std::string_view text;

    static TimeText of(std::string_view text, bool present)
    {
        if (!present)
            return {ABSENT, 0, text};
        // The times the writer writes are read in place.
        if (const auto plain = plainClockMs(text))
            return {TIME, *plain, text};
        return ofOther(text);
    }
    [[gnu::noinline]] static TimeText ofOther(std::string_view text);
    bool needsRepair() const { return kind == NO_TIME || kind == NEGATIVE || kind == TOO_LARGE; }
    // What is wrong with the text, for a notice.
    std::string problem(std::string_view what) const;
};

}  // namespace applications::cinefold::serialization
