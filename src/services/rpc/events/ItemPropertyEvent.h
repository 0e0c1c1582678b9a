#pragma once

#include "services/rpc/events/RPCEvent.h"
#include <optional>

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces an item property that was read or stored; a store carries no value.
class ItemPropertyEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::ItemPropertyEvent", RPCEvent)
public:
    static inline const std::string ITEM_PROPERTY_SET = "itemPropertySet";
    static inline const std::string ITEM_PROPERTY_LOADED = "itemPropertyLoaded";

    ItemPropertyEvent(std::optional<std::string> propertyValue, TokenPtr token, std::string type,
        bool bubbles = false, bool cancelable = false);

    const std::optional<std::string>& propertyValue() const { return m_propertyValue; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    std::optional<std::string> m_propertyValue;
};

}  // namespace services::rpc::events
