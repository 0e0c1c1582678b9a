#pragma once

#include "platform/core/ClassName.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::remoting {
class AMFChannel;
class ChannelSet;
class RemoteObject;
}  // namespace platform::remoting

namespace services::rpc {

// Builds the one channel set, with one plain or secure AMF channel, from the application parameters
// AMF_CHANNEL_ID and AMF_CHANNEL_URL, and the remote objects on it.
class RemoteObjectFactory {
    PLATFORM_CLASS_NAME("services.rpc::RemoteObjectFactory")
public:
    static inline const std::string AMF_CHANNEL_ID = "AMF_CHANNEL_ID";
    static inline const std::string AMF_CHANNEL_URL = "AMF_CHANNEL_URL";
    static inline const std::string RO_DESTINATION = "tovrandPlatformDestination";
    static constexpr int32_t REQUEST_TIMEOUT = 60;  // seconds

    // Reads the parameters, builds the channel set and becomes the factory getInstance returns.
    static std::shared_ptr<RemoteObjectFactory> create();
    // The factory built last, or a new one.
    static std::shared_ptr<RemoteObjectFactory> getInstance();

    virtual ~RemoteObjectFactory();

    // A remote object on the channel set with destination RO_DESTINATION; null without a channel URL.
    // multiple: every outstanding call of an operation is answered; otherwise only the latest.
    std::shared_ptr<platform::remoting::RemoteObject> createRemoteObject(bool multiple = true) const;

    const std::string& channelId() const { return m_channelId; }
    const std::string& channelURL() const { return m_channelURL; }
    const std::shared_ptr<platform::remoting::AMFChannel>& channel() const { return m_channel; }
    const std::shared_ptr<platform::remoting::ChannelSet>& channelSet() const { return m_channelSet; }

protected:
    RemoteObjectFactory();

private:
    static std::shared_ptr<RemoteObjectFactory>& instanceSlot();

    std::string m_channelId;
    std::string m_channelURL;
    std::shared_ptr<platform::remoting::AMFChannel> m_channel;
    std::shared_ptr<platform::remoting::ChannelSet> m_channelSet;
};

}  // namespace services::rpc
