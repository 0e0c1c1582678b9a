#pragma once

#include "applications/cms/models/connections/Connection.h"

namespace applications::cms::models::connections {

// The link to Facebook.
class FacebookConnection : public Connection {
    PLATFORM_CLASS_NAME("applications.cms.models.connections::FacebookConnection", Connection)
public:
    static inline const std::string FACEBOOK = "FACEBOOK";

    std::string authType() const override { return "FACEBOOK"; }
    std::string delegation() const override { return "/socialdelegation/facebook/connect/auth"; }
    std::string name() const override { return "Facebook"; }
};

}  // namespace applications::cms::models::connections
