#pragma once

#include "applications/cms/managers/CMSRPCManager.h"
#include "platform/core/Variant.h"

#include <memory>

namespace platform::xml {
class XMLDocument;
}

namespace application::fileUploader::com {

// The base of the ticket and store clients: the remote-procedure connection and the recognition of
// the answers and faults of the client's own calls.
class BaseFileUploadClient : public applications::cms::managers::CMSRPCManager {
    PLATFORM_CLASS_NAME("application.fileUploader.com::BaseFileUploadClient",
        applications::cms::managers::CMSRPCManager)
public:
    explicit BaseFileUploadClient(services::rpc::RPCConnection& rpcConnection) : CMSRPCManager(rpcConnection) {}

protected:
    // A reply given as XML text or as a document, read as a document; null when it is neither.
    static std::shared_ptr<platform::xml::XMLDocument> resultDocument(const platform::core::Variant& result);
};

}  // namespace application::fileUploader::com
