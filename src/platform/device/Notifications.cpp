/*
 * Shows, replaces and cancels desktop notifications over D-Bus and reports when the user chooses
 * one. The manager keeps one m_shown entry per code; notify() sends its request without waiting,
 * and the id in the answer links the code to later signals. Those signals arrive at the slots of
 * the relay, which passes them to the manager. An id of 0 marks an entry whose first answer has
 * not come yet.
 */
#include "platform/device/Notifications.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <map>

namespace platform::device {

namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");
const QString INTERFACE = QStringLiteral("org.freedesktop.Notifications");
// The action key that the notification standard reserves for a click on the notification itself.
const QString DEFAULT_ACTION = QStringLiteral("default");

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

QString iconName(const std::string& iconType)
{
    // The document icon is translated to a freedesktop icon name; other types are passed on
    // unchanged.
    return iconType == Notification::DOCUMENT_ICON ? QStringLiteral("text-x-generic") : qText(iconType);
}

}  // namespace

class DBusNotificationManager;

// Receives the service's signals for the manager.
class NotificationSignalRelay : public QObject {
    Q_OBJECT
public:
    explicit NotificationSignalRelay(DBusNotificationManager* manager) : m_manager(manager) {}

public slots:
    void actionInvoked(uint id, const QString& actionKey);
    void notificationClosed(uint id, uint reason);

private:
    DBusNotificationManager* m_manager;
};

class DBusNotificationManager : public NotificationManager {
public:
    DBusNotificationManager() : m_bus(QDBusConnection::sessionBus()), m_relay(this)
    {
        // The slot is matched by its text signature, in which Qt writes a const QString& parameter
        // as plain QString. Renaming the slot or changing its parameters must be repeated here.
        m_bus.connect(SERVICE, PATH, INTERFACE, QStringLiteral("ActionInvoked"), &m_relay,
            SLOT(actionInvoked(uint, QString)));
        m_bus.connect(SERVICE, PATH, INTERFACE, QStringLiteral("NotificationClosed"), &m_relay,
            SLOT(notificationClosed(uint, uint)));
    }

    ~DBusNotificationManager() override
    {
        // Deleting a watcher also drops its connection, so an answer still under way cannot call
        // the lambda that holds this manager.
        for (auto& [code, shown] : m_shown)
            delete shown.pending;
    }

    void notify(const std::string& code, const Notification& notification) override
    {
        // An existing entry is reused together with its id, which makes the service replace the
        // notification. If the first request for a code sends 0 and is answered with 7, the next
        // one for that code sends 7.
        auto& shown = m_shown[code];
        shown.actionData = notification.actionData;
        shown.cancelOnSelect = notification.cancelOnSelect;
        shown.cancelRequested = false;
        // The service expects actions as a flat list of key and label pairs, hence two strings for
        // the one action.
        QStringList actions;
        if (notification.hasAction)
            actions << DEFAULT_ACTION << qText(notification.title);
        QVariantMap hints;
        hints.insert(QStringLiteral("x-ticker-text"), qText(notification.tickerText));
        auto message = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("Notify"));
        // The final -1 leaves the display time to the service.
        message << QStringLiteral("Lumacut") << static_cast<uint>(shown.id) << iconName(notification.iconType)
                << qText(notification.title) << qText(notification.body) << actions << hints << -1;
        delete shown.pending;
        // Asynchronous: the service may live on this very thread.
        shown.pending = new QDBusPendingCallWatcher(m_bus.asyncCall(message));
        // The code is captured by value, because the caller's string may be gone when the answer
        // arrives.
        QObject::connect(shown.pending, &QDBusPendingCallWatcher::finished, [this, code](QDBusPendingCallWatcher* watcher) {
            onNotifyAnswered(code, watcher);
        });
    }

    void cancel(const std::string& code) override
    {
        auto found = m_shown.find(code);
        if (found == m_shown.end())
            return;
        if (found->second.id == 0) {
            found->second.cancelRequested = true;  // closed once the service has told its id
            return;
        }
        // The entry is removed without waiting for the service, so the NotificationClosed signal
        // that follows finds no match in onClosed() and changes nothing.
        close(found->second.id);
        m_shown.erase(found);
    }

    void onAction(uint id, const QString& actionKey)
    {
        for (auto& [code, shown] : m_shown) {
            if (shown.id != id)
                continue;
            if (actionKey != DEFAULT_ACTION)
                return;
            // Code and data are copied because cancel() erases the entry they refer to. The return
            // after the dispatch matters too: the map may have changed, so the loop must not go
            // on.
            auto chosenCode = code;
            auto data = shown.actionData;
            if (shown.cancelOnSelect)
                cancel(chosenCode);
            dispatchEvent(std::make_shared<NotificationEvent>(NotificationEvent::NOTIFICATION_CHOSEN, chosenCode, data));
            return;
        }
    }

    void onClosed(uint id)
    {
        for (auto it = m_shown.begin(); it != m_shown.end(); ++it) {
            if (it->second.id == id) {
                delete it->second.pending;
                // Erasing invalidates the iterator, so the search ends here.
                m_shown.erase(it);
                return;
            }
        }
    }

private:
    struct Shown {
        uint id = 0;
        core::Variant actionData;
        bool cancelOnSelect = false;
        bool cancelRequested = false;
        QDBusPendingCallWatcher* pending = nullptr;
    };

    void onNotifyAnswered(const std::string& code, QDBusPendingCallWatcher* watcher)
    {
        auto found = m_shown.find(code);
        // Accepts only the answer to the code's current request; the entry may have been removed
        // or given a newer watcher meanwhile.
        if (found == m_shown.end() || found->second.pending != watcher)
            return;
        QDBusPendingReply<uint> reply = *watcher;
        // This runs inside the watcher's own signal, so its deletion is left to the event loop.
        // Clearing pending then keeps notify() and the destructor from deleting it a second time.
        watcher->deleteLater();
        found->second.pending = nullptr;
        if (reply.isError()) {
            // A refused request leaves no entry, so the next notify() for the code starts again
            // with id 0.
            m_shown.erase(found);
            return;
        }
        found->second.id = reply.value();
        // Carries out a cancel() that came before the id was known; with the id now stored, the
        // second call can close the notification.
        if (found->second.cancelRequested)
            cancel(code);
    }

    void close(uint id)
    {
        auto message = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("CloseNotification"));
        message << id;
        m_bus.asyncCall(message);
    }

    QDBusConnection m_bus;
    NotificationSignalRelay m_relay;
    std::map<std::string, Shown> m_shown;
};

// Defined below the manager because the call needs its complete type.
void NotificationSignalRelay::actionInvoked(uint id, const QString& actionKey)
{
    m_manager->onAction(id, actionKey);
}

void NotificationSignalRelay::notificationClosed(uint id, uint)
{
    m_manager->onClosed(id);
}

std::shared_ptr<NotificationManager> NotificationManager::create()
{
    auto bus = QDBusConnection::sessionBus();
    // The order matters: the bus interface is asked about the service only after the connection
    // and the interface pointer have been checked.
    if (!bus.isConnected() || !bus.interface() || !bus.interface()->isServiceRegistered(SERVICE).value())
        throw ArgumentError("no notification service on the session bus");
    return std::make_shared<DBusNotificationManager>();
}

}  // namespace platform::device

#include "Notifications.moc"
