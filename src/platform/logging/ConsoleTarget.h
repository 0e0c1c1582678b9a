#pragma once

#include "platform/logging/LineFormattingTarget.h"

namespace platform::logging {

// Writes every line to the standard error stream.
class ConsoleTarget : public LineFormattingTarget {
protected:
    void writeLine(const std::string& line, const LogEvent& event) override;
};

}  // namespace platform::logging
