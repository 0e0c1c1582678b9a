/*
 * Carries out the commands that connect, disconnect and refresh a user's social and FTP
 * connections, and those that verify the user's e-mail address. Requests go out through the
 * project manager, the RPC connection or an HTTP loader, and answers come back as events, so most
 * work is split between a method that asks and a handler that continues. Connecting and verifying
 * also start polls in m_polls that watch a flag on the model until it turns true. Flags such as
 * m_listeningForContext record which temporary listeners are attached, and changing the RPC
 * connection must clear them. Outcomes are announced as events on the context or as notification
 * forms.
 */
#include "applications/cinefold/controllers/SocialConnectionManager.h"

#include "applications/cinefold/dialogs/VerificationEmailForm.h"
#include "applications/cms/commands/Commands.h"
#include "applications/cms/components/AddFtpConnectionForm.h"
#include "applications/cms/contacts/AddOrEditUserConstants.h"
#include "applications/cms/contacts/IUserAccountManager.h"
#include "applications/cms/contacts/UserAccountManager.h"
#include "applications/cms/managers/IProjectManager.h"
#include "applications/cms/models/DashboardState.h"
#include "applications/cms/models/EditorFlags.h"
#include "applications/cms/models/ISocialConnectionContext.h"
#include "applications/cms/models/IStorageConnectionContext.h"

#include "foundation/application/ApplicationParameters.h"
#include "foundation/applications/cms/commands/CommandFactory.h"
#include "foundation/applications/cms/logging/HostEnvironment.h"
#include "foundation/applications/cms/logging/WebStatsEventTracker.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "foundation/utils/timer/WatchedFlag.h"
#include "platform/codecs/Base64.h"
#include "platform/codecs/JSON.h"
#include "platform/core/Error.h"
#include "platform/core/EventTypes.h"
#include "platform/device/URLOpener.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLRequestMethod.h"
#include "platform/net/URLVariables.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLParseResult.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/ConnectionEvent.h"
#include "services/rpc/events/RPCEvent.h"

#include <climits>
#include <set>

