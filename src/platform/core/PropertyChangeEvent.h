#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace platform::core {

class IEventDispatcher;

// A property of `source` changed from oldValue to newValue. Neither bubbles nor is cancelable by default.
class PropertyChangeEvent : public Event {
    PLATFORM_CLASS_NAME("platform.core::PropertyChangeEvent", Event)
public:
    static inline const std::string PROPERTY_CHANGE = "propertyChange";
    static inline const std::string UPDATE = "update";
    static inline const std::string DELETE = "delete";

    explicit PropertyChangeEvent(std::string type = PROPERTY_CHANGE, bool bubbles = false, bool cancelable = false,
        std::string kind = UPDATE, std::string property = {}, Variant oldValue = {}, Variant newValue = {},
        IEventDispatcher* source = nullptr);

    // A "propertyChange" of kind "update".
    static std::shared_ptr<PropertyChangeEvent> createUpdateEvent(
        IEventDispatcher* source, std::string property, Variant oldValue, Variant newValue);

    const std::string& kind() const { return m_kind; }
    const std::string& property() const { return m_property; }
    const Variant& oldValue() const { return m_oldValue; }
    const Variant& newValue() const { return m_newValue; }
    IEventDispatcher* source() const { return m_source; }

    void setKind(std::string kind) { m_kind = std::move(kind); }
    void setProperty(std::string property) { m_property = std::move(property); }
    void setOldValue(Variant value) { m_oldValue = std::move(value); }
    void setNewValue(Variant value) { m_newValue = std::move(value); }
    void setSource(IEventDispatcher* source) { m_source = source; }

    std::shared_ptr<Event> clone() const override;
    std::string toString() const override;

private:
    std::string m_kind;
    std::string m_property;
    Variant m_oldValue;
    Variant m_newValue;
    IEventDispatcher* m_source;
};

}  // namespace platform::core
