/*
 * Sends one store-indexing call and runs a callback when its status reply or fault arrives. The
 * connection's events reach each listener, so the handlers use the cached token to pick out their
 * own call. Both paths, and onCallFailed, end in finish.
 */
#include "applications/mobile/uploader/StoreIndexCall.h"

#include "platform/remoting/FaultEvent.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/RPCFileUploadEvent.h"

namespace applications::mobile::uploader {

using services::rpc::RPCConnection;
using services::rpc::events::RPCFileUploadEvent;

StoreIndexCall::StoreIndexCall(RPCConnection& rpcConnection, std::function<void()> done)
    : CMSRPCManager(rpcConnection), m_done(std::move(done))
{
    rpcConnection.addEventListener(RPCFileUploadEvent::STATUS, this, &StoreIndexCall::onStatus);
    rpcConnection.addEventListener(RPCConnection::FAULT, this, &StoreIndexCall::onAnyFault);
}

StoreIndexCall::~StoreIndexCall()
{
    rpcConnection().removeEventListener(RPCFileUploadEvent::STATUS, this, &StoreIndexCall::onStatus);
    rpcConnection().removeEventListener(RPCConnection::FAULT, this, &StoreIndexCall::onAnyFault);
}

void StoreIndexCall::send(const std::vector<std::string>& tickets)
{
    m_token = cacheToken(rpcConnection().getStoreFileStatusForEC2(tickets), "index");
}

void StoreIndexCall::onStatus(platform::core::Event& event)
{
    // An undefined result means that the reply belongs to another call.
    if (uncacheEventToken(event).isUndefined())
        return;
    finish();
}

void StoreIndexCall::onAnyFault(platform::core::Event& event)
{
    // Any fault of this call ends the wait, a session fault too: a re-sent copy is then left alone.
    auto* fault = dynamic_cast<platform::remoting::FaultEvent*>(&event);
    if (!fault || fault->token() != m_token || uncacheToken(m_token).isUndefined())
        return;
    finish();
}

void StoreIndexCall::finish()
{
    // The callback may destroy this object, so it is moved to a local first and no member is
    // touched after it runs. A second finish finds m_done empty and does nothing.
    auto done = std::move(m_done);
    m_done = nullptr;
    if (done)
        done();
}

}  // namespace applications::mobile::uploader
