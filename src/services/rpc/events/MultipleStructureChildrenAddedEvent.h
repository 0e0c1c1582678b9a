#pragma once

#include "services/rpc/events/RPCEvent.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces structure elements added or edited, with the answer list as the server sent it.
class MultipleStructureChildrenAddedEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::MultipleStructureChildrenAddedEvent", RPCEvent)
public:
    static inline const std::string MULTIPLE_STRUCTURE_CHILDREN_ADDED = "multipleStructureChildrenAdded";

    MultipleStructureChildrenAddedEvent(platform::core::Variant listWithContentItems, TokenPtr token, std::string type,
        bool bubbles = false, bool cancelable = false);

    const platform::core::Variant& listWithContentItems() const { return m_listWithContentItems; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    platform::core::Variant m_listWithContentItems;
};

}  // namespace services::rpc::events
