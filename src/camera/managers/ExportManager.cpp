#include "camera/managers/ExportManager.h"

#include "applications/cms/models/IExportContext.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/runtime/Timer.h"

#include <vector>

namespace camera::managers {

using applications::cinefold::controllers::ExportToken;

void ExportManager::handleThrottle(const std::string& state)
{
    if (state == "throttle")
        m_exportTimer->setDelay(THROTTLED_POLL_INTERVAL);
    else if (state == "resume")
        m_exportTimer->setDelay(POLL_INTERVAL);
}

void ExportManager::handleEnsureEmailVerificationBeforeExport(const platform::core::Variant& token)
{
    // The share screen has set everything: no verification, no content check, no form.
    takeToken(token);
    if (!currentExport()) {
        foundation::utils::logging::CustomLogger::getInstance(this).fatal(
            "{EXPORT_INVALID_STATE} Invalid state during *handleExport* - current export is null");
        return;
    }
    handleExport(currentExport());
}

void ExportManager::onExportMessage(platform::core::Event& answer)
{
    applications::cinefold::controllers::ExportManager::onExportMessage(answer);
    handleCancelAnyForm();
}

void ExportManager::onExportStatusComplete(platform::core::Event& event)
{
    applications::cinefold::controllers::ExportManager::onExportStatusComplete(event);
    auto* exports = dynamic_cast<applications::cms::models::IExportContext*>(context().get());
    if (!exports)
        return;
    std::vector<std::shared_ptr<ExportToken>> ended;
    auto list = exports->exports();
    for (int i = 0; list && i < list->length(); ++i) {
        auto job = std::dynamic_pointer_cast<ExportToken>(
            list->getItemAt(i).asNative<applications::cms::models::ExportToken>());
        if (job && job->done())
            ended.push_back(job);
    }
    for (const auto& job : ended) {
        job->dispatchEvent(ExportToken::COMPLETE);
        exports->removeExport(job);
    }
}

}  // namespace camera::managers
