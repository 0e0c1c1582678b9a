#pragma once

#include <string>

namespace platform::net {

// The request methods a URLRequest accepts.
struct URLRequestMethod {
    static inline const std::string GET = "GET";
    static inline const std::string POST = "POST";
};

}  // namespace platform::net
