#pragma once

#include "support/server/Headers.h"

#include <cstddef>
#include <optional>
#include <string>

namespace test {

// A scripted answer, with the way to deliver it and the faults to inject.
struct Response {
    int status = 200;
    std::string reason;  // empty: the usual phrase for the status
    Headers headers;     // sent in this order; Content-Length is added unless present or chunked
    std::string body;

    int delayMs = 0;                 // wait this long after the request before the first byte
    std::size_t slowBytes = 0;       // with slowIntervalMs: the body goes out this many bytes at a time
    int slowIntervalMs = 0;
    bool chunked = false;            // Transfer-Encoding: chunked
    std::size_t chunkSize = 0;       // bytes per chunk; 0: the whole body in one chunk
    bool closeConnection = false;    // send "Connection: close" and close after the answer

    // Faults. Body byte counts are of the body as it goes on the wire (chunk framing included).
    // Reset the connection once this many request bytes (head included) arrived. Scripted answers
    // only: they are chosen when the head is in, a handler only once the whole request is.
    std::optional<std::size_t> cutRequestAfter;
    std::optional<std::size_t> dropAfterBodyBytes;   // send the head and this many body bytes, then close
    std::optional<std::size_t> stallAfterBodyBytes;  // send the head and this many body bytes, then nothing
    bool closeWithoutAnswer = false;                 // read the request, then close without a byte

    static Response text(int status, std::string body, std::string contentType = "text/plain");
    static Response notFound();

    // The status line and header block, ending with the empty line.
    std::string head(bool keepAlive, std::size_t bodyLength) const;
    // The body as sent: framed in chunks when chunked.
    std::string wireBody() const;
    bool statusHasBody() const { return status >= 200 && status != 204 && status != 304; }
};

const char* reasonPhrase(int status);

}  // namespace test
