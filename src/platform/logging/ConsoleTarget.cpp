#include "platform/logging/ConsoleTarget.h"

#include <cstdio>

namespace platform::logging {

void ConsoleTarget::writeLine(const std::string& line, const LogEvent&)
{
    std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace platform::logging
