#include "platform/runtime/RuntimeInfo.h"

namespace platform::runtime {

namespace {

std::optional<std::string>& replacement()
{
    static std::optional<std::string> text;
    return text;
}

const char* systemCode()
{
#if defined(__ANDROID__)
    return "AND";
#elif defined(_WIN32)
    return "WIN";
#elif defined(__APPLE__)
    return "MAC";
#else
    return "LNX";
#endif
}

}  // namespace

std::string RuntimeInfo::versionText()
{
    if (replacement())
        return *replacement();
    return std::string(systemCode()) + " " + PROJECT_VERSION;
}

void RuntimeInfo::setVersionText(std::optional<std::string> text)
{
    replacement() = std::move(text);
}

}  // namespace platform::runtime
