#pragma once

#include "services/rpc/events/RPCEvent.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces recently changed or shared items, read from the token's answer at construction: from XML
// text one XML value per item element, from a list of maps one ContentItem (a native value) per map.
class GetLastUsedItemsEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::GetLastUsedItemsEvent", RPCEvent)
public:
    static inline const std::string GET_LAST_USED = "getLastUsedItems";
    static inline const std::string GET_LAST_SHARED = "getLastSharedItems";

    GetLastUsedItemsEvent(TokenPtr token, std::string type, bool bubbles = false, bool cancelable = false);

    const platform::core::Variant::Array& items() const { return m_items; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    void readItems(const platform::core::Variant& answer);

    platform::core::Variant::Array m_items;
};

}  // namespace services::rpc::events
