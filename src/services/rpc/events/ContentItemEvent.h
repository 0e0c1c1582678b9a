#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <optional>
#include <string>

namespace services::rpc::models {
class ContentItem;
}

namespace services::rpc::events {

// A basic event that carries a content item, with an optional detail and logical name.
class ContentItemEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("services.rpc.events::ContentItemEvent", platform::core::Event)
public:
    static inline const std::string LOADED = "loaded";
    static inline const std::string UPDATED = "updated";

    ContentItemEvent(std::string type, std::shared_ptr<models::ContentItem> contentItem, bool bubbles = false,
        bool cancelable = false);

    const std::shared_ptr<models::ContentItem>& contentItem() const { return m_contentItem; }
    void setContentItem(std::shared_ptr<models::ContentItem> item) { m_contentItem = std::move(item); }
    // Undefined unless set.
    const platform::core::Variant& detail() const { return m_detail; }
    void setDetail(platform::core::Variant detail) { m_detail = std::move(detail); }
    // None unless set.
    const std::optional<std::string>& logicalName() const { return m_logicalName; }
    void setLogicalName(std::optional<std::string> name) { m_logicalName = std::move(name); }

    // Keeps type, item, flags, detail and logical name.
    std::shared_ptr<platform::core::Event> clone() const override;

private:
    std::shared_ptr<models::ContentItem> m_contentItem;
    platform::core::Variant m_detail;
    std::optional<std::string> m_logicalName;
};

}  // namespace services::rpc::events
