#pragma once

#include <string>

namespace applications::cinefold::views {

// Implemented by a host's workspace context to tell on what kind of device the editor runs ("mobile": the
// ruler takes no pointer presses).
class IMultiPlatformContext {
public:
    virtual ~IMultiPlatformContext() = default;

    virtual std::string type() const = 0;
};

}  // namespace applications::cinefold::views
