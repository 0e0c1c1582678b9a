/*
 * Builds a running application controller on a display, with its screen stack, scripted server
 * answers and recorders for what the application does. Set-up installs several process-wide values
 * (root, asset host, pop-up root) and then fills the stack; tear-down puts back those it saved and
 * breaks the ownership cycle between screens, context and stack. Tests act through commands or
 * clicks, both of which run deferred work before returning, and then read the event log, the
 * change counter or the context. Anything that waits for the server goes through runUntil.
 */
#pragma once

#include "applications/cms/managers/ManagerFixture.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/events/FileEvent.h"
#include "applications/cms/models/DashboardState.h"
#include "applications/cms/models/Project.h"
#include "applications/contacts/Contacts.h"
#include "applications/mobile/IMobileApplication.h"
#include "applications/mobile/controllers/IMobileController.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/controllers/CMSController.h"
#include "camera/managers/ChangeViewManager.h"
#include "camera/managers/PopupManager.h"
#include "kernel/assets/AssetObject.h"
#include "platform/device/testing/ScriptedExtensionHost.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/Group.h"
#include "projects/cinefoldMobile/factories/ViewFactory.h"
#include "projects/cinefoldMobile/forms/ConfirmationForm.h"
#include "projects/cinefoldMobile/utils/Commands.h"
#include "projects/cinefoldMobile/views/TempViewStack.h"
#include "services/rpc/models/FlexApplicationContext.h"
#include "support/display/InputInjector.h"

#include <cmath>

namespace controllertest {

using projects::cinefoldMobile::utils::LumacutCameraConstants;
using managertest::map;
using platform::core::Event;
using platform::core::Variant;
using projects::cinefoldMobile::utils::Commands;
using test::AmfAnswer;

// Records the requests to leave the application.
class RecordingMobileController : public platform::core::EventDispatcher,
                                  public applications::mobile::controllers::IMobileController {
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(EventDispatcher)
    void exitApplication() override { ++exits; }
    // Leaving the application is only counted, so the test process carries on.
    int exits = 0;
};

// Supplies the forms the application asks for and keeps them in public members, where a test can
// inspect the same objects.
class FormFactory : public applications::cms::forms::ICMSFormFactory {
public:
    std::shared_ptr<gui::forms::IConfirmationForm> confirmationForm() override
    {
        // Made on the first request and reused after that, so a null member means that no
        // confirmation was ever asked for.
        if (!confirmation)
            confirmation = std::make_shared<projects::cinefoldMobile::forms::ConfirmationForm>();
        return confirmation;
    }
    std::shared_ptr<gui::interfaces::IPopupManager> popupManager() override { return popups; }
    // None unless a test puts one in.
    std::shared_ptr<applications::cms::forms::INotificationForm> notificationForm() override { return notification; }

    std::shared_ptr<projects::cinefoldMobile::forms::ConfirmationForm> confirmation;
    std::shared_ptr<applications::cms::forms::INotificationForm> notification;
    std::shared_ptr<camera::managers::PopupManager> popups = std::make_shared<camera::managers::PopupManager>();
};

// The application root: a 1280x720 display on the stage, the application's forms and a mobile controller.
class MobileRoot : public cmstest::TestCMSRoot, public applications::mobile::IMobileApplication {
public:
    MobileRoot()
    {
        // Both names belong to the base class, which is constructed before the members below exist
        // as far as it is concerned; they can be filled only here, once the member initializers
        // have run.
        factory = forms;
        display = group;
    }
    applications::mobile::controllers::IMobileControllerPtr mobileController() const override { return mobile; }

