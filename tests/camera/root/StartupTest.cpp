/*
 * Boots the camera application's root against fixed local addresses and checks what it installs,
 * how it sizes itself and what it shows. The fixture writes the controller's static addresses
 * before any root exists, so they are in place when the application starts. The construction test
 * creates the root by hand and stops there, which separates the constructor's work from that of
 * start; every other test calls start, some with a density. Results are read partly from root and
 * partly from process-wide statics such as Settings, AssetManager and FileUploadServer. Two
 * parameterised suites repeat the boot for several hosts and densities.
 */
#include "camera/root/RootFixture.h"

#include "application/fileUploader/enums/FileUploadServer.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/managers/MovieProxyManager.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/loading/LoadingFactory.h"
#include "applications/cms/session/SessionManager.h"
#include "applications/cms/session/StageSessionManager.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "camera/controllers/CMSController.h"
#include "camera/controllers/LumacutCameraController.h"
#include "camera/managers/CameraAssetManager.h"
#include "projects/cinefoldMobile/managers/MobileThemesManager.h"
#include "applications/cinefold/managers/ThemesManager.h"
#include "camera/views/HeaderView.h"
#include "foundation/applications/cms/logging/EventTracker.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/kernel/instance/InstanceConfiguratorRegistry.h"
#include "foundation/kernel/throttle/ThrottleManagerRegistry.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/assets/AssetObject.h"
#include "kernel/assets/ProxyManager.h"
#include "kernel/content/MediaClip.h"
#include "projects/cinefoldMobile/utils/LumacutCameraSettings.h"
#include "projects/cinefoldMobile/views/TempViewStack.h"

#include "platform/runtime/Application.h"
#include "platform/runtime/ThrottleEvent.h"
#include "platform/ui/Button.h"
#include "platform/display/BitmapData.h"
#include "platform/ui/Image.h"
#include "platform/ui/NavigatorContent.h"
#include "platform/ui/VerticalLayout.h"
#include "platform/ui/Image.h"
#include "android/LumacutComponents.h"

#include <map>

