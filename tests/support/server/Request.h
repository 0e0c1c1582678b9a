#pragma once

#include "upload/QueryText.h"

#include "support/server/Headers.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test {

// One request as the server received it.
struct Request {
    std::string method;
    std::string target;   // the request-target as sent: path and query
    std::string path;     // the target up to '?', not decoded
    std::string query;    // the text after '?', not decoded; empty when there is none
    std::vector<std::pair<std::string, std::string>> queryItems;  // decoded pairs, in order
    std::string version;  // "HTTP/1.1"
    Headers headers;
    std::string body;     // the body bytes, chunked framing removed
    std::size_t index = 0;       // arrival order over the whole server, from 0
    std::size_t connection = 0;  // the accepted connection it came on, from 1
    bool complete = true;        // false when the server cut the connection while it arrived

    std::optional<std::string> header(const std::string& name) const { return findHeader(headers, name); }
    std::optional<std::string> queryValue(const std::string& name) const;
};

using upload::parseQuery;
using upload::percentDecode;

}  // namespace test
