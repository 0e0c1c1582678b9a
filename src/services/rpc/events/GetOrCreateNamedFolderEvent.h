#pragma once

#include "services/rpc/events/RPCEvent.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces the id of a folder that was found or made.
class GetOrCreateNamedFolderEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::GetOrCreateNamedFolderEvent", RPCEvent)
public:
    static inline const std::string GET_OR_CREATE_FOLDER = "getOrCreateNamedFolderEvent";

    GetOrCreateNamedFolderEvent(double folderId, TokenPtr token, std::string type,
        bool bubbles = false, bool cancelable = false);

    double folderId() const { return m_folderId; }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    double m_folderId;
};

}  // namespace services::rpc::events
