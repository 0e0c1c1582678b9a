#include "support/server/LoopbackServer.h"

#include "support/server/ServerConnection.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <tuple>

namespace test {

namespace {

using Clock = std::chrono::steady_clock;
using Phase = ServerConnection::Phase;

constexpr std::size_t MAX_BUFFERED_INPUT = 64u * 1024 * 1024;
// The most of a body received at once, straight into the request.
constexpr std::size_t BODY_RECEIVE = 1024u * 1024;
constexpr int DRAIN_MS = 1000;

struct Route {
    std::string method;
    std::string path;
    bool prefix = false;
    std::deque<Response> answers;
    std::shared_ptr<const LoopbackServer::Handler> handler;
    std::shared_ptr<const LoopbackServer::HeadCut> headCut;
};

std::runtime_error systemError(const std::string& what)
{
    return std::runtime_error(what + ": " + std::strerror(errno));
}

int openListener(std::uint16_t port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0 || ::listen(fd, 64) < 0) {
        int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    return fd;
}

bool keepAliveWanted(const Request& request)
{
    std::optional<std::string> connection = request.header("Connection");
    if (connection && equalsIgnoreCase(*connection, "close"))
        return false;
    return request.version == "HTTP/1.1";
}

}  // namespace

struct LoopbackServer::Impl {
    // Shared with the test thread, under `mutex`.
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::vector<Route> routes;
    // Shared with the handler that answers the request, so that it is neither copied nor gone while it runs.
    std::vector<std::shared_ptr<const Request>> record;
    std::size_t nextIndex = 0;
    std::size_t accepted = 0;
    std::size_t stalledClosedByPeer = 0;  // stalled answers whose client closed the connection
    ConnectionMode mode = ConnectionMode::Accept;
    std::uint64_t modeGeneration = 0;
    std::uint64_t appliedGeneration = 0;
    std::string modeError;
    bool stopping = false;

    // Set before the thread starts, then read-only.
    std::uint16_t port = 0;
    int wakeRead = -1;
    int wakeWrite = -1;

    // The server thread's own.
    int listener = -1;
    ConnectionMode appliedMode = ConnectionMode::Accept;
    std::vector<std::unique_ptr<ServerConnection>> connections;
    std::size_t nextConnectionId = 1;

    std::thread thread;

    void wake() const
    {
        char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(wakeWrite, &byte, 1);
    }

    void setRoute(Route route)
    {
        std::lock_guard lock(mutex);
        for (Route& existing : routes) {
            if (existing.method == route.method && existing.path == route.path && existing.prefix == route.prefix) {
                existing = std::move(route);
                return;
            }
        }
        routes.push_back(std::move(route));
    }

    void eraseRoute(const std::string& method, const std::string& path, bool prefix)
    {
        std::lock_guard lock(mutex);
        std::erase_if(routes, [&](const Route& r) { return r.method == method && r.path == path && r.prefix == prefix; });
    }

    // Under `mutex`.
    Route* findRoute(const std::string& method, const std::string& path)
    {
        Route* best = nullptr;
        std::tuple<int, std::size_t, int> bestScore{-1, 0, 0};
        for (Route& route : routes) {
            bool exactMethod = route.method == method;
            if (!exactMethod && route.method != ANY_METHOD)
                continue;
            std::tuple<int, std::size_t, int> score;
            if (!route.prefix && route.path == path)
                score = {1, 0, exactMethod};
            else if (route.prefix && path.compare(0, route.path.size(), route.path) == 0)
                score = {0, route.path.size(), exactMethod};
            else
                continue;
            if (!best || score > bestScore) {
                best = &route;
                bestScore = score;
            }
        }
        return best;
    }

