#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// An immediate failure of a platform call that the caller asked for wrongly (malformed address,
// unsupported operation). Outside-world failures travel as events instead.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int errorID = 0)
        : std::runtime_error(message), m_errorID(errorID) {}
    int errorID() const { return m_errorID; }

private:
    int m_errorID;
};

}  // namespace platform
