/*
 * Stores a changed caption and sends an update event carrying the old and new text.
 */
#include "TransformTool/Types/TransformInfoLabels.h"

#include "platform/core/PropertyChangeEvent.h"

namespace TransformTool::Types {

void TransformInfoLabels::change(const std::string& property, std::string& field, const std::string& value)
{
    if (field == value)
        return;
    // Copied first because field refers to the member overwritten next.
    const std::string old = field;
    field = value;
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(this, property, old, value));
}

}  // namespace TransformTool::Types
