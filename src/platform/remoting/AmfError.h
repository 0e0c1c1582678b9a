#pragma once

#include <stdexcept>
#include <string>

namespace platform::remoting {

// Malformed input or a value that cannot be written. Thrown and caught inside the AMF readers and
// writers only; their public calls report it as an error text.
class AmfError : public std::runtime_error {
public:
    explicit AmfError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform::remoting
