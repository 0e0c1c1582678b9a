#pragma once

#include <string>

namespace platform::net {

// One request header: name and value, sent as written.
struct URLRequestHeader {
    std::string name;
    std::string value;

    bool operator==(const URLRequestHeader&) const = default;
};

}  // namespace platform::net
