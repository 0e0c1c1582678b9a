#pragma once

#include "platform/core/Event.h"
#include "services/rpc/OperationToken.h"

#include <memory>
#include <string>

namespace platform::remoting {
class AsyncToken;
}

namespace services::rpc::events {

using TokenPtr = std::shared_ptr<platform::remoting::AsyncToken>;
using services::rpc::OperationTokenPtr;

// An event of the connection: the answer to a call, a session fault or the failed connect step. It carries
// the call's token and, on session events, the call's entry of the record of unfinished calls.
class RPCEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("services.rpc.events::RPCEvent", platform::core::Event)
public:
    static inline const std::string CONTENT_STORED = "contentStored";
    static inline const std::string APPLICATION_CONTEXT = "applicationContext";
    static inline const std::string DASHBOARD_STATE = "dashboardState";
    static inline const std::string SEARCH_RESULTS = "searchResults";
    static inline const std::string USER_SEARCH_RESULTS = "userSearchResults";
    static inline const std::string REVISION_COUNT_FETCHED = "revisionCountFetched";
    static inline const std::string LOGGED_OUT = "loggedOut";
    static inline const std::string SESSION_STOLEN = "sessionStolen";
    static inline const std::string TIMED_OUT = "timedOut";
    static inline const std::string NET_LOSS = "netLoss";
    static inline const std::string CHANNEL_DISCONNECTED = "channelDisconnected";
    static inline const std::string SESSION_EXPIRED = "sessionExpired";
    static inline const std::string EXPORT_STATUS = "exportStatus";
    static inline const std::string SESSION_RESUMED = "sessionResumed";
    static inline const std::string PRODUCT_URL = "productURL";
    static inline const std::string RPC_CONNECTION_FAILED = "rpcConnectionFailed";
    static inline const std::string CURRENT_ORGANIZATION_UNIT_CONTACTS_FETCHED =
        "currentOrganizationUnitContactsFetched";
    static inline const std::string PRIVILAGES_OVER_PERSONAL_CONTENT_GRANTED_TO_USERS =
        "privilagesOverPersonalContentGrantedToUsers";
    static inline const std::string SOCIAL_CONNECTIONS_REFRESHED = "socialConnectionsRefreshed";

    RPCEvent(TokenPtr token, std::string type, bool bubbles = false, bool cancelable = false,
        OperationTokenPtr operation = nullptr);

    static std::shared_ptr<RPCEvent> make(TokenPtr token, std::string type, bool bubbles = false,
        bool cancelable = false, OperationTokenPtr operation = nullptr);

    // The call's token; null for events that belong to no call.
    const TokenPtr& tokent() const { return m_token; }
    // The call's record entry; set only on session events.
    const OperationTokenPtr& operation() const { return m_operation; }

    // Same class, type, flags, token and record entry.
    std::shared_ptr<platform::core::Event> clone() const override;
    std::string toString() const override;

protected:
    void setOperation(OperationTokenPtr operation) { m_operation = std::move(operation); }

private:
    TokenPtr m_token;
    OperationTokenPtr m_operation;
};

using RPCEventPtr = std::shared_ptr<RPCEvent>;

}  // namespace services::rpc::events
