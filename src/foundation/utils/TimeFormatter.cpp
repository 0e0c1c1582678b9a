#include "foundation/utils/TimeFormatter.h"

#include "platform/core/Text.h"

#include <cmath>
#include <algorithm>
#include <charconv>

namespace foundation::utils {

namespace core = platform::core;

namespace {

// ECMA-262 ToUint32.
uint32_t toUint32(double value)
{
    if (!std::isfinite(value))
        return 0;
    double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    if (wrapped < 0)
        wrapped += 4294967296.0;
    return static_cast<uint32_t>(wrapped);
}

std::string twoDigits(double value)
{
    std::string text = core::numberToString(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

uint32_t TimeFormatter::correctTimeForFPS(double time, double fps)
{
    double rest = std::trunc(std::fmod(time, 1000));
    return toUint32(time - rest + core::roundHalfUp(rest * fps / 1000) * 1000 / fps);
}

std::string TimeFormatter::frameFormater(double time, double fps)
{
    if (time <= 0)
        return "00:00:00";
    double t = correctTimeForFPS(time, fps);
    std::string frames = core::numberToString(std::fmod(t, 1000) * fps / 1000);
    if (frames == core::numberToString(fps)) {
        frames = "00";
        t += 1000;
    } else if (core::utf16Length(frames) == 1) {
        frames = "0" + frames;
    }
    double seconds = std::trunc(t / 1000);
    double minutes = std::trunc(seconds / 60);
    return twoDigits(std::fmod(minutes, 60)) + ":" + twoDigits(std::fmod(seconds, 60)) + ":" + frames;
}

std::string TimeFormatter::decimalFormater(double time)
{
    std::string clock;
    appendDecimalFormat(clock, time);
    return clock;
}

char* TimeFormatter::putDecimalFormat(char* out, double time)
{
    if (time <= 0)
        return putDecimalFormatMs(out, 0);
    if (time != std::trunc(time) || time >= 9007199254740992.0)
        return nullptr;
    return putDecimalFormatMs(out, static_cast<uint64_t>(time));
}

char* TimeFormatter::putDecimalFormatMs(char* out, uint64_t ms)
{
    // Whole milliseconds, the usual case, by integer arithmetic: the same text without the exact decimal.
    if (ms >= 3600000) {
        const uint64_t hours = ms / 3600000;
        if (hours < 10)
            *out++ = '0';
        out = std::to_chars(out, out + 20, hours).ptr;
        *out++ = ':';
    }
    const auto pair = [](char* at, uint32_t value) {
        at[0] = static_cast<char>('0' + value / 10);
        at[1] = static_cast<char>('0' + value % 10);
    };
    const auto rest = static_cast<uint32_t>(ms % 3600000);
    pair(out, rest / 60000);
    out[2] = ':';
    const uint32_t inMinute = rest % 60000;
    pair(out + 3, inMinute / 1000);
    out[5] = '.';
    const uint32_t fraction = inMinute % 1000;
    out[6] = static_cast<char>('0' + fraction / 100);
    pair(out + 7, fraction % 100);
    return out + 9;
}

void TimeFormatter::appendDecimalFormat(std::string& clock, double time)
{
    char text[DECIMAL_FORMAT_ROOM];
    if (char* const end = putDecimalFormat(text, time)) {
        clock.append(text, static_cast<std::size_t>(end - text));
        return;
    }
    double s = time / 1000;
    std::string seconds = core::toFixed(std::fmod(s, 60), 3);
    if (seconds.size() < 6)
        seconds = "0" + seconds;
    double minutes = std::trunc(std::trunc(s) / 60);
    // From an hour on the hours lead, so that the text reads back to the same time.
    if (time >= ONE_HOUR)
        clock += twoDigits(std::trunc(minutes / 60)) + ":";
    clock += twoDigits(std::fmod(minutes, 60)) + ":" + seconds;
}

std::string TimeFormatter::transformTimeAfterDecimalFormater(std::string_view text)
{
    return std::string(text.substr(0, text.find('.')));
}

namespace {

// The value of a text of one to nine digits, else -1.
int64_t digitsValue(std::string_view text)
{
    if (text.empty() || text.size() > 9)
        return -1;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// "MM:SS" or "MM:SS.f" with up to three decimals in milliseconds, else -1: such texts read to what the
// general path gives, by integer arithmetic.
int64_t plainClock(std::string_view text)
{
    if (text.size() < 5 || text[2] != ':' || (text.size() > 5 && (text[5] != '.' || text.size() > 9)))
        return -1;
    const int64_t minutes = digitsValue(text.substr(0, 2));
    const int64_t seconds = digitsValue(text.substr(3, 2));
    if (minutes < 0 || seconds < 0)
        return -1;
    int64_t fraction = 0;
    if (text.size() > 5) {
        const std::string_view decimals = text.substr(6);
        fraction = digitsValue(decimals);
        if (fraction < 0)
            return -1;
        for (std::size_t n = decimals.size(); n < 3; ++n)
            fraction *= 10;
    }
    return minutes * 60000 + seconds * 1000 + fraction;
}

}  // namespace

uint32_t TimeFormatter::timeFromDecimalFormat(std::string_view text)
{
    double hours = 0;
    auto first = text.find(':');
    auto last = text.rfind(':');
    {
        const bool withHours = first != last;
        const int64_t h = withHours ? digitsValue(text.substr(0, first)) : 0;
        const int64_t rest = h < 0 ? -1 : plainClock(withHours ? text.substr(first + 1) : text);
        // Whole and below 2^53: taken modulo 2^32 as ToUint32 has it, by integer arithmetic.
        if (rest >= 0)
            return static_cast<uint32_t>(static_cast<uint64_t>(h) * 3600000 + static_cast<uint64_t>(rest));
    }
    if (first != last) {
        hours = core::parseLeadingInt(text.substr(0, first), 10);
        text = text.substr(first + 1);
    }
    double minutes = core::parseLeadingInt(text.substr(0, 2), 10);
    double seconds = core::parseLeadingFloat(text.size() > 3 ? text.substr(3) : std::string_view{});
    // The nearest millisecond: "1.001" seconds is 1000.9999... in binary.
    return toUint32(hours * 3600000 + minutes * 60000 + std::round(seconds * 1000));
}

}  // namespace foundation::utils
