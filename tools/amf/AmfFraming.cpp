/*
 * Turns the bytes of an AMF request into a list of classified messages and builds the objects and
 * bytes that answer them. read() decodes the packet and sorts each body by its class name; the
 * caller then passes the message back as the request to acknowledge(), connectAcknowledge() or
 * error(). The result goes through replyBody() into a packet for write(). Both read() and write()
 * report failure as an empty optional, with the text stored if an error pointer was given.
 */
#include "amf/AmfFraming.h"

#include "platform/remoting/AbstractMessage.h"
#include "platform/remoting/AmfClassNames.h"
#include "platform/remoting/AmfCodec.h"
#include "platform/remoting/CommandMessage.h"
#include "platform/remoting/RemotingMessage.h"

namespace amf {

using platform::core::Variant;
using platform::remoting::AbstractMessage;
using platform::remoting::AmfBody;
using platform::remoting::AmfClassNames;
using platform::remoting::CommandMessage;
using platform::remoting::RemotingMessage;

std::optional<std::vector<AmfFraming::Incoming>> AmfFraming::read(std::span<const std::uint8_t> bytes, std::string* error)
{
    auto packet = platform::remoting::amf0::decodePacket(bytes);
    if (!packet) {
        if (error)
            *error = packet.error();
        return std::nullopt;
    }
    std::vector<Incoming> messages;
    for (const AmfBody& body : packet.value().bodies) {
        Incoming in;
        in.responseURI = body.responseURI;
        // A body may hold its message directly or as the first element of an array; both forms end
        // up as the bare message.
        in.message = body.value.isArray() ? body.value.at(0) : body.value;
        // A value that is no object gets an empty class name and so stays UNKNOWN. It is still
        // listed, which keeps one entry per body in packet order.
        in.className = in.message.isObject() ? in.message.asObject().className() : std::string();
        if (in.className == AmfClassNames::COMMAND_MESSAGE) {
            auto command = CommandMessage::fromVariant(in.message);
            const bool connect = command->operation() == CommandMessage::CLIENT_PING_OPERATION
                || command->operation() == CommandMessage::TRIGGER_CONNECT_OPERATION;
            // For both command kinds the operation, ids and arguments of the entry stay empty;
            // they have to be read from the message itself.
            in.kind = connect ? Kind::CONNECT : Kind::COMMAND;
        } else if (in.className == AmfClassNames::REMOTING_MESSAGE) {
            auto remoting = RemotingMessage::fromVariant(in.message);
            in.kind = Kind::REMOTING;
            in.operation = remoting->operation();
            in.destination = remoting->destination();
            in.messageId = remoting->messageId();
            in.clientId = remoting->clientId();
            in.arguments = remoting->body();
            in.headers = remoting->headers();
        }
        messages.push_back(std::move(in));
    }
    return messages;
}

Variant AmfFraming::acknowledge(
    const Variant& request, Variant body, const std::string& clientId, const std::string& messageId)
{
    Variant ack = Variant::typedObject(AmfClassNames::ACKNOWLEDGE_MESSAGE);
    ack.set("body", std::move(body));
    ack.set("clientId", clientId);
    // The request's own message id goes back as the correlation id, by which the client matches
    // the answer to its call.
    ack.set("correlationId", request.get("messageId"));
    ack.set("destination", request.get("destination"));
    ack.set("headers", Variant::object());
    ack.set("messageId", messageId);
    ack.set("timestamp", 0.0);
    ack.set("timeToLive", 0.0);
    return ack;
}

Variant AmfFraming::connectAcknowledge(
    const Variant& request, Variant body, const std::string& clientId, const std::string& messageId)
{
    Variant ack = acknowledge(request, std::move(body), clientId, messageId);
    // Needs the headers object that acknowledge() has just put in.
    ack.get("headers").set(AbstractMessage::FLEX_CLIENT_ID_HEADER, clientId);
    return ack;
}

Variant AmfFraming::error(const Variant& request, const std::string& faultCode, const std::string& faultString,
    const std::string& faultDetail, const std::string& clientId, const std::string& messageId)
{
    Variant message = acknowledge(request, nullptr, clientId, messageId);
    // An error is an acknowledge under another class name, so it keeps the correlation id and
    // destination and has a null body.
    message.asObject().setClassName(AmfClassNames::ERROR_MESSAGE);
    message.set("faultCode", faultCode);
    message.set("faultString", faultString);
    message.set("faultDetail", faultDetail.empty() ? Variant(nullptr) : Variant(faultDetail));
    message.set("rootCause", nullptr);
    message.set("extendedData", nullptr);
    return message;
}

AmfBody AmfFraming::replyBody(const std::string& responseURI, bool fault, Variant value)
{
    // A response URI of "/1" becomes "/1/onResult", or "/1/onStatus" for a fault.
    return AmfBody{responseURI + (fault ? "/onStatus" : "/onResult"), "null", std::move(value)};
}

std::optional<std::vector<std::uint8_t>> AmfFraming::write(const platform::remoting::AmfPacket& reply, std::string* error)
{
    auto bytes = platform::remoting::amf0::encodePacket(reply);
    if (!bytes) {
        if (error)
            *error = bytes.error();
        return std::nullopt;
    }
    return std::move(bytes.value());
}

}  // namespace amf
