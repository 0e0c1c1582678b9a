/*
 * Tracks a connection that has no server behind it: connect and close change the state at once and
 * queue the status event through the scheduler. A listener may therefore run after a further state
 * change.
 */
#include "platform/media/NetConnection.h"

#include "platform/core/Error.h"
#include "platform/core/StatusEvent.h"
#include "platform/media/NetStatus.h"
#include "platform/runtime/Scheduler.h"

namespace platform::media {

NetConnection::~NetConnection()
{
    *m_alive = false;
}

void NetConnection::connect(const std::optional<std::string>& command)
{
    // No command, an empty one and the text "null" all select progressive mode.
    if (command && !command->empty() && *command != "null")
        throw Error("No media server can be reached: connect without an address for progressive download");
    m_connected = true;
    m_uri = "null";
    announce(NetStatus::CONNECT_SUCCESS);
}

void NetConnection::close()
{
    if (!m_connected)
        return;
    m_connected = false;
    announce(NetStatus::CONNECT_CLOSED);
}

void NetConnection::announce(const std::string& code)
{
    // The queued call captures a raw this, so it first checks the flag, which the destructor
    // clears, and skips the event once the connection is gone.
    std::weak_ptr<bool> alive = m_alive;
    runtime::Scheduler::callLater([this, alive, code] {
        if (auto live = alive.lock(); live && *live)
            dispatchEvent(std::make_shared<core::StatusEvent>(NetStatus::STREAM_STATUS, code, NetStatus::LEVEL_STATUS));
    });
}

}  // namespace platform::media
