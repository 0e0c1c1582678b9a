#include "platform/runtime/Application.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/ThrottleEvent.h"

#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::core::Event;
using platform::core::Listener;
using platform::runtime::Application;
using platform::runtime::KeyboardEvent;
using platform::runtime::ThrottleEvent;

namespace {

// Listens on the application object for the test's life.
class AppListeners {
public:
    ~AppListeners()
    {
        for (auto& [type, listener, capture] : m_added)
            Application::getInstance().removeEventListener(type, listener, capture);
    }
    template <class F>
    void add(const std::string& type, F&& fn, int32_t priority = 0, bool capture = false)
    {
        m_added.push_back({type, Application::getInstance().addEventListener(type, std::forward<F>(fn), capture, priority),
            capture});
    }

private:
    struct Added {
        std::string type;
        Listener listener;
        bool capture;
    };
    std::vector<Added> m_added;
};

}  // namespace

TEST(Application, RaisesActivationAndThrottleEvents)
{
    test::ManualClock clock;
    AppListeners listeners;
    std::vector<std::string> seen;
    auto& app = Application::getInstance();
    listeners.add(Application::APP_ACTIVATED, [&](Event& e) { seen.push_back(e.type()); });
    listeners.add(Application::APP_DEACTIVATED, [&](Event& e) { seen.push_back(e.type()); });
    listeners.add(ThrottleEvent::THROTTLE, [&](ThrottleEvent& e) { seen.push_back("throttle:" + e.state()); });

    app.deactivate();
    EXPECT_FALSE(app.active());
    app.throttle(ThrottleEvent::STATE_THROTTLE);
    app.throttle(ThrottleEvent::STATE_RESUME);
    app.throttle("custom");
    app.activate();
    EXPECT_TRUE(app.active());

    EXPECT_EQ(seen, (std::vector<std::string>{"appDeactivated", "throttle:throttle", "throttle:resume",
                        "throttle:custom", "appActivated"}));
}

TEST(Application, ClosingTheWindowCanBeCancelledButExitCannot)
{
    test::ManualClock clock;
    AppListeners listeners;
    auto& app = Application::getInstance();
    std::vector<bool> cancelable;
    bool refuse = true;
    listeners.add(Application::APP_EXITING, [&](Event& e) {
        cancelable.push_back(e.cancelable());
        if (refuse)
            e.preventDefault();
    });

    EXPECT_FALSE(app.closeRequested());
    EXPECT_FALSE(clock.exitRequested());

    app.exit(3);  // preventDefault has no effect here
    EXPECT_TRUE(clock.exitRequested());
    EXPECT_EQ(clock.exitCode(), 3);
    app.exit(4);  // the notice went out once
    EXPECT_EQ(cancelable, (std::vector<bool>{true, false}));
}

TEST(Application, WindowCloseThatNobodyRefusesEndsTheApplication)
{
    test::ManualClock clock;
    EXPECT_TRUE(Application::getInstance().closeRequested());
    EXPECT_TRUE(clock.exitRequested());
}

TEST(Application, ExitCalledFromTheExitingNoticeDoesNotDispatchItAgain)
{
    test::ManualClock clock;
    AppListeners listeners;
    int notices = 0;
    listeners.add(Application::APP_EXITING, [&](Event&) {
        ++notices;
        Application::getInstance().exit(1);
    });
    Application::getInstance().exit(0);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(clock.exitRequested());
}

TEST(Application, BackKeyLeavesUnlessPreventedAndStillReachesEveryListener)
{
    test::ManualClock clock;
    auto& app = Application::getInstance();
    {
        AppListeners listeners;
        std::vector<std::string> seen;
        listeners.add(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
            seen.push_back("first:" + std::to_string(e.keyCode()));
            e.preventDefault();
        }, platform::core::IEventDispatcher::PRIORITY_HIGHEST);
        listeners.add(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
            seen.push_back(std::string("second:") + (e.isDefaultPrevented() ? "prevented" : "open"));
        }, -1);

        EXPECT_FALSE(app.dispatchKeyEvent(KeyboardEvent::make(KeyboardEvent::KEY_DOWN, KeyboardEvent::BACK)));
        EXPECT_EQ(seen, (std::vector<std::string>{"first:" + std::to_string(KeyboardEvent::BACK), "second:prevented"}));
        EXPECT_FALSE(clock.exitRequested());
    }

    // Other keys, and the back key's release, have no default action.
    app.dispatchKeyEvent(KeyboardEvent::make(KeyboardEvent::KEY_DOWN, KeyboardEvent::ESCAPE));
    app.dispatchKeyEvent(KeyboardEvent::make(KeyboardEvent::KEY_UP, KeyboardEvent::BACK));
    EXPECT_FALSE(clock.exitRequested());

    AppListeners listeners;
    int exiting = 0;
    listeners.add(Application::APP_EXITING, [&](Event&) { ++exiting; });
    EXPECT_TRUE(app.dispatchKeyEvent(KeyboardEvent::make(KeyboardEvent::KEY_DOWN, KeyboardEvent::BACK)));
    EXPECT_TRUE(clock.exitRequested());
    EXPECT_EQ(exiting, 1);
}

TEST(KeyboardEvent, CarriesCodesAndModifiersThroughClone)
{
    KeyboardEvent event(KeyboardEvent::KEY_DOWN, 65, 97, KeyboardEvent::SHIFT | KeyboardEvent::ALT);
    auto copy = std::dynamic_pointer_cast<KeyboardEvent>(event.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->keyCode(), 65u);
    EXPECT_EQ(copy->charCode(), 97u);
    EXPECT_TRUE(copy->shiftKey());
    EXPECT_TRUE(copy->altKey());
    EXPECT_FALSE(copy->ctrlKey());
    EXPECT_TRUE(copy->cancelable());
    EXPECT_GT(KeyboardEvent::BACK, 0xFFFFu);
    EXPECT_EQ(copy->toString(),
        "[KeyboardEvent type=\"keyDown\" bubbles=true cancelable=true eventPhase=0 keyCode=65 charCode=97 modifiers=5]");
}

TEST(Application, KeepAwakeIsAFlag)
{
    auto& app = Application::getInstance();
    app.setKeepAwake(true);
    EXPECT_TRUE(app.keepAwake());
    app.setKeepAwake(false);
    EXPECT_FALSE(app.keepAwake());
}
