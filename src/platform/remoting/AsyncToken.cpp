#include "platform/remoting/AsyncToken.h"

namespace platform::remoting {

AsyncToken::AsyncToken(std::shared_ptr<RemotingMessage> message, std::string messageText)
    : m_message(std::move(message)), m_messageText(std::move(messageText))
{
}

void AsyncToken::setResult(core::Variant result)
{
    m_result = std::move(result);
    m_hasResult = true;
}

}  // namespace platform::remoting
