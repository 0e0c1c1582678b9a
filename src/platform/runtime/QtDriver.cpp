#include "platform/runtime/QtDriver.h"

#include "platform/core/Error.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/ThrottleEvent.h"
#include "platform/runtime/UncaughtFailures.h"

#include <QEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace platform::runtime {

namespace {

// Brings resting frames back at any event delivered, except the driver timer's own.
class FrameWaker : public QObject {
public:
    QtDriver* driver = nullptr;
    const QTimer* own = nullptr;

protected:
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (driver && driver->framesResting() && !(target == own && event->type() == QEvent::Timer))
            driver->resumeFrames();
        return false;
    }
};

}  // namespace

struct QtDriver::Impl {
    QObject context;
    QTimer timer;
    FrameWaker waker;
    QElapsedTimer elapsed;
    bool throttled = false;

    void onStateChanged(Qt::ApplicationState state)
    {
        auto& app = Application::getInstance();
        if (state == Qt::ApplicationActive) {
            if (!app.active())
                app.activate();
            if (throttled) {
                throttled = false;
                app.throttle(ThrottleEvent::STATE_RESUME);
            }
            return;
        }
        if (app.active())
            app.deactivate();
        if ((state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended) && !throttled) {
            throttled = true;
            app.throttle(ThrottleEvent::STATE_THROTTLE);
        }
    }
};

QtDriver::QtDriver() : m_impl(std::make_unique<Impl>())
{
    if (!QCoreApplication::instance())
        throw Error("QtDriver: no Qt application object exists");
    m_impl->elapsed.start();
    m_impl->waker.own = &m_impl->timer;
    m_impl->timer.setSingleShot(true);
    m_impl->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_impl->timer, &QTimer::timeout, &m_impl->context, [this] { wake(); });
    // Whatever event the loop delivers (input, replies, posted calls, other timers) may change what is
    // shown; the driver's own timer does not.
    m_impl->waker.driver = this;
    QCoreApplication::instance()->installEventFilter(&m_impl->waker);
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(gui, &QGuiApplication::applicationStateChanged, &m_impl->context,
            [this](Qt::ApplicationState state) { UncaughtFailures::guard([&] { m_impl->onStateChanged(state); }); });
    }
    // The first frame runs as soon as the event loop turns: what the application built before it shows
    // at once rather than one frame interval after the start.
    startFramesAtOnce();
}

QtDriver::~QtDriver() = default;

double QtDriver::now() const
{
    return static_cast<double>(m_impl->elapsed.nsecsElapsed()) / 1e6;
}

double QtDriver::wallClock() const
{
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch());
}

int QtDriver::timeZoneOffset(double epochMs) const
{
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(epochMs)).offsetFromUtc() / 60;
}

void QtDriver::exit(int code)
{
    Driver::exit(code);
    QCoreApplication::exit(code);
}

void QtDriver::queueChanged()
{
    if (m_impl && !inBatch())
        arm();
}

void QtDriver::arm()
{
    auto due = earliestDue();
    if (!due) {
        m_impl->timer.stop();
        return;
    }
    double wait = std::ceil(*due - now());
    m_impl->timer.start(static_cast<int>(std::clamp(wait, 0.0, 1e9)));
}

void QtDriver::wake()
{
    auto self = shared_from_this();
    // Only what was due before this turn: calls made now wait for the next turn, after pending I/O.
    runDue(now(), true);
    // Uninstalled during the run: let go of it once the timer's signal has returned.
    if (self.use_count() == 1)
        QMetaObject::invokeMethod(QCoreApplication::instance(), [self] {}, Qt::QueuedConnection);
}

}  // namespace platform::runtime
