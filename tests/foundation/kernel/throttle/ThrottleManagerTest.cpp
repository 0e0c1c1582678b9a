#include "foundation/kernel/throttle/ThrottleManager.h"
#include "foundation/kernel/throttle/ThrottleManagerRegistry.h"

#include "platform/core/EventDispatcher.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ThrottleEvent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using foundation::kernel::throttle::IThrottleHandler;
using foundation::kernel::throttle::ThrottleManager;
using foundation::kernel::throttle::ThrottleManagerRegistry;
using platform::runtime::Application;
using platform::runtime::ThrottleEvent;
using States = std::vector<std::string>;

namespace {

class Handler : public IThrottleHandler {
public:
    States states;
    void handleThrottle(const std::string& state) override { states.push_back(state); }
};

}  // namespace

TEST(ThrottleManager, PassesEveryStateOnceToEachHandler)
{
    auto manager = std::make_shared<ThrottleManager>();
    ThrottleManagerRegistry::setInstance(manager);
    Application::getInstance().throttle("throttle");  // nobody registered yet: dropped

    auto first = std::make_shared<Handler>();
    auto second = std::make_shared<Handler>();
    ThrottleManagerRegistry::instance()->registerThrottleHandlingObject(first);
    ThrottleManagerRegistry::instance()->registerThrottleHandlingObject(second);
    ThrottleManagerRegistry::instance()->registerThrottleHandlingObject(first);

    Application::getInstance().throttle(ThrottleEvent::STATE_THROTTLE);
    Application::getInstance().throttle(ThrottleEvent::STATE_RESUME);
    Application::getInstance().throttle("standby");

    const States expected{"throttle", "resume", "standby"};
    EXPECT_EQ(first->states, expected);
    EXPECT_EQ(second->states, expected);
    EXPECT_EQ(manager->throttleDispatcher(), &Application::getInstance());
    ThrottleManagerRegistry::setInstance(nullptr);
}

TEST(ThrottleManager, ListensOnlyToTheCurrentDispatcher)
{
    auto handler = std::make_shared<Handler>();
    platform::core::EventDispatcher other;
    {
        ThrottleManager manager;
        manager.registerThrottleHandlingObject(handler);
        manager.setThrottleDispatcher(&other);

        Application::getInstance().throttle("throttle");
        other.dispatchEvent(std::make_shared<ThrottleEvent>("resume"));
        other.dispatchEvent(platform::core::Event::make(ThrottleEvent::THROTTLE));  // carries no state

        manager.setThrottleDispatcher(nullptr);
        other.dispatchEvent(std::make_shared<ThrottleEvent>("throttle"));
        EXPECT_EQ(manager.throttleDispatcher(), nullptr);

        manager.setThrottleDispatcher(&other);
    }
    // A manager that is gone no longer listens.
    other.dispatchEvent(std::make_shared<ThrottleEvent>("throttle"));
    Application::getInstance().throttle("throttle");
    EXPECT_EQ(handler->states, States{"resume"});
    EXPECT_FALSE(other.hasEventListener(ThrottleEvent::THROTTLE));
}