    void run();
    void applyMode();
    void acceptConnections();
    void readInput(ServerConnection& c);
    void step(ServerConnection& c, Clock::time_point now);
    void parseInput(ServerConnection& c, Clock::time_point now);
    void routeRequest(ServerConnection& c);
    void completeRequest(ServerConnection& c, Clock::time_point now);
    void startAnswer(ServerConnection& c, Clock::time_point now);
    void flush(ServerConnection& c);
    bool finishAnswer(ServerConnection& c, Clock::time_point now);
    std::shared_ptr<Request> recordRequest(Request&& request);
    void closeGracefully(ServerConnection& c, Clock::time_point now);
    void closeAbruptly(ServerConnection& c);
    void closeNow(ServerConnection& c);
};

void LoopbackServer::Impl::run()
{
    std::vector<pollfd> fds;
    for (;;) {
        {
            std::unique_lock lock(mutex);
            if (stopping)
                break;
            if (appliedGeneration != modeGeneration) {
                lock.unlock();
                applyMode();
            }
        }

        Clock::time_point now = Clock::now();
        int timeout = -1;
        fds.clear();
        fds.push_back({wakeRead, POLLIN, 0});
        if (listener >= 0)
            fds.push_back({listener, POLLIN, 0});
        for (const auto& c : connections) {
            short events = c->peerClosed ? 0 : POLLIN;
            if (c->outPos < c->sendableEnd())
                events |= POLLOUT;
            fds.push_back({c->fd, events, 0});
            if (c->hasDue) {
                auto wait = std::chrono::ceil<std::chrono::milliseconds>(c->due - now).count();
                int ms = static_cast<int>(std::clamp<long long>(wait, 0, 60'000));
                timeout = timeout < 0 ? ms : std::min(timeout, ms);
            }
        }

        if (::poll(fds.data(), fds.size(), timeout) < 0 && errno != EINTR)
            break;

        if (fds[0].revents & POLLIN) {
            char buffer[64];
            while (::read(wakeRead, buffer, sizeof buffer) > 0) {
            }
        }
        std::size_t index = 1;
        if (listener >= 0 && (fds[index++].revents & POLLIN))
            acceptConnections();

        now = Clock::now();
        // Connections accepted just now have no poll entry yet; they are stepped on the next turn.
        std::size_t polled = fds.size() - index;
        for (std::size_t i = 0; i < polled && i < connections.size(); ++i) {
            ServerConnection& c = *connections[i];
            short revents = fds[index + i].revents;
            if (revents & (POLLIN | POLLHUP | POLLERR))
                readInput(c);
            if (!c.closed())
                step(c, now);
        }
        std::erase_if(connections, [](const auto& c) { return c->closed(); });
    }

    for (auto& c : connections)
        closeNow(*c);
    connections.clear();
    if (listener >= 0)
        ::close(listener);
    listener = -1;
}

void LoopbackServer::Impl::applyMode()
{
    ConnectionMode wanted;
    std::uint64_t generation;
    {
        std::lock_guard lock(mutex);
        wanted = mode;
        generation = modeGeneration;
    }
    std::string error;
    if (wanted != ConnectionMode::Accept) {
        for (auto& c : connections)
            closeNow(*c);
        connections.clear();
    }
    if (wanted == ConnectionMode::Refuse) {
        if (listener >= 0)
            ::close(listener);
        listener = -1;
    } else if (listener < 0) {
        listener = openListener(port);
        if (listener < 0)
            error = std::string("cannot listen again on port ") + std::to_string(port) + ": " + std::strerror(errno);
    }
    appliedMode = wanted;
    {
        std::lock_guard lock(mutex);
        appliedGeneration = generation;
        modeError = error;
    }
    changed.notify_all();
}

void LoopbackServer::Impl::acceptConnections()
{
    for (;;) {
        int fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0)
            return;
        {
            std::lock_guard lock(mutex);
            ++accepted;
        }
        if (appliedMode == ConnectionMode::CloseAtOnce) {
            ::close(fd);
            continue;
        }
        int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        auto c = std::make_unique<ServerConnection>();
        c->fd = fd;
        c->id = nextConnectionId++;
        connections.push_back(std::move(c));
    }
}

void LoopbackServer::Impl::readInput(ServerConnection& c)
{
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = 0;
        // A body under way goes straight into its request, unless the request is to be cut in it.
        const bool intoBody = c.phase == Phase::Reading && c.in.empty() && c.parser.bodyPending() > 0
            && !(c.scripted && c.scripted->cutRequestAfter);
        if (intoBody) {
            n = c.parser.receiveBody(BODY_RECEIVE, [&](char* into, std::size_t size) { return ::recv(c.fd, into, size, 0); });
            if (n > 0)
                continue;
        } else {
            n = ::recv(c.fd, buffer, sizeof buffer, 0);
        }
        if (n > 0) {
            if (c.phase == Phase::Draining)
                continue;
            c.in.append(buffer, static_cast<std::size_t>(n));
            if (c.in.size() > MAX_BUFFERED_INPUT) {
                closeAbruptly(c);
                return;
            }
            // A request's head is parsed before more is read, so that its body can go straight in.
            if (c.phase == Phase::Reading && !c.parser.headComplete())
                return;
            continue;
        }
        if (n == 0) {
            c.peerClosed = true;
            if (c.phase == Phase::Stalled) {
                std::lock_guard lock(mutex);
                ++stalledClosedByPeer;
                changed.notify_all();
            }
            if (c.phase == Phase::Draining || c.phase == Phase::Stalled)
                closeNow(c);
            return;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            if (c.phase == Phase::Stalled) {
                std::lock_guard lock(mutex);
                ++stalledClosedByPeer;
                changed.notify_all();
            }
            closeNow(c);
        }
        return;
    }
}

void LoopbackServer::Impl::step(ServerConnection& c, Clock::time_point now)
{
    for (;;) {
        if (c.closed())
            return;
        Phase before = c.phase;
        switch (c.phase) {
        case Phase::Reading:
            parseInput(c, now);
            if (!c.closed())
                flush(c);
            break;
        case Phase::Waiting:
            if (now >= c.due)
                startAnswer(c, now);
            break;
        case Phase::Sending:
            if (c.hasDue && now >= c.due) {
                while (now >= c.due) {
                    c.sendLimit += c.answer.slowBytes;
                    c.due += std::chrono::milliseconds(c.answer.slowIntervalMs);
                }
            }
            flush(c);
            if (!c.closed() && c.outPos >= std::min(c.out.size(), c.sendCap)) {
                if (finishAnswer(c, now))
                    continue;  // the next request may already be buffered
            }
            break;
        case Phase::Stalled:
            break;
        case Phase::Draining:
            if (now >= c.due)
                closeNow(c);
            break;
        }
        if (c.closed() || c.phase == before)
            return;
    }
}

void LoopbackServer::Impl::parseInput(ServerConnection& c, Clock::time_point now)
{
    while (!c.in.empty() && !c.parser.done() && !c.parser.failed()) {
        std::size_t allowed = c.in.size();
        if (c.scripted && c.scripted->cutRequestAfter) {
            std::size_t cut = *c.scripted->cutRequestAfter;
            allowed = cut > c.parser.consumed() ? std::min(allowed, cut - c.parser.consumed()) : 0;
        }
        std::size_t used = c.parser.feed(c.in.data(), allowed);
        c.in.erase(0, used);
        if (c.parser.headComplete() && !c.routed)
            routeRequest(c);
        if (c.scripted && c.scripted->cutRequestAfter && c.parser.consumed() >= *c.scripted->cutRequestAfter
            && !c.parser.failed()) {
            Request& partial = c.parser.request();
            partial.connection = c.id;
            partial.complete = false;
            recordRequest(std::move(partial));
            closeAbruptly(c);
            return;
        }
        if (used == 0 && !c.parser.headComplete())
            break;
    }

    if (c.parser.failed()) {
        c.answer = Response::text(400, c.parser.error() + "\n");
        c.keepAlive = false;
        c.headOnly = false;
        startAnswer(c, now);
        return;
    }
    if (c.parser.done()) {
        completeRequest(c, now);
        return;
    }
    if (c.peerClosed) {
        closeNow(c);  // the client left in the middle of a request or while idle
        return;
    }
    if (c.routed && !c.continueSent && c.parser.expectsBody()) {
        std::optional<std::string> expect = c.parser.head().header("Expect");
        if (expect && equalsIgnoreCase(*expect, "100-continue")) {
            c.out += "HTTP/1.1 100 Continue\r\n\r\n";
            c.continueSent = true;
        }
    }
}

void LoopbackServer::Impl::routeRequest(ServerConnection& c)
{
    c.routed = true;
    const Request& request = c.parser.head();
    std::lock_guard lock(mutex);
    Route* route = findRoute(request.method, request.path);
    if (!route && request.method == "HEAD")
        route = findRoute("GET", request.path);
    if (!route)
        return;
    if (route->handler) {
        c.handler = route->handler;
        if (route->headCut) {
            if (std::optional<std::size_t> cut = (*route->headCut)(request)) {
                Response cutting;
                cutting.cutRequestAfter = *cut;
                c.scripted = std::move(cutting);
            }
        }
    } else if (!route->answers.empty()) {
        c.scripted = route->answers.front();
        if (route->answers.size() > 1)
            route->answers.pop_front();
    }
}

std::shared_ptr<Request> LoopbackServer::Impl::recordRequest(Request&& request)
{
    std::shared_ptr<Request> recorded;
    {
        std::lock_guard lock(mutex);
        request.index = nextIndex++;
        recorded = std::make_shared<Request>(std::move(request));
        record.push_back(recorded);
    }
    changed.notify_all();
    return recorded;
}

void LoopbackServer::Impl::completeRequest(ServerConnection& c, Clock::time_point now)
{
    Request& arrived = c.parser.request();
    arrived.connection = c.id;
    arrived.complete = true;
    const std::shared_ptr<Request> recorded = recordRequest(std::move(arrived));
    const Request& request = *recorded;

    if (c.handler) {
        try {
            c.answer = (*c.handler)(request);
        } catch (const std::exception& e) {
            c.answer = Response::text(500, std::string("handler failed: ") + e.what() + "\n");
        } catch (...) {
            c.answer = Response::text(500, "handler failed\n");
        }
    } else if (c.scripted) {
        c.answer = std::move(*c.scripted);
    } else {
        c.answer = Response::notFound();
    }
    c.headOnly = request.method == "HEAD";
    c.keepAlive = keepAliveWanted(request) && !c.answer.closeConnection;
    std::optional<std::string> connection = findHeader(c.answer.headers, "Connection");
    if (connection && equalsIgnoreCase(*connection, "close"))
        c.keepAlive = false;
    {
        // A body no longer recorded lends its room to the next request's, which is written over it.
        std::lock_guard lock(mutex);
        if (recorded.use_count() == 1)
            c.spareBody = std::move(recorded->body);
    }

    if (c.answer.delayMs > 0) {
        c.phase = Phase::Waiting;
        c.due = now + std::chrono::milliseconds(c.answer.delayMs);
        c.hasDue = true;
    } else {
        startAnswer(c, now);
    }
}

void LoopbackServer::Impl::startAnswer(ServerConnection& c, Clock::time_point now)
{
    c.hasDue = false;
    const Response& answer = c.answer;
    if (answer.closeWithoutAnswer) {
        closeGracefully(c, now);
        return;
    }
    c.out += answer.head(c.keepAlive, answer.body.size());
    c.bodyStart = c.out.size();
    if (!c.headOnly && answer.statusHasBody())
        c.out += answer.wireBody();
    c.sendLimit = std::string::npos;
    c.sendCap = std::string::npos;
    if (answer.dropAfterBodyBytes)
        c.sendCap = c.bodyStart + *answer.dropAfterBodyBytes;
    if (answer.stallAfterBodyBytes)
        c.sendCap = std::min(c.sendCap, c.bodyStart + *answer.stallAfterBodyBytes);
    if (answer.slowBytes > 0 && answer.slowIntervalMs > 0) {
        c.sendLimit = c.bodyStart + answer.slowBytes;
        c.due = now + std::chrono::milliseconds(answer.slowIntervalMs);
        c.hasDue = true;
    }
    c.phase = Phase::Sending;
}

void LoopbackServer::Impl::flush(ServerConnection& c)
{
    std::size_t end = c.sendableEnd();
    while (c.outPos < end) {
        ssize_t n = ::send(c.fd, c.out.data() + c.outPos, end - c.outPos, MSG_NOSIGNAL);
        if (n > 0) {
            c.outPos += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        closeNow(c);  // the peer is gone
        return;
    }
}

// Returns true when the connection went back to reading the next request.
bool LoopbackServer::Impl::finishAnswer(ServerConnection& c, Clock::time_point now)
{
    const Response& answer = c.answer;
    if (answer.stallAfterBodyBytes && (!answer.dropAfterBodyBytes || *answer.stallAfterBodyBytes < *answer.dropAfterBodyBytes)) {
        c.phase = Phase::Stalled;
        c.hasDue = false;
        return false;
    }
    if (answer.dropAfterBodyBytes || !c.keepAlive || c.peerClosed) {
        closeGracefully(c, now);
        return false;
    }
    c.phase = Phase::Reading;
    c.hasDue = false;
    c.parser.reset();
    c.parser.lendBody(std::move(c.spareBody));
    c.routed = false;
    c.scripted.reset();
    c.handler.reset();
    c.continueSent = false;
    c.answer = Response();
    c.out.clear();
    c.outPos = 0;
    c.bodyStart = 0;
    c.sendLimit = std::string::npos;
    c.sendCap = std::string::npos;
    return true;
}

void LoopbackServer::Impl::closeGracefully(ServerConnection& c, Clock::time_point now)
{
    if (c.peerClosed) {
        closeNow(c);
        return;
    }
    ::shutdown(c.fd, SHUT_WR);
    c.phase = Phase::Draining;
    c.in.clear();
    c.due = now + std::chrono::milliseconds(DRAIN_MS);
    c.hasDue = true;
}

void LoopbackServer::Impl::closeAbruptly(ServerConnection& c)
{
    linger reset{1, 0};
    ::setsockopt(c.fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    closeNow(c);
}

void LoopbackServer::Impl::closeNow(ServerConnection& c)
{
    if (c.fd >= 0)
        ::close(c.fd);
    c.fd = -1;
}

LoopbackServer::LoopbackServer()
    : m_impl(std::make_unique<Impl>())
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_NONBLOCK | O_CLOEXEC) < 0)
        throw systemError("pipe");
    m_impl->wakeRead = pipeFds[0];
    m_impl->wakeWrite = pipeFds[1];

