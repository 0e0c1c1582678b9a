#include "support/amf/AmfEndpoint.h"

#include "amf/AmfFraming.h"

#include <chrono>
#include <stdexcept>

namespace test {

using platform::core::Variant;
using amf::AmfFraming;
using platform::remoting::AmfPacket;

namespace {

AmfAnswer copied(AmfAnswer answer)
{
    answer.value = answer.value.deepCopy();
    return answer;
}

}  // namespace

AmfEndpoint::AmfEndpoint(LoopbackServer& server, std::string path) : m_server(server), m_path(std::move(path))
{
    m_server.handle("POST", m_path, [this](const Request& request) { return handle(request); });
}

AmfEndpoint::~AmfEndpoint()
{
    m_server.removeRoute("POST", m_path);
}

void AmfEndpoint::setClientId(std::string clientId)
{
    std::lock_guard lock(m_mutex);
    m_clientId = std::move(clientId);
}

void AmfEndpoint::setConnectAnswer(AmfAnswer answer)
{
    std::lock_guard lock(m_mutex);
    m_connectAnswer = copied(std::move(answer));
}

void AmfEndpoint::answer(const std::string& operation, AmfAnswer answer)
{
    std::lock_guard lock(m_mutex);
    m_scripts[operation].standing = copied(std::move(answer));
}

void AmfEndpoint::enqueue(const std::string& operation, AmfAnswer answer)
{
    std::lock_guard lock(m_mutex);
    m_scripts[operation].queued.push_back(copied(std::move(answer)));
}

void AmfEndpoint::setDefaultAnswer(AmfAnswer answer)
{
    std::lock_guard lock(m_mutex);
    m_defaultAnswer = copied(std::move(answer));
}

void AmfEndpoint::reset()
{
    std::lock_guard lock(m_mutex);
    m_clientId = DEFAULT_CLIENT_ID;
    m_connectAnswer = AmfAnswer();
    m_scripts.clear();
    m_defaultAnswer.reset();
    m_calls.clear();
    m_connects = 0;
}

std::vector<AmfCall> AmfEndpoint::calls() const
{
    std::lock_guard lock(m_mutex);
    return m_calls;
}

std::size_t AmfEndpoint::callCount() const
{
    std::lock_guard lock(m_mutex);
    return m_calls.size();
}

AmfCall AmfEndpoint::call(std::size_t index) const
{
    std::lock_guard lock(m_mutex);
    return m_calls.at(index);
}

std::size_t AmfEndpoint::connectCount() const
{
    std::lock_guard lock(m_mutex);
    return m_connects;
}

bool AmfEndpoint::waitForCalls(std::size_t count, int timeoutMs) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_calls.size() >= count; });
}

AmfAnswer AmfEndpoint::choose(const std::string& operation)
{
    auto it = m_scripts.find(operation);
    if (it != m_scripts.end()) {
        Script& script = it->second;
        if (!script.queued.empty()) {
            AmfAnswer next = std::move(script.queued.front());
            script.queued.pop_front();
            return next;
        }
        if (script.standing)
            return *script.standing;
    }
    if (m_defaultAnswer)
        return *m_defaultAnswer;
    return AmfAnswer::fault(NOT_SCRIPTED_CODE, "No answer scripted for operation '" + operation + "'");
}

Response AmfEndpoint::handle(const Request& request)
{
    std::lock_guard lock(m_mutex);
    const auto* data = reinterpret_cast<const std::uint8_t*>(request.body.data());
    std::string problem;
    auto messages = AmfFraming::read({data, request.body.size()}, &problem);
    if (!messages)
        return Response::text(400, "malformed AMF request: " + problem + "\n");

    AmfPacket reply;
    std::optional<Response> delivery;
    for (const AmfFraming::Incoming& in : *messages) {
        AmfAnswer answer;
        const bool isConnect = in.kind == AmfFraming::Kind::CONNECT;
        if (isConnect) {
            ++m_connects;
            answer = m_connectAnswer;
        } else if (in.kind == AmfFraming::Kind::REMOTING) {
            AmfCall call;
            call.index = m_calls.size();
            call.request = request.index;
            call.operation = in.operation;
            call.destination = in.destination;
            call.messageId = in.messageId;
            call.clientId = in.clientId;
            call.arguments = in.arguments;
            call.headers = in.headers;
            m_calls.push_back(call);
            m_changed.notify_all();
            answer = choose(call.operation);
        } else if (in.kind == AmfFraming::Kind::UNKNOWN) {
            answer = AmfAnswer::fault("Server.Processing", "Unknown message kind '" + in.className + "'");
        }

        if (answer.kind == AmfAnswer::Kind::HTTP)
            return answer.http;
        if (!delivery)
            delivery = answer.http;
        const bool fault = answer.kind == AmfAnswer::Kind::FAULT;
        const std::string messageId = "SERVER-" + std::to_string(m_nextMessage++);
        Variant value;
        if (fault)
            value = AmfFraming::error(
                in.message, answer.faultCode, answer.faultString, answer.faultDetail, m_clientId, messageId);
        else if (isConnect)
            value = AmfFraming::connectAcknowledge(in.message, answer.value, m_clientId, messageId);
        else
            value = AmfFraming::acknowledge(in.message, answer.value, m_clientId, messageId);
        reply.bodies.push_back(AmfFraming::replyBody(in.responseURI, fault, value));
    }

    auto bytes = AmfFraming::write(reply, &problem);
    if (!bytes)
        return Response::text(500, "the scripted answer cannot be written: " + problem + "\n");
    Response response = delivery.value_or(Response());
    response.status = 200;
    response.body.assign(bytes->begin(), bytes->end());
    if (!findHeader(response.headers, "Content-Type"))
        response.headers.emplace_back("Content-Type", "application/x-amf");
    return response;
}

}  // namespace test
