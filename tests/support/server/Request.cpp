#include "support/server/Request.h"

namespace test {

std::optional<std::string> Request::queryValue(const std::string& name) const
{
    for (const auto& [key, value] : queryItems) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

}  // namespace test
