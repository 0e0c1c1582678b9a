#pragma once

#include "applications/cms/session/SessionTestSupport.h"
#include "applications/cms/support/TestCMSRoot.h"
#include "support/display/ImageCompare.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/forms/ICMSFormFactory.h"
#include "camera/managers/PopupManager.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/display/Stage.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/Group.h"
#include "platform/ui/PopUpManager.h"
#include "projects/cinefoldMobile/forms/NotificationForm.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace screenstest {

// The application root on a 1280x720 stage: a display group the size of the stage, the form factory
// with the given sign-in form and the application's popup manager, and the workspace context.
class ScreensRoot : public cmstest::TestCMSRoot {
public:
    std::shared_ptr<platform::display::DisplayObject> rootDisplay() const override { return group; }

    std::shared_ptr<platform::ui::Group> group = std::make_shared<platform::ui::Group>();
};

class ScreensFormFactory : public applications::cms::forms::ICMSFormFactory {
public:
    std::shared_ptr<applications::cms::forms::ILoginForm> loginForm() override { return login; }
    std::shared_ptr<gui::interfaces::IPopupManager> popupManager() override { return popups; }
    std::shared_ptr<applications::cms::forms::INotificationForm> notificationForm() override
    {
        if (!notification)
            notification = std::make_shared<projects::cinefoldMobile::forms::NotificationForm>();
        return notification;
    }

    std::shared_ptr<applications::cms::forms::ILoginForm> login;
    std::shared_ptr<applications::cms::forms::INotificationForm> notification;
    std::shared_ptr<camera::managers::PopupManager> popups = std::make_shared<camera::managers::PopupManager>();
};

// Fonts, captions, the log and a stage with the root on it; screens are drawn and driven at stage
// coordinates.
class ScreensFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
        projects::cinefoldMobile::utils::LumacutCameraSettings::restoreDefaults();
        using foundation::utils::logging::CustomLogger;
        CustomLogger::setInstance(nullptr);
        CustomLogger::getInstance().setLogLevel(CustomLogger::DEBUG);
        CustomLogger::getInstance().addTarget(log);
        captions->texts = {
            {"Login_Username", "User name"},
            {"Login_Password", "Password"},
            {"Login_Title", "Sign in"},
            {"Login_Confirm", "Sign in"},
            {"Cancel", "Cancel"},
            {"NewProject", "New project"},
            {"NewProjectHint", "Name your project"},
            {"Save", "Save"},
            {"AddMedia", "Add media"},
            {"Invite", "Invite"},
            {"SearchHint", "Find people"},
            {"Send", "Send"},
            {"Search", "Search"},
            {"UploadText", "Uploads to {0}"},
            {"UploadMore", "Upload more"},
            {"StorageUsed", "{0}% used"},
            {"Queued", "Queued"},
            {"Uploading", "Uploading"},
            {"Storing", "Storing"},
            {"FinishedFile", "Done"},
            {"IoError", "Network error"},
            {"SessionFault_Resuming", "Resuming in {0}"},
            {"Loading", "Loading"},
        };
        foundation::kernel::captions::CaptionManager::setResourceManager(captions);
        foundation::kernel::captions::CaptionManager::setResourceBundleNames({"captions"});

        stage->setColor(0x000000);
        root->factory = factory;
        root->group->setWidth(1280);
        root->group->setHeight(720);
        stage->addChild(root->group);
        platform::ui::PopUpManager::instance().setApplicationRoot(root->group);
        m_previousRoot = applications::cms::CMSApplication::setRoot(root);
    }

    void TearDown() override
    {
        applications::cms::CMSApplication::setRoot(m_previousRoot);
        platform::ui::PopUpManager::instance().reset();
        foundation::kernel::captions::CaptionManager::setResourceManager(nullptr);
        foundation::kernel::captions::CaptionManager::setResourceBundleNames({});
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        projects::cinefoldMobile::utils::LumacutCameraSettings::restoreDefaults();
    }

    // The centre of a component on the stage.
    platform::display::geom::Point centre(const platform::ui::UIComponent& component) const
    {
        return component.localToGlobal({component.width() / 2, component.height() / 2});
    }
    void tap(const platform::ui::UIComponent& component)
    {
        const auto at = centre(component);
        input.click(at.x, at.y);
        clock.runDeferred();
    }
    void type(const std::string& text)
    {
        for (char c : text) {
            const auto code = static_cast<uint32_t>(static_cast<unsigned char>(c));
            // Key codes of letters, digits and the blank; other characters come by their character code.
            uint32_t key = 0;
            if (c >= 'a' && c <= 'z')
                key = code - 'a' + 'A';
            else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ')
                key = code;
            input.key(key, code);
        }
        clock.runDeferred();
    }
    // Lets real I/O run for a while without moving virtual time.
    void settle(int ms = 300) { clock.runUntil([] { return false; }, ms); }
    void enter()
    {
        input.key(13, 13);
        clock.runDeferred();
    }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1280, 720);
    test::InputInjector input{stage};
    std::shared_ptr<sessiontest::LogCapture> log = std::make_shared<sessiontest::LogCapture>();
    std::shared_ptr<sessiontest::TestCaptions> captions = std::make_shared<sessiontest::TestCaptions>();
    std::shared_ptr<ScreensRoot> root = std::make_shared<ScreensRoot>();
    std::shared_ptr<ScreensFormFactory> factory = std::make_shared<ScreensFormFactory>();

private:
    applications::cms::ICMSApplicationPtr m_previousRoot;
};

}  // namespace screenstest
