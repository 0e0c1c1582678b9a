#pragma once

#include "platform/net/IHTTPClient.h"
#include "platform/net/testing/ScriptedAnswer.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::net::testing {

// An HTTP client without sockets for unit tests: answers come from a script by exact address, on the
// installed driver's clock (so a manual clock decides when they arrive), never inside start().
// Unscripted addresses answer 404.
class ScriptedHTTPClient : public IHTTPClient {
public:
    void answer(const std::string& url, ScriptedAnswer answer) { m_answers[url] = std::move(answer); }

    std::shared_ptr<IHTTPExchange> start(const HTTPRequestData& request, HTTPHandlers handlers) override;

    // Every request started, in order.
    const std::vector<HTTPRequestData>& requests() const { return m_requests; }
    // Requests aborted by their loader.
    int abortCount() const { return m_aborts; }

private:
    std::map<std::string, ScriptedAnswer> m_answers;
    std::vector<HTTPRequestData> m_requests;
    int m_aborts = 0;
};

}  // namespace platform::net::testing
