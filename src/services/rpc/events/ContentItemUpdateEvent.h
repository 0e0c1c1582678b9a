#pragma once

#include "services/rpc/events/RPCEvent.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces items renamed, moved or copied, with the ids the answer gave (an array).
class ContentItemUpdateEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::ContentItemUpdateEvent", RPCEvent)
public:
    static inline const std::string UPDATED = "updated";
    static inline const std::string MOVED = "moved";
    static inline const std::string COPIED = "copied";

    ContentItemUpdateEvent(platform::core::Variant contentItemIds, TokenPtr token, std::string type,
        bool bubbles = false, bool cancelable = false);

    const platform::core::Variant& contentItemIds() const { return m_contentItemIds; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    platform::core::Variant m_contentItemIds;
};

}  // namespace services::rpc::events
