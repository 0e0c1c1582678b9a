#pragma once

#include "applications/cms/models/connections/Connection.h"

namespace applications::cms::models::connections {

// The link to Twitter.
class TwitterConnection : public Connection {
    PLATFORM_CLASS_NAME("applications.cms.models.connections::TwitterConnection", Connection)
public:
    static inline const std::string TWITTER = "TWITTER";

    std::string authType() const override { return "TWITTER"; }
    std::string delegation() const override { return "/socialdelegation/twitter/connect/auth"; }
    std::string name() const override { return "Twitter"; }
};

}  // namespace applications::cms::models::connections
