#pragma once

#include <string>

namespace foundation::applications::cms::logging {

// Where the upload server is: its base URL (scheme and host, no trailing slash), empty while unset.
class IUploadServer {
public:
    virtual ~IUploadServer() = default;

    virtual std::string uploadServer() const = 0;
};

}  // namespace foundation::applications::cms::logging
