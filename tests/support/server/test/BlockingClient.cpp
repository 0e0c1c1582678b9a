#include "BlockingClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace test {

namespace {

bool sameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> BlockingClient::Reply::header(const std::string& name) const
{
    for (const auto& [key, value] : headers) {
        if (sameName(key, name))
            return value;
    }
    return std::nullopt;
}

BlockingClient::BlockingClient(std::uint16_t port)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    if (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) < 0) {
        m_connectError = errno;
        ::close(m_fd);
        m_fd = -1;
    }
}

BlockingClient::~BlockingClient()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool BlockingClient::send(const std::string& bytes)
{
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return false;
        }
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool BlockingClient::fill(int timeoutMs)
{
    if (m_eof || m_fd < 0)
        return false;
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0)
        return false;
    char chunk[16 * 1024];
    ssize_t n = ::recv(m_fd, chunk, sizeof chunk, 0);
    if (n <= 0) {
        m_eof = true;
        return false;
    }
    m_buffer.append(chunk, static_cast<std::size_t>(n));
    return true;
}

bool BlockingClient::readLine(std::string& line, int timeoutMs)
{
    for (;;) {
        std::size_t newline = m_buffer.find("\r\n");
        if (newline != std::string::npos) {
            line = m_buffer.substr(0, newline);
            m_buffer.erase(0, newline + 2);
            return true;
        }
        if (!fill(timeoutMs))
            return false;
    }
}

bool BlockingClient::readExactly(std::size_t count, std::string& out, int timeoutMs)
{
    while (m_buffer.size() < count) {
        if (!fill(timeoutMs))
            return false;
    }
    out.append(m_buffer, 0, count);
    m_buffer.erase(0, count);
    return true;
}

std::optional<BlockingClient::Reply> BlockingClient::readReply(int timeoutMs, bool headOnly)
{
    Reply reply;
    std::string line;
    do {
        if (!readLine(line, timeoutMs))
            return std::nullopt;
        // Interim answers ("100 Continue") come before the real one.
        if (line.rfind("HTTP/1.1 1", 0) == 0) {
            while (readLine(line, timeoutMs) && !line.empty()) {
            }
            line.clear();
        }
    } while (line.empty());
    if (line.rfind("HTTP/1.1 ", 0) != 0 || line.size() < 12)
        return std::nullopt;
    reply.status = std::atoi(line.substr(9, 3).c_str());
    reply.reason = line.size() > 13 ? line.substr(13) : "";
    for (;;) {
        if (!readLine(line, timeoutMs))
            return std::nullopt;
        if (line.empty())
            break;
        std::size_t colon = line.find(':');
        std::size_t value = line.find_first_not_of(' ', colon + 1);
        reply.headers.emplace_back(line.substr(0, colon), value == std::string::npos ? "" : line.substr(value));
    }
    if (headOnly || reply.status == 204 || reply.status == 304)
        return reply;
    std::optional<std::string> encoding = reply.header("Transfer-Encoding");
    if (encoding && sameName(*encoding, "chunked")) {
        for (;;) {
            if (!readLine(line, timeoutMs))
                return std::nullopt;
            std::size_t size = std::strtoul(line.c_str(), nullptr, 16);
            if (size == 0) {
                if (!readLine(line, timeoutMs) || !line.empty())
                    return std::nullopt;
                return reply;
            }
            std::string crlf;
            if (!readExactly(size, reply.body, timeoutMs) || !readExactly(2, crlf, timeoutMs) || crlf != "\r\n")
                return std::nullopt;
        }
    }
    if (std::optional<std::string> length = reply.header("Content-Length")) {
        if (!readExactly(std::strtoul(length->c_str(), nullptr, 10), reply.body, timeoutMs))
            return std::nullopt;
        return reply;
    }
    bool closed = false;
    reply.body = readUntilClosed(timeoutMs, &closed);
    if (!closed)
        return std::nullopt;
    return reply;
}

std::string BlockingClient::readUntilClosed(int timeoutMs, bool* closed)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!m_eof) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !fill(static_cast<int>(left.count())))
            break;
    }
    if (closed)
        *closed = m_eof;
    std::string out;
    out.swap(m_buffer);
    return out;
}

std::string BlockingClient::readSome(int timeoutMs)
{
    if (m_buffer.empty())
        fill(timeoutMs);
    std::string out;
    out.swap(m_buffer);
    return out;
}

bool BlockingClient::peerClosed(int timeoutMs)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!m_eof) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !fill(static_cast<int>(left.count())))
            break;
    }
    return m_eof;
}

}  // namespace test
