/*
 * Takes an export from the command through checks and form to the request, then follows the queued
 * job until it ends. The command passes through optional email verification,
 * handleExportQualityForm and handleExportForm to handleExport, with m_currentExport carrying the
 * job between the steps. handleExport queues the job in m_pending and sends the request;
 * onExportMessage matches the answer to it, puts an accepted job into the context's export list
 * and starts the timer. Timer ticks ask for the status of open jobs, and onExportStatusComplete
 * updates them and stops the timer when none is left open.
 */
#include "applications/cinefold/controllers/ExportManager.h"

#include "application/fileUploader/com/UploadStatusManager.h"
#include "application/fileUploader/enums/FileUploadServer.h"
#include "application/fileUploader/events/UploadStatusEvent.h"
#include "applications/cinefold/controllers/VerificationToken.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/commands/Commands.h"
#include "applications/cms/forms/ICMSFormFactory.h"
#include "applications/cms/forms/IExportFormProvider.h"
#include "applications/cms/forms/INotificationForm.h"
#include "applications/cms/forms/ISurveyFormFactory.h"
#include "applications/cms/managers/IProjectManager.h"
#include "applications/cms/models/DashboardState.h"
#include "applications/cms/models/EditorFlags.h"
#include "applications/cms/models/IExportContext.h"
#include "applications/cms/models/IProjectContext.h"
#include "applications/cms/models/ISocialConnectionContext.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/applications/cms/logging/WebStatsEventTracker.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "foundation/kernel/instance/InstanceConstants.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/forms/IAutoCloseForm.h"
#include "platform/core/Text.h"
#include "platform/runtime/Timer.h"
#include "platform/runtime/TimerEvent.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "services/rpc/events/ExportEvent.h"

#include <cmath>

