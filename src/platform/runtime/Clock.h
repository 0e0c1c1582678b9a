#pragma once

#include <cstdint>

namespace platform::runtime {

// Time as the installed driver tells it. Each call throws platform::Error when no driver is installed.
class Clock {
public:
    // Whole milliseconds since the application started.
    static int64_t getTimer();
    // Milliseconds since 1 January 1970 UTC.
    static double wallClock();
    // Minutes that local time is ahead of UTC now (120 for UTC+2).
    static int timeZoneOffset();
    // The same at the instant `epochMs`.
    static int timeZoneOffsetAt(double epochMs);
};

}  // namespace platform::runtime
