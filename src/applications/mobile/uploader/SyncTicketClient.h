#pragma once

#include "application/fileUploader/com/UploadServerRequest.h"
#include "platform/core/EventDispatcher.h"

#include <string>

namespace applications::mobile::uploader {

// Asks the upload server for the status of one ticket; fires "complete" with the body kept as
// ticketData, or "ioFailure".
class SyncTicketClient : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.mobile.uploader::SyncTicketClient", platform::core::EventDispatcher)
public:
    SyncTicketClient(std::string ticket, std::string serverUrl);

    void getTicketStatus();
    const std::string& ticket() const { return m_ticket; }
    const std::string& ticketData() const { return m_ticketData; }
    // Replies that carried no usable status so far.
    int unusableReplies = 0;

private:
    std::string m_ticket;
    std::string m_serverUrl;
    std::string m_ticketData;
    application::fileUploader::com::UploadServerRequestPtr m_request;
};

}  // namespace applications::mobile::uploader
