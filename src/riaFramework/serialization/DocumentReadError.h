#pragma once

#include <stdexcept>
#include <string>

namespace riaFramework::serialization {

// A drawing document that cannot be read: not well-formed, an item the reader needs is missing, or a
// value or nesting outside what the reader takes. The read that raises it changes nothing it had read
// before.
class DocumentReadError : public std::runtime_error {
public:
    explicit DocumentReadError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace riaFramework::serialization
