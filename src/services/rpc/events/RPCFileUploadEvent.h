#pragma once

#include "services/rpc/events/RPCEvent.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces the answer to an upload ticket, file store or storage space call.
class RPCFileUploadEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::RPCFileUploadEvent", RPCEvent)
public:
    static inline const std::string USER_SPACE = "userSpace";
    static inline const std::string TICKETS_LOADED = "ticketsLoaded";
    static inline const std::string STORE_FILE_START = "storeFileStart";
    static inline const std::string STATUS = "status";
    static inline const std::string STORE_URL_FILE = "storeUrlFile";

    RPCFileUploadEvent(TokenPtr token, std::string type, bool bubbles = false, bool cancelable = false);

    std::shared_ptr<platform::core::Event> clone() const override;
};

}  // namespace services::rpc::events
