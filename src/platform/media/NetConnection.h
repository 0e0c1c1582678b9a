#pragma once

#include "platform/core/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::media {

// A connection for network streams. Only progressive mode exists: connect() without a media server.
// Its "streamStatus" events (NetStatus::CONNECT_SUCCESS, CONNECT_CLOSED) come on a later turn.
class NetConnection : public core::EventDispatcher, public std::enable_shared_from_this<NetConnection> {
    PLATFORM_CLASS_NAME("platform.media::NetConnection", core::EventDispatcher)
public:
    NetConnection() = default;
    ~NetConnection() override;

    // Opens the connection for progressive download. A media server address throws platform::Error:
    // no such server exists here.
    void connect(const std::optional<std::string>& command = std::nullopt);
    // Closes the connection. Nothing happens when not connected.
    void close();
    bool connected() const { return m_connected; }
    // "null" once connected in progressive mode; empty before.
    const std::string& uri() const { return m_uri; }

private:
    void announce(const std::string& code);

    bool m_connected = false;
    std::string m_uri;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

using NetConnectionPtr = std::shared_ptr<NetConnection>;

}  // namespace platform::media
