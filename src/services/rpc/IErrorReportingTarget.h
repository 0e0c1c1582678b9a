#pragma once

#include <functional>
#include <string>

namespace services::rpc {

// The error-reporting log target as the connection sees it: it calls the error callback with the
// message of every log line at error level or above that reaches it.
class IErrorReportingTarget {
public:
    using ErrorCallBack = std::function<void(const std::string& message)>;

    virtual ~IErrorReportingTarget() = default;
    virtual void setErrorCallBack(ErrorCallBack callback) = 0;
};

}  // namespace services::rpc
