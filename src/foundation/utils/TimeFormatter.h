#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace foundation::utils {

// Media times in whole milliseconds: snapping to frames and the clock texts of the player and the
// project document.
class TimeFormatter {
public:
    static constexpr double DEFAULT_FPS = 25;
    static constexpr double ONE_HOUR = 3600000;

    TimeFormatter() = delete;

    // The millisecond part of the second moved to the nearest frame (halves up), as an unsigned 32-bit time.
    static uint32_t correctTimeForFPS(double time, double fps = DEFAULT_FPS);
    // "MM:SS:FF", minutes modulo 60; "00:00:00" for 0 or less.
    static std::string frameFormater(double time, double fps);
    // "MM:SS.mmm" below an hour, "HH:MM:SS.mmm" from an hour on (hours take more digits when needed);
    // "00:00.000" for 0 or less.
    static std::string decimalFormater(double time);
    // The same text appended to `out`.
    static void appendDecimalFormat(std::string& out, double time);
    // The room that putDecimalFormat writes into at most.
    static constexpr std::size_t DECIMAL_FORMAT_ROOM = 24;
    // The same text laid out at `out`, which has DECIMAL_FORMAT_ROOM characters of room, when `time` is 0 or
    // less or whole milliseconds below 2^53; its end. Null for other times, and nothing written.
    static char* putDecimalFormat(char* out, double time);
    // The text of whole milliseconds, the same way.
    static char* putDecimalFormatMs(char* out, uint64_t ms);
    // The text before its first "."; the whole text without one.
    static std::string transformTimeAfterDecimalFormater(std::string_view text);
    // Reads either form of decimalFormater back into whole milliseconds (to the nearest): minutes from the
    // two digits before the last colon, seconds with their fraction after it, hours before the first
    // colon when there are two. A text that holds no time gives 0.
    static uint32_t timeFromDecimalFormat(std::string_view text);
};

}  // namespace foundation::utils
