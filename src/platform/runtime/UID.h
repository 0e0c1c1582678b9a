#pragma once

#include <functional>
#include <string>

namespace platform::runtime {

// Unique identifiers: 36 characters, 32 upper-case hexadecimal digits grouped 8-4-4-4-12.
class UID {
public:
    using Generator = std::function<std::string()>;

    static std::string create();
    // Identifiers from `generator`; returns the one it replaces. Null goes back to random identifiers.
    static Generator setGenerator(Generator generator);
};

}  // namespace platform::runtime
