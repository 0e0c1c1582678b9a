#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/net/HTTPFailure.h"
#include "platform/net/HTTPResponseHead.h"
#include "platform/net/IHTTPExchange.h"
#include "platform/net/URLRequest.h"
#include "platform/runtime/CallHandle.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform::net {

// The event sequence that every loader over HTTP shares: "open"; "progress" for the request body
// (bytes sent, total) while it goes out; "responseStatus" once the status line is in; "progress"
// (bytes loaded, total; total 0 while unknown) as the response body arrives; then one of "complete",
// "ioFailure" ("Error #3001: Network failure. URL: " + URL, also for a status of 400 or more) or
// "securityFailure". Nothing is reported inside the call that started the load. A loader destroyed
// without close() lets its request run to its end unobserved (fire-and-forget).
class HTTPLoaderBase : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.net::HTTPLoaderBase", core::EventDispatcher)
public:
    static inline const std::string NETWORK_FAILURE_WORDS = "Network failure. URL: ";
    static inline const std::string SECURITY_FAILURE_WORDS = "Security refusal. URL: ";

    ~HTTPLoaderBase() override;

    // Stops the transfer under way; no event follows.
    virtual void close();

    double bytesLoaded() const { return m_bytesLoaded; }
    double bytesTotal() const { return m_bytesTotal; }
    // The status of the last response; 0 before one arrived and for local files.
    int status() const { return m_status; }
    // True from load() until its last event.
    bool loading() const { return static_cast<bool>(m_exchange); }

    // A load in which nothing moves for this many milliseconds (no request body byte sent, no response
    // byte received) is stopped and ends in "ioFailure"; 0 waits for ever. A loader starts with the
    // process's default. Takes effect at the next load.
    void setIdleTimeout(double ms) { m_idleTimeout = ms > 0 ? ms : 0; }
    // The idle time-out that new loaders take: every request ends, whoever made it.
    static double defaultIdleTimeout() { return s_defaultIdleTimeout; }
    static void setDefaultIdleTimeout(double ms) { s_defaultIdleTimeout = ms > 0 ? ms : 0; }
    static constexpr double DEFAULT_IDLE_TIMEOUT = 60000;
    double idleTimeout() const { return m_idleTimeout; }

protected:
    HTTPLoaderBase() = default;

    // Ends any load under way, then sends `request`. Throws platform::Error for a malformed request.
    void startLoad(const URLRequest& request);

    // Before "responseStatus": the response head is in.
    virtual void onResponseHead(const HTTPResponseHead&) {}
    // Before the "progress" that counts them: body bytes arrived.
    virtual void onBodyBytes(const std::uint8_t* data, std::size_t size) = 0;
    // Before "complete". Returns an error event to send instead, or null.
    virtual core::EventPtr onBodyComplete() { return nullptr; }
    // A load starts or is dropped: forget what the previous one left.
    virtual void onReset() {}

    // Sends a failure event; one nobody hears is reported as unhandled.
    void dispatchFailure(std::shared_ptr<core::Event> event, const std::string& text);
    // "Error #<id>: <words><url>" events of the request's failure classes.
    std::shared_ptr<core::Event> ioFailureEvent() const;

    const std::string& requestURL() const { return m_url; }

private:
    // Names one load; handlers of an ended or replaced load find it no longer current.
    struct Token {
        HTTPLoaderBase* loader;
        bool current = true;
    };
    // Runs `fn` on the loader if the load that `token` names is still the current one.
    template <class F>
    static void onLive(const std::weak_ptr<Token>& token, F&& fn);

    void handleOpened();
    void handleSent(double sent, double total);
    void handleHead(const HTTPResponseHead& head);
    void handleBody(const std::uint8_t* data, std::size_t size);
    void handleFinished();
    void handleFailed(const HTTPFailure& failure);
    // Something moved: the idle time-out counts from now.
    void noteActivity();
    void armIdleTimer(double delayMs);
    void checkIdle();
    void endLoad();
    // Reads only the token: the loader may have been destroyed by a listener.
    static bool stillCurrent(const std::weak_ptr<Token>& token);
    void dropToken();

    std::shared_ptr<Token> m_token;
    std::shared_ptr<IHTTPExchange> m_exchange;
    std::string m_url;
    bool m_opened = false;
    int m_status = 0;
    double m_bytesLoaded = 0;
    double m_bytesTotal = 0;
    static inline double s_defaultIdleTimeout = DEFAULT_IDLE_TIMEOUT;
    double m_idleTimeout = s_defaultIdleTimeout;
    std::int64_t m_lastActivity = 0;
    runtime::CallHandle m_idleTimer;
};

}  // namespace platform::net
