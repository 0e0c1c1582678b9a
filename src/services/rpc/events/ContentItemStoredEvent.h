#pragma once

#include "services/rpc/events/RPCEvent.h"
#include "services/rpc/models/ContentInfoObject.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces a stored content revision with what the server reported of it.
class ContentItemStoredEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::ContentItemStoredEvent", RPCEvent)
public:
    static inline const std::string ZIP_AS_NEW_CONTENT_REVISION = "zipAsNewContentRevision";
    static inline const std::string CONTENT_ITEM_STORED = "contentItemStored";

    ContentItemStoredEvent(
        std::shared_ptr<const models::ContentInfoObject> contentInfo, TokenPtr token, std::string type,
        bool bubbles = false, bool cancelable = false);

    const std::shared_ptr<const models::ContentInfoObject>& contentInfo() const { return m_contentInfo; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    std::shared_ptr<const models::ContentInfoObject> m_contentInfo;
};

}  // namespace services::rpc::events
