#pragma once

#include "services/rpc/events/RPCEvent.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces a listing: a User or a ContentItem (native values) per entry of the answer.
class ChildrenOfContentItemLoadedEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::ChildrenOfContentItemLoadedEvent", RPCEvent)
public:
    static inline const std::string CHILDREN_OF_CONTENT_ITEM = "childrenOfContentItem";

    ChildrenOfContentItemLoadedEvent(platform::core::Variant::Array children, TokenPtr token, std::string type,
        bool bubbles = false, bool cancelable = false);

    const platform::core::Variant::Array& children() const { return m_children; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    platform::core::Variant::Array m_children;
};

}  // namespace services::rpc::events
