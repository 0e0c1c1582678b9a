#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::codecs {

// Writes instants as local dates by a letter pattern. The local time is the instant shifted by the
// zone offset, in minutes east of UTC (+60 for UTC+01:00).
class DateFormatter {
public:
    struct Components {
        int year = 1970;
        int month = 1;  // 1 to 12
        int day = 1;    // 1 to 31
        int hours = 0;  // 0 to 23
        int minutes = 0;
        int seconds = 0;
        int milliseconds = 0;
    };

    // Pattern letters: D (day), DD (day, two digits), MM (month, two digits), YYYY (year, four digits),
    // HH (hour, two digits, 1 to 24: the hour after midnight is 24), NN (minutes), SS (seconds).
    // Every other character stands as it is. A time outside the date range (not finite, or beyond
    // 8.64e15 ms from the epoch) gives the empty text.
    static std::string format(double timeMs, std::string_view pattern, int offsetMinutes);

    // The local date and time of an instant (whole milliseconds, rounded down). Throws platform::Error
    // for a time outside the date range.
    static Components components(double timeMs, int offsetMinutes);
};

}  // namespace platform::codecs
