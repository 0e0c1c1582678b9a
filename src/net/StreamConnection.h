#pragma once

#include "net/IConnection.h"
#include "platform/core/EventDispatcher.h"

#include <memory>
#include <string>

namespace net {

// The connection of a progressively downloaded stream: it connects to no media server.
class StreamConnection : public platform::core::EventDispatcher, public IConnection {
    PLATFORM_CLASS_NAME("net::StreamConnection", platform::core::EventDispatcher)
public:
    explicit StreamConnection(std::string path = {});

    const std::shared_ptr<platform::media::NetConnection>& connection() const override { return m_connection; }
    const std::string& uri() const override { return m_path; }
    void setUri(const std::string& value) override { m_path = value; }
    // Opens the connection for progressive download; always true.
    bool connect() override;
    void disconnect() override;
    bool connected() const override { return m_connected; }

private:
    std::shared_ptr<platform::media::NetConnection> m_connection;
    bool m_connected = false;
    std::string m_path;
};

}  // namespace net