namespace roottest {
namespace {

using projects::cinefoldMobile::utils::LumacutCameraConstants;
using camera::controllers::LumacutCameraController;
using projects::cinefoldMobile::utils::LumacutCameraSettings;
using Settings = applications::cinefold::gui::Settings;

// The addresses it adds to the root fixture are static members of the controller, so they outlive
// each root and are set and emptied around every test instead of being passed to one.
class StartupTest : public RootFixture {
protected:
    void SetUp() override
    {
        RootFixture::SetUp();
        // Runs before the test body, so a test may still replace HOST ahead of start, as
        // UploadServerChoice does. The themes and clip-art bases hold one address, so both archive
        // URLs expected among the parameters begin alike.
        LumacutCameraController::HOST = "http://content.local:8080";
        LumacutCameraController::THEMES_BASE = "http://cdn.local:8082";
        LumacutCameraController::CLIPART_BASE = "http://cdn.local:8082";
        LumacutCameraController::ANALYTICS_ACCOUNT_ID = "UA-0000000-00";
    }
    void TearDown() override
    {
        // Emptied so that a later test in the same process cannot pick up this host by accident.
        LumacutCameraController::HOST.clear();
        LumacutCameraController::THEMES_BASE.clear();
        LumacutCameraController::CLIPART_BASE.clear();
        RootFixture::TearDown();
    }
    // Casts afresh on each call and gives null when the root has no controller or one of another
    // type. The root itself must exist already, because it is dereferenced unchecked.
    std::shared_ptr<LumacutCameraController> controller() const
    {
        return std::dynamic_pointer_cast<LumacutCameraController>(root->controller());
    }
};

TEST_F(StartupTest, ConstructionInstallsTheServicesInOrderAndAnnouncesTheContextBeforeAnyScreen)
{
    // No start follows, so everything checked below is the work of construction alone.
    root = camera::LumacutCameraBase::create<camera::LumacutCamera>();
    // The cast selects the interface part of the object. With several base classes that part can
    // have another address than the whole object, so both sides must be compared as the same type.
    EXPECT_EQ(applications::cms::CMSApplication::root().get(), static_cast<camera::ILumacutCamera*>(root.get()));
    EXPECT_EQ(foundation::kernel::instance::InstanceConfiguratorRegistry::instance()->instanceName(), "lumacut_camera_app");
    // The session manager was made after the instance name: its sign-on pages carry it.
    for (const auto& [kind, url] : applications::cms::session::StageSessionManager::URLS())
        EXPECT_NE(url.find("instanceName=lumacut_camera_app"), std::string::npos) << kind;
    ASSERT_TRUE(root->context());
    // Fatal, because the next check dereferences the result of controller().
    ASSERT_TRUE(controller());
    // Pointer equality: root and CMS controller must share one context object, not hold two with
    // equal contents.
    EXPECT_EQ(root->context(), controller()->cmsController()->context());
    EXPECT_TRUE(root->cmsFormFactory());
    EXPECT_TRUE(root->mobileController());
    EXPECT_TRUE(root->viewFactory());
    // The singleton is handed out as its base type, so only a dynamic_cast tells which subclass
    // was installed; null would mean that another one got there first. The proxy and themes
    // managers below are checked the same way.
    EXPECT_TRUE(dynamic_cast<camera::managers::CameraAssetManager*>(&kernel::assets::AssetManager::getInstance()));
    EXPECT_TRUE(std::dynamic_pointer_cast<applications::cinefold::managers::MovieProxyManager>(
        kernel::assets::ProxyManager::instance()));
    EXPECT_TRUE(dynamic_cast<projects::cinefoldMobile::managers::MobileThemesManager*>(
        &applications::cinefold::managers::ThemesManager::getInstance()));
    EXPECT_EQ(foundation::kernel::throttle::ThrottleManagerRegistry::instance()->throttleDispatcher(),
        static_cast<platform::core::IEventDispatcher*>(static_cast<camera::ILumacutCamera*>(root.get())));
    EXPECT_EQ(android::LumacutComponents::instance().contextType(), "lumacut.camera");
    // Creating the views belongs to start, so a constructed root must still be empty.
    EXPECT_FALSE(root->childrenAreCreated());
}

TEST_F(StartupTest, PreInitialisationFillsTheParametersAndSwitches)
{
    start();
    // The whole map is compared, so a missing, additional or changed key fails alike. LOCAL_FOLDER
    // has to be present even though its value is empty, and the number in CLIPART_ID returns in
    // the name of the last archive.
    const std::map<std::string, std::string> expected{
        {"INSTANCE_NAME", "lumacut_camera_app"},
        {"CLIENT_VERSION", "20445"},
        {"AMF_CHANNEL_URL", "http://content.local:8080/blaze/amf"},
        {"AMF_CHANNEL_ID", "my-amf"},
        {"MARKETPLACE_ID", "16409042"},
        {"HOST_NAME", "http://content.local:8080"},
        {"LOCAL_FOLDER", ""},
        {"THEMES_CLIPART_URL", "http://cdn.local:8082/staticzip/20120711/themes_2012_07_11.zip"},
        {"CLIPART_ID", "18639201"},
        {"CLOUDFRONT_CLIPART_URL", "http://cdn.local:8082/staticzip/20120511/cloudfront_url_18639201.zip"},
    };
    EXPECT_EQ(root->parameters(), expected);
    EXPECT_EQ(kernel::assets::AssetObject::hostName, "http://content.local:8080");
    EXPECT_FALSE(kernel::assets::AssetObject::ADD_HOST_NAME);
    EXPECT_EQ(applications::cms::session::SessionManager::RECONNECT_TIME, 0);
    EXPECT_FALSE(kernel::content::MediaClip::CORRECT_POSITION);
    EXPECT_TRUE(kernel::assets::AssetManager::VISTREL_GIF_HACK);
    // Fatal, since allowCodeImport is read through this pointer two lines on.
    ASSERT_TRUE(kernel::assets::AssetManager::LOADER_CONTEXT);
    // Both loaders share one context object, so the code import switched off on it is off for
    // either of them.
    EXPECT_EQ(kernel::assets::AssetManager::LOADER_CONTEXT, kernel::assets::AssetManager::BYTE_LOADER_CONTEXT);
    EXPECT_FALSE(kernel::assets::AssetManager::LOADER_CONTEXT->allowCodeImport);
    EXPECT_EQ(Settings::HEADER_HEIGHT, 80u);
    EXPECT_EQ(Settings::MEDIA_PLAYER_WIDTH, 520);
    // The fixture's host contains no "test", so the regular upload server is chosen.
    EXPECT_EQ(application::fileUploader::enums::FileUploadServer::UPLOAD_SERVER,
        application::fileUploader::enums::FileUploadServer::LUMACUT_UPLOAD_SERVER);
}

// Each parameter pairs a host with whether the test upload server is expected for it.
class UploadServerChoice : public StartupTest, public testing::WithParamInterface<std::pair<std::string, bool>> {};

TEST_P(UploadServerChoice, FollowsALowerCaseTestAnywhereInTheHost)
{
    using application::fileUploader::enums::FileUploadServer;
    // Must precede start, which picks the server from the host.
    LumacutCameraController::HOST = GetParam().first;
    start();
    EXPECT_EQ(FileUploadServer::UPLOAD_SERVER,
        GetParam().second ? FileUploadServer::TEST_LUMACUT_UPLOAD_SERVER : FileUploadServer::LUMACUT_UPLOAD_SERVER);
}

// "latest" ends in "test" and therefore matches, although it stands in the path and not in the
// host name. "Test.local" does not match, because the search respects case.
INSTANTIATE_TEST_SUITE_P(Hosts, UploadServerChoice,
    testing::Values(std::pair<std::string, bool>{"http://test.local", true},
        std::pair<std::string, bool>{"http://content.local/latest", true},
        std::pair<std::string, bool>{"http://Test.local", false}));

TEST_F(StartupTest, ChildrenAreBackgroundHeaderAndSixHiddenPlaceholdersWithNoSlotSelected)
{
    start();
    auto stack = root->viewStack();
    ASSERT_TRUE(stack);
    const auto& views = root->context()->views();
    ASSERT_TRUE(views && views->length() >= 1);
    // The context lists the very stack the root shows, so code that reaches it through the context
    // works on the live screens.
    EXPECT_EQ(views->getItemAt(0).asNative<projects::cinefoldMobile::views::TempViewStack>(), stack);
    // An index of -1 means that no slot is selected; the placeholders only keep the six positions
    // occupied until real screens replace them.
    EXPECT_EQ(stack->selectedIndex(), -1);
    ASSERT_EQ(stack->length(), 6);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(stack->getItemAt(slot)->name(), LumacutCameraConstants::DUMMY_VIEW_NAME);
        EXPECT_FALSE(stack->getItemAt(slot)->visible());
    }
    EXPECT_EQ(root->getElementIndex(root->backgroundImage().get()), 0);
    EXPECT_EQ(root->headerView()->height(), 80);
    EXPECT_EQ(root->headerView()->width(), 1280);
    // The stack takes what the header leaves of the 720 px stage: it starts at 80 and is 720 - 80
    // = 640 high.
    EXPECT_EQ(stack->y(), 80);
    EXPECT_EQ(stack->height(), 640);
    EXPECT_EQ(root->headerView()->addMediaButton()->width(), 60);
    EXPECT_EQ(root->aspectRatio(), "landscape");
}

// A screen whose content prefers more than the stage (a picture wider than the stage, scaled to fit)
// is sized by the root: root, header and stack keep to the stage.
TEST_F(StartupTest, AScreenPreferringMoreThanTheStageKeepsTheRootOnTheStage)
{
    start();
    auto stack = root->viewStack();
    ASSERT_TRUE(stack);
    auto screen = std::make_shared<platform::ui::NavigatorContent>();
    screen->setLayout(std::make_shared<platform::ui::VerticalLayout>());
    auto picture = std::make_shared<platform::ui::Image>();
    picture->setPercentWidth(100);
    // The bitmap is 2400 px wide against a stage of 1280, so its natural width exceeds the stage
    // while the percentage width asks for a fit.
    picture->setSource(platform::display::BitmapData::create(2400, 100, false, 0x3366FF));
    screen->addElement(picture);
    // The placeholder goes first and the screen takes the same index, so the stack keeps six
    // entries and the other slot constants still point at their own screens.
    stack->removeItemAt(LumacutCameraConstants::SHARE);
    stack->addItemAt(screen, LumacutCameraConstants::SHARE);
    stack->setSelectedIndex(LumacutCameraConstants::SHARE);
    // Gives the layout several frames to settle and then forces whatever is still pending, so the
    // widths below are final ones.
    clock.advanceFrames(3);
    root->validateNow();
    // Confirms the premise. If the screen did not prefer more than 1280, the width checks that
    // follow would hold without proving anything.
    EXPECT_GT(screen->getExplicitOrMeasuredWidth(), 1280);
    EXPECT_EQ(root->width(), 1280);
    EXPECT_EQ(root->headerView()->width(), 1280);
    EXPECT_EQ(stack->width(), 1280);
    EXPECT_EQ(screen->width(), 1280);
}

TEST_F(StartupTest, AtDensity320TheShellTakesTheRaisedSizesAndMenuRowsFollowTheHeader)
{
    // The argument is the screen density. The raised sizes are statics, and OtherDensity expects
    // the defaults again, so they must not carry over from one test to the next.
    start(320);
    EXPECT_EQ(LumacutCameraSettings::HEADER_HEIGHT, 110);
    EXPECT_EQ(LumacutCameraSettings::FORM_WIDTH, 850);
    EXPECT_EQ(LumacutCameraSettings::WIZARD_BUTTON_HEIGHT, 80);
    EXPECT_EQ(Settings::LIST_ITEM_HEIGHT, 80);
    EXPECT_EQ(Settings::FORM_HPADDING, 40);
    // Copied after the raise, so the menu rows match the header.
    EXPECT_EQ(Settings::HEADER_HEIGHT, 110u);
    const auto& header = root->headerView();
    EXPECT_EQ(header->height(), 110);
    EXPECT_EQ(root->viewStack()->y(), 110);
    for (const auto& button : {header->addMediaButton(), header->inviteButton(), header->uploadProgressButton(),
             header->menuButton()}) {
        // At the default density these buttons measure 60.
        EXPECT_EQ(button->width(), 90);
        EXPECT_EQ(button->height(), 90);
    }
    EXPECT_EQ(header->selectionMarker()->width(), 90);
    screenshot("density320_login");
}

class OtherDensity : public StartupTest, public testing::WithParamInterface<int> {};

TEST_P(OtherDensity, EverySizeKeepsItsDefault)
{
    // A static raised by an earlier density would show up here as 110 instead of 80.
    start(GetParam());
    EXPECT_EQ(root->headerView()->height(), 80);
    EXPECT_EQ(root->headerView()->menuButton()->width(), 60);
    EXPECT_EQ(LumacutCameraSettings::FORM_WIDTH, 600);
    EXPECT_EQ(Settings::HEADER_HEIGHT, 80u);
}

// The values lie on both sides of 320. As 480 keeps the defaults too, the larger sizes belong to
// 320 itself and not to every density from there upwards.
INSTANTIATE_TEST_SUITE_P(Densities, OtherDensity, testing::Values(160, 240, 480));

TEST_F(StartupTest, OnTheStageTheTrackerReportsInstanceAndClientVersion)
{
    start();
    // Casting the address yields null for another kind of tracker, which the assertion below
    // reports; casting the reference would throw instead.
    auto* tracker = dynamic_cast<foundation::applications::cms::logging::EventTracker*>(
        &foundation::applications::cms::logging::EventTrackerFactory::instance());
    ASSERT_TRUE(tracker);
    EXPECT_EQ(tracker->instanceName(), "lumacut_camera_app");
    EXPECT_EQ(tracker->version() + "." + tracker->revision(), "2.0.21030");
}

TEST_F(StartupTest, InitialisationShowsTheLoginFormOverTheApplication)
{
    start();
    auto form = root->cmsFormFactory()->loginForm();
    ASSERT_TRUE(form);
    auto component = std::dynamic_pointer_cast<platform::ui::UIComponent>(form->formComponent());
    ASSERT_TRUE(component);
    // A non-null stage shows that the form is really attached to the display, not merely created.
    EXPECT_TRUE(component->stage());
    EXPECT_TRUE(component->visible());
    EXPECT_EQ(component->width(), LumacutCameraSettings::FORM_WIDTH);
    EXPECT_EQ(component->height(), 720);
    // Flush with the right edge: a form 600 wide starts at 1280 - 600 = 680.
    EXPECT_EQ(component->x(), 1280 - LumacutCameraSettings::FORM_WIDTH);
    screenshot("login_form");
}

TEST_F(StartupTest, ThrottleDropsInputAndFrameRateAndResumeRestoresTheRateFromBefore)
{
    start();
    // Differs from the throttled rate of 1, so a restored rate can be told from one that was never
    // put back.
    root->setFrameRate(30);
    auto& app = platform::runtime::Application::getInstance();
    using platform::runtime::ThrottleEvent;

    app.throttle(ThrottleEvent::STATE_RESUME);  // without a throttle: input on, rate unchanged
    EXPECT_TRUE(root->mouseEnabled());
    EXPECT_EQ(root->frameRate(), 30);

    app.throttle(ThrottleEvent::STATE_THROTTLE);
    // The repeat is deliberate. If the second throttle saved the current rate again, it would
    // remember 1, and the resume below would restore 1 instead of 30.
    app.throttle(ThrottleEvent::STATE_THROTTLE);
    EXPECT_FALSE(root->mouseEnabled());
    EXPECT_FALSE(root->mouseChildren());
    EXPECT_EQ(root->frameRate(), 1);

    // An unknown state changes nothing, so the application stays throttled.
    app.throttle("other");
    EXPECT_EQ(root->frameRate(), 1);

    app.throttle(ThrottleEvent::STATE_RESUME);
    EXPECT_TRUE(root->mouseEnabled());
    EXPECT_TRUE(root->mouseChildren());
    EXPECT_EQ(root->frameRate(), 30);
}

}  // namespace
}  // namespace roottest
