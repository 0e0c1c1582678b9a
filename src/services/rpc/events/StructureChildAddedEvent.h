#pragma once

#include "services/rpc/events/RPCEvent.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces a structure element added, with the new element's content item id.
class StructureChildAddedEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::StructureChildAddedEvent", RPCEvent)
public:
    static inline const std::string STRUCTURE_CHILD_ADDED = "structureChildAdded";

    StructureChildAddedEvent(double contentItemId, TokenPtr token, std::string type,
        bool bubbles = false, bool cancelable = false);

    double contentItemId() const { return m_contentItemId; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    double m_contentItemId;
};

}  // namespace services::rpc::events
