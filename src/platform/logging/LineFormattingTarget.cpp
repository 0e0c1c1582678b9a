#include "platform/logging/LineFormattingTarget.h"

#include "platform/codecs/DateFormatter.h"
#include "platform/runtime/Clock.h"

#include <cstdio>

namespace platform::logging {

namespace {

std::string pad(int value, int width)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

}  // namespace

std::string LineFormattingTarget::formatLine(const LogEvent& event, double wallClockMs, int offsetMinutes) const
{
    std::string line;
    auto add = [&](const std::string& field) {
        if (!line.empty())
            line += fieldSeparator;
        line += field;
    };
    if (includeDate || includeTime) {
        auto c = codecs::DateFormatter::components(wallClockMs, offsetMinutes);
        if (includeDate)
            add(pad(c.month, 2) + "/" + pad(c.day, 2) + "/" + pad(c.year, 4));
        if (includeTime)
            add(pad(c.hours, 2) + ":" + pad(c.minutes, 2) + ":" + pad(c.seconds, 2) + "." + pad(c.milliseconds, 3));
    }
    if (includeLevel)
        add(std::string("[") + LogLevel::name(event.level) + "]");
    if (includeCategory)
        add(event.category);
    add(event.formattedMessage());
    return line;
}

void LineFormattingTarget::logEvent(const LogEvent& event)
{
    double now = runtime::Clock::wallClock();
    writeLine(formatLine(event, now, runtime::Clock::timeZoneOffsetAt(now)), event);
}

}  // namespace platform::logging
