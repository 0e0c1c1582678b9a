/*
 * Takes its source by shared pointer but keeps a weak one, so target() returns null once the
 * source is gone.
 */
#include "applications/common/gui/controls/animation/data/Trigger.h"

namespace applications::common::gui::controls::animation::data {

Trigger::Trigger(const std::shared_ptr<platform::core::IEventDispatcher>& target, int32_t type)
    : m_target(target)
    , m_type(type)
{
}

}  // namespace applications::common::gui::controls::animation::data