namespace applications::cinefold::controllers {

using cms::commands::Commands;
using foundation::applications::cms::commands::CommandFactory;
using foundation::applications::cms::logging::WebStatsEventTracker;
using foundation::kernel::captions::CaptionManager;
using foundation::utils::logging::CustomLogger;
using foundation::utils::timer::TimerData;
using foundation::utils::timer::WatchedFlag;
using platform::core::Event;
using platform::core::EventTypes;
using platform::core::Variant;
using services::rpc::events::ConnectionEvent;
using services::rpc::events::RPCEvent;

namespace {

const std::string USER_EDITED = cms::contacts::UserAccountManager::USER_EDITED;
// After every ordinary listener of the same event.
constexpr int32_t LAST = INT32_MIN;

// The text of the root's child element, empty when the reply is no XML or has no such child.
std::string childText(const std::string& reply, const char* child)
{
    // A reply that cannot be parsed and one without the child look the same to callers. A test
    // such as success == "true" is then simply false.
    auto parsed = platform::xml::XMLDocument::parse(reply);
    if (!parsed)
        return {};
    auto element = parsed.document().root().firstElement(child);
    return element ? element.text() : std::string();
}

// The connection that a command argument names: a connection, or a token's connection with its callback.
ConnectionToken connectionFrom(const Variant& argument)
{
    // The token is tried first because it also carries the callback; a bare connection is wrapped
    // in a token without one. Any other argument gives a default token, and callers test its
    // connection before use.
    if (auto token = argument.asNative<ConnectionToken>())
        return *token;
    if (auto connection = argument.asNative<cms::models::connections::Connection>())
        return ConnectionToken(connection);
    return ConnectionToken();
}

}  // namespace

SocialConnectionManager::SocialConnectionManager(ContextPtr context, services::rpc::RPCConnection* rpcConnection,
    ProjectManagerPtr projectManager, UserManagerPtr userManager)
    : m_projectManager(std::move(projectManager))
{
    // The parameters are read by position, user first and connection second, so the list given to
    // addTimer in handleConnectToSocialNetwork must keep that order. A shorter list would make
    // at() throw.
    m_connectionPoll = TimerData::function([this](const Variant&, const std::vector<Variant>& params) {
        auto user = params.at(0).asNative<User>();
        auto connection = params.at(1).asNative<cms::models::connections::Connection>();
        if (m_projectManager && user && connection)
            m_projectManager->updateSocialConnection(user, connection, false);
    });
    // Each run only asks for a new application context; onApplicationContext takes the answer and
    // marks the user as verified, which is the flag this poll watches.
    m_verificationPoll = TimerData::function([this](const Variant&, const std::vector<Variant>&) {
        refreshApplicationContext();
    });
    // The context must be set before registerCommands, which finds the command manager through it.
    setContext(std::move(context));
    setRpcConnection(rpcConnection);
    registerCommands();
    setUserManager(std::move(userManager));
}

SocialConnectionManager::~SocialConnectionManager()
{
    // The setters called with null do the unsubscribing, so the managers and the connection hold
    // no listener to this object afterwards. The loader's listeners are removed separately,
    // because the loader belongs to neither.
    stopFtpRefresh();
    dropVerificationRequest();
    setUserManager(nullptr);
    setRpcConnection(nullptr);
}

// Registers just the context-wide refresh command; registerCommands adds the rest. A null context
// is accepted, and methods that use m_context test for it.
void SocialConnectionManager::setContext(ContextPtr context)
{
    m_context = std::move(context);
    if (m_context && m_context->commandManager())
        m_context->commandManager()->registerCommand(
            CommandFactory::create(Commands::REFRESH_SOCIAL_CONNECTIONS, this, &SocialConnectionManager::onRefreshCommand));
}

void SocialConnectionManager::registerCommands()
{
    // Without a context or a command manager nothing is registered, and this method does not try
    // again by itself.
    if (!m_context || !m_context->commandManager())
        return;
    auto& commands = *m_context->commandManager();
    commands.registerCommand(
        CommandFactory::create(Commands::SOCIAL_CONNECT, this, &SocialConnectionManager::handleConnectToSocialNetwork));
    commands.registerCommand(
        CommandFactory::create(Commands::SOCIAL_DISCONNECT, this, &SocialConnectionManager::onDisconnectCommand));
    // Uses the same handler as REFRESH_SOCIAL_CONNECTIONS in setContext, so both commands behave
    // alike.
    commands.registerCommand(
        CommandFactory::create(Commands::SOCIAL_REFRESH, this, &SocialConnectionManager::onRefreshCommand));
    commands.registerCommand(CommandFactory::create(
        Commands::SEND_VERIFICATION_EMAIL, this, &SocialConnectionManager::handleSendVerificationEmail));
    commands.registerCommand(
        CommandFactory::create(Commands::VERIFY_EMAIL, this, &SocialConnectionManager::handleVerifyEmailForm));
    commands.registerCommand(
        CommandFactory::create(Commands::EDIT_FTP_CONNECTION, this, &SocialConnectionManager::handleEditFtpConnection));
    commands.registerCommand(CommandFactory::create(
        Commands::REMOVE_FTP_CONNECTION, this, &SocialConnectionManager::handleRemoveFtpConnection));
    commands.registerCommand(
        CommandFactory::create(Commands::FTP_REFRESH, this, &SocialConnectionManager::refreshFtpConnection));
    commands.registerCommand(CommandFactory::create(
        Commands::CREATE_YOUTUBE_CHANNEL, this, &SocialConnectionManager::handleCreateYoutubeChannel));
}

// Moves the listeners from the old connection to the new one; null just detaches. The temporary
// listeners are not carried over: an FTP registration or a context request still pending on the
// old connection gets no answer here.
void SocialConnectionManager::setRpcConnection(services::rpc::RPCConnection* connection)
{
    if (m_rpcConnection) {
        m_rpcConnection->removeEventListener(
            ConnectionEvent::CONNECTION_DATA_RECEIVED, this, &SocialConnectionManager::onConnectionDataReceived);
        // Must run before m_rpcConnection is replaced, since it removes its listener from whatever
        // connection that member holds.
        stopFtpRefresh();
        if (m_listeningForFtpEnabled)
            m_rpcConnection->removeEventListener(
                ConnectionEvent::FTP_CONNECTION_ENABLED, this, &SocialConnectionManager::onFtpConnectionEnabled);
        if (m_listeningForContext)
            m_rpcConnection->removeEventListener(
                RPCEvent::APPLICATION_CONTEXT, this, &SocialConnectionManager::onApplicationContext);
        // Cleared so that the next request subscribes to the new connection; a flag left true
        // would make it skip addEventListener and miss the answer.
        m_listeningForFtpEnabled = false;
        m_listeningForContext = false;
    }
    m_rpcConnection = connection;
    if (m_rpcConnection)
        m_rpcConnection->addEventListener(
            ConnectionEvent::CONNECTION_DATA_RECEIVED, this, &SocialConnectionManager::onConnectionDataReceived);
}

void SocialConnectionManager::setUserManager(UserManagerPtr manager)
{
    // Unsubscribing first keeps one listener at a time, also when the same manager is set again.
    if (m_userManager)
        m_userManager->removeEventListener(USER_EDITED, this, &SocialConnectionManager::onUserEdited);
    m_userManager = std::move(manager);
    if (m_userManager)
        m_userManager->addEventListener(USER_EDITED, this, &SocialConnectionManager::onUserEdited);
}

std::shared_ptr<services::rpc::models::User> SocialConnectionManager::currentUser() const
{
    // Null when there is no context, no user list or no current user; callers check before using
    // it.
    return m_context && m_context->users() ? m_context->users()->currentUser() : nullptr;
}

std::string SocialConnectionManager::hostName()
{
    return foundation::application::ApplicationParameters::getInstance().getOr("HOST_NAME", "");
}

Variant SocialConnectionManager::watched(const void* key, std::function<bool()> read)
{
    // One flag is kept for each key, so repeated requests for the same object share it. For a key
    // already present, the new read function is dropped and the first one stays in use.
    auto found = m_watched.find(key);
    if (found == m_watched.end())
        found = m_watched.emplace(key, WatchedFlag::make(std::move(read))).first;
    return found->second;
}

// ---- social connections ----

void SocialConnectionManager::onRefreshCommand(const Variant& onlyNotUpdated)
{
    refreshSocialConnections(onlyNotUpdated.toBoolean());
}

void SocialConnectionManager::refreshSocialConnections(bool onlyNotUpdated)
{
    // The context need not support social connections; the cast then gives null and the refresh
    // does nothing.
    auto* social = dynamic_cast<cms::models::ISocialConnectionContext*>(m_context.get());
    auto user = currentUser();
    if (!social || !user || !m_projectManager)
        return;
    for (const auto& connection : {social->facebook(), social->twitter(), social->youtube(), social->vimeo()}) {
        // Unset connections are skipped. With onlyNotUpdated and, say, only Facebook already
        // loaded, the other three that are set are requested.
        if (!connection || (onlyNotUpdated && connection->updated()))
            continue;
        m_projectManager->updateSocialConnection(user, connection, true);
    }
}

void SocialConnectionManager::onConnectionDataReceived(Event&)
{
    // Passed on for each answer on the connection, including the one to an FTP refresh.
    // onFtpConnectionData listens to the same event at the lowest priority, so this announcement
    // comes before FTP_REFRESHED.
    if (m_context)
        m_context->dispatchEvent(RPCEvent::make(nullptr, RPCEvent::SOCIAL_CONNECTIONS_REFRESHED));
}

void SocialConnectionManager::handleConnectToSocialNetwork(const Variant& argument)
{
    ConnectionToken token = connectionFrom(argument);
    const auto& connection = token.connection();
    if (!connection)
        return;
    // An active connection needs neither the authorisation page nor a poll, so the callback runs
    // at once.
    if (connection->active()) {
        if (token.callback())
            token.callback()();
        return;
    }
    // The result of the authorisation is not returned here; the poll started below finds out by
    // reloading the connection until it is active.
    openSocialDelegation(connection);

    auto user = currentUser();
    // The flag's reader stays in m_watched, so it holds the connection weakly; a strong pointer
    // would keep the connection alive as long as the entry. Once the connection is gone it reads
    // as not active.
    const Variant watchedConnection = watched(connection.get(), [weak = std::weak_ptr(connection)] {
        auto live = weak.lock();
        return live && live->active();
    });
    TimerData::EndFunction ended;
    // Copied by value because the token is local and the poll ends long after this method returns.
    // The end function's bool is ignored.
    if (auto callback = token.callback())
        ended = [callback](bool) { callback(); };
    // The list order, user then connection, is what m_connectionPoll reads. The poll watches for
    // the value true.
    m_polls.addTimer(m_connectionPoll, Variant(), {Variant::native(user), Variant::native(connection)},
        watchedConnection, WatchedFlag::VALUE, true, std::move(ended));

    if (m_context && m_context->dashboardState())
        m_context->dashboardState()->setFlag(cms::models::EditorFlags::SOCIAL_CONNECTION_SETUP, true);
}

void SocialConnectionManager::openSocialDelegation(const ConnectionPtr& connection)
{
    handleExternalInterface(OPEN_SOCIAL_DELEGATION, connection->delegation());
}

void SocialConnectionManager::handleExternalInterface(const std::string& functionName, const std::string& argument)
{
    auto& host = foundation::applications::cms::logging::HostEnvironment::getInstance();
    // Without a host page the call is dropped silently, so callers learn nothing of it.
    if (host.hasHostPage())
        host.callHostPage(functionName, {Variant(argument)});
}

void SocialConnectionManager::onDisconnectCommand(const Variant& connection)
{
    // Takes a token as well as a bare connection, but a token's callback is not used when
    // disconnecting.
    handleDisconnectFromSocialNetwork(connectionFrom(connection).connection());
}

void SocialConnectionManager::handleDisconnectFromSocialNetwork(const ConnectionPtr& connection)
{
    auto user = currentUser();
    if (connection && user && m_projectManager)
        m_projectManager->removeSocialConnection(user, connection);
}

void SocialConnectionManager::handleCreateYoutubeChannel()
{
    platform::device::URLOpener::open(YOUTUBE_CHANNEL_CREATION_URL);
}

// ---- FTP connection ----

void SocialConnectionManager::handleEditFtpConnection()
{
    auto form = std::make_shared<cms::components::AddFtpConnectionForm>();
    form->setTitle(CaptionManager::getCaption("EditFtpConnection"));
    // The handler gets a weak pointer, so that it does not itself keep the form alive.
    std::weak_ptr<cms::components::AddFtpConnectionForm> weak = form;
    popup(form, [this, weak](const Variant&) {
        // The form's own value: its entries as they are when OK is pressed.
        if (auto live = weak.lock())
            handleConnectToFtp(live->value());
    });
}

std::string SocialConnectionManager::encodeFtpData(const Variant& value)
{
    using platform::codecs::Base64;
    // The JSON text is Base64-encoded twice, and a reader must decode it twice. Leaving out line
    // breaks, 30 characters of JSON become 40 after the first pass and 56 after the second.
    const std::string once =
        Base64::encodeText(platform::codecs::JSON::stringify(value), Base64::TextBytes::LOW_EIGHT_BITS, Base64::LINE_LENGTH);
    return Base64::encodeText(once, Base64::TextBytes::LOW_EIGHT_BITS, Base64::LINE_LENGTH);
}

void SocialConnectionManager::handleConnectToFtp(const Variant& value)
{
    if (m_rpcConnection) {
        // Subscribes before sending, so the answer cannot be missed. The flag keeps a second
        // submission, made before the first is answered, from adding the listener again.
        if (!m_listeningForFtpEnabled)
            m_rpcConnection->addEventListener(
                ConnectionEvent::FTP_CONNECTION_ENABLED, this, &SocialConnectionManager::onFtpConnectionEnabled);
        m_listeningForFtpEnabled = true;
        // The data carries the FTP password: it is sent, never logged.
        m_rpcConnection->registerFTPConnectionInformation(encodeFtpData(value));
    }
    handleCancelAnyForm();
}

void SocialConnectionManager::onFtpConnectionEnabled(Event&)
{
    // The listener serves one answer and is removed; the cleared flag lets the next
    // handleConnectToFtp add it again. The export command then follows directly and is not tied to
    // FTP_REFRESHED.
    if (m_rpcConnection)
        m_rpcConnection->removeEventListener(
            ConnectionEvent::FTP_CONNECTION_ENABLED, this, &SocialConnectionManager::onFtpConnectionEnabled);
    m_listeningForFtpEnabled = false;
    refreshFtpConnection();
    if (m_context && m_context->commandManager())
        m_context->commandManager()->execute(Commands::EXPORT_TO_FTP);
}

void SocialConnectionManager::handleRemoveFtpConnection()
{
    if (m_rpcConnection) {
        const auto& applicationContext = m_rpcConnection->applicationContext();
        // Without an application context the user id is sent as -1.
        const double userId = applicationContext ? applicationContext->userId() : -1;
        m_rpcConnection->removeSocialDelegationUserCredentials(userId, FTP_AUTH_TYPE);
    }
    // Reloads the FTP connection so that the model follows the removal; FTP_REFRESHED tells
    // listeners when the answer has come.
    refreshFtpConnection();
}

void SocialConnectionManager::refreshFtpConnection()
{
    auto* storage = dynamic_cast<cms::models::IStorageConnectionContext*>(m_context.get());
    auto ftp = storage ? storage->ftp() : nullptr;
    auto user = currentUser();
    // Everything is checked before the running refresh is stopped, so a call that cannot start a
    // new one leaves the old one in place.
    if (!m_rpcConnection || !m_projectManager || !ftp || !user)
        return;
    // Only one refresh is tracked at a time. An answer to an earlier one no longer leads to
    // FTP_REFRESHED.
    stopFtpRefresh();
    // The refresh ends with the answer to its own call: the call is the one that the project manager
    // adds to the connection's record of unfinished calls.
    std::set<std::shared_ptr<platform::remoting::AsyncToken>> before;
    // The set holds the tokens themselves, which keeps them alive for the comparison, so a new
    // token cannot reuse the address of an old one.
    for (const auto& [token, call] : m_rpcConnection->unfinishedCalls())
        before.insert(token);
    // Subscribed before the call so that no answer slips by, and at the lowest priority so that
    // ordinary listeners have handled the data before FTP_REFRESHED goes out.
    m_rpcConnection->addEventListener(
        ConnectionEvent::CONNECTION_DATA_RECEIVED, this, &SocialConnectionManager::onFtpConnectionData, false, LAST);
    m_projectManager->updateSocialConnection(user, ftp, true);
    // Picks the call that was not there before. If A and B were unfinished and now A, B and C are,
    // C is the token, provided its operation is the one that loads connection data.
    for (const auto& [token, call] : m_rpcConnection->unfinishedCalls())
        if (!before.count(token) && call && call->operation() == "getSocialDelegationUserInfo")
            m_ftpRefreshToken = token;
    // No such call means there is no answer to wait for, so the listener is taken off again.
    if (!m_ftpRefreshToken)
        stopFtpRefresh();
}

void SocialConnectionManager::onFtpConnectionData(Event& event)
{
    // Answers for the social connections arrive as the same event; comparing tokens lets just the
    // FTP one through.
    auto* answer = dynamic_cast<RPCEvent*>(&event);
    if (!answer || !m_ftpRefreshToken || answer->tokent() != m_ftpRefreshToken)
        return;
    // Must come before the dispatch: a listener of FTP_REFRESHED may start another refresh, and
    // stopping afterwards would cancel that one.
    stopFtpRefresh();
    if (m_context)
        m_context->dispatchEvent(FTP_REFRESHED);
}

// May be called with no refresh running, as the destructor and setRpcConnection do. It drops the
// token and the listener but does not cancel the call itself.
void SocialConnectionManager::stopFtpRefresh()
{
    m_ftpRefreshToken.reset();
    if (m_rpcConnection)
        m_rpcConnection->removeEventListener(
            ConnectionEvent::CONNECTION_DATA_RECEIVED, this, &SocialConnectionManager::onFtpConnectionData);
}

// ---- e-mail verification ----

void SocialConnectionManager::handleVerifyEmailForm(const Variant& argument)
{
    auto token = argument.asNative<VerificationToken>();
    auto user = currentUser();
    if (!token || !user)
        return;
    // With the address verified and the mail consent given there is nothing to ask, so the
    // callback runs at once and no form opens.
    if (user->emailVerified() && user->acceptsSpam()) {
        if (token->callback())
            token->callback()();
        return;
    }
    auto form = std::make_shared<dialogs::VerificationEmailForm>();
    form->setTitle(token->title());
    form->setUser(user);
    // The whole argument is handed over as the form's value, so the token and its callback travel
    // with the form.
    form->setValue(argument);
    popup(form, [this](const Variant& value) { handleCancelAnyForm(value); });
}

// Starts up to two independent requests, one for each condition not yet met. They may finish in
// either order; each success ends in checkBoth.
void SocialConnectionManager::handleSendVerificationEmail()
{
    auto user = currentUser();
    if (!user)
        return;
    if (!user->emailVerified())
        startVerificationRequest();
    if (!user->acceptsSpam() && m_userManager) {
        // Marks the next USER_EDITED as the answer to this request; onUserEdited ignores edits
        // made elsewhere. It is set before editUser, so it already holds if the event comes during
        // that call.
        m_consentRequested = true;
        const std::string& unchanged = cms::contacts::AddOrEditUserConstants::DUMMY_PASSWORD;
        // The user's present names, address and id are sent along with the changed consent, and
        // both password fields get the same placeholder so that they match.
        m_userManager->editUser({{"firstName", user->firstName()}, {"lastName", user->lastName()},
            {"email", user->email()}, {"userName", user->userName()}, {"userId", user->id()}, {"acceptsSpam", true},
            {"password", unchanged}, {"confirmPassword", unchanged}});
    }
}

void SocialConnectionManager::startVerificationRequest()
{
    // First of two steps: the reply to this GET carries the token that the POST in
    // onVerificationReply must send back.
    sendVerificationRequest(platform::net::URLRequest(hostName() + "/editProfile?method=mustVerifyEmail&action=getXML"), false);
}

void SocialConnectionManager::sendVerificationRequest(const platform::net::URLRequest& request, bool final)
{
    // Clears m_verificationSent as well, so the flag has to be set after this call. Any earlier
    // request is given up, which leaves one loader at most.
    dropVerificationRequest();
    // Tells onVerificationReply which step it is handling: false means the token reply, true means
    // the answer to the POST.
    m_verificationSent = final;
    m_verificationRequest = std::make_shared<platform::net::URLLoader>();
    m_verificationRequest->addEventListener(EventTypes::COMPLETE, this, &SocialConnectionManager::onVerificationReply);
    m_verificationRequest->addEventListener(EventTypes::IO_FAILURE, this, &SocialConnectionManager::onVerificationFailed);
    m_verificationRequest->addEventListener(
        EventTypes::SECURITY_FAILURE, this, &SocialConnectionManager::onVerificationFailed);
    // load may throw instead of reporting through an event; dropping the request here leaves the
    // same state as onVerificationFailed does.
    try {
        m_verificationRequest->load(request);
    } catch (const platform::Error& error) {
        CustomLogger::getInstance(this).warn(std::string("Could not ask for the verification e-mail: ") + error.what());
        dropVerificationRequest();
    }
}

void SocialConnectionManager::onVerificationReply(Event&)
{
    if (!m_verificationRequest)
        return;
    // Copied out first, because both paths below drop the loader that holds the text.
    const std::string reply = m_verificationRequest->text();
    if (m_verificationSent) {
        dropVerificationRequest();
        onVerificationAnswer(reply);
        return;
    }
    auto user = currentUser();
    platform::net::URLVariables fields;
    fields.add("action", "getXML");
    fields.add("resp", "simple");
    fields.add("method", "requestEmailVerification");
    fields.add("xsrftoken", childText(reply, "xsrfToken"));
    fields.add("email", user ? user->email() : std::string());
    platform::net::URLRequest request(hostName() + "/editProfile");
    request.setMethod(platform::net::URLRequestMethod::POST);
    request.setVariables(std::move(fields));
    // Replaces the finished loader with a new one; passing true makes the next reply go to
    // onVerificationAnswer.
    sendVerificationRequest(request, true);
}

void SocialConnectionManager::onVerificationAnswer(const std::string& reply)
{
    if (childText(reply, "success") == "true") {
        showNotification(CaptionManager::getCaption("VerificationSent"), CaptionManager::getCaption("VerificationSentMessage"));
        auto user = currentUser();
        // Polling goes on until the user's flag reads true. The chain is: the poll asks for the
        // application context, onApplicationContext sets the flag on the user, and the watched
        // value changes. The user is held weakly, as the connection is in
        // handleConnectToSocialNetwork.
        const Variant verified = watched(user.get(), [weak = std::weak_ptr(user)] {
            auto live = weak.lock();
            return live && live->emailVerified();
        });
        m_polls.addTimer(m_verificationPoll, Variant(), {}, verified, WatchedFlag::VALUE, true);
        WebStatsEventTracker::track(
            WebStatsEventTracker::CATEGORY_ACTION, WebStatsEventTracker::ACTION_VERIFY_EMAIL, "success", 1);
    } else {
        // Reached for any reply whose success element is not "true", including one that cannot be
        // parsed; the message is then empty unless the reply has an error element.
        showNotification(CaptionManager::getCaption("VerificationSentError"), childText(reply, "error"));
        // Uses the same label as a success; the value, 1 or 0, tells the two apart.
        WebStatsEventTracker::track(
            WebStatsEventTracker::CATEGORY_ACTION, WebStatsEventTracker::ACTION_VERIFY_EMAIL, "success", 0);
    }
}

void SocialConnectionManager::onVerificationFailed(Event&)
{
    // Nothing retries: the user asks again.
    CustomLogger::getInstance(this).warn("The verification e-mail request failed");
    dropVerificationRequest();
}

void SocialConnectionManager::dropVerificationRequest()
{
    // The local pointer keeps the loader alive until its listeners are removed, while the members
    // are already reset. Late events of a dropped loader therefore do not reach this object.
    auto request = std::move(m_verificationRequest);
    m_verificationRequest.reset();
    m_verificationSent = false;
    if (!request)
        return;
    request->removeEventListener(EventTypes::COMPLETE, this, &SocialConnectionManager::onVerificationReply);
    request->removeEventListener(EventTypes::IO_FAILURE, this, &SocialConnectionManager::onVerificationFailed);
    request->removeEventListener(EventTypes::SECURITY_FAILURE, this, &SocialConnectionManager::onVerificationFailed);
}

void SocialConnectionManager::refreshApplicationContext()
{
    if (!m_rpcConnection)
        return;
    CustomLogger::getInstance(this).debug("Updating application context");
    // The poll may ask again before an answer has come; the flag keeps those requests on a single
    // listener.
    if (!m_listeningForContext)
        m_rpcConnection->addEventListener(RPCEvent::APPLICATION_CONTEXT, this, &SocialConnectionManager::onApplicationContext);
    m_listeningForContext = true;
    m_rpcConnection->getApplicationContext();
}

void SocialConnectionManager::onApplicationContext(Event&)
{
    if (!m_rpcConnection)
        return;
    // One answer is enough for each subscription; the next poll run subscribes again.
    m_rpcConnection->removeEventListener(RPCEvent::APPLICATION_CONTEXT, this, &SocialConnectionManager::onApplicationContext);
    m_listeningForContext = false;
    const auto& applicationContext = m_rpcConnection->applicationContext();
    const bool verified = applicationContext && applicationContext->userEmailVerified();
    CustomLogger::getInstance(this).debug(std::string("Context updated. Email verified? ") + (verified ? "true" : "false"));
    // Not verified yet is the normal case while the user has not followed the mail; the poll
    // simply asks again later.
    if (!verified)
        return;
    if (auto user = currentUser())
        user->setEmailVerified(true);
    checkBoth();
}

void SocialConnectionManager::onUserEdited(Event&)
{
    // USER_EDITED also comes for edits that have nothing to do with the consent; without this test
    // any of them would mark it as given.
    if (!m_consentRequested)
        return;
    if (auto user = currentUser())
        user->setAcceptsSpam(true);
    m_consentRequested = false;
    checkBoth();
}

// Called after each half succeeds, and silent until both hold. If the address is verified first,
// that call shows nothing and the one from onUserEdited shows the notification; in the other order
// it is the reverse.
void SocialConnectionManager::checkBoth()
{
    auto user = currentUser();
    if (user && user->emailVerified() && user->acceptsSpam())
        showNotification(CaptionManager::getCaption("EmailVerifiedAndSpamAcceptedTitle"),
            CaptionManager::getCaption("EmailVerifiedAndSpamAccepted"));
}

void SocialConnectionManager::showNotification(const std::string& title, const std::string& message)
{
    auto factory = formFactory();
    // Without a form factory or a notification form the message is dropped; callers continue
    // either way.
    auto form = factory ? factory->notificationForm() : nullptr;
    if (!form)
        return;
    form->setTitle(title);
    form->setMessage(message);
    popup(form, [this](const Variant& value) { handleCancelAnyForm(value); });
}

}  // namespace applications::cinefold::controllers
