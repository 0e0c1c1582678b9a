#include "support/amf/AmfEndpoint.h"

#include "platform/remoting/AbstractMessage.h"
#include "platform/remoting/AmfClassNames.h"
#include "platform/remoting/AmfCodec.h"
#include "platform/remoting/CommandMessage.h"
#include "platform/remoting/RemotingMessage.h"

#include <chrono>
#include <stdexcept>

namespace test {

using platform::core::Variant;
using platform::remoting::AbstractMessage;
using platform::remoting::AmfBody;
using platform::remoting::AmfClassNames;
using platform::remoting::AmfPacket;
using platform::remoting::CommandMessage;
using platform::remoting::RemotingMessage;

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

Variant AmfEndpoint::acknowledge(const Variant& request, Variant body)
{
    Variant ack = Variant::typedObject(AmfClassNames::ACKNOWLEDGE_MESSAGE);
    ack.set("body", std::move(body));
    ack.set("clientId", m_clientId);
    ack.set("correlationId", request.get("messageId"));
    ack.set("destination", request.get("destination"));
    ack.set("headers", Variant::object());
    ack.set("messageId", "SERVER-" + std::to_string(m_nextMessage++));
    ack.set("timestamp", 0.0);
    ack.set("timeToLive", 0.0);
    return ack;
}

Variant AmfEndpoint::error(const Variant& request, const AmfAnswer& answer)
{
    Variant message = acknowledge(request, nullptr);
    message.asObject().setClassName(AmfClassNames::ERROR_MESSAGE);
    message.set("faultCode", answer.faultCode);
    message.set("faultString", answer.faultString);
    message.set("faultDetail", answer.faultDetail.empty() ? Variant(nullptr) : Variant(answer.faultDetail));
    message.set("rootCause", nullptr);
    message.set("extendedData", nullptr);
    return message;
}

Response AmfEndpoint::handle(const Request& request)
{
    std::lock_guard lock(m_mutex);
    const auto* data = reinterpret_cast<const std::uint8_t*>(request.body.data());
    auto packet = platform::remoting::amf0::decodePacket({data, request.body.size()});
    if (!packet)
        return Response::text(400, "malformed AMF request: " + packet.error() + "\n");

    AmfPacket reply;
    std::optional<Response> delivery;
    for (const AmfBody& body : packet.value().bodies) {
        const Variant message = body.value.isArray() ? body.value.at(0) : body.value;
        const std::string className = message.isObject() ? message.asObject().className() : std::string();
        AmfAnswer answer;
        bool isConnect = false;
        if (className == AmfClassNames::COMMAND_MESSAGE) {
            auto command = CommandMessage::fromVariant(message);
            isConnect = command->operation() == CommandMessage::CLIENT_PING_OPERATION
                || command->operation() == CommandMessage::TRIGGER_CONNECT_OPERATION;
            if (isConnect) {
                ++m_connects;
                answer = m_connectAnswer;
            }
        } else if (className == AmfClassNames::REMOTING_MESSAGE) {
            auto remoting = RemotingMessage::fromVariant(message);
            AmfCall call;
            call.index = m_calls.size();
            call.request = request.index;
            call.operation = remoting->operation();
            call.destination = remoting->destination();
            call.messageId = remoting->messageId();
            call.clientId = remoting->clientId();
            call.arguments = remoting->body();
            call.headers = remoting->headers();
            m_calls.push_back(call);
            m_changed.notify_all();
            answer = choose(call.operation);
        } else {
            answer = AmfAnswer::fault("Server.Processing", "Unknown message kind '" + className + "'");
        }

        if (answer.kind == AmfAnswer::Kind::HTTP)
            return answer.http;
        if (!delivery)
            delivery = answer.http;
        Variant value;
        if (answer.kind == AmfAnswer::Kind::FAULT) {
            value = error(message, answer);
        } else {
            value = acknowledge(message, answer.value);
            if (isConnect)
                value.get("headers").set(AbstractMessage::FLEX_CLIENT_ID_HEADER, m_clientId);
        }
        const bool fault = answer.kind == AmfAnswer::Kind::FAULT;
        reply.bodies.push_back(AmfBody{body.responseURI + (fault ? "/onStatus" : "/onResult"), "null", value});
    }

    auto bytes = platform::remoting::amf0::encodePacket(reply);
    if (!bytes)
        return Response::text(500, "the scripted answer cannot be written: " + bytes.error() + "\n");
    Response response = delivery.value_or(Response());
    response.status = 200;
    response.body.assign(bytes.value().begin(), bytes.value().end());
    if (!findHeader(response.headers, "Content-Type"))
        response.headers.emplace_back("Content-Type", "application/x-amf");
    return response;
}

}  // namespace test
