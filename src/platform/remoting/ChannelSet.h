#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/remoting/AMFChannel.h"
#include "platform/remoting/AbstractMessage.h"
#include "platform/remoting/ChannelResponder.h"
#include "platform/runtime/CallHandle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::remoting {

// The channels that remote objects send through; the first one added carries every message. It
// connects that channel on the first send, holds messages until it is connected, times each
// message out after the channel's request time-out and faults the messages outstanding when the
// channel closes. Passes on the channel's "channelConnected", "channelFailed" and "channelClosed".
// Keep it in a shared_ptr.
class ChannelSet : public core::EventDispatcher, public std::enable_shared_from_this<ChannelSet> {
    PLATFORM_CLASS_NAME("platform.remoting::ChannelSet", core::EventDispatcher)
public:
    ChannelSet() = default;
    ~ChannelSet() override;

    void addChannel(std::shared_ptr<AMFChannel> channel);
    const std::vector<std::shared_ptr<AMFChannel>>& channels() const { return m_channels; }
    // The channel that carries the messages; null while none was added.
    std::shared_ptr<AMFChannel> currentChannel() const;

    bool connected() const;
    // The client id of the connected channel; empty before.
    std::string clientId() const;

    // Connects the current channel; "channelConnected" or "channelFailed" follows on a later turn.
    void connect();
    // Disconnects every channel; messages outstanding fault with "Client.Error.DeliveryInDoubt".
    void disconnectAll();

    // Sends `message`, connecting first when needed. The responder hears the answer or the fault on
    // a later turn: "Client.Error.MessageSend" when the channel cannot connect,
    // "Client.Error.RequestTimeout" when no answer came in time (a later one is ignored),
    // "Client.Error.DeliveryInDoubt" when the channel closes first, or the channel's own faults.
    void send(std::shared_ptr<AbstractMessage> message, ChannelResponder responder);
    // Messages sent and not yet answered.
    std::size_t outstanding() const { return m_calls.size(); }

private:
    struct Call {
        std::shared_ptr<AbstractMessage> message;
        ChannelResponder responder;
        runtime::CallHandle timer;
        AMFChannel::CallId channelCall = 0;  // 0 while waiting for the connect
    };
    using CallId = std::uint64_t;

    void transmit(CallId id);
    void finish(CallId id, const AcknowledgeMessage* reply, const Fault* fault);
    void failAll(bool onlyWaiting, const Fault& fault);
    void onTimeout(CallId id);
    void onChannelConnected(core::Event& event);
    void onChannelFailed(core::Event& event);
    void onChannelClosed(core::Event& event);

    std::vector<std::shared_ptr<AMFChannel>> m_channels;
    runtime::CallHandle m_connectFailure;
    std::map<CallId, Call> m_calls;
    CallId m_nextCall = 1;
};

}  // namespace platform::remoting
