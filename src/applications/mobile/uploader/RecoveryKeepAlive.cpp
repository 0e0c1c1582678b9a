#include "applications/mobile/uploader/RecoveryKeepAlive.h"

#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/SessionEvent.h"

namespace applications::mobile::uploader {

using services::rpc::events::SessionEvent;

RecoveryKeepAlive::RecoveryKeepAlive(services::rpc::RPCConnection& rpcConnection, std::function<void(bool)> done)
    : CMSRPCManager(rpcConnection), m_done(std::move(done))
{
    rpcConnection.addEventListener(SessionEvent::KEEP_ALIVE, this, &RecoveryKeepAlive::onKeepAlive);
}

RecoveryKeepAlive::~RecoveryKeepAlive()
{
    rpcConnection().removeEventListener(SessionEvent::KEEP_ALIVE, this, &RecoveryKeepAlive::onKeepAlive);
}

void RecoveryKeepAlive::send()
{
    cacheToken(rpcConnection().keepAlive(), "keepAlive");
}

void RecoveryKeepAlive::onKeepAlive(platform::core::Event& event)
{
    if (uncacheEventToken(event).isUndefined())
        return;
    finish(true);
}

void RecoveryKeepAlive::onCallFailed(const platform::core::Variant&)
{
    finish(false);
}

void RecoveryKeepAlive::finish(bool answered)
{
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done(answered);
}

}  // namespace applications::mobile::uploader
