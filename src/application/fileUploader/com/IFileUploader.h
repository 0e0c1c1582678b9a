#pragma once

#include "application/fileUploader/FileReferenceTicket.h"
#include "platform/core/IEventDispatcher.h"

#include <memory>
#include <string>
#include <vector>

namespace application::fileUploader::com {

// Sends queued tickets to the upload server, one file at a time.
class IFileUploader : public platform::core::IEventDispatcher {
public:
    virtual void uploadFiles(const std::vector<FileReferenceTicketPtr>& tickets, const std::string& uploadUrl) = 0;
};

using IFileUploaderPtr = std::shared_ptr<IFileUploader>;

}  // namespace application::fileUploader::com
