#pragma once

#include "platform/net/HTTPFailure.h"
#include "platform/net/HTTPResponseHead.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform::net {

// What an exchange reports, each on a later turn than the call that started it: opened first; then
// any number of sent (request body bytes); head once; body for each piece of the response body;
// then exactly one of finished (the whole response arrived, whatever its status) or failed.
struct HTTPHandlers {
    std::function<void()> opened;
    std::function<void(double sent, double total)> sent;
    std::function<void(const HTTPResponseHead& head)> head;
    std::function<void(const std::uint8_t* data, std::size_t size)> body;
    std::function<void()> finished;
    std::function<void(const HTTPFailure& failure)> failed;
};

}  // namespace platform::net
