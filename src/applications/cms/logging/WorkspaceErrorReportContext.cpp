#include "applications/cms/logging/WorkspaceErrorReportContext.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/models/DashboardState.h"

namespace applications::cms::logging {

std::shared_ptr<services::rpc::models::User> WorkspaceErrorReportContext::currentUser() const
{
    auto context = CMSApplication::context();
    return context && context->users() ? context->users()->currentUser() : nullptr;
}

std::optional<IErrorReportContext::DashboardRecord> WorkspaceErrorReportContext::dashboardState() const
{
    auto context = CMSApplication::context();
    const auto state = context ? context->dashboardState() : nullptr;
    if (!state)
        return std::nullopt;
    DashboardRecord record;
    record.lastProjectFolderId = state->lastProjectFolderId();
    record.lastProjectId = state->lastProjectId();
    record.lastEditId = state->lastEditId();
    record.path = state->path();
    return record;
}

}  // namespace applications::cms::logging
