/*
 * Keeps the view state in one shared object and tells listeners about changes. Each setter leaves
 * early when nothing changes, and otherwise stores the new value before it dispatches, so a
 * listener that reads the timeline sees the new value.
 */
#include "riaFramework/common/gui/controls/animation/data/Timeline.h"

#include "platform/core/PropertyChangeEvent.h"

#include <algorithm>

namespace applications::common::gui::controls::animation::data {

using platform::core::PropertyChangeEvent;
using platform::core::Variant;

Timeline& Timeline::instance()
{
    static Timeline timeline;
    return timeline;
}

void Timeline::setZoom(int32_t value)
{
    // MAX_ZOOM is unsigned, so it is made signed before the minus; negated as it stands, 3 would
    // wrap to 4294967293.
    const int32_t limit = static_cast<int32_t>(MAX_ZOOM);
    const int32_t clamped = std::clamp(value, -limit, limit);
    // The comparison follows the clamping: at zoom 3 a request for 10 raises no event.
    if (clamped == m_zoom)
        return;
    const int32_t old = m_zoom;
    m_zoom = clamped;
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "zoom", Variant(old), Variant(m_zoom)));
}

void Timeline::setPosition(uint32_t value)
{
    if (value == m_position)
        return;
    const uint32_t old = m_position;
    m_position = value;
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(
        this, "position", Variant(old), Variant(m_position)));
}

void Timeline::setScrollPosition(double value)
{
    if (value == m_scrollPosition)
        return;
    const double old = m_scrollPosition;
    m_scrollPosition = value;
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "scrollPosition", Variant(old), Variant(m_scrollPosition)));
}

}  // namespace applications::common::gui::controls::animation::data
