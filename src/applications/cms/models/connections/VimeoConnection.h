#pragma once

#include "applications/cms/models/connections/Connection.h"

namespace applications::cms::models::connections {

// The link to Vimeo.
class VimeoConnection : public Connection {
    PLATFORM_CLASS_NAME("applications.cms.models.connections::VimeoConnection", Connection)
public:
    static inline const std::string VIMEO = "VIMEO";

    std::string authType() const override { return "VIMEO"; }
    std::string delegation() const override { return "socialdelegation/vimeo/init"; }
    std::string name() const override { return "Vimeo"; }
};

}  // namespace applications::cms::models::connections
