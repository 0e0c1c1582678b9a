#include "applications/cms/managers/ManagerFixture.h"

#include "applications/cms/contacts/UserAccountManager.h"
#include "applications/cms/forms/ICMSFormFactory.h"
#include "applications/cms/managers/FileManager.h"
#include "applications/cms/managers/ProjectManager.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/factories/CameraViewFactory.h"
#include "camera/models/CMSContext.h"
#include "camera/views/ExportOptionItemRenderer.h"
#include "camera/views/ShareView.h"
#include "foundation/application/ApplicationParameters.h"
#include "foundation/kernel/instance/InstanceConfigurator.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "platform/device/IWebViewFactory.h"
#include "platform/device/WebEngineWebViewFactory.h"
#include "platform/display/StageWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Group.h"
#include "projects/cinefoldMobile/controllers/MobileSocialConnectionManager.h"
#include "projects/cinefoldMobile/forms/StageWebViewForm.h"
#include "support/display/InputInjector.h"

#include <gtest/gtest.h>

namespace {

using camera::views::ShareView;
using platform::core::Variant;

class FormsFactory : public applications::cms::forms::ICMSFormFactory {
public:
    std::shared_ptr<gui::interfaces::IPopupManager> popupManager() override { return popups; }
    std::shared_ptr<cmstest::StagePopupManager> popups = std::make_shared<cmstest::StagePopupManager>();
};

// The content server's pages as the web view meets them: the resume-session page resumes the session of
// a valid key and opens the requested page of its own host; the delegation page links the account and
// ends on an address asking to close the window.
class ShareConnect : public managertest::ManagerFixture {
protected:
    static inline const std::string KEY = "K&1#x=y";

    ShareConnect() { context = workspace; }

    void SetUp() override
    {
        ManagerFixture::SetUp();
        setContext(5);
        workspace->users()->currentUser()->setId(5);
        workspace->setResumeSessionKey(KEY);
        root->factory = factory;
        auto instance = std::make_shared<foundation::kernel::instance::InstanceConfigurator>();
        instance->setInstanceName("demo one");
        foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(instance);
        foundation::application::ApplicationParameters::getInstance().set("HOST_NAME", server().baseUrl());

        const std::string base = server().baseUrl();
        server().handle("GET", "/cinefold/jsp/resumeSession.jsp", [base](const test::Request& request) {
            const auto requested = request.queryValue("requestedURL").value_or("");
            if (request.queryValue("sessionKey") != KEY || requested.rfind(base + "/", 0) != 0)
                return test::Response::text(403, "refused");
            test::Response redirect;
            redirect.status = 302;
            redirect.headers.emplace_back("Location", requested);
            return redirect;
        });
        server().handle("GET", "/socialdelegation/youtube/connect/auth", [](const test::Request&) {
            test::Response redirect;
            redirect.status = 302;
            redirect.headers.emplace_back("Location", "/socialdelegation/youtube/connect/done?close_window=true");
            return redirect;
        });
        server().answer("GET", "/socialdelegation/youtube/connect/done",
            test::Response::text(200, "<html><head><title>Linked</title></head><body>Linked</body></html>", "text/html"));
        endpoint().answer("getSocialDelegationUserInfo", test::AmfAnswer::result(Variant::object({{"hasExpired", 0}})));

        fileManager = std::make_shared<applications::cms::managers::FileManager>(connection(), nullptr);
        projectManager = std::make_shared<applications::cms::managers::ProjectManager>(fileManager, connection());
        userManager = std::make_shared<applications::cms::contacts::UserAccountManager>(connection());
        manager = std::make_shared<projects::cinefoldMobile::controllers::MobileSocialConnectionManager>(
            workspace, &connection(), projectManager, userManager);
    }
    void TearDown() override
    {
        screen.reset();
        manager.reset();
        userManager.reset();
        projectManager.reset();
        fileManager.reset();
        foundation::kernel::instance::InstanceConfiguratorRegistry::setInstance(nullptr);
        foundation::application::ApplicationParameters::getInstance().remove("HOST_NAME");
        ManagerFixture::TearDown();
    }

