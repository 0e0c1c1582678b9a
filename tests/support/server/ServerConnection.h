#pragma once

#include "support/server/RequestParser.h"
#include "support/server/Response.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace test {

// The server thread's state of one accepted connection.
struct ServerConnection {
    using Clock = std::chrono::steady_clock;
    using Handler = std::function<Response(const Request&)>;

    enum class Phase {
        Reading,   // receiving a request
        Waiting,   // the request is in; the answer is delayed
        Sending,   // the answer goes out
        Stalled,   // the answer stopped on purpose; the connection stays open
        Draining,  // our side is shut; reading until the peer closes
    };

    int fd = -1;
    std::size_t id = 0;
    Phase phase = Phase::Reading;
    std::string in;  // received, not yet parsed
    bool peerClosed = false;

    RequestParser parser;
    std::string spareBody;  // the room of a body that was answered, for the next request's
    bool routed = false;
    std::optional<Response> scripted;       // chosen when the head arrived
    std::shared_ptr<const Handler> handler;
    bool continueSent = false;

    Response answer;
    bool headOnly = false;
    bool keepAlive = true;
    std::string out;
    std::size_t outPos = 0;
    std::size_t bodyStart = 0;
    std::size_t sendLimit = std::string::npos;  // how far slow delivery allows by now
    std::size_t sendCap = std::string::npos;    // where a fault stops the answer
    Clock::time_point due{};
    bool hasDue = false;

    bool closed() const { return fd < 0; }
    std::size_t sendableEnd() const;
};

}  // namespace test
