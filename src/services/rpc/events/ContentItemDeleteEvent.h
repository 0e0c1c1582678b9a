#pragma once

#include "services/rpc/events/RPCEvent.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces a deletion and whether it succeeded.
class ContentItemDeleteEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::ContentItemDeleteEvent", RPCEvent)
public:
    static inline const std::string DELETED = "deleted";
    static inline const std::string DELETED_MULTIPLE = "deletedMultiple";

    ContentItemDeleteEvent(bool isDeleted, TokenPtr token, std::string type,
        bool bubbles = false, bool cancelable = false);

    bool isDeleted() const { return m_isDeleted; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    bool m_isDeleted;
};

}  // namespace services::rpc::events
