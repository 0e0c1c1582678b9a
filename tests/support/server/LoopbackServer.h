#pragma once

#include "support/server/Request.h"
#include "support/server/Response.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test {

// An HTTP/1.1 server on 127.0.0.1 (a port the kernel picks) that answers from a script. It runs on a
// thread of its own; every member may be called from the test thread at any time.
//
// Routes are a method (or ANY_METHOD) with an exact path or a path prefix. Exact paths win over
// prefixes, longer prefixes over shorter ones, a named method over ANY_METHOD; HEAD falls back to
// GET routes and gets no body. Unscripted requests get 404.
class LoopbackServer {
public:
    // Called on the server thread once the whole request has arrived. It may script routes and read
    // the record, but not change the connection mode.
    using Handler = std::function<Response(const Request&)>;

    // Called on the server thread, under the server's lock, once a request's head has arrived: a count of
    // request bytes (head included) after which the connection is reset, or nothing. It may not call
    // the server.
    using HeadCut = std::function<std::optional<std::size_t>(const Request& head)>;

    static inline const std::string ANY_METHOD = "*";

    enum class ConnectionMode {
        Accept,       // serve connections
        Refuse,       // stop listening: connecting fails
        CloseAtOnce,  // accept each connection and close it at once
    };

    LoopbackServer();  // throws std::runtime_error when it cannot listen
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::uint16_t port() const;
    std::string baseUrl() const;                        // "http://127.0.0.1:<port>"
    std::string url(const std::string& target) const;   // baseUrl() + target

    // Every request to the route gets `response`.
    void answer(const std::string& method, const std::string& path, Response response);
    // Each request gets the next answer; the last one repeats.
    void answer(const std::string& method, const std::string& path, std::vector<Response> responses);
    // Appends to the route's queue of answers.
    void enqueue(const std::string& method, const std::string& path, Response response);
    void answerPrefix(const std::string& method, const std::string& prefix, Response response);
    void answerPrefix(const std::string& method, const std::string& prefix, std::vector<Response> responses);
    void handle(const std::string& method, const std::string& path, Handler handler);
    void handlePrefix(const std::string& method, const std::string& prefix, Handler handler);
    // A handler route whose requests may be cut while their body arrives.
    void handle(const std::string& method, const std::string& path, Handler handler, HeadCut headCut);
    void removeRoute(const std::string& method, const std::string& path);
    void removePrefixRoute(const std::string& method, const std::string& prefix);
    void clearRoutes();

    // Takes effect before it returns. Refuse and CloseAtOnce also close every open connection.
    void setConnectionMode(ConnectionMode mode);
    std::size_t connectionCount() const;  // connections accepted so far, closed-at-once ones included
    // Connections whose answer was stalled on purpose and that the client then closed.
    std::size_t stalledConnectionsClosedByPeer() const;
    bool waitForStalledConnectionsClosed(std::size_t count, int timeoutMs) const;

    // The record of requests, in arrival order.
    std::vector<Request> requests() const;
    std::size_t requestCount() const;
    Request request(std::size_t index) const;  // throws std::out_of_range
    // Waits until at least `count` requests were recorded; false on timeout.
    bool waitForRequests(std::size_t count, int timeoutMs) const;
    void clearRequests();  // indices keep counting

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace test
