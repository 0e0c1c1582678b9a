#include "platform/runtime/Driver.h"

#include "platform/core/Error.h"
#include "platform/runtime/FrameSource.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/Services.h"
#include "platform/runtime/UncaughtFailures.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::runtime {

Driver::Driver()
{
    m_frameIndex = 1;
    scheduleFrame(frameInterval());
}

Driver::~Driver() = default;

std::shared_ptr<Driver> Driver::current()
{
    return Services::get<Driver>();
}

Driver& Driver::require()
{
    auto* driver = Services::get<Driver>().get();
    if (!driver)
        throw Error("no runtime driver is installed");
    return *driver;
}

void Driver::exit(int code)
{
    m_exitRequested = true;
    m_exitCode = code;
}

bool Driver::runsLater(const Entry& a, const Entry& b)
{
    if (a.due != b.due)
        return a.due > b.due;
    if (a.order != b.order)
        return a.order > b.order;
    return a.id > b.id;
}

void Driver::insertSorted(Entry entry)
{
    auto at = std::upper_bound(m_queue.begin(), m_queue.end(), entry, runsLater);
    m_queue.insert(at, std::move(entry));
}

Driver::CallId Driver::insert(double due, std::function<void()> fn, bool perFrame, std::optional<uint64_t> order)
{
    CallId id = m_nextId++;
    uint64_t made = m_nextSequence++;
    insertSorted(Entry{due, order.value_or(made), id, made, perFrame, std::move(fn)});
    return id;
}

Driver::CallId Driver::callAt(double dueMs, std::function<void()> fn, std::optional<uint64_t> order)
{
    if (std::isnan(dueMs))
        throw Error("callAt: the due time is not a number");
    if (!fn)
        throw Error("callAt: no function");
    CallId id = insert(dueMs, std::move(fn), false, order);
    queueChanged();
    return id;
}

Driver::CallId Driver::callAtNextFrame(std::function<void()> fn, std::optional<uint64_t> order)
{
    if (!fn)
        throw Error("callAtNextFrame: no function");
    resumeFrames();
    CallId id = insert(upcomingFrameDue(), std::move(fn), true, order);
    queueChanged();
    return id;
}

void Driver::cancel(CallId id)
{
    auto it = std::find_if(m_queue.begin(), m_queue.end(), [id](const Entry& e) { return e.id == id; });
    if (it == m_queue.end())
        return;
    m_queue.erase(it);
    queueChanged();
}

bool Driver::isPending(CallId id) const
{
    return std::any_of(m_queue.begin(), m_queue.end(), [id](const Entry& e) { return e.id == id; });
}

std::size_t Driver::pendingCalls() const
{
    return m_queue.size();
}

double Driver::nextFrameTime() const
{
    return m_frameDue;
}

double Driver::upcomingFrameDue() const
{
    // During the timers of a frame that has not been broadcast yet, the next frame is the one after.
    if (inBatch() && m_frameDue <= m_runningDue)
        return m_frameDue + frameInterval();
    return m_frameDue;
}

void Driver::scheduleFrame(double due)
{
    m_frameDue = due;
    m_frameMade = m_nextSequence++;
    rekeyPerFrameCalls();
}

void Driver::rekeyPerFrameCalls()
{
    bool moved = false;
    for (auto& entry : m_queue) {
        if (entry.perFrame && entry.due != m_frameDue) {
            entry.due = m_frameDue;
            moved = true;
        }
    }
    if (moved)
        std::sort(m_queue.begin(), m_queue.end(), runsLater);
}

void Driver::startFramesAtOnce()
{
    if (m_frameCount > 0)
        return;
    m_frameIndex = 0;
    scheduleFrame(m_frameOrigin);
    queueChanged();
}

void Driver::setFrameRate(double fps)
{
    if (std::isnan(fps) || fps <= 0)
        throw Error("setFrameRate: the frame rate must be above 0");
    fps = std::min(fps, MAX_FRAME_RATE);
    if (fps == m_frameRate)
        return;
    m_frameRate = fps;
    double interval = frameInterval();
    double time = inBatch() ? std::max(now(), m_runningDue) : now();
    m_frameOrigin = m_lastFrameTime;
    m_frameIndex = 1;
    if (m_frameOrigin + interval < time)
        m_frameIndex = static_cast<uint64_t>(std::ceil((time - m_frameOrigin) / interval));
    scheduleFrame(m_frameOrigin + static_cast<double>(m_frameIndex) * interval);
    queueChanged();
}

