#pragma once

#include "applications/cinefold/controllers/SocialConnectionManager.h"
#include "applications/cms/contacts/UserAccountManager.h"
#include "applications/cms/forms/INotificationForm.h"
#include "applications/cms/managers/FileManager.h"
#include "applications/cms/managers/ManagerFixture.h"
#include "applications/cms/managers/ProjectManager.h"
#include "applications/cms/models/ISocialConnectionContext.h"
#include "applications/cms/models/IStorageConnectionContext.h"
#include "applications/cms/models/connections/FacebookConnection.h"
#include "applications/cms/models/connections/FtpConnection.h"
#include "applications/cms/models/connections/TwitterConnection.h"
#include "applications/cms/models/connections/VimeoConnection.h"
#include "applications/cms/models/connections/YoutubeConnection.h"
#include "applications/cms/support/TestCMSRoot.h"

#include "foundation/application/ApplicationParameters.h"
#include "foundation/applications/cms/commands/CommandManager.h"
#include "foundation/applications/cms/logging/IMobileGATracker.h"
#include "foundation/applications/cms/logging/WebStatsEventTracker.h"
#include "gui/forms/ConfirmationForm.h"

#include <memory>
#include <string>
#include <vector>

namespace socialtest {

using applications::cms::models::connections::Connection;
using platform::core::Variant;

// The workspace as the mobile application shapes it: the four social connections, the FTP
// connection once it is made available, and a command registry.
class SocialWorkspace : public applications::cms::models::AbstractCMSContext,
                        public applications::cms::models::ISocialConnectionContext,
                        public applications::cms::models::IStorageConnectionContext {
public:
    std::shared_ptr<Connection> facebook() const override { return m_facebook; }
    std::shared_ptr<Connection> twitter() const override { return m_twitter; }
    std::shared_ptr<Connection> youtube() const override { return m_youtube; }
    std::shared_ptr<Connection> vimeo() const override { return m_vimeo; }
    std::shared_ptr<Connection> ftp() const override { return m_ftpAvailable ? m_ftp : nullptr; }
    bool ftpAvailable() const override { return m_ftpAvailable; }
    void setFtpAvailable(bool value) override { m_ftpAvailable = value; }

protected:
    std::shared_ptr<ICommandManager> createCommandManager() override
    {
        return std::make_shared<foundation::applications::cms::commands::CommandManager>();
    }

private:
    std::shared_ptr<Connection> m_facebook = std::make_shared<applications::cms::models::connections::FacebookConnection>();
    std::shared_ptr<Connection> m_twitter = std::make_shared<applications::cms::models::connections::TwitterConnection>();
    std::shared_ptr<Connection> m_youtube = std::make_shared<applications::cms::models::connections::YoutubeConnection>();
    std::shared_ptr<Connection> m_vimeo = std::make_shared<applications::cms::models::connections::VimeoConnection>();
    std::shared_ptr<Connection> m_ftp = std::make_shared<applications::cms::models::connections::FtpConnection>();
    bool m_ftpAvailable = false;
};

class NotificationForm : public gui::forms::ConfirmationForm, public applications::cms::forms::INotificationForm {
};

// The notification form and the popup manager, as the application's factory offers them.
class NotificationFactory : public applications::cms::forms::ICMSFormFactory {
public:
    std::shared_ptr<applications::cms::forms::INotificationForm> notificationForm() override { return notification; }
    std::shared_ptr<gui::interfaces::IPopupManager> popupManager() override { return popups; }

    std::shared_ptr<NotificationForm> notification = std::make_shared<NotificationForm>();
    std::shared_ptr<cmstest::StagePopupManager> popups = std::make_shared<cmstest::StagePopupManager>();
};

struct TrackedEvent {
    std::string category, action, label;
    int32_t value;
};

class UsageRecorder : public foundation::applications::cms::logging::IMobileGATracker {
public:
    void trackEvent(const std::string& category, const std::string& action, const std::string& label, int32_t value) override
    {
        events.push_back({category, action, label, value});
    }
    std::vector<TrackedEvent> events;
};

// The real connection, project manager and user account manager against the loopback server, the
// application root with its notification form, and a signed-in user.
template <class Manager>
class SocialConnectionFixture : public managertest::ManagerFixture {
protected:
    SocialConnectionFixture() { context = workspace; }

    void SetUp() override
    {
        ManagerFixture::SetUp();
        setContext(5);
        root->factory = factory;
        foundation::application::ApplicationParameters::getInstance().set("HOST_NAME", server().baseUrl());
        foundation::applications::cms::logging::WebStatsEventTracker::setMobileGATracker(usage);
        auto user = workspace->users()->currentUser();
        user->setId(5);
        user->setFirstName("Ann");
        user->setLastName("Lee");
        user->setEmail("ann@example.com");
        user->setUserName("ann");
        fileManager = std::make_shared<applications::cms::managers::FileManager>(connection(), nullptr);
        projectManager = std::make_shared<applications::cms::managers::ProjectManager>(fileManager, connection());
        userManager = std::make_shared<applications::cms::contacts::UserAccountManager>(connection());
        manager = std::make_shared<Manager>(workspace, &connection(), projectManager, userManager);
    }
    void TearDown() override
    {
        manager.reset();
        userManager.reset();
        projectManager.reset();
        fileManager.reset();
        foundation::applications::cms::logging::WebStatsEventTracker::setMobileGATracker(nullptr);
        foundation::application::ApplicationParameters::getInstance().remove("HOST_NAME");
        ManagerFixture::TearDown();
    }

    std::shared_ptr<services::rpc::models::User> user() const { return workspace->users()->currentUser(); }
    void execute(const std::string& command, const Variant& argument = {})
    {
        workspace->commandManager()->execute(command, argument);
    }
    // A social-delegation answer: an active link, or one without credentials.
    static test::AmfAnswer linkAnswer(bool active)
    {
        return test::AmfAnswer::result(active ? Variant::object({{"accessToken", "tok"}, {"hasExpired", 0}, {"userName", "ann"}})
                                              : Variant::object({{"hasExpired", 0}}));
    }
    // The auth types of the social-delegation reads, in order.
    std::vector<std::string> reads() const
    {
        std::vector<std::string> out;
        for (const auto& call : callsOf("getSocialDelegationUserInfo"))
            out.push_back(call.arguments.asArray().at(1).toString());
        return out;
    }

    std::shared_ptr<SocialWorkspace> workspace = std::make_shared<SocialWorkspace>();
    std::shared_ptr<NotificationFactory> factory = std::make_shared<NotificationFactory>();
    std::shared_ptr<UsageRecorder> usage = std::make_shared<UsageRecorder>();
    std::shared_ptr<applications::cms::managers::FileManager> fileManager;
    std::shared_ptr<applications::cms::managers::ProjectManager> projectManager;
    std::shared_ptr<applications::cms::contacts::UserAccountManager> userManager;
    std::shared_ptr<Manager> manager;
};

}  // namespace socialtest
