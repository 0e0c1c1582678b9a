#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/remoting/AbstractMessage.h"
#include "platform/remoting/ChannelResponder.h"
#include "platform/runtime/CallHandle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace platform::remoting {

// A remoting channel over HTTP: every message is one POST of an AMF envelope to the channel URL,
// answered in the HTTP response. The channel is secure when the URL's scheme is https; the peer's
// certificate is then verified by the HTTP client. Announces "channelConnected", "channelFailed" and
// "channelClosed" (ChannelEvent). Keep it in a shared_ptr.
class AMFChannel : public core::EventDispatcher, public std::enable_shared_from_this<AMFChannel> {
    PLATFORM_CLASS_NAME("platform.remoting::AMFChannel", core::EventDispatcher)
public:
    using CallId = std::uint64_t;

    static inline const std::string CONTENT_TYPE = "application/x-amf";
    // Value of the client id header before the server assigned one.
    static inline const std::string NO_CLIENT_ID = "nil";

    AMFChannel(std::string id, std::string url);
    ~AMFChannel() override;

    const std::string& id() const { return m_id; }
    const std::string& url() const { return m_url; }
    bool secure() const { return m_secure; }

    // Seconds that the connect command and each message may wait for an answer; 0 or less: no limit.
    double requestTimeout() const { return m_requestTimeout; }
    void setRequestTimeout(double seconds) { m_requestTimeout = seconds; }

    bool connected() const { return m_state == State::CONNECTED; }
    bool connecting() const { return m_state == State::CONNECTING; }
    // The id the server assigned on connect; empty before.
    const std::string& clientId() const { return m_clientId; }

    // Sends the connect command unless connected or connecting; "channelConnected" or "channelFailed"
    // follows on a later turn.
    void connect();
    // Stops the connect and every message under way without reporting them, then announces
    // "channelClosed" when the channel was connected or connecting.
    void disconnect();

    // Sends `message` with the channel's endpoint and client id headers and a fresh timestamp. The
    // responder hears the acknowledge or the fault (an error answer, a failed HTTP request, an
    // unreadable answer, a message that cannot be written). The request time-out is the caller's.
    CallId send(std::shared_ptr<AbstractMessage> message, ChannelResponder responder);
    // Forgets a message under way; its responder is not called.
    void cancel(CallId id);

    // Reads the HTTP body that answers the message sent with `responseURI` and tells the responder
    // the acknowledge or the fault; `url` names the server in fault details.
    static void deliverAnswer(std::span<const std::uint8_t> body, const std::string& responseURI,
        const std::string& url, const ChannelResponder& responder);

private:
    enum class State { DISCONNECTED, CONNECTING, CONNECTED };
    struct Exchange;

    void onExchangeComplete(CallId id);
    void onExchangeFailed(CallId id);
    void failLater(CallId id, Fault fault);
    void finishConnect(const AcknowledgeMessage* reply, const Fault* fault);
    void onConnectTimeout();

    std::string m_id;
    std::string m_url;
    bool m_secure;
    double m_requestTimeout = 0;
    State m_state = State::DISCONNECTED;
    std::string m_clientId;
    CallId m_connectCall = 0;
    std::map<CallId, std::unique_ptr<Exchange>> m_exchanges;
    CallId m_nextCall = 1;
    runtime::CallHandle m_connectTimer;
};

}  // namespace platform::remoting
