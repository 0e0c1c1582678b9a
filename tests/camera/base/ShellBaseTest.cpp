/*
 * Checks how mobile screens pick up the shared context, how the slot stack selects and orders its
 * items, what the view factory returns, how the mobile controller reacts to keys and activation,
 * and when full screen is restored. Tests that hold a ManualClock decide themselves how far time
 * moves, so the delays are exact. The screen tests register a ContextRoot as the application's
 * root before making a screen, and setContext on it then drives the screen's hook. State held
 * outside the fixtures, such as that root, the CPU architecture and the keep-awake flag, is put
 * back in TearDown.
 */
#include "support/main/ManualClock.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/models/ExportContext.h"
#include "applications/mobile/controllers/MobileController.h"
#include "projects/cinefoldMobile/utils/LumacutCameraConstants.h"
#include "projects/cinefoldMobile/factories/ViewFactory.h"
#include "projects/cinefoldMobile/utils/FullscreenManager.h"
#include "projects/cinefoldMobile/views/CustomNavigatorContent.h"
#include "projects/cinefoldMobile/views/TempViewStack.h"

#include "platform/core/EventDispatcher.h"
#include "platform/device/Capabilities.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Services.h"
#include "platform/ui/Application.h"
#include "platform/ui/Group.h"
#include "platform/ui/IndexChangeEvent.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace camerabase {
namespace {

using projects::cinefoldMobile::utils::LumacutCameraConstants;
using projects::cinefoldMobile::views::CustomNavigatorContent;
using projects::cinefoldMobile::views::TempViewStack;

// A root with nothing but the context the screens look for.
class ContextRoot : public platform::core::EventDispatcher, public applications::cms::ICMSApplication {
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(EventDispatcher)
    std::shared_ptr<applications::cms::forms::ICMSFormFactory> cmsFormFactory() const override { return nullptr; }
    applications::cms::ICMSContextPtr context() const override { return m_context; }
    void setContext(applications::cms::ICMSContextPtr value) override
    {
        // The value is stored before the event goes out, so a listener that reads context() while
        // handling it finds the new context. There is no check for an unchanged value: passing the
        // same pointer again announces again, which the tests use to provoke a second
        // announcement.
        m_context = std::move(value);
        dispatchEvent(LumacutCameraConstants::CONTEXT_INITIALIZED);
    }
    const std::map<std::string, std::string>& parameters() const override { return m_parameters; }

private:
    applications::cms::ICMSContextPtr m_context;
    std::map<std::string, std::string> m_parameters;
};

class CountingScreen : public CustomNavigatorContent {
public:
    std::vector<bool> hookNotices;  // one entry per run: whether a notice came with it
protected:
    void onContextInitialized(platform::core::Event* notice) override
    {
        // The base handler runs first, so an entry is added only for a run in which it returned
        // normally.
        CustomNavigatorContent::onContextInitialized(notice);
        hookNotices.push_back(notice != nullptr);
    }
};

class ScreenBaseTest : public testing::Test {
protected:
    // The screens are created without being handed a root, so it has to be registered before a
    // test body makes one.
    void SetUp() override { applications::cms::CMSApplication::setRoot(root); }
    void TearDown() override { applications::cms::CMSApplication::setRoot(nullptr); }

