#pragma once

#include "platform/remoting/AcknowledgeMessage.h"
#include "platform/remoting/Fault.h"

#include <functional>

namespace platform::remoting {

// Where the outcome of one sent message goes: exactly one of the two runs, on a later turn than the
// send, unless the send is cancelled first.
struct ChannelResponder {
    std::function<void(const AcknowledgeMessage& reply)> result;
    std::function<void(const Fault& fault)> fault;
};

}  // namespace platform::remoting
