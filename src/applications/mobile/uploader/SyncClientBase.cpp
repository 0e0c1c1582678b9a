/*
 * Keeps a set of ticket clients, listens to each and repeats their requests on a delay. A client
 * stays in m_syncMap from getTicketStatus until removeTicket, and replies are matched to it by
 * event target. The complete handler here does nothing, so a subclass has to remove the ticket or
 * call askAgain.
 */
#include "applications/mobile/uploader/SyncClientBase.h"

#include "platform/core/EventTypes.h"
#include "platform/runtime/Scheduler.h"

namespace applications::mobile::uploader {

using platform::core::EventTypes;

SyncClientBase::~SyncClientBase()
{
    for (auto& [client, poll] : m_polls)
        poll.cancel();
    for (auto& [raw, client] : m_syncMap) {
        client->removeEventListener(EventTypes::COMPLETE, this, &SyncClientBase::onTicketStatusComplete);
        client->removeEventListener(EventTypes::IO_FAILURE, this, &SyncClientBase::onTicketStatusError);
    }
}

std::shared_ptr<SyncTicketClient> SyncClientBase::createTicketClient(const std::string& ticket)
{
    return std::make_shared<SyncTicketClient>(ticket, m_serverUrl);
}

void SyncClientBase::getTicketStatus(const std::shared_ptr<SyncTicketClient>& ticketClient)
{
    // Added before the request goes out, so that clientOf can find the client when its reply
    // comes.
    addTicket(ticketClient);
    ticketClient->addEventListener(EventTypes::COMPLETE, this, &SyncClientBase::onTicketStatusComplete);
    ticketClient->addEventListener(EventTypes::IO_FAILURE, this, &SyncClientBase::onTicketStatusError);
    ticketClient->getTicketStatus();
}

void SyncClientBase::addTicket(const std::shared_ptr<SyncTicketClient>& ticketClient)
{
    m_syncMap.emplace(ticketClient.get(), ticketClient);
}

void SyncClientBase::removeTicket(SyncTicketClient* ticketClient)
{
    auto found = m_syncMap.find(ticketClient);
    if (found == m_syncMap.end())
        return;
    auto client = found->second;
    client->removeEventListener(EventTypes::COMPLETE, this, &SyncClientBase::onTicketStatusComplete);
    client->removeEventListener(EventTypes::IO_FAILURE, this, &SyncClientBase::onTicketStatusError);
    m_syncMap.erase(found);
    m_polls.erase(ticketClient);
    // Removal often runs inside an event the client itself is dispatching. The empty callback
    // holds the last reference until a later turn, so the client outlives that dispatch.
    platform::runtime::Scheduler::callLater([client] {});
}

void SyncClientBase::askAgain(SyncTicketClient* ticketClient)
{
    std::weak_ptr<char> alive = m_alive;
    // The raw pointer serves as a key to look up and is not dereferenced: a ticket removed during
    // the delay is simply not found. Calling the client directly avoids adding its listeners
    // again.
    m_polls[ticketClient] = platform::runtime::Scheduler::callAfter(POLL_DELAY, [this, alive, ticketClient] {
        if (!alive.lock())
            return;
        auto found = m_syncMap.find(ticketClient);
        if (found != m_syncMap.end())
            found->second->getTicketStatus();
    });
}

std::shared_ptr<SyncTicketClient> SyncClientBase::clientOf(platform::core::Event& event) const
{
    for (const auto& [raw, client] : m_syncMap)
        if (static_cast<platform::core::IEventDispatcher*>(raw) == event.target())
            return client;
    return nullptr;
}

void SyncClientBase::onTicketStatusComplete(platform::core::Event&) {}

void SyncClientBase::onTicketStatusError(platform::core::Event& event)
{
    // A failed request is not repeated: the ticket is dropped, and it may have been the last one.
    if (auto client = clientOf(event))
        removeTicket(client.get());
    checkAllFinished();
}

}  // namespace applications::mobile::uploader
