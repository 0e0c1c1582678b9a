#include "platform/logging/LogEvent.h"

namespace platform::logging {

const char* LogLevel::name(int level)
{
    switch (level) {
    case DEBUG:
        return "DEBUG";
    case INFO:
        return "INFO";
    case WARN:
        return "WARN";
    case ERROR:
        return "ERROR";
    case FATAL:
        return "FATAL";
    default:
        return "UNKNOWN";
    }
}

std::string fillPlaceholders(const std::string& message, const std::vector<core::Variant>& values)
{
    std::string out = message;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        const std::string value = values[i].toString();
        for (auto pos = out.find(placeholder); pos != std::string::npos; pos = out.find(placeholder, pos + value.size()))
            out.replace(pos, placeholder.size(), value);
    }
    return out;
}

std::string LogEvent::formattedMessage() const
{
    return fillPlaceholders(message, parameters);
}

}  // namespace platform::logging
