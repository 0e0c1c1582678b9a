#pragma once

#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/models/ContentInfoObject.h"
#include <vector>

#include <memory>
#include <string>

namespace services::rpc::events {

using ContentInfoList = std::vector<std::shared_ptr<const models::ContentInfoObject>>;

// Announces several stored revisions: one record per item, null where an item was not saved.
class MultipleContentItemsStoredEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::MultipleContentItemsStoredEvent", RPCEvent)
public:
    static inline const std::string MULTIPLE_CONTENT_ITEMS_STORED = "contentItemsStored";

    MultipleContentItemsStoredEvent(ContentInfoList listWithContentItemInfo, TokenPtr token, std::string type,
        bool bubbles = false, bool cancelable = false);

    const ContentInfoList& listWithContentItemInfo() const { return m_listWithContentItemInfo; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    ContentInfoList m_listWithContentItemInfo;
};

}  // namespace services::rpc::events