    test::ManualClock clock;
    std::shared_ptr<ContextRoot> root = std::make_shared<ContextRoot>();
};

TEST_F(ScreenBaseTest, ScreenMadeAfterTheContextRunsItsHookAtOnceWithoutNotice)
{
    // Nobody listens yet when this announcement goes out, so the screen made next must find the
    // context by itself.
    root->setContext(std::make_shared<applications::cms::models::ExportContext>());
    auto screen = CustomNavigatorContent::create<CountingScreen>();
    // Comparing with a one-element vector checks two things together: the hook ran exactly once,
    // and its notice was null.
    EXPECT_EQ(screen->hookNotices, std::vector<bool>{false});
    EXPECT_FALSE(screen->childrenAreCreated());  // before its children exist
    EXPECT_EQ(screen->cmsContext(), root->context());

    root->setContext(root->context());  // later announcements do not run it again
    EXPECT_EQ(screen->hookNotices.size(), 1u);
}

TEST_F(ScreenBaseTest, ScreenMadeBeforeTheContextRunsItsHookOnceAtTheFirstAnnouncement)
{
    auto screen = CustomNavigatorContent::create<CountingScreen>();
    EXPECT_TRUE(screen->hookNotices.empty());
    EXPECT_EQ(screen->context(), nullptr);

    root->setContext(std::make_shared<applications::cms::models::ExportContext>());
    // This second announcement carries the same context. Had the screen kept responding,
    // hookNotices would hold two entries instead of the single true.
    root->setContext(root->context());
    EXPECT_EQ(screen->hookNotices, std::vector<bool>{true});
}

TEST(TempViewStack, SelectsOneSlotAndAnnouncesEveryWrite)
{
    test::ManualClock clock;
    TempViewStack stack;
    projects::cinefoldMobile::factories::ViewFactory factory;
    for (int slot = 0; slot < 6; ++slot)
        stack.addItemAt(factory.createDummyView(), slot);
    // Filling the stack selects nothing: the index stays at -1 and, as the loop below checks,
    // every slot stays hidden.
    EXPECT_EQ(stack.selectedIndex(), -1);
    EXPECT_EQ(stack.length(), 6);
    for (int slot = 0; slot < 6; ++slot) {
        EXPECT_EQ(stack.getItemAt(slot, 1)->name(), LumacutCameraConstants::DUMMY_VIEW_NAME);
        EXPECT_FALSE(stack.getItemAt(slot)->visible());
    }

    std::vector<std::pair<int, int>> changes;
    auto listener = stack.addListener(platform::ui::ViewStack::CHANGE,
        platform::core::Listener::of([&](platform::ui::IndexChangeEvent& e) { changes.emplace_back(e.oldIndex(), e.newIndex()); }));
    // The same index is written twice on purpose. The stack announces a write even when the
    // selection does not change, so two entries are expected rather than one.
    stack.setSelectedIndex(LumacutCameraConstants::ADD_MEDIA);
    stack.setSelectedIndex(LumacutCameraConstants::ADD_MEDIA);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes.back().second, LumacutCameraConstants::ADD_MEDIA);
    for (int slot = 0; slot < 6; ++slot)
        EXPECT_EQ(stack.getItemAt(slot)->visible(), slot == LumacutCameraConstants::ADD_MEDIA) << slot;
    // Slot 0 is already filled, yet the call returns null instead of an item, and the length stays
    // at 6 rather than growing to 7.
    EXPECT_EQ(stack.setItemAt(factory.createDummyView(), 0), nullptr);
    EXPECT_EQ(stack.length(), 6);
}

TEST(TempViewStack, AddItemPutsTheItemInFront)
{
    test::ManualClock clock;
    TempViewStack stack;
    auto first = std::make_shared<platform::ui::Group>();
    auto second = std::make_shared<platform::ui::Group>();
    stack.addItem(first);
    stack.addItem(second);
    // The second addItem inserts at index 0 and pushes the earlier item up: [first] becomes
    // [second, first]. Callers that need a fixed position have to use addItemAt.
    EXPECT_EQ(stack.getItemAt(0), second);
    EXPECT_EQ(stack.getItemAt(1), first);
    EXPECT_EQ(stack.getItemIndex(first.get()), 1);
}

TEST(ViewFactory, MakesFreshPlaceholdersAndNoScreens)
{
    projects::cinefoldMobile::factories::ViewFactory factory;
    auto one = factory.createDummyView();
    auto two = factory.createDummyView();
    EXPECT_NE(one, two);
    EXPECT_EQ(two->name(), "dummyViewName");
    // For a stack of six slots, 0 and 5 are the end positions and -1 and 6 lie just outside. The
    // result is null for all four, so a caller must be ready for null even with a valid slot.
    for (int slot : {-1, 0, 5, 6})
        EXPECT_EQ(factory.createView(slot), nullptr);
}

class MobileControllerTest : public testing::TestWithParam<std::string> {
protected:
    // Set before the test body constructs the controller, so the architecture is already in place
    // when its constructor runs.
    void SetUp() override { platform::device::Capabilities::setCpuArchitecture(GetParam()); }
    void TearDown() override
    {
        platform::device::Capabilities::setCpuArchitecture(std::nullopt);
        // The flag lives on the shared application instance. Left on by the ARM run, it could make
        // the x86_64 run, which expects it off, fail.
        platform::runtime::Application::getInstance().setKeepAwake(false);
    }
    test::ManualClock clock;
};

