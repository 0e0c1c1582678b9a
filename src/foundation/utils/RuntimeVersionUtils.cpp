#include "foundation/utils/RuntimeVersionUtils.h"

#include "platform/runtime/RuntimeInfo.h"

#include <array>

namespace foundation::utils {

namespace {

struct Parts {
    std::string osType;
    std::array<std::string, 4> numbers;
};

Parts& parts()
{
    static Parts instance;
    return instance;
}

}  // namespace

RuntimeVersionUtils::RuntimeVersionUtils()
{
    const std::string text = platform::runtime::RuntimeInfo::versionText();
    Parts read;
    const auto blank = text.find(' ');
    read.osType = text.substr(0, blank);
    // A part the text lacks stays empty.
    if (blank != std::string::npos) {
        std::size_t start = blank + 1;
        for (std::size_t i = 0; i < read.numbers.size() && start <= text.size(); ++i) {
            const auto comma = text.find(',', start);
            read.numbers[i] = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    }
    parts() = std::move(read);
}

const std::string& RuntimeVersionUtils::osType()
{
    return parts().osType;
}

const std::string& RuntimeVersionUtils::majorVersion()
{
    return parts().numbers[0];
}

const std::string& RuntimeVersionUtils::majorRevision()
{
    return parts().numbers[1];
}

const std::string& RuntimeVersionUtils::minorVersion()
{
    return parts().numbers[2];
}

const std::string& RuntimeVersionUtils::minorRevision()
{
    return parts().numbers[3];
}

}  // namespace foundation::utils
