#pragma once

#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace platform::device {

// The platform offers no notification service.
class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message) : Error(message, 2004) {}
};

// One system notification.
struct Notification {
    static inline const std::string DOCUMENT_ICON = "document";

    std::string tickerText;
    std::string title;
    std::string body;
    std::string iconType = DOCUMENT_ICON;
    bool hasAction = true;          // the notification can be selected
    bool cancelOnSelect = false;    // selecting does not remove it by itself
    core::Variant actionData;       // handed back when the user selects it
};

// The user selected a notification.
class NotificationEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.device::NotificationEvent", core::Event)
public:
    static inline const std::string NOTIFICATION_CHOSEN = "notificationChosen";

    NotificationEvent(std::string type, std::string code, core::Variant actionData)
        : Event(std::move(type)), m_code(std::move(code)), m_actionData(std::move(actionData))
    {
    }
    const std::string& code() const { return m_code; }
    const core::Variant& actionData() const { return m_actionData; }
    std::shared_ptr<core::Event> clone() const override
    {
        return std::make_shared<NotificationEvent>(type(), m_code, m_actionData);
    }

private:
    std::string m_code;
    core::Variant m_actionData;
};

// Shows and removes system notifications under text codes; dispatches "notificationChosen".
class NotificationManager : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.device::NotificationManager", core::EventDispatcher)
public:
    ~NotificationManager() override = default;

    // Shows `notification` under `code`, replacing one shown under the same code.
    virtual void notify(const std::string& code, const Notification& notification) = 0;
    virtual void cancel(const std::string& code) = 0;

    // The desktop's notification service on the session bus (org.freedesktop.Notifications). Throws
    // ArgumentError when no such service answers.
    static std::shared_ptr<NotificationManager> create();
};

}  // namespace platform::device