void Driver::callLater(std::function<void()> fn)
{
    if (!fn)
        throw Error("callLater: no function");
    m_deferred.push_back(std::move(fn));
    resumeFrames();
}

void Driver::callNextFrame(std::function<void()> fn)
{
    if (!fn)
        throw Error("callNextFrame: no function");
    m_nextFrame.push_back(std::move(fn));
    resumeFrames();
}

std::optional<double> Driver::earliestDue() const
{
    if (m_framesResting)
        return m_queue.empty() ? std::nullopt : std::optional<double>(m_queue.back().due);
    if (!m_queue.empty() && m_queue.back().due <= m_frameDue)
        return m_queue.back().due;
    return m_frameDue;
}

void Driver::resumeFrames()
{
    if (!m_framesResting)
        return;
    m_framesResting = false;
    // The next step of the cadence from now.
    const double interval = frameInterval();
    const double time = std::max(now(), m_lastFrameTime);
    m_frameIndex = static_cast<uint64_t>(std::floor((time - m_frameOrigin) / interval)) + 1;
    scheduleFrame(m_frameOrigin + static_cast<double>(m_frameIndex) * interval);
    queueChanged();
}

void Driver::runDue(double upTo, bool onlyExisting)
{
    auto keepAlive = weak_from_this().lock();
    const uint64_t limit = onlyExisting ? m_nextSequence : std::numeric_limits<uint64_t>::max();
    ++m_batchDepth;
    while (true) {
        // A call due with the frame runs before it.
        bool call = !m_queue.empty() && (m_framesResting || m_queue.back().due <= m_frameDue);
        if (!call && m_framesResting)
            break;
        double due = call ? m_queue.back().due : m_frameDue;
        if (due > upTo || (call ? m_queue.back().made : m_frameMade) >= limit)
            break;

        double outer = m_runningDue;
        if (call) {
            resumeFrames();  // what the call changes shows in the next frame
            Entry entry = std::move(m_queue.back());
            m_queue.pop_back();
            enterTime(due);
            m_runningDue = due;
            UncaughtFailures::guard(entry.fn);
        } else {
            enterTime(due);
            m_runningDue = due;
            runFrame(due);
        }
        m_runningDue = outer;
    }
    --m_batchDepth;
    if (!m_batchDepth)
        queueChanged();
}

void Driver::runFrame(double due)
{
    m_lastFrameTime = due;
    ++m_frameCount;

    double interval = frameInterval();
    ++m_frameIndex;
    double next = m_frameOrigin + static_cast<double>(m_frameIndex) * interval;
    if (!runsMissedFrames() && next <= now()) {
        m_frameIndex = static_cast<uint64_t>(std::floor((now() - m_frameOrigin) / interval)) + 1;
        next = m_frameOrigin + static_cast<double>(m_frameIndex) * interval;
    }
    scheduleFrame(next);

    m_nextFrameRunning.swap(m_nextFrame);  // calls queued from here on wait for the next frame
    FrameSource::broadcast();
    for (auto& fn : m_nextFrameRunning)
        UncaughtFailures::guard(fn);
    m_nextFrameRunning.clear();

    runDeferredCalls();
    UncaughtFailures::guard(Scheduler::runValidationPass);
    UncaughtFailures::guard(Scheduler::runRenderStep);

    if (pausesIdleFrames() && FrameSource::count() == 0 && m_nextFrame.empty() && m_deferred.empty()
        && std::none_of(m_queue.begin(), m_queue.end(), [](const Entry& e) { return e.perFrame; }))
        m_framesResting = true;
}

void Driver::runDeferredCalls()
{
    if (m_runningDeferred)
        return;
    m_deferredRunning.swap(m_deferred);  // calls queued from here on wait for the next pass
    m_runningDeferred = true;
    for (auto& fn : m_deferredRunning)
        UncaughtFailures::guard(fn);
    m_deferredRunning.clear();
    m_runningDeferred = false;
}

void Driver::runDeferredPass()
{
    auto keepAlive = weak_from_this().lock();
    runDeferredCalls();
    UncaughtFailures::guard(Scheduler::runValidationPass);
}

}  // namespace platform::runtime