TEST_P(MobileControllerTest, BackKeyNeverLeavesAndOnlyARMKeepsAwakeAndRelays)
{
    const bool arm = GetParam() == "ARM";
    auto& app = platform::runtime::Application::getInstance();
    applications::mobile::controllers::MobileController controller;
    int relayed = 0;
    auto onActivated = controller.addListener(platform::runtime::Application::APP_ACTIVATED,
        platform::core::Listener::of([&](platform::core::Event&) { ++relayed; }));
    auto onDeactivated = controller.addListener(platform::runtime::Application::APP_DEACTIVATED,
        platform::core::Listener::of([&](platform::core::Event&) { ++relayed; }));
    int othersSawBack = 0;
    auto other = app.addListener(platform::runtime::KeyboardEvent::KEY_DOWN,
        platform::core::Listener::of([&](platform::core::Event&) { ++othersSawBack; }));

    using platform::runtime::KeyboardEvent;
    // The back key yields false and key code 65 yields true, while the other listener counts both.
    // The controller therefore turns the back key down without keeping it from listeners added
    // after its own construction.
    EXPECT_FALSE(app.dispatchKeyEvent(std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN, KeyboardEvent::BACK)));
    EXPECT_TRUE(app.dispatchKeyEvent(std::make_shared<KeyboardEvent>(KeyboardEvent::KEY_DOWN, 65)));
    EXPECT_EQ(othersSawBack, 2);
    EXPECT_FALSE(clock.exitRequested());

    // One deactivation and one activation give two relayed events on ARM and none otherwise. The
    // keep-awake flag is read after the activation, with the application active again.
    app.deactivate();
    app.activate();
    EXPECT_EQ(app.keepAwake(), arm);
    EXPECT_EQ(relayed, arm ? 2 : 0);
    // The application outlives this test, and the lambda refers to the local othersSawBack, so the
    // listener must be gone before that variable is.
    app.removeListener(KeyboardEvent::KEY_DOWN, other);
}

INSTANTIATE_TEST_SUITE_P(Processors, MobileControllerTest, testing::Values("ARM", "x86_64"));

TEST(MobileController, ExitEndsTheApplication)
{
    test::ManualClock clock;
    applications::mobile::controllers::MobileController controller;
    controller.exitApplication();
    EXPECT_TRUE(clock.exitRequested());
}

TEST(FullscreenManager, EachActivationReturnsToFullScreen50msLater)
{
    test::ManualClock clock;
    auto stage = std::make_shared<platform::display::Stage>(1280, 720);
    stage->setFullScreenAllowed(true);
    auto root = std::make_shared<platform::ui::Application>();
    projects::cinefoldMobile::utils::FullscreenManager::ensureFullScreen(root);
    auto& app = platform::runtime::Application::getInstance();

    app.activate();  // off the stage: nothing
    // Twice the 50 ms delay, so a timer started by the activation would have fired by now.
    clock.advance(100);
    EXPECT_EQ(stage->displayState(), platform::display::Stage::NORMAL);

    stage->addChild(root);
    std::vector<std::string> states;
    auto watch = stage->addListener("fullScreen",
        platform::core::Listener::of([&](platform::core::Event&) { states.push_back(stage->displayState()); }));
    // The activations come at 0 and 20 ms, so their timers are due at 50 and 70 ms. The checks
    // fall at 49 ms, where nothing has changed, at 50 and at 70. The second activation neither
    // cancels nor postpones the first timer.
    app.activate();
    clock.advance(20);
    app.activate();
    clock.advance(29);
    EXPECT_TRUE(states.empty());
    clock.advance(1);  // the first timer
    EXPECT_EQ(states, std::vector<std::string>{platform::display::Stage::FULL_SCREEN_INTERACTIVE});
    stage->setDisplayState(platform::display::Stage::NORMAL);  // the user left full screen
    clock.advance(20);  // the second activation's timer fires as well
    EXPECT_EQ(stage->displayState(), platform::display::Stage::FULL_SCREEN_INTERACTIVE);
    stage->removeChild(root);
}

}  // namespace
}  // namespace camerabase
