#pragma once

#include "services/rpc/events/RPCEvent.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// Announces the answer to a comment call; listeners read the answer from the token.
class CommentEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::CommentEvent", RPCEvent)
public:
    static inline const std::string COMMENT_ADDED = "commentAdded";
    static inline const std::string SLIDE_COMMENTS_FETCHED = "slideCommentsFetched";
    static inline const std::string COMMENTS_FETCHED = "commentsFetched";
    static inline const std::string COMMENTS_COUNT_FETCHED = "commentsCountFetched";
    static inline const std::string NEW_COMMENTS_FETCHED = "newCommentsFetched";
    static inline const std::string NEW_COMMENTS_COUNT_FETCHED = "newCommentsCountFetched";
    static inline const std::string COMMENTS_DELETED = "commentsDeleted";

    CommentEvent(TokenPtr token, std::string type, bool bubbles = false, bool cancelable = false);

    std::shared_ptr<platform::core::Event> clone() const override;
};

}  // namespace services::rpc::events
