#include "services/rpc/events/GetLastUsedItemsEvent.h"

#include "platform/remoting/AsyncToken.h"
#include "platform/xml/XMLDocument.h"
#include "services/rpc/events/AnswerDocument.h"
#include "services/rpc/models/ContentItem.h"

namespace services::rpc::events {

using platform::core::Variant;

GetLastUsedItemsEvent::GetLastUsedItemsEvent(TokenPtr token, std::string type, bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable)
{
    if (tokent())
        readItems(tokent()->result());
}

// Stops silently at the first entry that cannot be read; what was read until then stays.
void GetLastUsedItemsEvent::readItems(const Variant& answer)
{
    if (answer.isString() || answer.isXML()) {
        auto document = AnswerDocument::read(answer);
        if (!document)
            return;
        for (const auto& item : document->root().elements("item")) {
            auto single = std::make_shared<platform::xml::XMLDocument>();
            single->setRoot(single->importNode(item));
            m_items.push_back(Variant::xml(single));
        }
        return;
    }
    if (!answer.isArray() && !answer.isList())
        return;
    for (const auto& entry : answer.asArray()) {
        if (!entry.isObject())
            return;
        m_items.push_back(Variant::native(models::ContentItem::create(entry)));
    }
}

std::shared_ptr<platform::core::Event> GetLastUsedItemsEvent::clone() const
{
    auto copy = std::make_shared<GetLastUsedItemsEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
