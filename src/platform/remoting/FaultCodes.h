#pragma once

#include <string>

namespace platform::remoting {

// Fault codes that the client itself produces; a server's codes pass through unchanged.
struct FaultCodes {
    // No answer within the request time-out; a later answer is ignored.
    static inline const std::string REQUEST_TIMEOUT = "Client.Error.RequestTimeout";
    // The HTTP request of a call failed (refused, reset, status 400 or more, unreadable answer).
    static inline const std::string CALL_FAILED = "Channel.Call.Failed";
    // The call could not be sent: the channel cannot connect, or the message cannot be written.
    static inline const std::string MESSAGE_SEND = "Client.Error.MessageSend";
    // The channel was disconnected while the call was outstanding.
    static inline const std::string DELIVERY_IN_DOUBT = "Client.Error.DeliveryInDoubt";
    // The connect command of a channel failed.
    static inline const std::string CONNECT_FAILED = "Channel.Connect.Failed";

    static inline const std::string CHANNEL_DISCONNECTED = "Channel disconnected";
};

}  // namespace platform::remoting
