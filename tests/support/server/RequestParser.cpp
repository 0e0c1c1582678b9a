#include "support/server/RequestParser.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace test {

namespace {

std::string trim(const std::string& text)
{
    std::size_t begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    std::size_t end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

bool parseDecimal(const std::string& text, std::size_t& value)
{
    if (text.empty() || text.size() > 18)
        return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return true;
}

}  // namespace

void RequestParser::reset()
{
    *this = RequestParser();
}

void RequestParser::fail(const std::string& why)
{
    m_state = State::Error;
    m_error = why;
}

// Collects bytes up to a line feed; returns true with the line (without CR LF) when one is complete.
bool RequestParser::takeLine(const char*& p, const char* end, std::string& line)
{
    const char* newline = std::find(p, end, '\n');
    std::size_t length = static_cast<std::size_t>(newline - p);
    if (m_line.size() + length > MAX_LINE) {
        fail("line too long");
        p = newline;
        return false;
    }
    m_line.append(p, length);
    if (newline == end) {
        p = end;
        return false;
    }
    p = newline + 1;
    if (!m_line.empty() && m_line.back() == '\r')
        m_line.pop_back();
    line.swap(m_line);
    m_line.clear();
    return true;
}

std::size_t RequestParser::feed(const char* data, std::size_t size)
{
    const char* p = data;
    const char* end = data + size;
    std::string line;
    while (p < end && m_state != State::Done && m_state != State::Error) {
        switch (m_state) {
        case State::Head:
            if (takeLine(p, end, line)) {
                headLine(line);
                if (m_state != State::Head)
                    end = p;  // stop at the end of the head so the caller can look at it first
            }
            break;
        case State::Body: {
            std::size_t n = std::min(m_remaining, static_cast<std::size_t>(end - p));
            std::memcpy(bodySpace(n), p, n);
            p += n;
            bodyTaken(n);
            break;
        }
        case State::ChunkSize:
            if (takeLine(p, end, line))
                chunkSizeLine(line);
            break;
        case State::ChunkDataEnd:
            if (takeLine(p, end, line)) {
                if (line.empty())
                    m_state = State::ChunkSize;
                else
                    fail("chunk not followed by CRLF");
            }
            break;
        case State::Trailer:
            if (takeLine(p, end, line)) {
                if (line.empty())
                    m_state = State::Done;
            }
            break;
        case State::Done:
        case State::Error:
            break;
        }
    }
    std::size_t used = static_cast<std::size_t>(p - data);
    m_consumed += used;
    return used;
}

char* RequestParser::bodySpace(std::size_t count)
{
    std::string& body = m_request.body;
    if (body.empty() && !m_room.empty())
        body.swap(m_room);
    if (body.size() < m_bodyReceived + count)
        body.resize(m_bodyReceived + count);
    return body.data() + m_bodyReceived;
}

void RequestParser::bodyTaken(std::size_t count)
{
    m_bodyReceived += count;
    m_remaining -= count;
    if (m_remaining == 0)
        m_state = m_chunked ? State::ChunkDataEnd : State::Done;
}

Request& RequestParser::request()
{
    m_request.body.resize(m_bodyReceived);
    return m_request;
}

void RequestParser::headLine(const std::string& line)
{
    if (!m_sawRequestLine) {
        if (line.empty())
            return;  // blank lines before a request are allowed
        std::size_t first = line.find(' ');
        std::size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (first == 0 || second == std::string::npos || second == first + 1) {
            fail("malformed request line");
            return;
        }
        m_request.method = line.substr(0, first);
        m_request.target = line.substr(first + 1, second - first - 1);
        m_request.version = line.substr(second + 1);
        if (m_request.version.rfind("HTTP/1.", 0) != 0 || m_request.target.find(' ') != std::string::npos) {
            fail("unsupported request line");
            return;
        }
        std::size_t mark = m_request.target.find('?');
        m_request.path = m_request.target.substr(0, mark);
        if (mark != std::string::npos) {
            m_request.query = m_request.target.substr(mark + 1);
            m_request.queryItems = parseQuery(m_request.query);
        }
        m_sawRequestLine = true;
        return;
    }
    if (line.empty()) {
        finishHead();
        return;
    }
    if (m_request.headers.size() >= MAX_HEADERS) {
        fail("too many header fields");
        return;
    }
    std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0 || line[0] == ' ' || line[0] == '\t') {
        fail("malformed header field");
        return;
    }
    std::string name = line.substr(0, colon);
    if (name.find_first_of(" \t") != std::string::npos) {
        fail("malformed header name");
        return;
    }
    m_request.headers.emplace_back(std::move(name), trim(line.substr(colon + 1)));
}

void RequestParser::finishHead()
{
    std::optional<std::string> encoding = m_request.header("Transfer-Encoding");
    std::optional<std::string> length = m_request.header("Content-Length");
    if (encoding) {
        std::string value = trim(*encoding);
        std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
        if (value != "chunked") {
            fail("unsupported transfer coding");
            return;
        }
        m_chunked = true;
        m_state = State::ChunkSize;
        return;
    }
    if (length) {
        std::size_t value = 0;
        if (!parseDecimal(trim(*length), value) || value > MAX_BODY) {
            fail("bad Content-Length");
            return;
        }
        m_remaining = value;
        if (m_room.size() < value)
            m_request.body.reserve(std::min(value, RESERVED_BODY));
    }
    m_state = m_remaining > 0 ? State::Body : State::Done;
}

void RequestParser::chunkSizeLine(const std::string& line)
{
    std::string digits = trim(line.substr(0, line.find(';')));
    if (digits.empty() || digits.size() > 15 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        fail("bad chunk size");
        return;
    }
    std::size_t size = std::strtoull(digits.c_str(), nullptr, 16);
    if (m_bodyReceived + size > MAX_BODY) {
        fail("body too large");
        return;
    }
    if (size == 0) {
        m_state = State::Trailer;
        return;
    }
    m_remaining = size;
    m_state = State::Body;
}

}  // namespace test
