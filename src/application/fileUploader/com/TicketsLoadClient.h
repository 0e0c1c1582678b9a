#pragma once

#include "application/fileUploader/com/BaseFileUploadClient.h"

#include <string>
#include <vector>

namespace application::fileUploader::com {

// Asks the content server for one upload ticket per file and the upload URL; the reply to its own
// call ends in "tickets_retrieved" or "tickets_failed" (also when the call fails for good).
class TicketsLoadClient : public BaseFileUploadClient {
    PLATFORM_CLASS_NAME("application.fileUploader.com::TicketsLoadClient", BaseFileUploadClient)
public:
    explicit TicketsLoadClient(services::rpc::RPCConnection& rpcConnection);
    ~TicketsLoadClient() override;

    void getTickets(int32_t count);
    void getEC2Tickets(const std::vector<std::string>& sizes, double folderId);

protected:
    void onCallFailed(const platform::core::Variant& value) override;

private:
    void onTicketsLoaded(platform::core::Event& event);
    void fail();
};

}  // namespace application::fileUploader::com
