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
namespace applications::cms::forms {
class IExportFormProvider;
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
    // The application parameters sent with every request.
    static inline const std::string CLIPART_ID = "CLIPART_ID";
    static inline const std::string CLOUDFRONT_CLIPART_URL = "CLOUDFRONT_CLIPART_URL";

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

    // The command "export": verification when the installation asks for it, then the content check.
    virtual void handleEnsureEmailVerificationBeforeExport(const platform::core::Variant& token = {});
    // The content check: a movie without length is refused, otherwise the form step follows.
    virtual void handleExportQualityForm(const ExportTokenPtr& token = nullptr);
    virtual void beforeExport() {}
    // The single-destination shortcut, else the export form.
    virtual void handleExportForm(const ExportTokenPtr& token = nullptr);
    virtual void handleExport(const ExportTokenPtr& token);
    virtual void handleAfterExportForm() { handleCancelAnyForm(); }
    virtual void handleNoDuration();
    const ExportTokenPtr& currentExport() const { return m_currentExport; }
    // The form factory as the source of the export form, or null.
    std::shared_ptr<cms::forms::IExportFormProvider> exportFormFactory() const;
    const platform::runtime::Timer& exportTimer() const { return *m_exportTimer; }

    // The request map for a job.
    platform::core::Variant requestFor(const ExportToken& token) const;

protected:
    virtual void onExportMessage(platform::core::Event& answer);
    virtual void onExportStatusComplete(platform::core::Event& event);
    virtual void handleSuccessfulOrPendingExport(const std::string& message, const std::string& error = {});
    void handleFailedExport(const std::string& messageKey);
    // Makes a token given as a command argument the current export.
    void takeToken(const platform::core::Variant& token);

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
    // Lets a verification callback that outlives the manager do nothing.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};

}  // namespace applications::cinefold::controllers
