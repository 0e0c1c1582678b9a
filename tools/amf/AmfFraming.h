#pragma once

#include "platform/core/Variant.h"
#include "platform/remoting/AmfPacket.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace amf {

// The server side of AMF remoting: reads the messages of a request packet and frames the answers
// (acknowledge, error message, the reply packet). Holds no state; the caller numbers its messages.
class AmfFraming {
public:
    enum class Kind { CONNECT, COMMAND, REMOTING, UNKNOWN };

    // One message of a request, as a server sees it.
    struct Incoming {
        std::string responseURI;
        Kind kind = Kind::UNKNOWN;
        std::string className;
        platform::core::Variant message;  // the message object
        std::string operation;            // remoting messages
        std::string destination;
        std::string messageId;
        std::string clientId;
        platform::core::Variant arguments;  // the message body: the argument array
        platform::core::Variant headers;
    };

    // The messages of a request packet; an error text when the bytes are no AMF packet.
    static std::optional<std::vector<Incoming>> read(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    static platform::core::Variant acknowledge(const platform::core::Variant& request, platform::core::Variant body,
        const std::string& clientId, const std::string& messageId);
    // The acknowledge of a connect: it also carries the client id in its headers.
    static platform::core::Variant connectAcknowledge(const platform::core::Variant& request,
        platform::core::Variant body, const std::string& clientId, const std::string& messageId);
    static platform::core::Variant error(const platform::core::Variant& request, const std::string& faultCode,
        const std::string& faultString, const std::string& faultDetail, const std::string& clientId,
        const std::string& messageId);

    // The reply body to a request body: "<responseURI>/onResult" or "/onStatus".
    static platform::remoting::AmfBody replyBody(const std::string& responseURI, bool fault, platform::core::Variant value);
    // The reply packet's bytes; an error text when a value cannot be written.
    static std::optional<std::vector<std::uint8_t>> write(
        const platform::remoting::AmfPacket& reply, std::string* error = nullptr);
};

}  // namespace amf
