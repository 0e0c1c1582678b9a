#pragma once

// An HTTP client for harnesses whose reader sits behind a request: it keeps each request until the
// harness answers it with bytes of the input, or fails it, in the same turn. Installed for the life of
// the object.
#include "platform/net/HTTPFailure.h"
#include "platform/net/HTTPResponseHead.h"
#include "platform/net/IHTTPClient.h"
#include "platform/runtime/Services.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace fuzz {

class ScriptedHTTP : public platform::net::IHTTPClient {
public:
    struct Exchange : platform::net::IHTTPExchange {
        platform::net::HTTPRequestData request;
        platform::net::HTTPHandlers handlers;
        bool live = true;
        void abort() override { live = false; }
        void detach() override { live = false; }
    };

    static std::shared_ptr<ScriptedHTTP> install()
    {
        auto client = std::make_shared<ScriptedHTTP>();
        platform::runtime::Services::set<platform::net::IHTTPClient>(client);
        return client;
    }

    std::shared_ptr<platform::net::IHTTPExchange> start(
        const platform::net::HTTPRequestData& request, platform::net::HTTPHandlers handlers) override
    {
        auto exchange = std::make_shared<Exchange>();
        exchange->request = request;
        exchange->handlers = std::move(handlers);
        m_waiting.push_back(exchange);
        return exchange;
    }

    bool waiting() const { return !m_waiting.empty(); }
    const std::string& nextUrl() const { return m_waiting.front()->request.url; }

    // Answers the oldest request with `status` and the body; false when none waits.
    bool answer(std::string_view body, int status = 200)
    {
        auto exchange = take();
        if (!exchange)
            return false;
        platform::net::HTTPResponseHead head;
        head.status = status;
        head.url = exchange->request.url;
        head.bodyLength = static_cast<double>(body.size());
        auto& h = exchange->handlers;
        if (exchange->live && h.opened)
            h.opened();
        if (exchange->live && h.head)
            h.head(head);
        if (exchange->live && h.body && !body.empty())
            h.body(reinterpret_cast<const uint8_t*>(body.data()), body.size());
        if (exchange->live && h.finished)
            h.finished();
        return true;
    }
    // Fails the oldest request; false when none waits.
    bool fail()
    {
        auto exchange = take();
        if (!exchange)
            return false;
        if (exchange->live && exchange->handlers.failed)
            exchange->handlers.failed(platform::net::HTTPFailure{platform::net::HTTPFailure::Kind::IO, "scripted"});
        return true;
    }
    // Fails what waits, also the requests that failing makes, up to `limit` of them.
    void failAll(int limit = 10000)
    {
        while (limit-- > 0 && fail()) {
        }
    }

private:
    std::shared_ptr<Exchange> take()
    {
        if (m_waiting.empty())
            return nullptr;
        auto exchange = m_waiting.front();
        m_waiting.pop_front();
        return exchange;
    }

    std::deque<std::shared_ptr<Exchange>> m_waiting;
};

}  // namespace fuzz
