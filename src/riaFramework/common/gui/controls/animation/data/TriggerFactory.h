#pragma once

#include "riaFramework/common/gui/controls/animation/data/Trigger.h"
#include "platform/core/WeakMap.h"

#include <cstdint>
#include <map>
#include <memory>

namespace applications::common::gui::controls::animation::data {

// Holds one trigger per event source and trigger code. Sources are held weakly: the triggers of a source
// that has gone are dropped.
class TriggerFactory {
public:
    static TriggerFactory& instance();

    // The trigger held for the pair, made on the first request.
    TriggerPtr getTrigger(const std::shared_ptr<platform::core::IEventDispatcher>& eventSource, int32_t type);

private:
    platform::core::WeakMap<std::map<int32_t, TriggerPtr>> m_triggers;
};

}  // namespace applications::common::gui::controls::animation::data
