#include "support/upload/UploadRoutes.h"

namespace test {

namespace {

Response replyOf(const UploadServerState::Reply& reply)
{
    Response response = Response::text(reply.status, reply.body, reply.contentType);
    response.closeWithoutAnswer = reply.closeWithoutAnswer;
    if (reply.withholdAnswer)
        response.delayMs = 24 * 3600 * 1000;  // the client gives up long before
    return response;
}

}  // namespace

UploadRoutes::UploadRoutes(LoopbackServer& server, UploadServerState& state) : m_server(server), m_state(state)
{
    server.handle(
        "POST", UPLOAD_PATH,
        [this](const Request& request) {
            Response response = replyOf(m_state.upload(request.target, request.query, request.headers, request.body));
            if (!m_keepRecord)
                m_server.clearRequests();
            return response;
        },
        [this](const Request& head) { return m_state.cutFor(head.query); });
    server.handle("GET", STATUS_PATH, [this](const Request& request) { return replyOf(m_state.status(request.query)); });
}

UploadRoutes::~UploadRoutes()
{
    m_server.removeRoute("POST", UPLOAD_PATH);
    m_server.removeRoute("GET", STATUS_PATH);
}

AmfAnswer UploadRoutes::ticketsAnswer(std::size_t count)
{
    return AmfAnswer::result(UploadServerState::ticketReplyXml(uploadUrl(), m_state.issueTickets(count)));
}

AmfAnswer UploadRoutes::storeFileStartDone(double contentItemId)
{
    return AmfAnswer::result("<result><storeFileStart><done>true</done><contentItemId>"
        + std::to_string(static_cast<long long>(contentItemId)) + "</contentItemId></storeFileStart></result>");
}

AmfAnswer UploadRoutes::storeFileStartPending()
{
    return AmfAnswer::result("<result><storeFileStart><done>false</done></storeFileStart></result>");
}

AmfAnswer UploadRoutes::storeFileStatusDone()
{
    return AmfAnswer::result("<storeFileStatus><status><done>true</done><progress>100</progress></status></storeFileStatus>");
}

AmfAnswer UploadRoutes::keepAliveAnswer()
{
    return AmfAnswer::result(true);
}

}  // namespace test
