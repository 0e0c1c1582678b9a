#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform::net {

// The status line and headers of a response. Status 0 for addresses without one (local files).
struct HTTPResponseHead {
    int status = 0;
    std::vector<std::pair<std::string, std::string>> headers;  // in the order received
    std::string url;                                            // the address that answered
    double bodyLength = 0;                                      // body bytes to expect; 0 when unknown
};

}  // namespace platform::net
