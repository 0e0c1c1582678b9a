#pragma once

#include "services/rpc/events/RPCEvent.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces the answer to a session upkeep call.
class SessionEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::SessionEvent", RPCEvent)
public:
    static inline const std::string PUT_SESSION = "putSession";
    static inline const std::string KEEP_ALIVE = "keepAlive";

    SessionEvent(TokenPtr token, std::string type, bool bubbles = false, bool cancelable = false);

    std::shared_ptr<platform::core::Event> clone() const override;
};

}  // namespace services::rpc::events
