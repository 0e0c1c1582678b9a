#pragma once

#include "services/rpc/events/RPCEvent.h"

#include <memory>
#include <optional>
#include <string>

namespace services::rpc::events {

// Announces the answer to a tag call; listeners read the answer from the token.
class TagEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::TagEvent", RPCEvent)
public:
    static inline const std::string COMMON_TAGS_FOR_CURRENT_MARKETPLACE = "commonTagsForCurrentMarketplace";
    static inline const std::string COMMON_TAGS_FOR_SPECIFIC_MARKETPLACE = "commonTagsForSpecificMarketplace";
    static inline const std::string CUSTOMER_TAGS_FOR_CURRENT_MARKETPLACE = "customerTagsForCurrentMarketplace";
    static inline const std::string CUSTOMER_TAGS_FOR_SPECIFIC_MARKETPLACE = "customerTagsForSpecificMarketplace";
    static inline const std::string TAGS_OF_CONTENT_TEM = "tagsOfContentItem";
    static inline const std::string TAG_CONTENT_ITEM = "tagsContentItem";
    static inline const std::string CREATE_CUSTOM_TAG = "createCustomTag";
    static inline const std::string REMOVE_TAG_CONTENT_ITEM = "removeTagsContentItem";
    static inline const std::string TAG_FILTER = "tagFilter";
    static inline const std::string STOP_TAG_FILTER = "stopTagFilter";

    TagEvent(TokenPtr token, std::string type, bool bubbles = false, bool cancelable = false);

    // None unless set.
    const std::optional<std::string>& tag() const { return m_tag; }
    void setTag(std::optional<std::string> tag) { m_tag = std::move(tag); }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    std::optional<std::string> m_tag;
};

}  // namespace services::rpc::events