    int listener = openListener(0);
    if (listener < 0) {
        std::runtime_error error = systemError("cannot listen on 127.0.0.1");
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        throw error;
    }
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_impl->port = ntohs(address.sin_port);
    m_impl->listener = listener;
    m_impl->thread = std::thread([impl = m_impl.get()] { impl->run(); });
}

LoopbackServer::~LoopbackServer()
{
    {
        std::lock_guard lock(m_impl->mutex);
        m_impl->stopping = true;
    }
    m_impl->wake();
    m_impl->thread.join();
    ::close(m_impl->wakeRead);
    ::close(m_impl->wakeWrite);
}

std::uint16_t LoopbackServer::port() const
{
    return m_impl->port;
}

std::string LoopbackServer::baseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(m_impl->port);
}

std::string LoopbackServer::url(const std::string& target) const
{
    return baseUrl() + target;
}

void LoopbackServer::answer(const std::string& method, const std::string& path, Response response)
{
    answer(method, path, std::vector<Response>{std::move(response)});
}

void LoopbackServer::answer(const std::string& method, const std::string& path, std::vector<Response> responses)
{
    if (responses.empty())
        throw std::invalid_argument("a route needs at least one answer");
    m_impl->setRoute({method, path, false, {responses.begin(), responses.end()}, nullptr});
}

