#pragma once

#include "platform/core/IEventDispatcher.h"

#include <cstdint>
#include <memory>

namespace applications::common::gui::controls::animation::data {

// What starts an animation: an event source and a trigger code. The source is held weakly.
class Trigger {
public:
    Trigger(const std::shared_ptr<platform::core::IEventDispatcher>& target, int32_t type);

    std::shared_ptr<platform::core::IEventDispatcher> target() const { return m_target.lock(); }
    int32_t type() const { return m_type; }

private:
    std::weak_ptr<platform::core::IEventDispatcher> m_target;
    int32_t m_type;
};

using TriggerPtr = std::shared_ptr<Trigger>;

}  // namespace applications::common::gui::controls::animation::data
