#pragma once

#include "platform/codecs/Bytes.h"
#include "platform/net/RequestBody.h"

#include <string>
#include <utility>
#include <vector>

namespace platform::net {

// A request as it goes on the wire: the final address (query included), the headers in the order
// they are sent and the body bytes, sent with a Content-Length.
struct HTTPRequestData {
    std::string method;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    codecs::Bytes body;
    // A body read while it is sent, in place of `body`.
    RequestBodyPtr streamedBody;
};

}  // namespace platform::net
