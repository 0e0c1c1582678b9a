#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform::runtime {

// The source of time and turns of the UI thread. It keeps the calls due at given times and the frame
// cadence, and runs one frame as: due timers (each at its own time), "frame" broadcast and next-frame
// calls, deferred calls, the validation pass, the render step. Subclasses say what time it is and when
// the queue runs: the Qt event loop in the application, virtual time in tests.
class Driver : public std::enable_shared_from_this<Driver> {
public:
    using CallId = uint64_t;
    static constexpr double DEFAULT_FRAME_RATE = 25;
    static constexpr double MAX_FRAME_RATE = 1000;

    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;
    virtual ~Driver();

    // The driver installed in the service hub, or null.
    static std::shared_ptr<Driver> current();
    // The installed driver; throws platform::Error when none is installed.
    static Driver& require();

    // Milliseconds since the driver started, with fractions.
    virtual double now() const = 0;
    // Milliseconds since 1 January 1970 UTC.
    virtual double wallClock() const = 0;
    // Minutes that local time is ahead of UTC at the given instant (120 for UTC+2).
    virtual int timeZoneOffset(double epochMs) const = 0;

    // Asks the application to end; the driver only records it, subclasses end their loop.
    virtual void exit(int code);
    bool exitRequested() const { return m_exitRequested; }
    int exitCode() const { return m_exitCode; }

    // A place in the order of calls due at the same instant; later places run later.
    uint64_t nextOrder() { return m_nextSequence++; }
    // Runs `fn` once at driver time `dueMs` (at once when that has passed). Calls due at the same
    // instant run by `order`, which defaults to the order in which they were made.
    CallId callAt(double dueMs, std::function<void()> fn, std::optional<uint64_t> order = std::nullopt);
    // Runs `fn` once among the timers of the next frame, before its "frame" broadcast.
    CallId callAtNextFrame(std::function<void()> fn, std::optional<uint64_t> order = std::nullopt);
    void cancel(CallId id);
    bool isPending(CallId id) const;
    // Calls waiting for their time, not counting the frame cadence.
    std::size_t pendingCalls() const;
    // Calls waiting for the next frame (callNextFrame).
    std::size_t nextFrameCalls() const { return m_nextFrame.size(); }

    double frameRate() const { return m_frameRate; }
    // Frames per second; values above MAX_FRAME_RATE are capped, zero, negative or NaN throw.
    void setFrameRate(double fps);
    double frameInterval() const { return 1000.0 / m_frameRate; }
    double nextFrameTime() const;
    // Frames run so far.
    uint64_t frameCount() const { return m_frameCount; }

    // Queues `fn` for the next deferred-call pass; calls queued while a pass runs wait for the next one.
    void callLater(std::function<void()> fn);
    // Queues `fn` for the next frame, right after its "frame" broadcast.
    void callNextFrame(std::function<void()> fn);
    bool isRunningDeferred() const { return m_runningDeferred; }
    // One deferred-call pass, then the validation pass, outside a frame.
    void runDeferredPass();

    // Where the driver lets the frames rest while nothing needs them (see pausesIdleFrames): whether
    // they rest now, and the call that brings them back at the next step of the cadence. Calls made
    // through the driver bring them back by themselves.
    bool framesResting() const { return m_framesResting; }
    void resumeFrames();

protected:
    Driver();

    // Runs every call and frame due at or before `upTo`, in order of due time. With `onlyExisting`,
    // stops at the first entry made during this run (the caller comes back for it).
    void runDue(double upTo, bool onlyExisting);
    // The due time of the earliest entry (the frame cadence included).
    std::optional<double> earliestDue() const;
    // Called before an entry due at `due` runs; virtual time moves here.
    virtual void enterTime(double due) {}
    // The earliest due time may have changed.
    virtual void queueChanged() {}
    // False when frames missed while the thread was busy are skipped rather than run late.
    virtual bool runsMissedFrames() const { return true; }
    // True when the cadence may stop after a frame that left nothing for the next one: no "frame"
    // listener, no next-frame or deferred call, no call due with the frame. The subclass then calls
    // resumeFrames() whenever anything outside the driver may have changed what is shown.
    virtual bool pausesIdleFrames() const { return false; }
    bool inBatch() const { return m_batchDepth > 0; }
    // Before any frame has run: the first frame is due at once (time 0) rather than one interval on,
    // and the cadence counts from there.
    void startFramesAtOnce();

private:
    // Calls wait in a vector sorted latest first, so that the earliest is at the back.
    struct Entry {
        double due;
        uint64_t order;
        CallId id;
        uint64_t made;  // sequence number at creation
        bool perFrame;
        std::function<void()> fn;
    };
    static bool runsLater(const Entry& a, const Entry& b);

    CallId insert(double due, std::function<void()> fn, bool perFrame, std::optional<uint64_t> order);
    void insertSorted(Entry entry);
    void scheduleFrame(double due);
    void runFrame(double due);
    void runDeferredCalls();
    double upcomingFrameDue() const;
    void rekeyPerFrameCalls();

    std::vector<Entry> m_queue;
    uint64_t m_nextSequence = 0;
    CallId m_nextId = 1;
    double m_frameDue = 0;
    uint64_t m_frameMade = 0;

    double m_frameRate = DEFAULT_FRAME_RATE;
    double m_frameOrigin = 0;
    uint64_t m_frameIndex = 0;
    double m_lastFrameTime = 0;
    uint64_t m_frameCount = 0;
    double m_runningDue = -1;
    int m_batchDepth = 0;

    std::vector<std::function<void()>> m_deferred;
    std::vector<std::function<void()>> m_deferredRunning;
    std::vector<std::function<void()>> m_nextFrame;
    std::vector<std::function<void()>> m_nextFrameRunning;
    bool m_runningDeferred = false;
    bool m_framesResting = false;

    bool m_exitRequested = false;
    int m_exitCode = 0;
};

}  // namespace platform::runtime
