/*
 * Reads clock texts outside the writer's plain layout and sorts them by whether a clip can hold
 * them. TimeText::of reaches ofOther once its inline reading has failed; ofOther has clockMs parse
 * the text, then judges sign and range, and problem() words the kinds that need repair.
 */
#include "applications/cinefold/serialization/SMILValues.h"

#include <cmath>

namespace applications::cinefold::serialization {

std::optional<double> clockMs(std::string_view text)
{
    if (const auto plain = plainClockMs(text))
        return *plain;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative || (!text.empty() && text[0] == '+'))
        text.remove_prefix(1);
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    double fields[3] = {};
    std::size_t count = 0, at = 0;
    double fraction = 0;  // in ms
    while (true) {
        const std::size_t first = at;
        double value = 0;
        for (; at < text.size() && isDigit(text[at]); ++at)
            value = value * 10 + (text[at] - '0');
        // An empty field or a fourth one ends the read, so "1::2" and "1:2:3:4" both give none.
        if (at == first || count == 3)
            return std::nullopt;
        fields[count++] = value;
        if (at == text.size())
            break;
        if (text[at] == ':') {
            ++at;
            continue;
        }
        if (text[at] != '.')
            return std::nullopt;
        const std::size_t decimals = ++at;
        // The first decimal weighs 100 ms and each later one a tenth of that: ".0125" sums to
        // 12.5, which std::round below takes to 13.
        for (double scale = 100; at < text.size() && isDigit(text[at]); ++at, scale /= 10)
            fraction += (text[at] - '0') * scale;
        if (at == decimals || at != text.size())
            return std::nullopt;
        break;
    }
    if (count < 2)
        return std::nullopt;
    // Fields count from the right, so "1:02:03.5" is 3723500 ms. Minutes are not held under 60:
    // "90:00" gives 5400000.
    const double hours = count == 3 ? fields[0] : 0;
    const double minutes = fields[count - 2];
    const double seconds = fields[count - 1];
    // The nearest millisecond of the fraction.
    const double ms = ((hours * 60 + minutes) * 60 + seconds) * 1000 + std::round(fraction);
    return negative ? -ms : ms;
}

TimeText TimeText::ofOther(std::string_view text)
{
    TimeText read;
    read.text = text;
    const auto value = clockMs(text);
    // "-0:00" reads as minus zero, which is not below 0, and so becomes TIME with 0 ms.
    if (!value)
        read.kind = NO_TIME;
    else if (*value < 0)
        read.kind = NEGATIVE;
    else if (auto whole = wholeWithin<uint32_t>(*value))
        read = {TIME, *whole, text};
    else
        read.kind = TOO_LARGE;
    return read;
}

std::string TimeText::problem(std::string_view what) const
{
    const std::string quoted = std::string(what) + " \"" + std::string(text) + "\"";
    switch (kind) {
    case NEGATIVE:
        return quoted + " is below zero";
    case TOO_LARGE:
        return quoted + " is beyond the times a clip can hold";
    default:
        return quoted + " is no time";
    }
}

}  // namespace applications::cinefold::serialization