    std::shared_ptr<camera::models::CMSContext> workspace = std::make_shared<camera::models::CMSContext>();
    std::shared_ptr<FormsFactory> factory = std::make_shared<FormsFactory>();
    std::shared_ptr<applications::cms::managers::FileManager> fileManager;
    std::shared_ptr<applications::cms::managers::ProjectManager> projectManager;
    std::shared_ptr<applications::cms::contacts::UserAccountManager> userManager;
    std::shared_ptr<projects::cinefoldMobile::controllers::MobileSocialConnectionManager> manager;
    std::shared_ptr<ShareView> screen;
    platform::runtime::Services::Scoped<platform::device::IWebViewFactory> webViews{
        std::make_shared<platform::device::WebEngineWebViewFactory>()};
};

TEST_F(ShareConnect, ConnectOpensTheLinkPageInTheWebViewAndTheOptionFollowsTheLink)
{
    platform::display::StageWindow window(stage, 800, 600);
    window.show();
    screen = std::dynamic_pointer_cast<ShareView>(
        camera::factories::CameraViewFactory().createView(projects::cinefoldMobile::utils::LumacutCameraConstants::SHARE));
    ASSERT_TRUE(screen);
    auto group = std::make_shared<platform::ui::Group>();
    group->setWidth(800);
    group->setHeight(600);
    root->display->addChild(group);
    screen->setPercentWidth(100);
    screen->setPercentHeight(100);
    group->addElement(screen);
    // The screen asks for the four links once; none is linked yet.
    runUntil([&] { return callsOf("getSocialDelegationUserInfo").size() == 4 && connection().unfinishedCalls().empty(); });
    clock.runDeferred();
    group->validateNow();
    auto& youtube = *screen->row(ShareView::YOUTUBE);
    ASSERT_NE(youtube.connectButton(), nullptr);
    EXPECT_FALSE(screen->option(ShareView::YOUTUBE)->enabled());

    test::InputInjector input{stage};
    const auto at = youtube.connectButton()->localToGlobal(
        {youtube.connectButton()->width() / 2, youtube.connectButton()->height() / 2});
    input.click(at.x, at.y);
    clock.runDeferred();
    auto form = std::dynamic_pointer_cast<projects::cinefoldMobile::forms::StageWebViewForm>(manager->currentForm());
    ASSERT_NE(form, nullptr);
    ASSERT_NE(form->webView(), nullptr);

    // The page runs through the resume-session page with the key and instance name intact, and closes the
    // form once it lands on the close marker.
    ASSERT_TRUE(clock.runUntil([&] { return manager->currentForm() == nullptr; }, 60000));
    std::optional<test::Request> resume;
    for (const auto& request : server().requests())
        if (request.path == "/cinefold/jsp/resumeSession.jsp")
            resume = request;
    ASSERT_TRUE(resume);
    EXPECT_EQ(resume->queryValue("sessionKey"), KEY);
    EXPECT_EQ(resume->queryValue("instanceName"), "demo one");
    EXPECT_EQ(resume->queryValue("method"), "resumeSessionWithURL");
    EXPECT_EQ(resume->queryValue("requestedURL"), server().baseUrl() + "/socialdelegation/youtube/connect/auth");
    EXPECT_TRUE(log->containing(KEY).empty());
    EXPECT_TRUE(log->containing("K%261").empty());

    // The server now holds the link: the next poll finds it and the option is offered.
    endpoint().answer("getSocialDelegationUserInfo",
        test::AmfAnswer::result(Variant::object({{"accessToken", "tok"}, {"hasExpired", 0}})));
    clock.advance(10000);
    runUntil([&] { return workspace->youtube()->active(); });
    clock.runDeferred();
    group->validateNow();
    EXPECT_TRUE(screen->option(ShareView::YOUTUBE)->enabled());
    EXPECT_EQ(youtube.connectButton(), nullptr);
    EXPECT_NE(youtube.privateBox(), nullptr);
    // The tick after that ends the poll.
    clock.advance(10000);
    settle(100);
    EXPECT_EQ(manager->polls().size(), 0u);
}

}  // namespace
