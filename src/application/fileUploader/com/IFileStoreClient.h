#pragma once

#include "application/fileUploader/FileReferenceTicket.h"
#include "platform/core/IEventDispatcher.h"

#include <string>
#include <vector>

namespace application::fileUploader::com {

// Has uploaded files stored as content items and follows each store to its end.
class IFileStoreClient : public platform::core::IEventDispatcher {
public:
    virtual void addFile(const FileReferenceTicketPtr& ticket) = 0;
    virtual void addFiles(const std::vector<FileReferenceTicketPtr>& tickets) = 0;
    virtual void setFolderId(const std::string& folderId) = 0;
};

using IFileStoreClientPtr = std::shared_ptr<IFileStoreClient>;

}  // namespace application::fileUploader::com
