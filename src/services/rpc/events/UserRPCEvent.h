#pragma once

#include "services/rpc/events/RPCEvent.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces the answer to a user account call.
class UserRPCEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::UserRPCEvent", RPCEvent)
public:
    static inline const std::string USER_CREATED_OR_EDITED = "userCreatedOrEdited";
    static inline const std::string USER_DELETED = "userDeleted";
    static inline const std::string TEMP_USER_CREATED = "tempUserCreated";

    UserRPCEvent(TokenPtr token, std::string type, bool bubbles = false, bool cancelable = false);

    std::shared_ptr<platform::core::Event> clone() const override;
};

}  // namespace services::rpc::events
