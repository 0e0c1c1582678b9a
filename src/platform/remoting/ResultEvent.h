#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace platform::remoting {

class AsyncToken;
class RemotingMessage;

// The answer to one call: its token, the result and the request message that was sent.
class ResultEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.remoting::ResultEvent", core::Event)
public:
    static inline const std::string RESULT = "result";

    ResultEvent(std::string type, std::shared_ptr<AsyncToken> token, core::Variant result,
        std::shared_ptr<const RemotingMessage> message);

    const std::shared_ptr<AsyncToken>& token() const { return m_token; }
    const core::Variant& result() const { return m_result; }
    // The request message; null when the event was made without one.
    const std::shared_ptr<const RemotingMessage>& message() const { return m_message; }

    std::shared_ptr<core::Event> clone() const override;
    // "[ResultEvent type="result" ... result=<debug text of the result>]"
    std::string toString() const override;

private:
    std::shared_ptr<AsyncToken> m_token;
    core::Variant m_result;
    std::shared_ptr<const RemotingMessage> m_message;
};

}  // namespace platform::remoting
