/*
 * Gives the form tests a working display: a 1280x720 stage, an application root and a form
 * factory. SetUp puts the root's display on the stage, hands it to the popup manager and registers
 * the root with CMSApplication, so code that asks for the application reaches FormsFactory through
 * it. TearDown restores the previous root and resets the shared managers. Derived fixtures call
 * this SetUp before their own steps and this TearDown after them.
 */
#pragma once

#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/ICMSApplication.h"
#include "applications/cms/forms/ICMSFormFactory.h"
#include "camera/managers/PopupManager.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Services.h"
#include "platform/text/FontRegistry.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/Group.h"
#include "platform/ui/PopUpManager.h"
#include "platform/xml/XMLNode.h"
#include "projects/cinefoldMobile/forms/ConfirmationForm.h"
#include "projects/cinefoldMobile/forms/NotificationForm.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace contexttest {

// The root's factory as the application has it: one confirmation, one notification, one popup manager.
class FormsFactory : public applications::cms::forms::ICMSFormFactory {
public:
    // Made on the first request and kept, so later calls return the same form. The public field
    // stays null until then, which lets a test see whether a confirmation was asked for.
    std::shared_ptr<gui::forms::IConfirmationForm> confirmationForm() override
    {
        if (!confirmation)
            confirmation = std::make_shared<projects::cinefoldMobile::forms::ConfirmationForm>();
        return confirmation;
    }
    std::shared_ptr<applications::cms::forms::INotificationForm> notificationForm() override
    {
        if (!notification)
            notification = std::make_shared<projects::cinefoldMobile::forms::NotificationForm>();
        return notification;
    }
    std::shared_ptr<gui::interfaces::IPopupManager> popupManager() override { return popups; }

    std::shared_ptr<projects::cinefoldMobile::forms::ConfirmationForm> confirmation;
    std::shared_ptr<projects::cinefoldMobile::forms::NotificationForm> notification;
    std::shared_ptr<camera::managers::PopupManager> popups = std::make_shared<camera::managers::PopupManager>();
};

class Root : public platform::core::EventDispatcher, public applications::cms::ICMSApplication {
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(EventDispatcher)

    std::shared_ptr<applications::cms::forms::ICMSFormFactory> cmsFormFactory() const override { return factory; }
    applications::cms::ICMSContextPtr context() const override { return m_context; }
    void setContext(applications::cms::ICMSContextPtr value) override { m_context = std::move(value); }
    // Nothing here fills the map, so lookups of parameters find none.
    const std::map<std::string, std::string>& parameters() const override { return m_parameters; }
    std::shared_ptr<platform::display::DisplayObject> rootDisplay() const override { return display; }

    std::shared_ptr<FormsFactory> factory = std::make_shared<FormsFactory>();
    std::shared_ptr<platform::ui::Group> display = std::make_shared<platform::ui::Group>();

private:
    applications::cms::ICMSContextPtr m_context;
    std::map<std::string, std::string> m_parameters;
};

// A 1280x720 stage whose application root holds the application's form factory.
class FormsFixture : public testing::Test {
protected:
    void SetUp() override
    {
        // Failing here is fatal, and GoogleTest then skips the test body.
        ASSERT_TRUE(platform::text::FontRegistry::instance().loadDefaultFonts());
        using foundation::kernel::captions::CaptionManager;
        // Starts without the captions of an earlier test; a derived fixture installs its own
        // afterwards.
        CaptionManager::setResourceManager(nullptr);
        CaptionManager::setCmsCaptionsAsXML(platform::xml::XMLNode());
        root->display->setWidth(1280);
        root->display->setHeight(720);
        stage->addChild(root->display);
        platform::ui::PopUpManager::instance().setApplicationRoot(root->display);
        // setRoot() returns the root it replaces, kept so that TearDown can put it back.
        m_previous = applications::cms::CMSApplication::setRoot(root);
        // Runs the work queued so far, so that tests start from a settled display.
        clock.runDeferred();
    }
    void TearDown() override
    {
        applications::cms::CMSApplication::setRoot(m_previous);
        // Focus and popup managers are shared by the whole process; a pending focus or open popup
        // would otherwise lead the next test to this one's components.
        platform::ui::FocusManager::setPendingFocus(nullptr);
        platform::ui::PopUpManager::instance().reset();
        projects::cinefoldMobile::utils::LumacutCameraSettings::restoreDefaults();
    }

    void click(const platform::ui::UIComponent& component)
    {
        // Taps the middle, in stage coordinates: an 80x80 button at (1200, 0) is hit at (1240,
        // 40). Size and position must be settled before the call, or the tap lands elsewhere.
        auto p = component.localToGlobal({component.width() / 2, component.height() / 2});
        input.click(p.x, p.y);
    }
    // True means attached to a stage, whatever visible() says.
    bool shown(const platform::display::DisplayObject& object) const { return object.stage() != nullptr; }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1280, 720);
    std::shared_ptr<Root> root = std::make_shared<Root>();
    // Built from stage, so it has to stay declared below it.
    test::InputInjector input{stage};

private:
    applications::cms::ICMSApplicationPtr m_previous;
};

}  // namespace contexttest
