#pragma once

#include "riaFramework/data/IActionable.h"
#include "riaFramework/interaction/Action.h"

#include <cstdint>
#include <memory>

namespace platform::core {
class IEventDispatcher;
}

namespace riaFramework::managers {

// Runs actions: each registered action runs when its trigger is dispatched by its event source.
class IActionManager {
public:
    using EventSource = std::shared_ptr<platform::core::IEventDispatcher>;
    using Actions = data::IActionable::Actions;

    virtual ~IActionManager() = default;

    virtual void registerAction(const EventSource& eventSource, const std::shared_ptr<data::IActionable>& actionable,
        const std::shared_ptr<interaction::Action>& action) = 0;
    virtual void registerActions(const EventSource& eventSource, const std::shared_ptr<data::IActionable>& actionable,
        const Actions& actions) = 0;
    virtual void unregisterAction(const std::shared_ptr<interaction::Action>& action) = 0;
    virtual void unregisterActions(const Actions& actions) = 0;
    virtual void unregisterAnimation() = 0;
    // What runs an action of that code.
    virtual interaction::Action::ExecutionFunction getExecutionFunction(int32_t actionCode) = 0;
    virtual bool isActive() const = 0;
    virtual void setIsActive(bool value) = 0;
};

}  // namespace riaFramework::managers
