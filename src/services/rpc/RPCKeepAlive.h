#pragma once

#include "platform/core/ClassName.h"
#include "platform/core/Event.h"
#include "platform/core/Listener.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::runtime {
class Timer;
}

namespace services::rpc {

// Keeps the server session alive while the application makes no calls of its own: every delay it sends
// "keepAlive", and holds back after a run of keep-alives that went unanswered.
class RPCKeepAlive {
    PLATFORM_CLASS_NAME("services.rpc::RPCKeepAlive")
public:
    static constexpr int32_t MAX_COUNT = 10;
    static constexpr double DEFAULT_DELAY = 300000;

    static RPCKeepAlive& getInstance();
    // Replaces the one keep-alive; null makes a fresh one on next use (tests).
    static void setInstance(std::shared_ptr<RPCKeepAlive> replacement);

    RPCKeepAlive();
    virtual ~RPCKeepAlive();

    // The delay counts only when the timer is made, at the first start. A running timer restarts its wait.
    void start(double delay = DEFAULT_DELAY);
    // Stops the timer; the counters stay.
    void stop();
    // One tick.
    void validateSession(platform::core::Event* event = nullptr);
    // False writes a session object at each tick instead of sending "keepAlive".
    void setUseKeepAlive(bool value) { m_useKeepAlive = value; }

    bool running() const;
    int32_t counter() const { return m_counter; }
    int32_t totalCounter() const { return m_totalCounter; }

private:
    static inline const std::string KEEP_ALIVE = "keepAlive";  // type of the answer event

    void onTimer(platform::core::Event& event);
    void onKeepAlive(platform::core::Event& event);

    std::unique_ptr<platform::runtime::Timer> m_timer;
    int32_t m_counter = 1;
    int32_t m_totalCounter = 0;
    std::string m_key = "keepAlive";
    bool m_useKeepAlive = true;
    std::shared_ptr<char> m_alive = std::make_shared<char>(0);
    // Added to the connection at most once; dropped with this object.
    platform::core::Listener m_keepAliveListener;
};

}  // namespace services::rpc
