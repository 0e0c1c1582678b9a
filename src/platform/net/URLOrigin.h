#pragma once

#include <optional>
#include <string>

namespace platform::net {

// The scheme, host and port of an absolute address, lower-cased, the port filled in for http and https;
// two addresses share an origin when the three are equal.
struct URLOrigin {
    std::string scheme;
    std::string host;
    int port = -1;

    bool operator==(const URLOrigin&) const = default;

    // None for a relative or malformed address.
    static std::optional<URLOrigin> of(const std::string& address);
    // Whether both are absolute addresses of the same origin.
    static bool same(const std::string& a, const std::string& b);
};

}  // namespace platform::net
