#include "platform/remoting/AMFChannel.h"

#include "platform/core/Error.h"
#include "platform/core/EventTypes.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLRequestMethod.h"
#include "platform/remoting/AmfClassNames.h"
#include "platform/remoting/AmfCodec.h"
#include "platform/remoting/ChannelEvent.h"
#include "platform/remoting/CommandMessage.h"
#include "platform/remoting/ErrorMessage.h"
#include "platform/remoting/FaultCodes.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Scheduler.h"

#include <algorithm>
#include <cctype>

namespace platform::remoting {

using core::Variant;

namespace {

bool hasHttpsScheme(const std::string& url)
{
    static const std::string scheme = "https:";
    if (url.size() < scheme.size())
        return false;
    return std::equal(scheme.begin(), scheme.end(), url.begin(),
        [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

Fault callFailed(const std::string& detail)
{
    return Fault(FaultCodes::CALL_FAILED, "Call failed", detail);
}

// A fault answer: an error message, or a plain status object of a server that speaks AMF 0 only.
Fault faultOf(const Variant& value)
{
    if (auto error = ErrorMessage::fromVariant(value); error && !error->faultCode().empty()) {
        Fault fault(error->faultCode(), error->faultString(), error->faultDetail());
        fault.setRootCause(error->rootCause());
        fault.setExtendedData(error->extendedData());
        return fault;
    }
    const Variant code = value.get("code");
    const Variant description = value.get("description");
    const Variant details = value.get("details");
    return Fault(code.isString() ? code.asString() : "Server.Error",
        description.isString() ? description.asString() : std::string(),
        details.isString() ? details.asString() : value.toDebugString());
}

}  // namespace

struct AMFChannel::Exchange {
    std::shared_ptr<AbstractMessage> message;
    ChannelResponder responder;
    std::string responseURI;
    std::unique_ptr<net::URLLoader> loader;
    runtime::CallHandle later;

    ~Exchange()
    {
        later.cancel();
        if (loader)
            loader->close();
    }
};

AMFChannel::AMFChannel(std::string id, std::string url)
    : m_id(std::move(id)), m_url(std::move(url)), m_secure(hasHttpsScheme(m_url))
{
}

AMFChannel::~AMFChannel()
{
    m_connectTimer.cancel();
}

void AMFChannel::connect()
{
    if (m_state != State::DISCONNECTED)
        return;
    m_state = State::CONNECTING;
    auto ping = std::make_shared<CommandMessage>(CommandMessage::CLIENT_PING_OPERATION);
    ping->setBody(Variant::object());
    ping->setHeader("DSMessagingVersion", 1);
    ChannelResponder responder;
    responder.result = [this](const AcknowledgeMessage& reply) { finishConnect(&reply, nullptr); };
    responder.fault = [this](const Fault& fault) { finishConnect(nullptr, &fault); };
    m_connectCall = send(std::move(ping), std::move(responder));
    if (m_requestTimeout > 0)
        m_connectTimer = runtime::Scheduler::callAfter(m_requestTimeout * 1000, [this] { onConnectTimeout(); });
}

void AMFChannel::onConnectTimeout()
{
    if (m_state != State::CONNECTING)
        return;
    cancel(m_connectCall);
    Fault fault(FaultCodes::REQUEST_TIMEOUT, "Request timed out",
        "No answer to the connect command within " + core::Variant(m_requestTimeout).toString() + " seconds");
    finishConnect(nullptr, &fault);
}

void AMFChannel::finishConnect(const AcknowledgeMessage* reply, const Fault* fault)
{
    m_connectTimer.cancel();
    m_connectCall = 0;
    auto keep = weak_from_this().lock();
    if (reply) {
        const Variant id = reply->header(AbstractMessage::FLEX_CLIENT_ID_HEADER);
        m_clientId = id.isString() && id.asString() != NO_CLIENT_ID ? id.asString() : reply->clientId();
        m_state = State::CONNECTED;
        dispatchEvent(std::make_shared<ChannelEvent>(ChannelEvent::CHANNEL_CONNECTED, m_id));
        return;
    }
    m_state = State::DISCONNECTED;
    Fault failure(FaultCodes::CONNECT_FAILED, "Connect failed", "Channel " + m_id + " at " + m_url + ": " + fault->toString());
    dispatchEvent(std::make_shared<ChannelEvent>(ChannelEvent::CHANNEL_FAILED, m_id, failure));
}

void AMFChannel::disconnect()
{
    const bool wasActive = m_state != State::DISCONNECTED;
    m_connectTimer.cancel();
    m_connectCall = 0;
    m_state = State::DISCONNECTED;
    m_clientId.clear();
    auto exchanges = std::move(m_exchanges);
    m_exchanges.clear();
    exchanges.clear();
    if (wasActive)
        dispatchEvent(std::make_shared<ChannelEvent>(ChannelEvent::CHANNEL_CLOSED, m_id));
}

AMFChannel::CallId AMFChannel::send(std::shared_ptr<AbstractMessage> message, ChannelResponder responder)
{
    const CallId id = m_nextCall++;
    auto exchange = std::make_unique<Exchange>();
    exchange->message = message;
    exchange->responder = std::move(responder);
    exchange->responseURI = "/" + std::to_string(id);
    Exchange& ex = *exchange;
    m_exchanges.emplace(id, std::move(exchange));

    message->setHeader(AbstractMessage::ENDPOINT_HEADER, m_id);
    message->setHeader(AbstractMessage::FLEX_CLIENT_ID_HEADER, m_clientId.empty() ? NO_CLIENT_ID : m_clientId);
    if (message->clientId().empty())
        message->setClientId(m_clientId);
    message->setTimestamp(runtime::Clock::wallClock());

    AmfPacket packet;
    packet.bodies.push_back(AmfBody{"null", ex.responseURI, Variant::array({message->toVariant()})});
    auto bytes = amf0::encodePacket(packet);
    if (!bytes) {
        failLater(id, Fault(FaultCodes::MESSAGE_SEND, "Send failed", "The message cannot be written: " + bytes.error()));
        return id;
    }
    net::URLRequest request(m_url);
    request.setMethod(net::URLRequestMethod::POST);
    request.setContentType(CONTENT_TYPE);
    request.setBinaryData(std::move(bytes).value());
    ex.loader = std::make_unique<net::URLLoader>();
    ex.loader->setDataFormat(net::URLLoaderDataFormat::BINARY);
    ex.loader->addEventListener(core::EventTypes::COMPLETE, [this, id](core::Event&) { onExchangeComplete(id); });
    ex.loader->addEventListener(core::EventTypes::IO_FAILURE, [this, id](core::Event&) { onExchangeFailed(id); });
    ex.loader->addEventListener(core::EventTypes::SECURITY_FAILURE, [this, id](core::Event&) { onExchangeFailed(id); });
    try {
        ex.loader->load(request);
    } catch (const Error& e) {
        ex.loader.reset();
        failLater(id, Fault(FaultCodes::MESSAGE_SEND, "Send failed", e.what()));
    }
    return id;
}

void AMFChannel::cancel(CallId id)
{
    m_exchanges.erase(id);
}

void AMFChannel::failLater(CallId id, Fault fault)
{
    auto it = m_exchanges.find(id);
    if (it == m_exchanges.end())
        return;
    it->second->later = runtime::Scheduler::callAfter(0, [this, id, fault = std::move(fault)] {
        auto node = m_exchanges.extract(id);
        if (node.empty())
            return;
        node.mapped()->later = {};
        ChannelResponder responder = std::move(node.mapped()->responder);
        responder.fault(fault);
    });
}

void AMFChannel::onExchangeFailed(CallId id)
{
    auto node = m_exchanges.extract(id);
    if (node.empty())
        return;
    Exchange& ex = *node.mapped();
    const int status = ex.loader->status();
    std::string detail = status >= 400 ? "HTTP status " + std::to_string(status) : "HTTP request failed";
    detail += ": " + m_url;
    ChannelResponder responder = std::move(ex.responder);
    responder.fault(callFailed(detail));
}

void AMFChannel::onExchangeComplete(CallId id)
{
    auto node = m_exchanges.extract(id);
    if (node.empty())
        return;
    Exchange& ex = *node.mapped();
    ChannelResponder responder = std::move(ex.responder);
    deliverAnswer(ex.loader->bytes(), ex.responseURI, m_url, responder);
}

void AMFChannel::deliverAnswer(std::span<const std::uint8_t> body, const std::string& responseURI,
    const std::string& url, const ChannelResponder& responder)
{
    // The packet, and with it the graph of its values, lives until the responder has run.
    auto packet = amf0::decodePacket(body);
    if (!packet) {
        responder.fault(callFailed("Unreadable answer from " + url + ": " + packet.error()));
        return;
    }
    const AmfBody* answer = nullptr;
    bool isFault = false;
    for (const AmfBody& candidate : packet.value().bodies) {
        if (candidate.targetURI == responseURI + "/onResult" || candidate.targetURI == responseURI + "/onStatus") {
            answer = &candidate;
            isFault = candidate.targetURI.ends_with("/onStatus");
            break;
        }
    }
    if (!answer) {
        responder.fault(callFailed("No answer to " + responseURI + " from " + url));
        return;
    }
    const Variant& value = answer->value;
    if (value.isObject() && value.asObject().className() == AmfClassNames::ERROR_MESSAGE)
        isFault = true;
    if (isFault) {
        responder.fault(faultOf(value));
        return;
    }
    auto reply = AcknowledgeMessage::fromVariant(value);
    if (!reply) {
        responder.fault(callFailed("The answer from " + url + " is no message: " + value.toDebugString()));
        return;
    }
    responder.result(*reply);
}

}  // namespace platform::remoting
