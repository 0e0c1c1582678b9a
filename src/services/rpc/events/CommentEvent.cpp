#include "services/rpc/events/CommentEvent.h"

namespace services::rpc::events {

CommentEvent::CommentEvent(TokenPtr token, std::string type, bool bubbles, bool cancelable)
    : RPCEvent(std::move(token), std::move(type), bubbles, cancelable)
{
}

std::shared_ptr<platform::core::Event> CommentEvent::clone() const
{
    auto copy = std::make_shared<CommentEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

}  // namespace services::rpc::events
