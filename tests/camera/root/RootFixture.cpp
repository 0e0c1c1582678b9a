/*
 * Prepares process-wide state for a test, builds the application root on request and puts the
 * state back afterwards. SetUp stops at an empty stage, so a test can still adjust things or
 * choose a density before it calls start. TearDown first cuts the references that would keep the
 * root alive, then releases the root, and finally resets statics that the next test in the same
 * process would otherwise inherit.
 */
#include "camera/root/RootFixture.h"

#include "applications/cinefold/gui/Settings.h"
#include "applications/cms/CMSApplication.h"
#include "projects/cinefoldMobile/views/TempViewStack.h"
#include "foundation/kernel/throttle/ThrottleManagerRegistry.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/TimeTrackerRegistry.h"
#include "projects/cinefoldMobile/skins/ShellStyles.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"

#include "platform/device/Capabilities.h"
#include "platform/resources/ResourceManager.h"
#include "platform/store/ISecureStore.h"
#include "platform/store/MemorySecureStore.h"
#include "platform/runtime/Services.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/StyleManager.h"
#include "support/layout/StageScreenshot.h"
#include "support/main/HTTPClientRelease.h"

namespace roottest {

void RootFixture::SetUp()
{
    // Done here as well as in TearDown, so a test does not depend on what ran before it.
    projects::cinefoldMobile::utils::LumacutCameraSettings::restoreDefaults();
    camera::LumacutCamera::RESOURCE_FOLDER = CAMERA_RESOURCES;
    platform::resources::ResourceManager::getInstance().loadBundles(CAMERA_LOCALES);
    // A new in-memory store for each test, so stored values do not carry over from one test to the
    // next.
    platform::runtime::Services::set<platform::store::ISecureStore>(std::make_shared<platform::store::MemorySecureStore>());
    projects::cinefoldMobile::skins::ShellStyles::registerSkins();
    stage = std::make_shared<platform::display::Stage>(1280, 720);
}

void RootFixture::TearDown()
{
    // The usage trackers watch the stage; they go first.
    foundation::applications::cms::logging::TimeTrackerRegistry::setInstance(nullptr);
    // A test may end without having called start, which is why the steps below check root before
    // using it.
    foundation::applications::cms::logging::EventTrackerFactory::setInstance(nullptr);
    // The pause/resume fan-out holds the controller, which holds the root.
    foundation::kernel::throttle::ThrottleManagerRegistry::setInstance(nullptr);
    // Screens hold the context that holds the screen stack.
    if (root && root->context())
        root->context()->setViews(nullptr);
    if (root && root->viewStack())
        root->viewStack()->removeAll();
    if (root && root->parent())
        stage->removeChild(root);
    root.reset();
    applications::cms::CMSApplication::setRoot(nullptr);
    platform::device::DensityClass::setOverride(std::nullopt);
    // Clearing the override alone is not enough: the styles are shared and must be worked out
    // again for the default density.
    platform::device::DensityClass::applyToStyles();
    projects::cinefoldMobile::utils::LumacutCameraSettings::restoreDefaults();
    // These statics are put back as literal numbers, so a changed default has to be changed here
    // too, or later tests start from the old value.
    applications::cinefold::gui::Settings::HEADER_HEIGHT = 34;
    applications::cinefold::gui::Settings::LIST_ITEM_HEIGHT = 50;
    applications::cinefold::gui::Settings::FORM_HPADDING = 20;
    applications::cinefold::gui::Settings::FORM_VPADDING = 20;
    applications::cinefold::gui::Settings::FORM_VGAP = 30;
    applications::cinefold::gui::Settings::MEDIA_PLAYER_WIDTH = 480;
    platform::runtime::Services::set<platform::store::ISecureStore>(nullptr);
    test::releaseHTTPClient();
}

void RootFixture::start(std::optional<int> density)
{
    // The density goes into the styles before the root exists, so its components are created
    // against the adjusted values.
    platform::device::DensityClass::setOverride(density);
    platform::device::DensityClass::applyToStyles();
    root = camera::LumacutCameraBase::create<camera::LumacutCamera>();
    stage->addChild(root);
    clock.advanceFrames(3);
}

std::string RootFixture::screenshot(const std::string& name)
{
    const std::string path = test::saveStageScreenshot(*stage, CAMERA_SCREENSHOTS, name);
    // An expectation and not an assertion, because gtest's fatal assertions can't be used in a
    // function that returns a value. On failure the caller still gets the empty path.
    EXPECT_FALSE(path.empty()) << name;
    return path;
}

}  // namespace roottest
