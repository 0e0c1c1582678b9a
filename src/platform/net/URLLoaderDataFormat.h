#pragma once

#include <string>

namespace platform::net {

// How a URLLoader keeps what it received: UTF-8 text or raw bytes.
struct URLLoaderDataFormat {
    static inline const std::string TEXT = "text";
    static inline const std::string BINARY = "binary";
};

}  // namespace platform::net
