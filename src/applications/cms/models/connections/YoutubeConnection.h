#pragma once

#include "applications/cms/models/connections/Connection.h"

namespace applications::cms::models::connections {

// The link to YouTube.
class YoutubeConnection : public Connection {
    PLATFORM_CLASS_NAME("applications.cms.models.connections::YoutubeConnection", Connection)
public:
    static inline const std::string YOUTUBE = "YOUTUBE";

    std::string authType() const override { return "YOUTUBE"; }
    std::string delegation() const override { return "/socialdelegation/youtube/connect/auth"; }
    std::string name() const override { return "YouTube"; }
};

}  // namespace applications::cms::models::connections
