#pragma once

#include "support/amf/AmfAnswer.h"
#include "support/server/LoopbackServer.h"
#include "support/upload/UploadServerState.h"

#include <string>

namespace test {

// The upload server's routes on a loopback server: POST "/upload" and GET "/status", backed by a state
// model; and the content server's AMF answers of the upload road.
class UploadRoutes {
public:
    static inline const std::string UPLOAD_PATH = "/upload";
    static inline const std::string STATUS_PATH = "/status";

    UploadRoutes(LoopbackServer& server, UploadServerState& state);
    ~UploadRoutes();

    // The ticket reply's upload URL: the server's "/upload?".
    std::string uploadUrl() const { return m_server.url(UPLOAD_PATH + "?"); }
    // The upload server base URL (for the status and sync queries).
    std::string baseUrl() const { return m_server.baseUrl(); }
    // When true (benchmarks) each request's record is dropped once it is answered.
    void setKeepRecord(bool keep) { m_keepRecord = keep; }

    // A getFileUploadTickets answer with fresh tickets.
    AmfAnswer ticketsAnswer(std::size_t count);
    static AmfAnswer storeFileStartDone(double contentItemId);
    static AmfAnswer storeFileStartPending();
    static AmfAnswer storeFileStatusDone();
    static AmfAnswer keepAliveAnswer();

private:
    LoopbackServer& m_server;
    UploadServerState& m_state;
    bool m_keepRecord = true;
};

}  // namespace test
