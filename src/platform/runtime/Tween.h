#pragma once

#include "platform/core/Variant.h"
#include "platform/runtime/Easing.h"
#include "platform/runtime/TweenTarget.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform::runtime {

class TweenSequence;

// Moves named numeric properties of one target from the values they have when it starts to end
// values. Times are in seconds. A tween counts its delay from its creation unless a sequence places
// it. On the first frame at or after its start it runs the start callback, then reads each
// property's current value as its start; each frame after that writes the eased values, and the
// frame that reaches the end writes the exact end values and runs the completion callback. Values are
// written among the timers of a frame, before its "frame" broadcast; what a callback throws there is
// reported as an uncaught failure and the tween goes on. A running tween is kept alive by the facility
// until it ends or is killed.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Params = std::vector<core::Variant>;
    using Callback = std::function<void(Tween& tween, const Params& params)>;

    // What a tween takes besides its target, duration and end values:
    //   Tween::Options().delay(0.5).onComplete(done, {Variant(id)})
    class Options {
    public:
        // Seconds before the start; may be negative.
        Options& delay(double seconds)
        {
            m_delay = seconds;
            return *this;
        }
        // The curve; empty gives Easing::defaultCurve.
        Options& ease(EasingFunction curve)
        {
            m_ease = std::move(curve);
            return *this;
        }
        Options& onStart(Callback callback, Params params = {})
        {
            m_onStart = std::move(callback);
            m_onStartParams = std::move(params);
            return *this;
        }
        Options& onComplete(Callback callback, Params params = {})
        {
            m_onComplete = std::move(callback);
            m_onCompleteParams = std::move(params);
            return *this;
        }

    private:
        friend class Tween;
        double m_delay = 0;
        EasingFunction m_ease;
        Callback m_onStart;
        Params m_onStartParams;
        Callback m_onComplete;
        Params m_onCompleteParams;
    };

    // Throws platform::Error without a target, with a negative or non-finite duration, a non-finite
    // delay or end value, or a property the target does not have. Needs an installed driver.
    static std::shared_ptr<Tween> create(std::shared_ptr<TweenTarget> target, double duration,
        std::vector<std::pair<std::string, double>> endValues, Options options);
    static std::shared_ptr<Tween> create(std::shared_ptr<TweenTarget> target, double duration,
        std::vector<std::pair<std::string, double>> endValues);

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    const std::shared_ptr<TweenTarget>& target() const { return m_target; }
    double duration() const { return m_duration; }
    double delay() const { return m_delay; }
    const std::vector<std::pair<std::string, double>>& endValues() const { return m_endValues; }

    bool started() const { return m_started; }
    // True once the tween has ended, was forced to its end or was killed; it then writes nothing more.
    bool discarded() const { return m_discarded; }

    // Stops the tween where it is, without callbacks.
    void kill();
    // Ends the tween now: a tween that has not started runs its start callback first; then the end
    // values are written and the completion callback runs. Does nothing once discarded.
    void forceToEnd();

private:
    friend class TweenSequence;
    struct Property {
        std::string name;
        double start = 0;
        double end = 0;
    };

    Tween() = default;
    // Sets the driver time at which the tween starts.
    void placeAt(double startMs) { m_startMs = startMs; }
    bool inSequence() const { return m_inSequence; }
    void setInSequence() { m_inSequence = true; }

    // The facility's list of running tweens, updated by one call per frame while it is not empty.
    static void track(const std::shared_ptr<Tween>& tween);
    static void untrack(const Tween* tween);
    static void onFrame();
    void update(double nowMs);
    void begin(bool guarded);
    void finish(bool guarded);
    void run(const Callback& callback, const Params& params, bool guarded);

    std::shared_ptr<TweenTarget> m_target;
    double m_duration = 0;
    double m_delay = 0;
    std::vector<std::pair<std::string, double>> m_endValues;
    std::vector<Property> m_properties;
    Options m_options;
    double m_startMs = 0;
    bool m_started = false;
    bool m_discarded = false;
    bool m_inSequence = false;
};

}  // namespace platform::runtime