    std::shared_ptr<FormFactory> forms = std::make_shared<FormFactory>();
    std::shared_ptr<platform::ui::Group> group = std::make_shared<platform::ui::Group>();
    std::shared_ptr<RecordingMobileController> mobile = std::make_shared<RecordingMobileController>();
};

// The application controller on the real connection against the loopback endpoint, with the screen
// stack of six placeholders as the root builds it.
class ControllerFixture : public managertest::ManagerFixture {
protected:
    void SetUp() override
    {
        // Must come before the base set-up: on its first call this helper ends by clearing the
        // current connection, and would wipe one installed earlier.
        keepDashboardConnection();
        ManagerFixture::SetUp();
        ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
        applications::contacts::Contacts::resetForTests();
        // A process-wide value, saved here and restored in TearDown. Asset addresses lead to the
        // loopback server meanwhile.
        m_previousHost = kernel::assets::AssetObject::hostName;
        kernel::assets::AssetObject::hostName = server().url("");
        mobileRoot->group->setWidth(1280);
        mobileRoot->group->setHeight(720);
        stage->addChild(mobileRoot->group);
        platform::ui::PopUpManager::instance().setApplicationRoot(mobileRoot->group);
        // Returns the root that was in place, which TearDown reinstalls.
        m_previousRoot = applications::cms::CMSApplication::setRoot(mobileRoot);

        controller = camera::controllers::CMSController::create(connection());
        appContext = controller->context();
        // The context comes from the controller, so the root can receive it only after the
        // controller has been created.
        mobileRoot->setContext(appContext);
        auto views = std::make_shared<platform::core::ObservableList>();
        views->addItem(Variant::native(stack));
        appContext->setViews(views);
        projects::cinefoldMobile::factories::ViewFactory placeholders;
        // The upper bound is inclusive, so THEMES gets a placeholder too. Slots are filled in
        // ascending order, each insertion following the last.
        for (int slot = LumacutCameraConstants::HOME; slot <= LumacutCameraConstants::THEMES; ++slot)
            stack->addItemAt(placeholders.createDummyView(), slot);
        mobileRoot->group->addElement(stack);
        // Attached after the placeholders are in, so filling the stack is not counted.
        stack->addEventListener(platform::ui::ViewStack::CHANGE, [this](Event&) { ++stackChanges; });
        for (const auto& type : {std::string("folderRefreshed"), std::string("projectCreated"), std::string("signOut"),
                 std::string("projectChanged")})
            appContext->addEventListener(type, [this, type](Event& event) {
                // A file event without a file is logged as, for example, "folderRefreshed(none)";
                // events of other classes are logged by type alone. The type is captured by value
                // because the loop variable is gone when the event arrives.
                auto* file = dynamic_cast<applications::cms::events::FileEvent*>(&event);
                seen.push_back(type + (file && !file->file() ? "(none)" : ""));
            });
        endpoint().answer("keepAlive", AmfAnswer::result(nullptr));
        // The share screen refreshes the social links when shown: none is linked unless a test says so.
        endpoint().answer("getSocialDelegationUserInfo",
            AmfAnswer::result(map({{"accessToken", ""}, {"hasExpired", true}, {"accessTokenSecret", ""}})));
        // Runs what set-up has queued, so that it does not surface in the middle of a test's first
        // step.
        clock.runDeferred();
    }
    void TearDown() override
    {
        // Screens hold the context that holds the screen stack.
        appContext->setViews(nullptr);
        // Empties the stack while the controller is still alive; the controller goes next.
        stack->removeAll();
        controller.reset();
        applications::contacts::Contacts::resetForTests();
        kernel::assets::AssetObject::hostName = m_previousHost;
        applications::cms::CMSApplication::setRoot(m_previousRoot);
        // The pending focus is process-wide and could otherwise keep a component of this test for
        // the next one.
        platform::ui::FocusManager::setPendingFocus(nullptr);
        // The base goes last, because the steps above still work with objects that live on its
        // stage and connection.
        ManagerFixture::TearDown();
    }

    // The process-wide dashboard state, which the file manager uses, listens on the connection that was
    // current when it was first asked for and lives to the end of the run; each test has a connection of
    // its own, so the dashboard state gets one that lives as long as it does.
    static void keepDashboardConnection()
    {
        // A function-local static runs the lambda once per process. The heap-allocated pointer is
        // never deleted, which keeps the connection alive to the end of the run.
        static auto* kept = [] {
            auto* connection = new std::shared_ptr<services::rpc::RPCConnection>(std::make_shared<services::rpc::RPCConnection>());
            // Current just long enough for the dashboard state to be created on it, then cleared
            // so that it does not stay the current connection.
            services::rpc::RPCConnection::setInstance(*connection);
            applications::cms::models::DashboardState::getInstance();
            services::rpc::RPCConnection::setInstance(nullptr);
            return connection;
        }();
        (void)kept;
    }

