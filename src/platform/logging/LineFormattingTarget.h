#pragma once

#include "platform/logging/ILogTarget.h"

#include <string>

namespace platform::logging {

// Formats each line as "month/day/year hours:minutes:seconds.milliseconds [LEVEL] [category] message"
// with the parts switched on, in local time, and hands the text to writeLine.
class LineFormattingTarget : public ILogTarget {
public:
    bool includeDate = false;
    bool includeTime = false;
    bool includeLevel = false;
    bool includeCategory = false;
    std::string fieldSeparator = " ";

    void logEvent(const LogEvent& event) override;
    // The formatted line for an event at the given wall-clock time and zone offset (minutes ahead of UTC).
    std::string formatLine(const LogEvent& event, double wallClockMs, int offsetMinutes) const;

protected:
    virtual void writeLine(const std::string& line, const LogEvent& event) = 0;
};

}  // namespace platform::logging
