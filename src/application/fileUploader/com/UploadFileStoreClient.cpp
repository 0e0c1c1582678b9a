/*
 * Connects the store client's status polling to an UploadStatusManager of its own.
 * getEC2TicketsStatus hands the tickets to the manager, which sends the query and answers with an
 * event to one of the two handlers. These pass either the XML or a failure text back to the base
 * class, so an answer ends in parseTicketStatusResult or onStatusRequestFailed.
 */
#include "application/fileUploader/com/UploadFileStoreClient.h"

#include "application/fileUploader/enums/FileUploadServer.h"
#include "application/fileUploader/events/UploadStatusEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "platform/xml/XMLDocument.h"

namespace application::fileUploader::com {

using events::UploadStatusEvent;

// The manager takes a copy of UPLOAD_SERVER here, so the server must be chosen before this object
// is built; a later chooseFor does not reach it.
UploadFileStoreClient::UploadFileStoreClient(services::rpc::RPCConnection& rpcConnection, IFIleUploadProgressPtr progress)
    : FileStoreClient(rpcConnection, std::move(progress)),
      m_statusManager(std::make_unique<UploadStatusManager>(enums::FileUploadServer::UPLOAD_SERVER))
{
    m_statusManager->addEventListener(UploadStatusEvent::UPLOADS_STATUS_COMPLETE, this,
        &UploadFileStoreClient::onUploadsStatusComplete);
    m_statusManager->addEventListener(UploadStatusEvent::UPLOADS_STATUS_FAILED, this,
        &UploadFileStoreClient::onUploadsStatusFailed);
}

UploadFileStoreClient::~UploadFileStoreClient()
{
    m_statusManager->removeEventListener(UploadStatusEvent::UPLOADS_STATUS_COMPLETE, this,
        &UploadFileStoreClient::onUploadsStatusComplete);
    m_statusManager->removeEventListener(UploadStatusEvent::UPLOADS_STATUS_FAILED, this,
        &UploadFileStoreClient::onUploadsStatusFailed);
}

void UploadFileStoreClient::getEC2TicketsStatus(const std::vector<std::string>& tickets)
{
    m_statusManager->getUploadsStatus(tickets);
}

void UploadFileStoreClient::onUploadsStatusComplete(platform::core::Event& event)
{
    auto& status = static_cast<UploadStatusEvent&>(event);
    // Both the kind of the value and the pointer are checked, because the document is dereferenced
    // below.
    if (!status.detail.isXML() || !status.detail.asXML()) {
        onStatusRequestFailed("Malformed status reply");
        return;
    }
    parseTicketStatusResult(*status.detail.asXML());
}

void UploadFileStoreClient::onUploadsStatusFailed(platform::core::Event& event)
{
    auto& status = static_cast<UploadStatusEvent&>(event);
    foundation::utils::logging::CustomLogger::getInstance(this).warn(
        "Failed to get uploads status! Reason: " + status.detail.toString());
    onStatusRequestFailed(status.detail.toString());
}

}  // namespace application::fileUploader::com
