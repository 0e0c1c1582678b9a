#include "platform/remoting/ResultEvent.h"

#include "platform/remoting/RemotingMessage.h"

namespace platform::remoting {

ResultEvent::ResultEvent(std::string type, std::shared_ptr<AsyncToken> token, core::Variant result,
    std::shared_ptr<const RemotingMessage> message)
    : Event(std::move(type)), m_token(std::move(token)), m_result(std::move(result)), m_message(std::move(message))
{
}

std::shared_ptr<core::Event> ResultEvent::clone() const
{
    auto copy = std::make_shared<ResultEvent>(*this);
    copy->resetDispatchState();
    return copy;
}

std::string ResultEvent::toString() const
{
    return formatToString(classInfo().shortName(), "result=" + m_result.toDebugString());
}

}  // namespace platform::remoting
