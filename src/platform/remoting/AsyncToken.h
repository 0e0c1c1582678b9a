#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"
#include "platform/remoting/RemotingMessage.h"

#include <memory>
#include <string>

namespace platform::remoting {

// Stands for one call: compared by identity, it carries the request message and its text form,
// keeps the result once the answer came, and dispatches the call's "result" (ResultEvent) and
// "fault" (FaultEvent) before the remote object does.
class AsyncToken : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.remoting::AsyncToken", core::EventDispatcher)
public:
    AsyncToken(std::shared_ptr<RemotingMessage> message, std::string messageText);

    // The request message; the channel fills in its client id, headers and timestamp when it goes out.
    const RemotingMessage& message() const { return *m_message; }
    const std::shared_ptr<RemotingMessage>& messagePointer() const { return m_message; }
    // "(RemotingMessage) operation="..." destination="..." arguments=[...]", or the text its
    // operation gave in place of the arguments.
    const std::string& messageText() const { return m_messageText; }

    bool hasResult() const { return m_hasResult; }
    // Undefined until answered; afterwards the result, as often as asked.
    const core::Variant& result() const { return m_result; }
    void setResult(core::Variant result);

private:
    std::shared_ptr<RemotingMessage> m_message;
    std::string m_messageText;
    core::Variant m_result;
    bool m_hasResult = false;
};

}  // namespace platform::remoting
