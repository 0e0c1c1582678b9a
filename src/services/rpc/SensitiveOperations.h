#pragma once

#include <set>
#include <string>

namespace services::rpc {

// Operations whose arguments hold a password, a password digest, a session key or other credentials.
// The text form of their request messages, which fault handling logs and error reports carry, shows the
// operation and REDACTED in place of the arguments.
class SensitiveOperations {
public:
    static inline const std::string REDACTED = "(redacted)";

    static const std::set<std::string>& names();
    static bool contains(const std::string& operation);
};

}  // namespace services::rpc
