/*
 * Requests one ticket's status and turns the outcome into an event, storing the body first so that
 * listeners can read it from ticketData.
 */
#include "applications/mobile/uploader/SyncTicketClient.h"

#include "foundation/utils/logging/CustomLogger.h"
#include "platform/core/EventTypes.h"
#include "platform/core/Text.h"
#include "platform/runtime/UID.h"

namespace applications::mobile::uploader {

using application::fileUploader::com::UploadServerRequest;

SyncTicketClient::SyncTicketClient(std::string ticket, std::string serverUrl)
    : m_ticket(std::move(ticket)), m_serverUrl(std::move(serverUrl))
{
}

void SyncTicketClient::getTicketStatus()
{
    // The fresh UID makes each URL different, so a repeated poll is not answered from a cache.
    std::string url = m_serverUrl + "/status?ticket=" + platform::core::escape(m_ticket) + "&cache-breaker="
        + platform::runtime::UID::create();
    m_request = UploadServerRequest::get(url, [this](UploadServerRequest::Outcome outcome, const std::string& body) {
        // Keeps the request alive while its callback runs, and leaves m_request empty so that a
        // listener can start a new request without destroying this one.
        auto keep = std::move(m_request);
        if (outcome == UploadServerRequest::Outcome::COMPLETE) {
            m_ticketData = body;
            dispatchEvent(platform::core::EventTypes::COMPLETE);
            return;
        }
        foundation::utils::logging::CustomLogger::getInstance(this).error(
            "{TICKET_STATUS_FAILED} Failed attempt to get status for an upload ticket. (io error)");
        dispatchEvent(platform::core::EventTypes::IO_FAILURE);
    });
}

}  // namespace applications::mobile::uploader
