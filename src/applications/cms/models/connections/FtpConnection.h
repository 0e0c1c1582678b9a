#pragma once

#include "applications/cms/models/connections/Connection.h"

namespace applications::cms::models::connections {

// The link to an FTP storage server; it has no set-up page.
class FtpConnection : public Connection {
    PLATFORM_CLASS_NAME("applications.cms.models.connections::FtpConnection", Connection)
public:
    std::string authType() const override { return "FTP"; }
    std::string delegation() const override { return ""; }
    std::string name() const override { return "ftp"; }
};

}  // namespace applications::cms::models::connections
