#pragma once

#include "services/rpc/events/RPCEvent.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces the answer to a revision or lock call; keeps the token's answer as its result.
class VersionEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::VersionEvent", RPCEvent)
public:
    static inline const std::string LOCK_ADDED = "lockAdded";
    static inline const std::string LOCK_REMOVED = "lockRemoved";
    static inline const std::string LOCK_DETAILS_FETCHED = "lockDetailsFetched";
    static inline const std::string CONTENT_REVISIONS_FETCHED = "contentRevisionsFetched";
    static inline const std::string LIVE_REVISION_SET = "liveRevisionSet";

    // With a token, the result starts as the token's answer.
    VersionEvent(TokenPtr token, std::string type, bool bubbles = false, bool cancelable = false);

    const platform::core::Variant& result() const { return m_result; }
    void setResult(platform::core::Variant result) { m_result = std::move(result); }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    platform::core::Variant m_result;
};

}  // namespace services::rpc::events
