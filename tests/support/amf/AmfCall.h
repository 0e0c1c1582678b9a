#pragma once

#include "platform/core/Variant.h"

#include <cstddef>
#include <string>

namespace test {

// One remoting call as the AMF endpoint decoded it.
struct AmfCall {
    std::size_t index = 0;    // among the endpoint's calls, from 0
    std::size_t request = 0;  // the HTTP request it came in, as the server numbers them
    std::string operation;
    std::string destination;
    std::string messageId;
    std::string clientId;
    platform::core::Variant arguments;  // the message body: the argument array
    platform::core::Variant headers;    // the message headers (endpoint, client id)
};

}  // namespace test
