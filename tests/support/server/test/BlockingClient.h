#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

// A plain blocking HTTP client for the server's own tests: every call waits at most a timeout.
class BlockingClient {
public:
    struct Reply {
        int status = 0;
        std::string reason;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;  // chunked framing removed
        std::optional<std::string> header(const std::string& name) const;
    };

    explicit BlockingClient(std::uint16_t port);  // connects; check connected()
    ~BlockingClient();
    BlockingClient(const BlockingClient&) = delete;
    BlockingClient& operator=(const BlockingClient&) = delete;

    bool connected() const { return m_fd >= 0; }
    int connectError() const { return m_connectError; }
    bool send(const std::string& bytes);
    // Reads one answer; nullopt when the connection ended or timed out first.
    std::optional<Reply> readReply(int timeoutMs = 2000, bool headOnly = false);
    // Reads until the peer closes or the timeout passes; `closed` tells which.
    std::string readUntilClosed(int timeoutMs, bool* closed = nullptr);
    // Waits for the next bytes; empty when none came or the peer closed.
    std::string readSome(int timeoutMs);
    // True when the peer has closed (reads EOF or a reset within the timeout).
    bool peerClosed(int timeoutMs);
    // Bytes read past the last answer.
    const std::string& buffered() const { return m_buffer; }

private:
    bool fill(int timeoutMs);  // one more read into the buffer; false on EOF, error or timeout
    bool readLine(std::string& line, int timeoutMs);
    bool readExactly(std::size_t count, std::string& out, int timeoutMs);

    int m_fd = -1;
    int m_connectError = 0;
    bool m_eof = false;
    std::string m_buffer;
};

}  // namespace test
