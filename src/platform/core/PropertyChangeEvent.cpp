#include "platform/core/PropertyChangeEvent.h"

namespace platform::core {

PropertyChangeEvent::PropertyChangeEvent(std::string type, bool bubbles, bool cancelable, std::string kind,
    std::string property, Variant oldValue, Variant newValue, IEventDispatcher* source)
    : Event(std::move(type), bubbles, cancelable),
      m_kind(std::move(kind)),
      m_property(std::move(property)),
      m_oldValue(std::move(oldValue)),
      m_newValue(std::move(newValue)),
      m_source(source)
{
}

std::shared_ptr<PropertyChangeEvent> PropertyChangeEvent::createUpdateEvent(
    IEventDispatcher* source, std::string property, Variant oldValue, Variant newValue)
{
    return std::make_shared<PropertyChangeEvent>(
        PROPERTY_CHANGE, false, false, UPDATE, std::move(property), std::move(oldValue), std::move(newValue), source);
}

std::shared_ptr<Event> PropertyChangeEvent::clone() const
{
    auto copy = std::make_shared<PropertyChangeEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string PropertyChangeEvent::toString() const
{
    return formatToString(classInfo().shortName(),
        "kind=\"" + m_kind + "\" property=\"" + m_property + "\" oldValue=" + m_oldValue.toDebugString()
            + " newValue=" + m_newValue.toDebugString());
}

}  // namespace platform::core
