#pragma once

#include "services/rpc/events/RPCEvent.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces the children of an item, with the answer list as the server sent it.
class ListChildrenOfContentItemEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::ListChildrenOfContentItemEvent", RPCEvent)
public:
    static inline const std::string LIST_CHILDREN_OF_CONTENT_ITEM = "listChidrenOfContentItem";

    ListChildrenOfContentItemEvent(platform::core::Variant contentItems, TokenPtr token, std::string type,
        bool bubbles = false, bool cancelable = false);

    const platform::core::Variant& contentItems() const { return m_contentItems; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    platform::core::Variant m_contentItems;
};

}  // namespace services::rpc::events
