#include "net/StreamConnection.h"

namespace net {

StreamConnection::StreamConnection(std::string path)
    : m_connection(std::make_shared<platform::media::NetConnection>())
    , m_path(std::move(path))
{
}

bool StreamConnection::connect()
{
    m_connection->connect();
    m_connected = true;
    return true;
}

void StreamConnection::disconnect()
{
    if (!m_connected)
        return;
    m_connection->close();
    m_connected = false;
}

}  // namespace net
