#pragma once

#include "platform/logging/LogEvent.h"

namespace platform::logging {

// Receives the lines a logger accepts.
class ILogTarget {
public:
    virtual ~ILogTarget() = default;
    virtual void logEvent(const LogEvent& event) = 0;
};

}  // namespace platform::logging