namespace applications::cinefold::controllers {

using application::fileUploader::events::UploadStatusEvent;
using foundation::kernel::captions::CaptionManager;
using foundation::kernel::instance::InstanceConfiguratorRegistry;
using foundation::kernel::instance::InstanceConstants;
using foundation::utils::logging::CustomLogger;
using platform::core::Event;
using platform::core::Variant;
using services::rpc::events::ExportEvent;

namespace {

// Looks at direct children and takes the first match. A missing element and an empty one both give
// an empty string; use hasChild where the difference matters.
std::string childText(const platform::xml::XMLNode& element, const std::string& name)
{
    for (const auto& child : element.children())
        if (child.name() == name)
            return child.text();
    return {};
}

bool hasChild(const platform::xml::XMLNode& element, const std::string& name)
{
    for (const auto& child : element.children())
        if (child.name() == name)
            return true;
    return false;
}

// Without a configuration every feature counts as off.
bool hasFeature(const std::string& id)
{
    const auto& configuration = InstanceConfiguratorRegistry::instance();
    return configuration && configuration->hasFeature(id);
}

std::string applicationParameter(const std::string& name)
{
    auto root = applications::cms::CMSApplication::root();
    return root ? root->parameter(name) : std::string();
}

}  // namespace

ExportManager::ExportManager(std::shared_ptr<cms::models::AbstractCMSContext> context,
    services::rpc::RPCConnection* connection, std::shared_ptr<cms::managers::IProjectManager> projectManager,
    bool pollStatus)
{
    setProjectManager(std::move(projectManager));
    m_connection = connection;
    setContext(std::move(context));
    m_pollStatus = pollStatus;
    m_preventPollStatus = false;
    // The timer is only created here; it starts when a job is accepted or when a status reply
    // shows one still open.
    m_exportTimer = std::make_unique<platform::runtime::Timer>(POLL_INTERVAL);
    m_exportTimer->addEventListener(platform::runtime::TimerEvent::TIMER, this, &ExportManager::onTimer);
    auto client = std::make_shared<application::fileUploader::com::UploadStatusManager>(
        application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER);
    client->addEventListener(UploadStatusEvent::EXPORTS_STATUS_COMPLETE, this, &ExportManager::onExportStatusComplete);
    client->addEventListener(UploadStatusEvent::EXPORTS_STATUS_FAILED, this, &ExportManager::onExportStatusFailed);
    m_statusClient = std::move(client);
}

// The project manager is shared and may live on, so its listeners, which point at this object,
// must be removed along with those of the timer and the status client.
ExportManager::~ExportManager()
{
    m_exportTimer->stop();
    m_exportTimer->removeEventListener(platform::runtime::TimerEvent::TIMER, this, &ExportManager::onTimer);
    m_statusClient->removeEventListener(UploadStatusEvent::EXPORTS_STATUS_COMPLETE, this, &ExportManager::onExportStatusComplete);
    m_statusClient->removeEventListener(UploadStatusEvent::EXPORTS_STATUS_FAILED, this, &ExportManager::onExportStatusFailed);
    setProjectManager(nullptr);
}

void ExportManager::setContext(std::shared_ptr<cms::models::AbstractCMSContext> context)
{
    m_context = std::move(context);
    // A context without a command manager is still kept, but no command leads to this manager
    // then.
    if (!m_context || !m_context->commandManager())
        return;
    using Factory = foundation::applications::cms::commands::CommandFactory;
    m_context->commandManager()->registerCommand(
        Factory::create(cms::commands::Commands::EXPORT, this, &ExportManager::handleEnsureEmailVerificationBeforeExport));
    m_context->commandManager()->registerCommand(Factory::create(SHOW_DETAILED_EXPORTS, this, &ExportManager::handleShowDetailedExports));
}

void ExportManager::setProjectManager(std::shared_ptr<cms::managers::IProjectManager> manager)
{
    // Detaching comes before the exchange, because afterwards the old manager is no longer
    // reachable. If it stayed subscribed, its answers would still take jobs off m_pending and
    // shift the matching for later ones. Null is allowed and just detaches.
    if (m_projectManager) {
        m_projectManager->removeEventListener(ExportEvent::MOVIE_ENQUEUED, this, &ExportManager::onExportAnswer);
        m_projectManager->removeEventListener(ExportEvent::MOVIE_REJECTED, this, &ExportManager::onExportAnswer);
    }
    m_projectManager = std::move(manager);
    if (m_projectManager) {
        m_projectManager->addEventListener(ExportEvent::MOVIE_ENQUEUED, this, &ExportManager::onExportAnswer);
        m_projectManager->addEventListener(ExportEvent::MOVIE_REJECTED, this, &ExportManager::onExportAnswer);
    }
}

cms::models::IExportContext* ExportManager::exportContext() const
{
    // Null when there is no context or when it does not keep exports; callers have to test for
    // both with this one check.
    return dynamic_cast<cms::models::IExportContext*>(m_context.get());
}

std::shared_ptr<cms::models::Project> ExportManager::currentProject() const
{
    auto* projects = dynamic_cast<cms::models::IProjectContext*>(m_context.get());
    return projects ? projects->currentProject() : nullptr;
}

void ExportManager::takeToken(const Variant& token)
{
    // The argument may have been stored as this class or as its base in the cms models, and the
    // base form needs the cast down. An argument that holds neither leaves the current export as
    // it was.
    if (auto given = token.asNative<ExportToken>())
        m_currentExport = given;
    else if (auto base = std::dynamic_pointer_cast<ExportToken>(token.asNative<cms::models::ExportToken>()))
        m_currentExport = base;
}

std::shared_ptr<cms::forms::IExportFormProvider> ExportManager::exportFormFactory() const
{
    return std::dynamic_pointer_cast<cms::forms::IExportFormProvider>(formFactory());
}

void ExportManager::handleEnsureEmailVerificationBeforeExport(const Variant& token)
{
    takeToken(token);
    // Without the feature the content check follows at once; otherwise it runs from the callback
    // of the verification token.
    if (!hasFeature(InstanceConstants::VERIFY_EMAIL_BEFORE_EXPORT)) {
        handleExportQualityForm();
        return;
    }
    auto commands = m_context ? m_context->commandManager() : nullptr;
    if (!commands)
        return;
    // The verification runs the content check itself once nothing needs verifying.
    std::weak_ptr<int> alive = m_lifetime;
    auto verification = std::make_shared<VerificationToken>(CaptionManager::getCaption("ExportMovie"), "", [this, alive] {
        if (!alive.expired())
            handleExportQualityForm();
    });
    commands->execute(cms::commands::Commands::VERIFY_EMAIL, Variant::native(verification));
}

void ExportManager::handleExportQualityForm(const ExportTokenPtr& token)
{
    auto& log = CustomLogger::getInstance(this);
    log.debug("Presenting the user with possibility to choose export quality");
    // A null token means that the job already taken from the command goes on; a given one replaces
    // it.
    if (token)
        m_currentExport = token;
    if (!m_currentExport) {
        CustomLogger::getInstance(this).fatal(
            "{EXPORT_INVALID_STATE} Invalid state during *handleExportTypeForm* - current export is null");
        return;
    }
    // Stops before any form or request, so an empty movie never reaches m_pending.
    if (m_currentExport->duration == 0) {
        handleNoDuration();
        return;
    }
    handleExportForm(m_currentExport);
}

void ExportManager::handleNoDuration()
{
    // Uses the same notice as an accepted export, with the failure caption as its error text.
    handleSuccessfulOrPendingExport(CaptionManager::getCaption("ExportNoContent"), CaptionManager::getCaption("ExportFailure"));
}

void ExportManager::handleExportForm(const ExportTokenPtr& token)
{
    if (token)
        m_currentExport = token;
    if (!m_currentExport) {
        CustomLogger::getInstance(this).fatal(
            "{EXPORT_INVALID_STATE} Invalid state during *handleExportForm* - current export is null");
        return;
    }
    // Runs after the null check, so an override can rely on m_currentExport being set, and before
    // the destinations are chosen.
    beforeExport();
    const auto& configuration = InstanceConfiguratorRegistry::instance();
    // With exactly one export option there is no destination to choose, so it replaces whatever
    // the job had. The second argument is the private flag: with the public-default feature on,
    // the job gets "x", with it off "x=private".
    if (configuration && configuration->exportOptions().size() == 1) {
        m_currentExport->clearDestinations();
        m_currentExport->addDestination(configuration->exportOptions().front(),
            !configuration->hasFeature(InstanceConstants::CAMPAIGN_EXPORT_DEFAULT_PRIVACY_PUBLIC));
        if (!configuration->exportResolutions().empty())
            m_currentExport->quality = configuration->exportResolutions().front();
        // Campaign installations still see the form, already filled with the one destination; the
        // others send the job straight away.
        if (!configuration->hasFeature(InstanceConstants::CAMPAIGN_EXPORT)) {
            handleExport(m_currentExport);
            return;
        }
    }
    CustomLogger::getInstance(this).warn("Export form shown");
    auto factory = formFactory();
    auto form = factory ? factory->exportForm() : nullptr;
    if (!form) {
        CustomLogger::getInstance(this).error("{EXPORT_INVALID_STATE} No export form to show");
        return;
    }
    // The callback holds on to the job that was shown, because m_currentExport may point to
    // another one by the time the form is confirmed. If the form returns something that is no
    // export job, the shown one is sent.
    auto shown = m_currentExport;
    form->setValue(Variant::native(shown));
    popup(form, [this, shown](const Variant& value) {
        auto edited = value.asNative<ExportToken>();
        handleExport(edited ? edited : shown);
    });
}

Variant ExportManager::requestFor(const ExportToken& token) const
{
    // Stays NaN when there is no application context to ask.
    double marketplaceId = std::nan("");
    if (m_context && m_context->applicationContext())
        marketplaceId = m_context->applicationContext()->marketplaceId();
    // The project current now; with none, the one the job was made in.
    double collaborationSpaceId = token.collaborationSpaceId;
    if (auto project = currentProject())
        collaborationSpaceId = project->collaborationSpaceId();
    // The destinations travel as one string in the form built by ExportToken::destination, for
    // example "a=private,b". Building the map changes neither the job nor the manager.
    return Variant::object({
        {"marketplaceId", marketplaceId},
        {"isAudioJob", "false"},
        {"contentItemId", token.contentItemId()},
        {"collaborationSpaceId", collaborationSpaceId},
        {"exportDestination", token.destination()},
        {"clipartId", applicationParameter(CLIPART_ID)},
        {"clipartUrl", applicationParameter(CLOUDFRONT_CLIPART_URL)},
        {"exportToFacebook", token.shareOnFacebook},
        {"exportToTwitter", token.shareOnTwitter},
        {"twitterFBMessage", token.shareMessage},
        {"overrideExportQuality", token.quality},
        {"useTheme", token.useTheme},
        {"instanceName", InstanceConfiguratorRegistry::instance() ? InstanceConfiguratorRegistry::instance()->instanceName() : std::string()},
    });
}

void ExportManager::handleExport(const ExportTokenPtr& token)
{
    if (!token)
        return;
    m_currentExport = token;
    CustomLogger::getInstance(this).warn("Export started");
    auto request = requestFor(*token);
    namespace logging = foundation::applications::cms::logging;
    // A message of nothing but spaces counts as no comment in the statistics, while the request
    // carries the text as it was entered.
    const bool hasComment = !platform::core::trim(token->shareMessage).empty();
    logging::EventTrackerFactory::instance().track(logging::Events::CATEGORY_SHARE, logging::Events::EVENT_EXPORT,
        Variant::object({
            {"resolution", token->quality},
            {"targets", token->destination()},
            {"shareOnFacebook", token->shareOnFacebook},
            {"shareOnTwitter", token->shareOnTwitter},
            {"hasComment", hasComment},
            {"useTheme", token->useTheme},
        }));
    // The job has to be queued before the request goes out: an answer delivered during the call
    // would otherwise find m_pending empty, or take the job of another request.
    m_pending.push_back({token});
    m_projectManager->export_(request);
    if (m_context && m_context->dashboardState())
        m_context->dashboardState()->setFlag(cms::models::EditorFlags::VIDEO_EXPORTED, true);
    logging::WebStatsEventTracker::track(logging::WebStatsEventTracker::CATEGORY_ACTION,
        logging::WebStatsEventTracker::ACTION_EXPORT, token->destination());
    // By default this closes the open form; a subclass can override it to show something else.
    handleAfterExportForm();
}

void ExportManager::onExportMessage(Event& event)
{
    // An event of another type is ignored without touching the queue, which keeps the remaining
    // requests matched.
    auto* answer = dynamic_cast<ExportEvent*>(&event);
    if (!answer)
        return;
    // Answers come in the order of their requests.
    ExportTokenPtr token;
    // The job is taken off for acceptances and refusals alike. With A and B sent, a refusal of A
    // must remove A, or the answer to B would be given to A. An answer with nothing pending still
    // shows its notice, but there is no job to follow.
    if (!m_pending.empty()) {
        token = m_pending.front().token;
        m_pending.pop_front();
    }
    if (answer->success()) {
        auto surveys = std::dynamic_pointer_cast<cms::forms::ISurveyFormFactory>(formFactory());
        auto surveyManager = surveys ? surveys->surveyManager() : nullptr;
        // When an "export" survey exists, the success notice is left out.
        if (!surveyManager || !surveyManager->survey("export"))
            handleSuccessfulOrPendingExport(CaptionManager::getCaption(answer->message()));
    } else
        handleFailedExport(answer->message());
    if (!token)
        return;
    if (answer->type() != ExportEvent::MOVIE_ENQUEUED || answer->jobId().empty()) {
        // A job without an id can never be asked about: it is not followed, and its maker is told.
        if (answer->type() == ExportEvent::MOVIE_ENQUEUED)
            CustomLogger::getInstance(this).warn("Export enqueued without a job id: " + token->name());
        token->dispatchEvent(ExportToken::REJECTED);
        return;
    }
    // With polling switched off, the job gets no id and is not entered in the export list.
    if (!m_pollStatus)
        return;
    // The id is set before the job enters the list, because onTimer skips jobs without one and
    // status replies look jobs up by it.
    token->setId(answer->jobId());
    if (auto* exports = exportContext())
        exports->addExport(token);
    // All jobs share one timer; a second accepted job joins the running one.
    if (!m_exportTimer->running())
        m_exportTimer->start();
}

// Shows a notice for any outcome, failures included; the error text is empty for a plain success.
// Without a form factory or form nothing is shown.
void ExportManager::handleSuccessfulOrPendingExport(const std::string& message, const std::string& error)
{
    auto factory = formFactory();
    auto form = factory ? factory->notificationForm() : nullptr;
    if (!form)
        return;
    form->setTitle(CaptionManager::getCaption("ExportStatus"));
    form->setMessage(message);
    form->setError(error);
    popup(form, [this](const Variant&) { handleCancelAnyForm(); });
    // Only forms that support it get a timeout; others stay open until closed.
    if (auto autoClose = std::dynamic_pointer_cast<gui::forms::IAutoCloseForm>(form))
        autoClose->setAutoCloseTimeout(5);
}

void ExportManager::handleFailedExport(const std::string& messageKey)
{
    // Keys containing "YTAcct" concern the YouTube account and get a form with an action to offer;
    // every other failure is just reported.
    if (messageKey.find("YTAcct") == std::string::npos) {
        // A refusal the bundles have no text for (the server's own words) reads as the plain failure.
        const std::string message = CaptionManager::hasCaption(messageKey) ? CaptionManager::getCaption(messageKey)
                                                                           : CaptionManager::getCaption("ExportFailure");
        handleSuccessfulOrPendingExport(message, CaptionManager::getCaption("ExportFailure"));
        return;
    }
    auto factory = formFactory();
    auto form = factory ? factory->confirmationForm() : nullptr;
    if (!form)
        return;
    form->setTitle(CaptionManager::getCaption("ExportFailure"));
    form->setMessage(CaptionManager::getCaption(messageKey));
    form->setOkCaption(CaptionManager::getCaption("UpdateNow"));
    form->setCancelCaption(CaptionManager::getCaption("Cancel"));
    // Stays empty when no case below applies, and confirming then only closes the form.
    std::function<void()> action;
    auto* social = dynamic_cast<cms::models::ISocialConnectionContext*>(m_context.get());
    auto commands = m_context ? m_context->commandManager() : nullptr;
    // Needs both the key and a YouTube connection in the context. The connection is marked
    // inactive right away, before the user answers, and confirming runs "socialConnect" with that
    // same connection. An "Invalid" key without a connection falls through to the next test.
    if (messageKey.find("Invalid") != std::string::npos && social && social->youtube()) {
        auto youtube = social->youtube();
        youtube->setActive(false);
        action = [commands, youtube] {
            if (commands)
                commands->execute("socialConnect", Variant::native(youtube));
        };
    } else if (messageKey.find("Lightweight") != std::string::npos) {
        action = [commands] {
            if (commands)
                commands->execute("createYoutubeChannel");
        };
    }
    popup(form, [this, action](const Variant&) {
        if (action)
            action();
        handleCancelAnyForm();
    });
}

void ExportManager::onTimer(Event&)
{
    // The timer itself keeps running while polling is prevented, so asking resumes with the next
    // tick after the flag is cleared.
    if (!m_pollStatus || m_preventPollStatus)
        return;
    std::vector<std::string> ids;
    if (auto* exports = exportContext()) {
        auto list = exports->exports();
        // Jobs that have ended or have no id are left out. The timer is not stopped here; that is
        // decided in onExportStatusComplete.
        for (int i = 0; list && i < list->length(); ++i) {
            auto job = list->getItemAt(i).asNative<cms::models::ExportToken>();
            if (job && !job->id().empty() && !job->done())
                ids.push_back(job->id());
        }
    }
    m_statusClient->getExportsStatus(ids);
}

// Asks for the jobs by user rather than by id, so jobs not yet in the list can turn up too. It
// does not start the timer: onExportStatusComplete does so if the reply leaves a job open.
void ExportManager::startPolling()
{
    CustomLogger::getInstance(this).debug("Polling started");
    if (!m_context) {
        CustomLogger::getInstance(this).fatal("{EXPORT_INVALID_STATE} Could not start export polling until a context is set");
        return;
    }
    double userId = m_context->applicationContext() ? m_context->applicationContext()->userId() : std::nan("");
    m_statusClient->getExportsStatusForUser(userId);
}

void ExportManager::onExportStatusComplete(Event& event)
{
    auto* reply = dynamic_cast<UploadStatusEvent*>(&event);
    auto* exports = exportContext();
    if (!reply || !reply->detail.isXML() || !exports)
        return;
    auto& log = CustomLogger::getInstance(this);
    const auto document = reply->detail.asXML();
    for (const auto& element : document->root().children()) {
        if (element.name() != "export")
            continue;
        const auto jobId = childText(element, "jobId");
        auto job = std::dynamic_pointer_cast<ExportToken>(exports->getExport(jobId));
        // A job this context does not know yet, such as one from an earlier session, is rebuilt
        // from the reply, with its id set before it is added.
        if (!job) {
            job = std::make_shared<ExportToken>(childText(element, "title"), platform::core::parseNumber(childText(element, "contentItemId")));
            job->setId(jobId);
            job->duration = platform::core::parseNumber(childText(element, "duration"));
            exports->addExport(job);
            log.warn("Export was not registered, so it is registering now " + job->name());
        }
        // Missing or unreadable progress becomes 0. NaN must not reach setProgress: it is never
        // equal to itself, so each reply would count as a change and send an event.
        const double percent = hasChild(element, "percentDone") ? platform::core::parseNumber(childText(element, "percentDone")) : 0;
        job->setProgress(std::isnan(percent) ? 0 : percent);
        // Three states end a job: completed, failed and partly succeeded. Any other status leaves
        // the done flag alone, so the job is asked about again.
        const auto status = childText(element, "status");
        if (status == ExportToken::COMPLETED) {
            job->setDone(true);
            // An empty address is skipped so that it cannot wipe out one stored earlier.
            if (auto url = platform::core::trim(childText(element, "youtubeURL")); !url.empty())
                job->setYoutubeURL(url);
            if (auto url = platform::core::trim(childText(element, "vimeoURL")); !url.empty())
                job->setVimeoURL(url);
            exports->setLastExport(job);
            log.debug("Export done " + job->name());
        } else if (status == ExportToken::FAILED || status == ExportToken::PARTIAL_SUCCESS) {
            job->setDone(true);
            log.warn("Export failed " + job->name());
        }
        // Set last, so a listener to the status change already finds the done flag, the addresses
        // and the last export up to date.
        job->setStatus(status);
    }
    // Checks the whole list and not just the jobs in this reply: if A is done here but B was not
    // mentioned and is open, the timer goes on. An empty list stops it.
    bool allEnded = true;
    auto list = exports->exports();
    for (int i = 0; list && i < list->length(); ++i) {
        auto job = list->getItemAt(i).asNative<cms::models::ExportToken>();
        if (job && !job->done())
            allEnded = false;
    }
    if (allEnded)
        m_exportTimer->stop();
    else if (!m_exportTimer->running())
        m_exportTimer->start();
}

void ExportManager::onExportStatusFailed(Event& event)
{
    auto* reply = dynamic_cast<UploadStatusEvent*>(&event);
    // Just logs. Jobs and timer stay as they are, so a running timer asks again at its next tick.
    CustomLogger::getInstance(this).warn(
        "Failed to get exports status! Reason: " + (reply ? reply->detail.toString() : std::string()));
}

}  // namespace applications::cinefold::controllers
