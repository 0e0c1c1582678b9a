#pragma once

#include "platform/core/IEventDispatcher.h"

#include <cstdint>
#include <memory>

namespace applications::common::gui::controls::animation::data {

// What starts a timeline: an event source (a slide record or a shape) and a trigger code.
class ITrigger {
public:
    virtual ~ITrigger() = default;

    virtual std::shared_ptr<platform::core::IEventDispatcher> target() const = 0;
    virtual void setTarget(const std::shared_ptr<platform::core::IEventDispatcher>& target) = 0;
    virtual int32_t type() const = 0;
};

using ITriggerPtr = std::shared_ptr<ITrigger>;
using TriggerPtr = ITriggerPtr;

}  // namespace applications::common::gui::controls::animation::data
