#pragma once

#include <string>

namespace platform::net {

// Why an exchange ended without a whole response.
struct HTTPFailure {
    enum class Kind {
        IO,        // connection refused or lost, name not found, malformed answer, unreadable file
        SECURITY,  // the peer's certificate was refused
    };
    Kind kind = Kind::IO;
    std::string detail;  // the transport's own words, for logs
};

}  // namespace platform::net