void LoopbackServer::enqueue(const std::string& method, const std::string& path, Response response)
{
    std::lock_guard lock(m_impl->mutex);
    for (Route& route : m_impl->routes) {
        if (route.method == method && route.path == path && !route.prefix && !route.handler) {
            route.answers.push_back(std::move(response));
            return;
        }
    }
    std::erase_if(m_impl->routes, [&](const Route& r) { return r.method == method && r.path == path && !r.prefix; });
    m_impl->routes.push_back({method, path, false, {std::move(response)}, nullptr});
}

void LoopbackServer::answerPrefix(const std::string& method, const std::string& prefix, Response response)
{
    answerPrefix(method, prefix, std::vector<Response>{std::move(response)});
}

void LoopbackServer::answerPrefix(const std::string& method, const std::string& prefix, std::vector<Response> responses)
{
    if (responses.empty())
        throw std::invalid_argument("a route needs at least one answer");
    m_impl->setRoute({method, prefix, true, {responses.begin(), responses.end()}, nullptr});
}

void LoopbackServer::handle(const std::string& method, const std::string& path, Handler handler)
{
    m_impl->setRoute({method, path, false, {}, std::make_shared<const Handler>(std::move(handler))});
}

void LoopbackServer::handle(const std::string& method, const std::string& path, Handler handler, HeadCut headCut)
{
    Route route{method, path, false, {}, std::make_shared<const Handler>(std::move(handler))};
    route.headCut = std::make_shared<const HeadCut>(std::move(headCut));
    m_impl->setRoute(std::move(route));
}

