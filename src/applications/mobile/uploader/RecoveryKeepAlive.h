#pragma once

#include "applications/cms/managers/CMSRPCManager.h"

#include <functional>

namespace applications::mobile::uploader {

// One keep-alive call whose own reply, or a fault the session layer does not take over, is reported
// once. A session fault keeps it waiting: the session layer re-sends the call once the session is back.
class RecoveryKeepAlive : public applications::cms::managers::CMSRPCManager {
    PLATFORM_CLASS_NAME("applications.mobile.uploader::RecoveryKeepAlive", applications::cms::managers::CMSRPCManager)
public:
    RecoveryKeepAlive(services::rpc::RPCConnection& rpcConnection, std::function<void(bool answered)> done);
    ~RecoveryKeepAlive() override;

    void send();

protected:
    void onCallFailed(const platform::core::Variant& value) override;

private:
    void onKeepAlive(platform::core::Event& event);
    void finish(bool answered);

    std::function<void(bool answered)> m_done;
};

}  // namespace applications::mobile::uploader
