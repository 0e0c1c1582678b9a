#include "services/rpc/events/ExportEvent.h"

#include "platform/remoting/AsyncToken.h"
#include "platform/xml/XMLDocument.h"
#include "services/rpc/events/AnswerDocument.h"

namespace services::rpc::events {

ExportEvent::ExportEvent(TokenPtr token, bool bubbles, bool cancelable)
    : ExportEvent(token, bubbles, cancelable, readAnswer(token))
{
}

ExportEvent::ExportEvent(TokenPtr token, bool bubbles, bool cancelable, Answer answer)
    : RPCEvent(std::move(token), std::move(answer.type), bubbles, cancelable),
      m_message(std::move(answer.message)), m_jobId(std::move(answer.jobId)), m_success(answer.success)
{
}

ExportEvent::Answer ExportEvent::readAnswer(const TokenPtr& token)
{
    Answer out{MOVIE_REJECTED, ENQUEUE_MESSAGE + "invalidReponse", {}, false};
    if (!token)
        return out;
    auto document = AnswerDocument::read(token->result());
    if (!document)
        return out;
    auto root = document->root();
    if (auto enqueued = root.firstElement("exportEnqueued")) {
        out.type = MOVIE_ENQUEUED;
        out.message = ENQUEUE_MESSAGE + "success";
        out.jobId = enqueued.stringValue();
        out.success = true;
    } else if (auto rejected = root.firstElement("exportRejected")) {
        out.message = ENQUEUE_MESSAGE + rejected.stringValue();
    }
    return out;
}

std::shared_ptr<platform::core::Event> ExportEvent::clone() const
{
    return std::make_shared<ExportEvent>(tokent());
}

}  // namespace services::rpc::events
