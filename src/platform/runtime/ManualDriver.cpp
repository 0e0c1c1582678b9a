#include "platform/runtime/ManualDriver.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cmath>
#include <string>

namespace platform::runtime {

namespace {
struct RunningFlag {
    bool& flag;
    explicit RunningFlag(bool& f) : flag(f) { flag = true; }
    ~RunningFlag() { flag = false; }
};
}  // namespace

ManualDriver::ManualDriver() : m_wallBase(static_cast<double>(QDateTime::currentMSecsSinceEpoch())) {}

void ManualDriver::checkNotRunning(const char* what) const
{
    if (m_running)
        throw Error(std::string(what) + ": the manual driver is already running due calls");
}

void ManualDriver::enterTime(double due)
{
    if (due > m_now)
        m_now = due;
}

void ManualDriver::advance(double ms)
{
    if (std::isnan(ms) || ms < 0)
        throw Error("advance: the time step must be 0 or more");
    checkNotRunning("advance");
    RunningFlag running(m_running);
    double target = m_now + ms;
    runDue(target, false);
    m_now = target;
}

void ManualDriver::advanceFrames(int n)
{
    checkNotRunning("advanceFrames");
    RunningFlag running(m_running);
    for (uint64_t goal = frameCount() + static_cast<uint64_t>(std::max(n, 0)); frameCount() < goal;)
        runDue(nextFrameTime(), false);
}

void ManualDriver::runDeferred()
{
    checkNotRunning("runDeferred");
    RunningFlag running(m_running);
    runDeferredPass();
}

void ManualDriver::setWallClock(double epochMs)
{
    m_wallBase = epochMs - m_now;
}

bool ManualDriver::runUntil(const std::function<bool()>& predicate, int realTimeoutMs)
{
    if (predicate())
        return true;
    if (!QCoreApplication::instance())
        throw Error("runUntil: no Qt application object exists");
    QElapsedTimer elapsed;
    elapsed.start();
    QTimer wake;  // makes each wait below return within a few milliseconds
    wake.start(2);
    while (true) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (predicate())
            return true;
        if (elapsed.elapsed() >= realTimeoutMs)
            return false;
    }
}

}  // namespace platform::runtime
