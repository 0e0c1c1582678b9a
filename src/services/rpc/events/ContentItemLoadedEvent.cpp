#include "services/rpc/events/ContentItemLoadedEvent.h"

#include "platform/xml/XMLDocument.h"
#include "services/rpc/events/AnswerDocument.h"

namespace services::rpc::events {

ContentItemLoadedEvent::ContentItemLoadedEvent(const std::optional<std::string>& contentXML, TokenPtr token,
    std::string type, bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable)
{
    if (!contentXML)
        return;
    m_contentValue = AnswerDocument::read(*contentXML);
    if (!m_contentValue)
        return;
    auto root = m_contentValue->root();
    for (const auto& revision : root.elements("liveRevision")) {
        if (auto first = revision.firstChild()) {
            m_contentRevision = first;
            break;
        }
    }
    m_itemProperties = root.firstElement("itemproperties");
}

// The copy shares the document, so its node handles stay valid.
std::shared_ptr<platform::core::Event> ContentItemLoadedEvent::clone() const
{
    auto copy = std::make_shared<ContentItemLoadedEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
