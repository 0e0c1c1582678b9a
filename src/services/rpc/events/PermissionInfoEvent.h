#pragma once

#include "services/rpc/events/RPCEvent.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces the answer to a permission call as a flag.
class PermissionInfoEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::PermissionInfoEvent", RPCEvent)
public:
    static inline const std::string GRANTED = "granted";
    static inline const std::string REVOKED = "revoked";
    static inline const std::string HAS_PERMISSION = "hasPermission";
    static inline const std::string HAS_YOUTUBE_CREDENTIALS = "hasYoutubeCredentials";

    PermissionInfoEvent(bool flag, TokenPtr token, std::string type, bool bubbles = false, bool cancelable = false);

    bool flag() const { return m_flag; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    bool m_flag;
};

}  // namespace services::rpc::events
