#pragma once

#include "support/amf/AmfAnswer.h"
#include "support/amf/AmfCall.h"
#include "support/server/LoopbackServer.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace test {

// An AMF remoting endpoint on a loopback server: answers the connect command with a client id,
// decodes the calls of each request (recording operation, destination and arguments) and answers
// each from a script. Scripting and the record may be used from the test thread at any time; the
// requests are handled on the server thread. Values given to the script are copied.
class AmfEndpoint {
public:
    static inline const std::string PATH = "/blaze/amf";
    static inline const std::string DEFAULT_CLIENT_ID = "5E1B0A6C-0D1F-4A6B-9C3E-7F2D8B4A1C90";
    // Answer to a call of an operation that has no script.
    static inline const std::string NOT_SCRIPTED_CODE = "Server.ResourceUnavailable";

    explicit AmfEndpoint(LoopbackServer& server, std::string path = PATH);
    ~AmfEndpoint();  // removes the route; destroy it only while no request to it is under way
    AmfEndpoint(const AmfEndpoint&) = delete;
    AmfEndpoint& operator=(const AmfEndpoint&) = delete;

    LoopbackServer& server() const { return m_server; }
    std::string url() const { return m_server.url(m_path); }

    void setClientId(std::string clientId);
    // The answer to connect commands; a result answer is the acknowledge with the client id.
    void setConnectAnswer(AmfAnswer answer);

    // Every call of the operation gets `answer` (after the queued ones).
    void answer(const std::string& operation, AmfAnswer answer);
    // The next call of the operation gets `answer`; queued answers go in order.
    void enqueue(const std::string& operation, AmfAnswer answer);
    // The answer to operations without a script; unset: a fault of NOT_SCRIPTED_CODE.
    void setDefaultAnswer(AmfAnswer answer);
    // Drops the scripts and the record.
    void reset();

    std::vector<AmfCall> calls() const;
    std::size_t callCount() const;
    AmfCall call(std::size_t index) const;  // throws std::out_of_range
    std::size_t connectCount() const;
    // Blocks until `count` calls were recorded; false on time-out. The client must not need this
    // thread meanwhile: pump the client's loop with runUntil and callCount() instead.
    bool waitForCalls(std::size_t count, int timeoutMs) const;

private:
    struct Script {
        std::deque<AmfAnswer> queued;
        std::optional<AmfAnswer> standing;
    };

    Response handle(const Request& request);
    // Under m_mutex.
    AmfAnswer choose(const std::string& operation);

    LoopbackServer& m_server;
    std::string m_path;

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::string m_clientId = DEFAULT_CLIENT_ID;
    AmfAnswer m_connectAnswer;
    std::map<std::string, Script> m_scripts;
    std::optional<AmfAnswer> m_defaultAnswer;
    std::vector<AmfCall> m_calls;
    std::size_t m_connects = 0;
    std::size_t m_nextMessage = 1;
};

}  // namespace test
