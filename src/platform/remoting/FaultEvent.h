#pragma once

#include "platform/core/Event.h"
#include "platform/remoting/Fault.h"

#include <memory>
#include <string>

namespace platform::remoting {

class AsyncToken;
class RemotingMessage;

// The failure of one call: its token, the fault and the request message that was sent.
class FaultEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.remoting::FaultEvent", core::Event)
public:
    static inline const std::string FAULT = "fault";

    FaultEvent(std::string type, std::shared_ptr<AsyncToken> token, Fault fault,
        std::shared_ptr<const RemotingMessage> message);

    const std::shared_ptr<AsyncToken>& token() const { return m_token; }
    const Fault& fault() const { return m_fault; }
    // The request message; null when the event was made without one.
    const std::shared_ptr<const RemotingMessage>& message() const { return m_message; }

    std::shared_ptr<core::Event> clone() const override;
    // "[FaultEvent type="fault" ... fault=[Fault code=... string=... detail=...]]"
    std::string toString() const override;

private:
    std::shared_ptr<AsyncToken> m_token;
    Fault m_fault;
    std::shared_ptr<const RemotingMessage> m_message;
};

}  // namespace platform::remoting
