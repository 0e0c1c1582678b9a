#pragma once

#include "services/rpc/events/RPCEvent.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces the answer to a social or FTP connection call; keeps the token's answer as its result.
class ConnectionEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::ConnectionEvent", RPCEvent)
public:
    static inline const std::string CONNECTION_DATA_RECEIVED = "connectionDataReceived";
    static inline const std::string DISCONNECTED = "disconnected";
    static inline const std::string FTP_CONNECTION_ENABLED = "ftpConnectionEnabled";

    ConnectionEvent(std::string type, TokenPtr token);

    // The token's answer as it stood when the event was made.
    const platform::core::Variant& result() const { return m_result; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    platform::core::Variant m_result;
};

}  // namespace services::rpc::events
