#pragma once

#include "platform/core/Variant.h"

#include <string>
#include <vector>

namespace platform::logging {

// Level numbers of the logging framework.
struct LogLevel {
    static constexpr int DEBUG = 2;
    static constexpr int INFO = 4;
    static constexpr int WARN = 6;
    static constexpr int ERROR = 8;
    static constexpr int BLOCKER = 10;
    static constexpr int FATAL = 1000;

    // "DEBUG", "INFO", "WARN", "ERROR", "FATAL"; any other number "UNKNOWN".
    static const char* name(int level);
};

// One accepted line as the targets receive it.
struct LogEvent {
    int level = LogLevel::DEBUG;
    std::string message;
    std::vector<core::Variant> parameters;
    std::string category;

    // The message with every "{n}" replaced by parameter n; placeholders without a value stay.
    std::string formattedMessage() const;
};

// Replaces every occurrence of "{i}" by values[i]; a placeholder without a value stays as written.
std::string fillPlaceholders(const std::string& message, const std::vector<core::Variant>& values);

}  // namespace platform::logging
