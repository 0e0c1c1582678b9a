#pragma once

#include "services/rpc/events/RPCEvent.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces the answer to a project call: the project's id (-1 when the event names none) and, for the
// project information, the project's items by content type.
class CollaborationSpaceEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::CollaborationSpaceEvent", RPCEvent)
public:
    static inline const std::string COLLABORATION_SPACE_CREATED = "collaborationSpaceCreated";
    static inline const std::string COLLABORATION_SPACE_ERROR = "collaborationSpaceError";
    static inline const std::string COLLABORATION_SPACE_MEDIA_ITEM_SHARED = "collaborationSpaceMediaItemShared";
    static inline const std::string COLLABORATION_SPACE_USER_ADDED = "collaborationSpaceUserAdded";
    static inline const std::string COLLABORATION_SPACE_USER_REMOVED = "collaborationSpaceUserRemoved";
    static inline const std::string INVITATION_URL_CREATED = "invitationUrlCreated";
    static inline const std::string COLLABORATION_SPACE_UPDATED = "collaborationSpaceUpdated";
    static inline const std::string COLLABORATION_SPACE_INFO_UPDATED = "collaborationSpaceInfoUpdated";
    static inline const std::string INVITATION_EMAIL_SENT = "invitationEmailSent";
    static inline const std::string COLLABORATION_SPACE_INFO_FETCHED = "collaborationSpaceInfoFetched";

    // Never bubbling, never cancelable.
    CollaborationSpaceEvent(std::string type, double id, TokenPtr token);

    double id() const { return m_id; }
    void setId(double id) { m_id = id; }
    // An object whose fields, named by content type, are arrays of records; undefined unless set.
    const platform::core::Variant& map() const { return m_map; }
    void setMap(platform::core::Variant map) { m_map = std::move(map); }

    std::shared_ptr<platform::core::Event> clone() const override;

private:
    double m_id;
    platform::core::Variant m_map;
};

}  // namespace services::rpc::events
