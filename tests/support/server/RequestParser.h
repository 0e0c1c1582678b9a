#pragma once

#include "support/server/Request.h"

#include <cstddef>
#include <string>

namespace test {

// Reads one HTTP/1.x request from a byte stream fed in pieces; stops at its last byte so that
// whatever follows stays with the caller for the next request.
class RequestParser {
public:
    static constexpr std::size_t MAX_LINE = 64 * 1024;
    static constexpr std::size_t MAX_HEADERS = 256;
    static constexpr std::size_t MAX_BODY = 512u * 1024 * 1024;

    // Consumes bytes of the current request; returns how many were used. It stops early at the end
    // of the head, at the end of the request and on malformed input.
    std::size_t feed(const char* data, std::size_t size);

    bool headComplete() const { return m_state != State::Head && m_state != State::Error; }
    bool done() const { return m_state == State::Done; }
    bool failed() const { return m_state == State::Error; }
    const std::string& error() const { return m_error; }
    // The body is announced (Content-Length above 0 or chunked).
    bool expectsBody() const { return m_chunked || m_remaining > 0; }
    std::size_t consumed() const { return m_consumed; }
    bool started() const { return m_consumed > 0; }

    Request& request() { return m_request; }
    void reset();

private:
    enum class State { Head, Body, ChunkSize, ChunkDataEnd, Trailer, Done, Error };

    bool takeLine(const char*& p, const char* end, std::string& line);
    void headLine(const std::string& line);
    void finishHead();
    void chunkSizeLine(const std::string& line);
    void fail(const std::string& why);

    State m_state = State::Head;
    Request m_request;
    std::string m_line;
    bool m_sawRequestLine = false;
    bool m_chunked = false;
    std::size_t m_remaining = 0;
    std::size_t m_consumed = 0;
    std::string m_error;
};

}  // namespace test
