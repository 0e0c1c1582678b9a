#pragma once

#include "platform/net/HTTPFailure.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::net::testing {

// What the scripted client answers to one address.
struct ScriptedAnswer {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double delayMs = 0;                          // virtual time between the request and the answer
    std::optional<HTTPFailure::Kind> failure;    // fail instead of answering

    static ScriptedAnswer text(int status, std::string body)
    {
        ScriptedAnswer answer;
        answer.status = status;
        answer.body = std::move(body);
        return answer;
    }
    static ScriptedAnswer failing(HTTPFailure::Kind kind, double delayMs = 0)
    {
        ScriptedAnswer answer;
        answer.delayMs = delayMs;
        answer.failure = kind;
        return answer;
    }
};

}  // namespace platform::net::testing
