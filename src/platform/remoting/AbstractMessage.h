#pragma once

#include "platform/core/Variant.h"

#include <string>

namespace platform::remoting {

// The fields every remoting message carries. A new message has a fresh unique id; the sender sets
// the timestamp. Absent identifiers are empty texts here and null on the wire.
class AbstractMessage {
public:
    // Header naming the endpoint (channel id) a message was sent through.
    static inline const std::string ENDPOINT_HEADER = "DSEndpoint";
    // Header carrying the client id that the server assigned.
    static inline const std::string FLEX_CLIENT_ID_HEADER = "DSId";

    AbstractMessage();
    virtual ~AbstractMessage() = default;

    const core::Variant& body() const { return m_body; }
    void setBody(core::Variant body) { m_body = std::move(body); }
    const std::string& clientId() const { return m_clientId; }
    void setClientId(std::string clientId) { m_clientId = std::move(clientId); }
    const std::string& destination() const { return m_destination; }
    void setDestination(std::string destination) { m_destination = std::move(destination); }
    const std::string& messageId() const { return m_messageId; }
    void setMessageId(std::string messageId) { m_messageId = std::move(messageId); }
    // Milliseconds since the epoch.
    double timestamp() const { return m_timestamp; }
    void setTimestamp(double timestamp) { m_timestamp = timestamp; }
    double timeToLive() const { return m_timeToLive; }
    void setTimeToLive(double timeToLive) { m_timeToLive = timeToLive; }

    // A plain object of header names to values.
    const core::Variant& headers() const { return m_headers; }
    core::Variant header(std::string_view name) const { return m_headers.get(name); }
    void setHeader(std::string name, core::Variant value) { m_headers.set(std::move(name), std::move(value)); }

    // A typed object of the message's class alias with all its fields.
    virtual core::Variant toVariant() const = 0;

protected:
    // Construction for a message about to be read from a value: no id is made.
    struct Unfilled {};
    explicit AbstractMessage(Unfilled) {}

    void writeFields(core::Variant& object) const;
    // Fields of the wrong kind or absent keep their defaults.
    void readFields(const core::Variant& object);

    static core::Variant idValue(const std::string& id);
    static std::string textField(const core::Variant& object, std::string_view name);
    static double numberField(const core::Variant& object, std::string_view name);

private:
    core::Variant m_body = nullptr;
    std::string m_clientId;
    std::string m_destination;
    core::Variant m_headers = core::Variant::object();
    std::string m_messageId;
    double m_timestamp = 0;
    double m_timeToLive = 0;
};

}  // namespace platform::remoting
