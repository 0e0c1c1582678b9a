#pragma once

#include "applications/cms/models/connections/Connection.h"

#include <memory>

namespace applications::cms::models {

// The optional FTP storage connection of the workspace.
class IStorageConnectionContext {
public:
    virtual ~IStorageConnectionContext() = default;

    virtual std::shared_ptr<connections::Connection> ftp() const = 0;
    virtual bool ftpAvailable() const = 0;
    virtual void setFtpAvailable(bool value) = 0;
};

}  // namespace applications::cms::models