void LoopbackServer::handlePrefix(const std::string& method, const std::string& prefix, Handler handler)
{
    m_impl->setRoute({method, prefix, true, {}, std::make_shared<const Handler>(std::move(handler))});
}

void LoopbackServer::removeRoute(const std::string& method, const std::string& path)
{
    m_impl->eraseRoute(method, path, false);
}

void LoopbackServer::removePrefixRoute(const std::string& method, const std::string& prefix)
{
    m_impl->eraseRoute(method, prefix, true);
}

void LoopbackServer::clearRoutes()
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->routes.clear();
}

void LoopbackServer::setConnectionMode(ConnectionMode mode)
{
    if (std::this_thread::get_id() == m_impl->thread.get_id())
        throw std::logic_error("setConnectionMode cannot be called from a handler");
    std::unique_lock lock(m_impl->mutex);
    m_impl->mode = mode;
    std::uint64_t generation = ++m_impl->modeGeneration;
    m_impl->wake();
    m_impl->changed.wait(lock, [&] { return m_impl->appliedGeneration >= generation; });
    if (!m_impl->modeError.empty())
        throw std::runtime_error(m_impl->modeError);
}

std::size_t LoopbackServer::connectionCount() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->accepted;
}

std::size_t LoopbackServer::stalledConnectionsClosedByPeer() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->stalledClosedByPeer;
}

