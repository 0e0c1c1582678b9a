#pragma once

#include <string>

namespace platform::net {

// Cross-domain access. There is no sandbox here: loading a policy file is a plain GET whose answer is ignored.
class Security {
public:
    // Requests the policy file at `url` and forgets it; a malformed or empty address sends nothing.
    static void loadPolicyFile(const std::string& url);
};

}  // namespace platform::net
