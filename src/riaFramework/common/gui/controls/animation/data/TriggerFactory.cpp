/*
 * Hands out shared triggers from a two-level store, first by event source and then by code, so
 * repeated requests for a pair get the same object while its source lives.
 */
#include "riaFramework/common/gui/controls/animation/data/TriggerFactory.h"

namespace applications::common::gui::controls::animation::data {

TriggerFactory& TriggerFactory::instance()
{
    static TriggerFactory factory;
    return factory;
}

TriggerPtr TriggerFactory::getTrigger(const std::shared_ptr<platform::core::IEventDispatcher>& eventSource, int32_t type)
{
    // Without a source there is nothing to key on: each such call makes a new trigger that is not
    // kept.
    if (!eventSource)
        return std::make_shared<Trigger>(nullptr, type);
    auto* byType = m_triggers.find(eventSource);
    if (!byType) {
        m_triggers.set(eventSource, {});
        byType = m_triggers.find(eventSource);
    }
    // Indexing inserts a null pointer for a new code, and the reference lets the assignment below
    // fill that stored entry.
    TriggerPtr& trigger = (*byType)[type];
    if (!trigger)
        trigger = std::make_shared<Trigger>(eventSource, type);
    return trigger;
}

}  // namespace applications::common::gui::controls::animation::data
