#pragma once

#include "services/rpc/events/RPCEvent.h"

#include <memory>
#include <string>

namespace services::rpc::events {

// The answer to an export request, read from the token's answer: "movieEnqueued" with the job id, or
// "movieRejected". The message is a caption key.
class ExportEvent : public RPCEvent {
    PLATFORM_CLASS_NAME("services.rpc.events::ExportEvent", RPCEvent)
public:
    static inline const std::string MOVIE_ENQUEUED = "movieEnqueued";
    static inline const std::string MOVIE_REJECTED = "movieRejected";
    static inline const std::string ENQUEUE_MESSAGE = "EnqueueMovieJob_";

    explicit ExportEvent(TokenPtr token, bool bubbles = false, bool cancelable = false);

    const std::string& message() const { return m_message; }
    const std::string& jobId() const { return m_jobId; }
    bool success() const { return m_success; }

    // Made again from the token alone: the answer is read once more; neither bubbling nor cancelable.
    std::shared_ptr<platform::core::Event> clone() const override;

private:
    struct Answer {
        std::string type;
        std::string message;
        std::string jobId;
        bool success = false;
    };
    ExportEvent(TokenPtr token, bool bubbles, bool cancelable, Answer answer);
    static Answer readAnswer(const TokenPtr& token);

    std::string m_message;
    std::string m_jobId;
    bool m_success = false;
};

}  // namespace services::rpc::events
