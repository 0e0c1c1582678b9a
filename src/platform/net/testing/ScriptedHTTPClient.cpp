#include "platform/net/testing/ScriptedHTTPClient.h"

#include "platform/runtime/Scheduler.h"

namespace platform::net::testing {

namespace {

struct ScriptedState {
    HTTPHandlers handlers;
    bool ended = false;
};

class ScriptedExchange : public IHTTPExchange {
public:
    ScriptedExchange(std::shared_ptr<ScriptedState> state, int& aborts) : m_state(std::move(state)), m_aborts(aborts) {}
    ~ScriptedExchange() override { detach(); }

    void abort() override
    {
        if (!m_state->ended)
            ++m_aborts;
        m_state->ended = true;
        m_state->handlers = {};
        m_call.cancel();
    }
    void detach() override { m_state->handlers = {}; }
    void setCall(runtime::CallHandle call) { m_call = call; }

private:
    std::shared_ptr<ScriptedState> m_state;
    int& m_aborts;
    runtime::CallHandle m_call;
};

// Each step calls a copy of its handler and stops once the exchange was aborted or detached.
void deliver(const std::shared_ptr<ScriptedState>& state, const HTTPRequestData& request, const ScriptedAnswer& answer)
{
    auto step = [&state](auto member, auto&&... args) {
        auto handler = state->handlers.*member;
        if (state->ended || !handler)
            return false;
        handler(args...);
        return !state->ended;
    };
    if (!step(&HTTPHandlers::opened))
        return;
    if (answer.failure) {
        auto handler = state->handlers.failed;
        state->ended = true;
        if (handler)
            handler(HTTPFailure{*answer.failure, "scripted failure"});
        return;
    }
    double size = static_cast<double>(request.streamedBody ? request.streamedBody->size() : request.body.size());
    if (size > 0 && !step(&HTTPHandlers::sent, size, size))
        return;
    HTTPResponseHead head{answer.status, answer.headers, request.url, static_cast<double>(answer.body.size())};
    if (!step(&HTTPHandlers::head, head))
        return;
    if (!answer.body.empty()
        && !step(&HTTPHandlers::body, reinterpret_cast<const std::uint8_t*>(answer.body.data()), answer.body.size()))
        return;
    auto finished = state->handlers.finished;
    state->ended = true;
    if (finished)
        finished();
}

}  // namespace

std::shared_ptr<IHTTPExchange> ScriptedHTTPClient::start(const HTTPRequestData& request, HTTPHandlers handlers)
{
    m_requests.push_back(request);
    auto found = m_answers.find(request.url);
    ScriptedAnswer answer = found != m_answers.end() ? found->second : ScriptedAnswer::text(404, "");
    auto state = std::make_shared<ScriptedState>();
    state->handlers = std::move(handlers);
    auto exchange = std::make_shared<ScriptedExchange>(state, m_aborts);
    exchange->setCall(runtime::Scheduler::callAfter(answer.delayMs,
        [state, request, answer] { deliver(state, request, answer); }));
    return exchange;
}

}  // namespace platform::net::testing