    // The two ids differ on purpose: id 56 gives content item 1056 and collaboration space 56, so
    // a mix-up of the two shows.
    static Variant projectMap(double id, const std::string& name)
    {
        return map({{"contentItemId", id + 1000}, {"collspaceId", id}, {"collspaceName", name},
            {"contentType", "content_collaboration_space"}});
    }

    // The start-up controller's part of a sign-in: the application context arrives, the screen is
    // blocked under "Loading", then init.
    void signIn(Variant projects, Variant mediaFolder = 71.0, Variant projectsFolder = 72.0)
    {
        // The answer has to be in place before init, which leads to the request. Passing an
        // undefined Variant for a folder leaves its key out of the reply altogether, which is
        // different from sending a value.
        endpoint().answer("getCollaborationSpacesFromFolderRecursively", AmfAnswer::result(std::move(projects)));
        auto reply = map({{"userId", 5.0}, {"userName", "ann"}, {"firstName", "Ann"}, {"lastName", "Bell"},
            {"userRootFolderId", 70.0}, {"FILE_UPLOAD_MODE", "s3"}});
        if (!mediaFolder.isUndefined())
            reply.asObject().set("userMediaFolderId", mediaFolder);
        if (!projectsFolder.isUndefined())
            reply.asObject().set("userProjectsFolderId", projectsFolder);
        connection().setApplicationContext(std::make_shared<services::rpc::models::FlexApplicationContext>(reply));
        applications::cms::loading::LoadingFactory::instance()->loading()->block("Loading");
        controller->init();
        // Matches the whole entry, so a "folderRefreshed(none)" does not end the wait.
        runUntil([&] { return std::count(seen.begin(), seen.end(), "folderRefreshed") > 0; });
        // Drops the events of the sign-in, leaving the log to the test's own steps.
        seen.clear();
        clock.runDeferred();
    }

    // Runs deferred work before returning, so effects that were merely queued can be checked on
    // the next line.
    void execute(const std::string& name, const Variant& argument = {})
    {
        appContext->commandManager()->execute(name, argument);
        clock.runDeferred();
    }
    // Names come in the order of the root's nodes. The context must already have a projects root.
    std::vector<std::string> projectNames() const
    {
        std::vector<std::string> names;
        for (const auto& node : appContext->projectsRoot()->fileNodes())
            names.push_back(node->name());
        return names;
    }
    // The form is kept after its first use, so its existence proves nothing; being on a stage is
    // what marks it as shown.
    bool confirmationShown() const
    {
        return mobileRoot->forms->confirmation && mobileRoot->forms->confirmation->stage() != nullptr;
    }
    // Clicks the centre: an unscaled component of 100 by 40 at (200, 300) is hit at (250, 320). It
    // must be laid out first, because its size and position decide where the click lands.
    void click(const platform::ui::UIComponent& component)
    {
        auto p = component.localToGlobal({component.width() / 2, component.height() / 2});
        input.click(p.x, p.y);
        clock.runDeferred();
    }

    std::shared_ptr<MobileRoot> mobileRoot = std::make_shared<MobileRoot>();
    std::shared_ptr<camera::controllers::CMSController> controller;
    camera::models::CMSContextPtr appContext;
    std::shared_ptr<projects::cinefoldMobile::views::TempViewStack> stack =
        std::make_shared<projects::cinefoldMobile::views::TempViewStack>();
    std::shared_ptr<platform::device::testing::ScriptedExtensionHost> scripted =
        std::make_shared<platform::device::testing::ScriptedExtensionHost>();
    // Declared after the scripted host because members are initialized in order and this one takes
    // it as its argument.
    platform::runtime::Services::Scoped<platform::device::IExtensionHost> host{scripted};
    test::InputInjector input{stage};
    // Logged event types, in order of arrival.
    std::vector<std::string> seen;
    // Counted from the end of set-up on and never reset here; compare against a baseline.
    int stackChanges = 0;

private:
    std::string m_previousHost;
    applications::cms::ICMSApplicationPtr m_previousRoot;
};

}  // namespace controllertest
