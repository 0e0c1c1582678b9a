#pragma once

#include "platform/core/Event.h"
#include "platform/remoting/Fault.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::remoting {

// A change of a channel's connection: connected, failed to connect (with the fault) or closed.
class ChannelEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.remoting::ChannelEvent", core::Event)
public:
    static inline const std::string CHANNEL_CONNECTED = "channelConnected";
    static inline const std::string CHANNEL_FAILED = "channelFailed";
    static inline const std::string CHANNEL_CLOSED = "channelClosed";

    ChannelEvent(std::string type, std::string channelId, std::optional<Fault> fault = std::nullopt);

    const std::string& channelId() const { return m_channelId; }
    // Set for "channelFailed".
    const std::optional<Fault>& fault() const { return m_fault; }

    std::shared_ptr<core::Event> clone() const override;
    // "[ChannelEvent type="channelFailed" ... channelId="my-amf" fault=[Fault ...]]"
    std::string toString() const override;

private:
    std::string m_channelId;
    std::optional<Fault> m_fault;
};

}  // namespace platform::remoting
