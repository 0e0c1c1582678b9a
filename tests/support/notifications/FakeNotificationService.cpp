/*
 * Stands in for a desktop notification daemon, so that tests can see what a client sends over
 * D-Bus and can answer it. The constructor publishes an object and then claims the service name.
 * From then on Qt passes incoming calls to handleMessage, which records them in Impl, sends the
 * reply itself and emits signals. The accessors read those same records, and invokeAction sends a
 * signal without any incoming call. Check registered() first, because without a bus or the name
 * nothing will arrive.
 */
#include "support/notifications/FakeNotificationService.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QStringList>
#include <QVariantMap>

namespace test {

namespace {
const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");
const QString INTERFACE = QStringLiteral("org.freedesktop.Notifications");
}  // namespace

struct FakeNotificationService::Impl : QDBusVirtualObject {
    // The connection has a name of its own, so it is separate from QDBusConnection::sessionBus()
    // and calls from a client on that one really cross the bus.
    Impl() : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-notifications"))) {}

    QString introspect(const QString&) const override
    {
        return QStringLiteral(
            "<interface name=\"org.freedesktop.Notifications\">"
            "<method name=\"Notify\"><arg type=\"s\" direction=\"in\"/><arg type=\"u\" direction=\"in\"/>"
            "<arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/><arg type=\"s\" direction=\"in\"/>"
            "<arg type=\"as\" direction=\"in\"/><arg type=\"a{sv}\" direction=\"in\"/><arg type=\"i\" direction=\"in\"/>"
            "<arg type=\"u\" direction=\"out\"/></method>"
            "<method name=\"CloseNotification\"><arg type=\"u\" direction=\"in\"/></method>"
            "<signal name=\"ActionInvoked\"><arg type=\"u\"/><arg type=\"s\"/></signal>"
            "<signal name=\"NotificationClosed\"><arg type=\"u\"/><arg type=\"u\"/></signal>"
            "</interface>");
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        const auto args = message.arguments();
        // args[1] and args[7] are not read, so a Notify that names an earlier id still appends a
        // new entry under a new id.
        if (message.member() == QLatin1String("Notify") && args.size() == 8) {
            Shown entry;
            // Incremented before use, so ids run 1, 2, 3 and 0 is never given out.
            entry.id = ++lastId;
            entry.appName = args[0].toString().toStdString();
            entry.icon = args[2].toString().toStdString();
            entry.summary = args[3].toString().toStdString();
            entry.body = args[4].toString().toStdString();
            // The list is stored flat as it came in, with action keys and their labels
            // alternating.
            for (const auto& action : args[5].toStringList())
                entry.actions.push_back(action.toStdString());
            QVariantMap hints;
            // A nested a{sv} arrives as a still marshalled QDBusArgument and must be streamed out;
            // converting the variant straight to a map would give an empty one.
            args[6].value<QDBusArgument>() >> hints;
            entry.tickerText = hints.value(QStringLiteral("x-ticker-text")).toString().toStdString();
            shown.push_back(entry);
            connection.send(message.createReply(QVariant::fromValue(entry.id)));
            return true;
        }
        if (message.member() == QLatin1String("CloseNotification") && args.size() == 1) {
            const auto id = args[0].toUInt();
            // Recorded before the lookup, so unknown and repeated ids count too: closing id 2
            // twice leaves {2, 2} here but emits a single NotificationClosed.
            closes.push_back(id);
            for (auto& entry : shown)
                if (entry.id == id && !entry.closed) {
                    entry.closed = true;
                    auto signal = QDBusMessage::createSignal(PATH, INTERFACE, QStringLiteral("NotificationClosed"));
                    // The u suffix keeps the second argument unsigned, as the declared signal
                    // signature demands.
                    signal << id << 3u;
                    connection.send(signal);
                }
            connection.send(message.createReply());
            return true;
        }
        if (message.member() == QLatin1String("GetCapabilities")) {
            connection.send(message.createReply(QStringList{QStringLiteral("actions"), QStringLiteral("body")}));
            return true;
        }
        // Tells Qt that the call was not handled; a Notify with other than eight arguments also
        // ends here and leaves no record.
        return false;
    }

    QDBusConnection bus;
    bool ok = false;
    uint32_t lastId = 0;
    std::vector<Shown> shown;
    std::vector<uint32_t> closes;
};

FakeNotificationService::FakeNotificationService() : m_impl(std::make_unique<Impl>())
{
    if (!m_impl->bus.isConnected())
        return;
    // The object comes first so that a client that sees the name appear already finds something at
    // the path. If that fails, the name is not requested.
    m_impl->ok = m_impl->bus.registerVirtualObject(PATH, m_impl.get()) && m_impl->bus.registerService(SERVICE);
}

FakeNotificationService::~FakeNotificationService()
{
    if (m_impl->bus.isConnected()) {
        // Reverse order of the constructor: the name goes before the object behind it.
        m_impl->bus.unregisterService(SERVICE);
        m_impl->bus.unregisterObject(PATH);
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("fake-notifications"));
}

bool FakeNotificationService::registered() const
{
    return m_impl->ok;
}

const std::vector<FakeNotificationService::Shown>& FakeNotificationService::shown() const
{
    // A reference to the live list: a later Notify can reallocate it, so don't keep references to
    // entries across incoming calls.
    return m_impl->shown;
}

std::vector<uint32_t> FakeNotificationService::closeRequests() const
{
    return m_impl->closes;
}

void FakeNotificationService::invokeAction(uint32_t id, const std::string& actionKey)
{
    // The id is not checked against the recorded notifications and no entry changes, so a test can
    // also send an action for an id that was never shown.
    auto signal = QDBusMessage::createSignal(PATH, INTERFACE, QStringLiteral("ActionInvoked"));
    signal << id << QString::fromStdString(actionKey);
    m_impl->bus.send(signal);
}

bool hasSessionBus()
{
    // Asks about the default connection, not the fake's own, so true does not mean that the fake
    // holds the service name.
    return QDBusConnection::sessionBus().isConnected();
}

}  // namespace test
