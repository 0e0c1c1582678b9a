#pragma once

#include "support/server/Request.h"

#include <algorithm>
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
    // A Content-Length body's room is made at once up to this size.
    static constexpr std::size_t RESERVED_BODY = 64u * 1024 * 1024;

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

    // Bytes of the body's current piece (a Content-Length body or a chunk) still to come, which the
    // caller may receive straight into the request with receiveBody; 0 outside a body.
    std::size_t bodyPending() const { return m_state == State::Body ? m_remaining : 0; }
    // Lets `receive(into, size)` write up to `size` (at most bodyPending()) bytes of the body in place
    // and returns what it returned: the count of bytes written, or 0 or less for none.
    template <class Receive>
    long receiveBody(std::size_t size, Receive&& receive)
    {
        size = std::min(size, bodyPending());
        const long got = static_cast<long>(receive(bodySpace(size), size));
        const std::size_t taken = got > 0 ? static_cast<std::size_t>(got) : 0;
        m_consumed += taken;
        bodyTaken(taken);
        return got;
    }

    // The request as far as it arrived.
    Request& request();
    // Its head (what the body holds is settled only by request()).
    const Request& head() const { return m_request; }
    void reset();
    // The body is received into `room`, whose bytes are written over without being cleared first.
    void lendBody(std::string room) { m_room = std::move(room); }

private:
    enum class State { Head, Body, ChunkSize, ChunkDataEnd, Trailer, Done, Error };

    bool takeLine(const char*& p, const char* end, std::string& line);
    void headLine(const std::string& line);
    void finishHead();
    void chunkSizeLine(const std::string& line);
    // Room for `count` more bytes of the body, after those received.
    char* bodySpace(std::size_t count);
    void bodyTaken(std::size_t count);
    void fail(const std::string& why);

    State m_state = State::Head;
    Request m_request;
    std::string m_line;
    bool m_sawRequestLine = false;
    bool m_chunked = false;
    std::size_t m_remaining = 0;
    std::string m_room;             // lent for the body; taken at its first byte
    std::size_t m_bodyReceived = 0;  // the body's bytes so far; the body's string may be longer until request()
    std::size_t m_consumed = 0;
    std::string m_error;
};

}  // namespace test
