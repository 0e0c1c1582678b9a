#pragma once

#include <string>

namespace applications::cms::logging {

// The error popup as the log target fills it.
class IErrorForm {
public:
    virtual ~IErrorForm() = default;
    virtual std::string message() const = 0;
    virtual void setMessage(const std::string& message) = 0;
};

}  // namespace applications::cms::logging
