#include "applications/cms/managers/CMSRPCManager.h"

#include "applications/cms/CMSApplication.h"
#include "applications/cms/loading/LoadingFactory.h"

#include "platform/remoting/FaultEvent.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/RPCEvent.h"

namespace applications::cms::managers {

using services::rpc::RPCConnection;
using services::rpc::events::RPCEvent;

namespace {

const std::string* const SESSION_FAULTS[] = {&RPCEvent::LOGGED_OUT, &RPCEvent::TIMED_OUT, &RPCEvent::SESSION_EXPIRED,
    &RPCEvent::SESSION_STOLEN, &RPCEvent::NET_LOSS, &RPCEvent::CHANNEL_DISCONNECTED};

}  // namespace

CMSRPCManager::CMSRPCManager(RPCConnection& rpcConnection) : AbstractRPCManager(rpcConnection)
{
    for (const auto* type : SESSION_FAULTS)
        rpcConnection.addEventListener(*type, this, &CMSRPCManager::onSessionFault);
    rpcConnection.addEventListener(RPCConnection::FAULT, this, &CMSRPCManager::onFault);
}

CMSRPCManager::~CMSRPCManager()
{
    for (const auto* type : SESSION_FAULTS)
        rpcConnection().removeEventListener(*type, this, &CMSRPCManager::onSessionFault);
    rpcConnection().removeEventListener(RPCConnection::FAULT, this, &CMSRPCManager::onFault);
}

void CMSRPCManager::block(const std::string& message)
{
    if (const auto& loading = loading::LoadingFactory::instance()->loading())
        loading->block(message);
}

void CMSRPCManager::unblock(const std::string& message)
{
    if (const auto& loading = loading::LoadingFactory::instance()->loading())
        loading->unblock(message);
}

ICMSContextPtr CMSRPCManager::context() const
{
    return CMSApplication::context();
}

platform::core::Variant CMSRPCManager::uncacheEventToken(platform::core::Event& event)
{
    auto* rpcEvent = dynamic_cast<RPCEvent*>(&event);
    if (!rpcEvent || !rpcEvent->tokent())
        return {};
    return uncacheToken(rpcEvent->tokent());
}

void CMSRPCManager::onSessionFault(platform::core::Event& event)
{
    // Calls re-sent since then carry their value under a new token.
    std::erase_if(m_heldBySession, [this](const Token& token) { return !tokenCached(token); });
    auto* rpcEvent = dynamic_cast<RPCEvent*>(&event);
    if (rpcEvent && rpcEvent->tokent() && tokenCached(rpcEvent->tokent()))
        m_heldBySession.insert(rpcEvent->tokent());
}

void CMSRPCManager::onFault(platform::core::Event& event)
{
    auto* fault = dynamic_cast<platform::remoting::FaultEvent*>(&event);
    if (!fault || !fault->token())
        return;
    // The session event of a fault comes before the fault itself.
    if (m_heldBySession.erase(fault->token()) > 0)
        return;
    if (!tokenCached(fault->token()))
        return;
    onCallFailed(uncacheToken(fault->token()), *fault);
}

}  // namespace applications::cms::managers
