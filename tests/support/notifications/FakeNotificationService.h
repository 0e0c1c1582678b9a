#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace test {

// org.freedesktop.Notifications on its own connection to the session bus: records Notify and
// CloseNotification, and emits ActionInvoked on cue. Owns the service name for its life.
class FakeNotificationService {
public:
    struct Shown {
        uint32_t id = 0;
        std::string appName;
        std::string icon;
        std::string summary;
        std::string body;
        std::vector<std::string> actions;
        std::string tickerText;
        bool closed = false;
    };

    FakeNotificationService();
    ~FakeNotificationService();
    FakeNotificationService(const FakeNotificationService&) = delete;
    FakeNotificationService& operator=(const FakeNotificationService&) = delete;

    // False when there is no session bus or the name is taken.
    bool registered() const;
    const std::vector<Shown>& shown() const;
    std::vector<uint32_t> closeRequests() const;
    // The user selects notification `id` (its default action).
    void invokeAction(uint32_t id, const std::string& actionKey = "default");

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// Whether the process has a session bus (the private one of the test run).
bool hasSessionBus();

}  // namespace test
