/*
 * Builds a layer's state and raises property-change events for the three properties that announce
 * themselves. The setters for allowDelete and highlight stay silent when the value is unchanged,
 * while setType() goes through setPreciseType(), which dispatches each time.
 */
#include "applications/cinefold/data/LayerData.h"

#include "platform/core/PropertyChangeEvent.h"
#include "platform/runtime/UID.h"

#include <algorithm>

namespace applications::cinefold::data {

using platform::core::PropertyChangeEvent;

// The type is copied into m_type and then moved into m_preciseType, so a new layer starts with
// both equal.
LayerData::LayerData(std::string type, std::string label, bool overlapping, bool hasSound,
    std::vector<std::string> allowedTypes, double color, bool lock, bool allowDelete, bool collapsed, bool isSimple)
    : m_allowDelete(allowDelete),
      m_allowedTypes(std::move(allowedTypes)),
      m_color(color),
      m_hasSound(hasSound),
      m_id(platform::runtime::UID::create()),
      m_label(std::move(label)),
      m_lock(lock),
      m_overlapping(overlapping),
      m_type(type),
      m_collapsed(collapsed),
      m_isSimple(isSimple),
      m_preciseType(std::move(type))
{
    // A layer built with sound starts at full volume; without it the field's default of 0 stays.
    if (hasSound)
        m_volume = 100;
}

void LayerData::setAllowDelete(bool value)
{
    if (value == m_allowDelete)
        return;
    // The old value is kept for the event, which goes out after the field already holds the new
    // one.
    bool old = m_allowDelete;
    m_allowDelete = value;
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "allowDelete", old, value));
}

bool LayerData::isTypeAllowed(const std::string& contentType) const
{
    return std::find(m_allowedTypes.begin(), m_allowedTypes.end(), contentType) != m_allowedTypes.end();
}

void LayerData::setType(std::string value)
{
    // Copied first because the next call moves the string away; listeners it notifies already see
    // the new type.
    m_type = value;
    setPreciseType(std::move(value));
}

void LayerData::setHighlight(bool value)
{
    if (value == m_highlight)
        return;
    bool old = m_highlight;
    m_highlight = value;
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "highlight", old, value));
}

void LayerData::setPreciseType(std::string value)
{
    m_preciseType = std::move(value);
    // The event carries empty old and new values, so a listener has to read preciseType() from the
    // layer.
    dispatchEvent(PropertyChangeEvent::createUpdateEvent(this, "preciseType", {}, {}));
}

}  // namespace applications::cinefold::data
