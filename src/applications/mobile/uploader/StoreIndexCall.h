#pragma once

#include "applications/cms/managers/CMSRPCManager.h"

#include <functional>
#include <string>
#include <vector>

namespace applications::mobile::uploader {

// One store-indexing call: its own status reply or its fault, whichever comes first, is reported once.
class StoreIndexCall : public applications::cms::managers::CMSRPCManager {
    PLATFORM_CLASS_NAME("applications.mobile.uploader::StoreIndexCall", applications::cms::managers::CMSRPCManager)
public:
    StoreIndexCall(services::rpc::RPCConnection& rpcConnection, std::function<void()> done);
    ~StoreIndexCall() override;

    void send(const std::vector<std::string>& tickets);

protected:
    void onCallFailed(const platform::core::Variant&) override { finish(); }

private:
    void onStatus(platform::core::Event& event);
    void onAnyFault(platform::core::Event& event);
    void finish();

    Token m_token;
    std::function<void()> m_done;
};

}  // namespace applications::mobile::uploader
