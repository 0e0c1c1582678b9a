#include "services/rpc/events/TagEvent.h"

namespace services::rpc::events {

TagEvent::TagEvent(TokenPtr token, std::string type, bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<platform::core::Event> TagEvent::clone() const
{
    auto copy = std::make_shared<TagEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
