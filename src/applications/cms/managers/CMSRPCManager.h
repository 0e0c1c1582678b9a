#pragma once

#include "applications/cms/ICMSContext.h"

#include "platform/core/Event.h"
#include "platform/core/Variant.h"
#include "platform/remoting/FaultEvent.h"
#include "services/rpc/AbstractRPCManager.h"

#include <memory>
#include <set>
#include <string>

namespace applications::cms::managers {

// The base of the CMS managers that call the server: holds of the loading blocker by message text,
// the workspace context of the application root, and the end of calls that fail for good. A call
// whose fault is a session fault stays filed (the session layer re-sends it); any other fault of a
// call filed by this manager takes its value back and hands it to onCallFailed.
class CMSRPCManager : public services::rpc::AbstractRPCManager {
    PLATFORM_CLASS_NAME("applications.cms.managers::CMSRPCManager", services::rpc::AbstractRPCManager)
public:
    explicit CMSRPCManager(services::rpc::RPCConnection& rpcConnection);
    ~CMSRPCManager() override;

protected:
    // One more hold of the blocker under the text (nothing while no blocker is installed).
    virtual void block(const std::string& message);
    // Releases one hold of the text; a text that is not held changes nothing.
    virtual void unblock(const std::string& message);
    // The workspace context of the application root; null while there is none.
    ICMSContextPtr context() const;

    // The value filed with the call that an answer event belongs to, taken back; undefined when the call
    // was not this manager's.
    platform::core::Variant uncacheEventToken(platform::core::Event& event);

    // A call of this manager failed and will not be re-sent: `value` is what was filed with it.
    virtual void onCallFailed(const platform::core::Variant& value) { (void)value; }
    // The same with the fault; by default the one above.
    virtual void onCallFailed(const platform::core::Variant& value, const platform::remoting::FaultEvent& fault)
    {
        (void)fault;
        onCallFailed(value);
    }

private:
    void onSessionFault(platform::core::Event& event);
    void onFault(platform::core::Event& event);

    // Calls of this manager whose fault the session layer takes over.
    std::set<Token> m_heldBySession;
};

}  // namespace applications::cms::managers
