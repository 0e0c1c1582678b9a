#include "platform/runtime/Clock.h"

#include "platform/runtime/Driver.h"

#include <cmath>

namespace platform::runtime {

int64_t Clock::getTimer()
{
    return static_cast<int64_t>(std::floor(Driver::require().now()));
}

double Clock::wallClock()
{
    return Driver::require().wallClock();
}

int Clock::timeZoneOffset()
{
    auto& driver = Driver::require();
    return driver.timeZoneOffset(driver.wallClock());
}

int Clock::timeZoneOffsetAt(double epochMs)
{
    return Driver::require().timeZoneOffset(epochMs);
}

}  // namespace platform::runtime
