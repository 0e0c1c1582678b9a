#pragma once

#include "applications/cms/logging/IErrorReportContext.h"

namespace applications::cms::logging {

// What error reports read of the application root's workspace: its current user and the dashboard
// record of its dashboard state. Reads nothing while no root or context is installed.
class WorkspaceErrorReportContext : public IErrorReportContext {
public:
    std::shared_ptr<services::rpc::models::User> currentUser() const override;
    std::optional<DashboardRecord> dashboardState() const override;
};

}  // namespace applications::cms::logging
