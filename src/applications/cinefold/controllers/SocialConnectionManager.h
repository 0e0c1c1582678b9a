#pragma once

#include "applications/cinefold/controllers/ConnectionToken.h"
#include "applications/cinefold/controllers/ISocialConnectionManager.h"
#include "applications/cinefold/controllers/VerificationToken.h"
#include "applications/cms/controllers/CMSPopupController.h"
#include "applications/cms/models/AbstractCMSContext.h"
#include "applications/cms/models/connections/Connection.h"

#include "foundation/utils/timer/TimerManager.h"
#include "platform/core/Variant.h"
#include "services/rpc/models/User.h"

#include <map>
#include <memory>
#include <string>

namespace applications::cms::contacts {
class IUserAccountManager;
}
namespace applications::cms::managers {
class IProjectManager;
}
namespace platform::net {
class URLLoader;
class URLRequest;
}
namespace platform::remoting {
class AsyncToken;
}
namespace services::rpc {
class RPCConnection;
}

namespace applications::cinefold::controllers {

// Keeps the signed-in user's links to outside services and the state of the user's e-mail address:
// opens a service's authorisation page and polls until the link is active, refreshes and removes links,
// registers and removes the FTP destination, and asks for a verified address and the marketing-mail
// consent before an action. Everything is reached through workspace commands that it registers.
class SocialConnectionManager : public cms::controllers::CMSPopupController, public ISocialConnectionManager {
    PLATFORM_CLASS_NAME("applications.cinefold.controllers::SocialConnectionManager", cms::controllers::CMSPopupController)
public:
    using ConnectionPtr = std::shared_ptr<cms::models::connections::Connection>;
    using ContextPtr = std::shared_ptr<cms::models::AbstractCMSContext>;
    using ProjectManagerPtr = std::shared_ptr<cms::managers::IProjectManager>;
    using UserManagerPtr = std::shared_ptr<cms::contacts::IUserAccountManager>;
    using User = services::rpc::models::User;

    static inline const std::string FTP_REFRESHED = "Ftp_Refreshed";
    static inline const std::string OPEN_SOCIAL_DELEGATION = "openSocialDelegation";
    static inline const std::string FTP_AUTH_TYPE = "FTP";
    // The YouTube page that creates a channel for the signed-in account.
    static inline std::string YOUTUBE_CHANNEL_CREATION_URL = "https://www.youtube.com/create_channel";

    SocialConnectionManager(ContextPtr context, services::rpc::RPCConnection* rpcConnection,
        ProjectManagerPtr projectManager, UserManagerPtr userManager);
    ~SocialConnectionManager() override;

    const ContextPtr& context() const { return m_context; }
    // Registers "refreshSocialConnections" on the new context's registry.
    void setContext(ContextPtr context);
    services::rpc::RPCConnection* rpcConnection() const { return m_rpcConnection; }
    void setRpcConnection(services::rpc::RPCConnection* connection);
    const ProjectManagerPtr& projectManager() const { return m_projectManager; }
    void setProjectManager(ProjectManagerPtr manager) { m_projectManager = std::move(manager); }
    const UserManagerPtr& userManager() const { return m_userManager; }
    void setUserManager(UserManagerPtr manager);

    void refreshSocialConnections(bool onlyNotUpdated = false) override;
    // Reloads the FTP connection and announces "Ftp_Refreshed" on the context when its answer is in.
    void refreshFtpConnection();
    void handleDisconnectFromSocialNetwork(const ConnectionPtr& connection);

    // The commands' operations.
    void handleConnectToSocialNetwork(const platform::core::Variant& argument);
    void handleVerifyEmailForm(const platform::core::Variant& token);
    void handleSendVerificationEmail();
    void handleEditFtpConnection();
    void handleRemoveFtpConnection();
    void handleConnectToFtp(const platform::core::Variant& value);
    void handleCreateYoutubeChannel();

    // The FTP data as the server takes it: the value's JSON text in Base64, in Base64 again, each pass
    // reading one byte per character and breaking its output into lines of 76 characters.
    static std::string encodeFtpData(const platform::core::Variant& value);

    // Whether the marketing-mail consent was asked for and its answer has not come yet.
    bool consentRequested() const { return m_consentRequested; }
    // The polls under way: connections being set up and the address being verified.
    const foundation::utils::timer::TimerManager& polls() const { return m_polls; }

protected:
    // Opens the connection's authorisation page.
    virtual void openSocialDelegation(const ConnectionPtr& connection);
    // Calls the named function of the host page with the argument, when there is a host page.
    virtual void handleExternalInterface(const std::string& functionName, const std::string& argument);

    std::shared_ptr<User> currentUser() const;
    // The content server's base address (the application parameter HOST_NAME).
    static std::string hostName();

private:
    void registerCommands();
    void onRefreshCommand(const platform::core::Variant& onlyNotUpdated);
    void onDisconnectCommand(const platform::core::Variant& connection);
    void onConnectionDataReceived(platform::core::Event& event);
    void onFtpConnectionData(platform::core::Event& event);
    void onFtpConnectionEnabled(platform::core::Event& event);
    void onUserEdited(platform::core::Event& event);
    void onApplicationContext(platform::core::Event& event);
    void onVerificationReply(platform::core::Event& event);
    void onVerificationAnswer(const std::string& reply);
    void onVerificationFailed(platform::core::Event& event);
    void startVerificationRequest();
    // `final`: the request that sends the e-mail; its reply is the answer.
    void sendVerificationRequest(const platform::net::URLRequest& request, bool final);
    void refreshApplicationContext();
    void checkBoth();
    void showNotification(const std::string& title, const std::string& message);
    void stopFtpRefresh();
    void dropVerificationRequest();
    // One watched flag per watched object, so that a repeated poll finds its running watch.
    platform::core::Variant watched(const void* key, std::function<bool()> read);

    ContextPtr m_context;
    services::rpc::RPCConnection* m_rpcConnection = nullptr;
    ProjectManagerPtr m_projectManager;
    UserManagerPtr m_userManager;

    foundation::utils::timer::TimerManager m_polls;
    foundation::utils::timer::TimerData::CallFunction m_connectionPoll;
    foundation::utils::timer::TimerData::CallFunction m_verificationPoll;
    std::map<const void*, platform::core::Variant> m_watched;

    bool m_consentRequested = false;
    bool m_listeningForContext = false;
    // The call of the FTP refresh under way; its answer ends the refresh.
    std::shared_ptr<platform::remoting::AsyncToken> m_ftpRefreshToken;
    bool m_listeningForFtpEnabled = false;
    std::shared_ptr<platform::net::URLLoader> m_verificationRequest;
    bool m_verificationSent = false;  // step 2 under way
};

}  // namespace applications::cinefold::controllers
