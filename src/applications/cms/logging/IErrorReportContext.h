#pragma once

#include "services/rpc/models/User.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace applications::cms::logging {

// What an error report reads of the workspace: the signed-in user and the dashboard record.
class IErrorReportContext {
public:
    struct DashboardRecord {
        double lastProjectFolderId = -1;
        double lastProjectId = -1;
        double lastEditId = -1;
        std::vector<std::string> path;
    };

    virtual ~IErrorReportContext() = default;
    // Null without a current user.
    virtual std::shared_ptr<services::rpc::models::User> currentUser() const = 0;
    // Empty when the workspace keeps no dashboard record.
    virtual std::optional<DashboardRecord> dashboardState() const = 0;
};

}  // namespace applications::cms::logging
