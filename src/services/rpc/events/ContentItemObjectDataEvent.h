#pragma once

#include "services/rpc/events/RPCEvent.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces the object data of content items: the answer as the server sent it.
class ContentItemObjectDataEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::ContentItemObjectDataEvent", RPCEvent)
public:
    static inline const std::string CONTENT_OBJECT_DATA_LOADED = "contentObjectDataLoaded";
    static inline const std::string CONTENT_UPDATED = "contentUpdated";

    ContentItemObjectDataEvent(platform::core::Variant data, TokenPtr token, std::string type, bool bubbles = false,
        bool cancelable = false, OperationTokenPtr operation = nullptr);

    const platform::core::Variant& data() const { return m_data; }
    void setData(platform::core::Variant data) { m_data = std::move(data); }

    // Keeps data, token, type and flags; not the call's record entry.
    std::shared_ptr<platform::core::Event> clone() const override;

private:
    platform::core::Variant m_data;
};

}  // namespace services::rpc::events
