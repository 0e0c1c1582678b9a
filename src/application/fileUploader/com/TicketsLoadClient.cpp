/*
 * Requests upload tickets over the RPC connection and turns the reply into one event. Both request
 * methods cache the call's token through the base class; the reply then arrives as a
 * TICKETS_LOADED event on the connection, where onTicketsLoaded matches it to that token and reads
 * the upload URL and the tickets from the XML. A reply without these parts and a call that fails
 * both end in fail().
 */
#include "application/fileUploader/com/TicketsLoadClient.h"

#include "application/fileUploader/events/TicketsLoadClientEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/remoting/AsyncToken.h"
#include "platform/xml/XMLDocument.h"
#include "platform/xml/XMLNode.h"
#include "services/rpc/RPCConnection.h"
#include "services/rpc/events/RPCFileUploadEvent.h"

namespace application::fileUploader::com {

using events::TicketsLoadClientEvent;
using services::rpc::events::RPCFileUploadEvent;

TicketsLoadClient::TicketsLoadClient(services::rpc::RPCConnection& rpcConnection) : BaseFileUploadClient(rpcConnection)
{
    rpcConnection.addEventListener(RPCFileUploadEvent::TICKETS_LOADED, this, &TicketsLoadClient::onTicketsLoaded);
}

TicketsLoadClient::~TicketsLoadClient()
{
    // The listener was registered with this object, so it is taken off before the object goes; a
    // later reply would otherwise call into a destroyed client.
    rpcConnection().removeEventListener(RPCFileUploadEvent::TICKETS_LOADED, this, &TicketsLoadClient::onTicketsLoaded);
}

void TicketsLoadClient::getTickets(int32_t count)
{
    cacheToken(rpcConnection().getFileUploadTickets(count), "tickets");
}

void TicketsLoadClient::getEC2Tickets(const std::vector<std::string>& sizes, double folderId)
{
    cacheToken(rpcConnection().getFileUploadTicketsForEC2(sizes, folderId), "tickets");
}

void TicketsLoadClient::onTicketsLoaded(platform::core::Event& event)
{
    // The connection is shared, so a token that this client did not cache marks the answer to
    // another caller's request.
    if (uncacheEventToken(event).isUndefined())
        return;
    auto& answer = static_cast<RPCFileUploadEvent&>(event);
    // A missing token, a missing result and a missing document all lead to an empty root, so the
    // single check below covers them.
    auto document = answer.tokent() && answer.tokent()->hasResult() ? resultDocument(answer.tokent()->result()) : nullptr;
    platform::xml::XMLNode root = document ? document->root() : platform::xml::XMLNode();
    platform::xml::XMLNode url = root ? root.firstDescendant("url") : platform::xml::XMLNode();
    platform::xml::XMLNode tickets = root ? root.firstDescendant("tickets") : platform::xml::XMLNode();
    if (!url || !tickets) {
        fail();
        return;
    }
    auto retrieved = std::make_shared<TicketsLoadClientEvent>(TicketsLoadClientEvent::TICKETS_RETRIEVED);
    retrieved->uploadUrl = url.text();
    // Tickets keep the document's order: children with the texts A and B give {A, B}.
    for (const auto& child : tickets.elements())
        retrieved->tickets.push_back(child.text());
    dispatchEvent(retrieved);
}

void TicketsLoadClient::onCallFailed(const platform::core::Variant&)
{
    fail();
}

void TicketsLoadClient::fail()
{
    foundation::utils::logging::CustomLogger::getInstance(this).error(
        "{UPLOAD_TICKET_FAILED} Failed attempt to get tickets for an upload.");
    dispatchEvent(std::make_shared<TicketsLoadClientEvent>(TicketsLoadClientEvent::TICKETS_FAILED));
}

}  // namespace application::fileUploader::com
