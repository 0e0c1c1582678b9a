#include "services/rpc/events/ContentItemEvent.h"

namespace services::rpc::events {

ContentItemEvent::ContentItemEvent(
    std::string type, std::shared_ptr<models::ContentItem> contentItem, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), m_contentItem(std::move(contentItem))
{
}

std::shared_ptr<platform::core::Event> ContentItemEvent::clone() const
{
    auto copy = std::make_shared<ContentItemEvent>(type(), m_contentItem, bubbles(), cancelable());
    copy->m_detail = m_detail;
    copy->m_logicalName = m_logicalName;
    return copy;
}

}  // namespace services::rpc::events
