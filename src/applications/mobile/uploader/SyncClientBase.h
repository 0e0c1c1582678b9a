/*
 * Holds the shared state for following several tickets at once: which clients are active, their
 * pending polls and a lifetime marker for delayed callbacks. Subclasses decide what a reply means
 * and when the whole run is finished.
 */
#pragma once

#include "applications/mobile/uploader/SyncTicketClient.h"
#include "platform/core/EventDispatcher.h"
#include "platform/runtime/CallHandle.h"

#include <map>
#include <memory>
#include <string>

namespace applications::mobile::uploader {

// Follows the status of upload tickets at the upload server, one ticket client each.
class SyncClientBase : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.mobile.uploader::SyncClientBase", platform::core::EventDispatcher)
public:
    static inline double POLL_DELAY = 5000;

    explicit SyncClientBase(std::string serverUrl) : m_serverUrl(std::move(serverUrl)) {}
    ~SyncClientBase() override;

    virtual std::shared_ptr<SyncTicketClient> createTicketClient(const std::string& ticket);
    void getTicketStatus(const std::shared_ptr<SyncTicketClient>& ticketClient);
    const std::string& serverUrl() const { return m_serverUrl; }
    bool isSyncing() const { return !m_syncMap.empty(); }

protected:
    void addTicket(const std::shared_ptr<SyncTicketClient>& ticketClient);
    void removeTicket(SyncTicketClient* ticketClient);
    // Asks again for the ticket after the poll delay.
    void askAgain(SyncTicketClient* ticketClient);
    virtual void onTicketStatusComplete(platform::core::Event& event);
    virtual void onTicketStatusError(platform::core::Event& event);
    // Called after a ticket is dropped on an error; a subclass can test isSyncing here to report
    // the end.
    virtual void checkAllFinished() {}
    std::shared_ptr<SyncTicketClient> clientOf(platform::core::Event& event) const;

    // Owns the clients being followed, keyed by raw pointer for lookup from events; isSyncing is
    // true while it has entries.
    std::map<SyncTicketClient*, std::shared_ptr<SyncTicketClient>> m_syncMap;
    // One pending poll per client; a new askAgain replaces the earlier handle.
    std::map<SyncTicketClient*, platform::runtime::CallHandle> m_polls;
    // Callbacks keep a weak reference to this and stop when it has expired with the object.
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);

private:
    std::string m_serverUrl;
};

}  // namespace applications::mobile::uploader