bool LoopbackServer::waitForStalledConnectionsClosed(std::size_t count, int timeoutMs) const
{
    std::unique_lock lock(m_impl->mutex);
    return m_impl->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [&] { return m_impl->stalledClosedByPeer >= count; });
}

std::vector<Request> LoopbackServer::requests() const
{
    std::lock_guard lock(m_impl->mutex);
    std::vector<Request> requests;
    requests.reserve(m_impl->record.size());
    for (const auto& request : m_impl->record)
        requests.push_back(*request);
    return requests;
}

std::size_t LoopbackServer::requestCount() const
{
    std::lock_guard lock(m_impl->mutex);
    return m_impl->record.size();
}

Request LoopbackServer::request(std::size_t index) const
{
    std::lock_guard lock(m_impl->mutex);
    if (index >= m_impl->record.size())
        throw std::out_of_range("no request " + std::to_string(index) + " (" + std::to_string(m_impl->record.size())
                                + " recorded)");
    return *m_impl->record[index];
}

bool LoopbackServer::waitForRequests(std::size_t count, int timeoutMs) const
{
    std::unique_lock lock(m_impl->mutex);
    return m_impl->changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                    [&] { return m_impl->record.size() >= count; });
}

void LoopbackServer::clearRequests()
{
    std::lock_guard lock(m_impl->mutex);
    m_impl->record.clear();
}

}  // namespace test
