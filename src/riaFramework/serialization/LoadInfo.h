#pragma once

#include <optional>
#include <string>
#include <utility>

namespace riaFramework::serialization {

// The content an asset shape names and the address its media is fetched from (none, or empty, while it
// is still to be worked out).
class LoadInfo {
public:
    explicit LoadInfo(std::string logicalName = {}, std::optional<std::string> src = std::nullopt)
        : logicalName(std::move(logicalName)), src(std::move(src))
    {
    }

    std::string logicalName;
    std::optional<std::string> src;
};

}  // namespace riaFramework::serialization
