#pragma once

#include "applications/cinefold/controllers/ExportToken.h"
#include "applications/cms/IExportManager.h"
#include "applications/cms/controllers/CMSPopupController.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/models/IExportContext.h"
#include "applications/cms/models/Project.h"

#include <deque>
#include <memory>
#include <string>

namespace application::fileUploader::com {
class IUploadStatusManager;
}
namespace applications::cms::managers {
class IProjectManager;
}
namespace platform::runtime {
class Timer;
}
namespace services::rpc {
class RPCConnection;
}

namespace applications::cinefold::controllers {

// Sends export requests to the content server's export queue and follows the queued jobs through the
// upload server's export status until each has completed, failed or partly succeeded.
class ExportManager : public cms::controllers::CMSPopupController, public cms::IExportManager {
    PLATFORM_CLASS_NAME("applications.cinefold.controllers::ExportManager", cms::controllers::CMSPopupController)
public:
    static inline const std::string SHOW_DETAILED_EXPORTS = "showDetailedExports";
    static inline const double POLL_INTERVAL = 5000;
    // Application parameters sent with every request.
    static inline std::string CLIPART_ID;
    static inline std::string CLOUDFRONT_CLIPART_URL;
    static inline std::string INSTANCE_NAME = "default";

    ExportManager(std::shared_ptr<cms::models::AbstractCMSContext> context, services::rpc::RPCConnection* connection,
        std::shared_ptr<cms::managers::IProjectManager> projectManager, bool pollStatus = true);
    ~ExportManager() override;

    const std::shared_ptr<cms::models::AbstractCMSContext>& context() const { return m_context; }
    void setContext(std::shared_ptr<cms::models::AbstractCMSContext> context);
    const std::shared_ptr<cms::managers::IProjectManager>& projectManager() const { return m_projectManager; }
    void setProjectManager(std::shared_ptr<cms::managers::IProjectManager> manager);
    bool pollStatus() const { return m_pollStatus; }
    void setPollStatus(bool value) { m_pollStatus = value; }
    bool preventPollStatus() const override { return m_preventPollStatus; }
    void setPreventPollStatus(bool value) override { m_preventPollStatus = value; }

    void startPolling() override;

    // The command "export": the request follows at once.
    virtual void handleEnsureEmailVerificationBeforeExport(const platform::core::Variant& token);
    virtual void handleExport(const ExportTokenPtr& token);
    const ExportTokenPtr& currentExport() const { return m_currentExport; }
    const platform::runtime::Timer& exportTimer() const { return *m_exportTimer; }

    // The request map for a job.
    platform::core::Variant requestFor(const ExportToken& token) const;

protected:
    virtual void onExportMessage(platform::core::Event& answer);
    virtual void onExportStatusComplete(platform::core::Event& event);
    void handleSuccessfulOrPendingExport(const std::string& message, const std::string& error = {});
    void handleFailedExport(const std::string& messageKey);
    void handleAfterExportForm() { handleCancelAnyForm(); }

    std::unique_ptr<platform::runtime::Timer> m_exportTimer;

private:
    struct Request {
        ExportTokenPtr token;
    };

    void onTimer(platform::core::Event& event);
    void handleShowDetailedExports() {}
    void onExportStatusFailed(platform::core::Event& event);
    void onExportAnswer(platform::core::Event& event) { onExportMessage(event); }
    cms::models::IExportContext* exportContext() const;
    std::shared_ptr<cms::models::Project> currentProject() const;

    std::shared_ptr<cms::models::AbstractCMSContext> m_context;
    services::rpc::RPCConnection* m_connection = nullptr;
    std::shared_ptr<cms::managers::IProjectManager> m_projectManager;
    std::shared_ptr<application::fileUploader::com::IUploadStatusManager> m_statusClient;
    bool m_pollStatus = true;
    bool m_preventPollStatus = false;
    ExportTokenPtr m_currentExport;
    // Requests sent and not yet answered, oldest first: each answer belongs to the oldest.
    std::deque<Request> m_pending;
};

}  // namespace applications::cinefold::controllers
