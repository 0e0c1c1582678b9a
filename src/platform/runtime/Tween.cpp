#include "platform/runtime/Tween.h"

#include "platform/core/Error.h"
#include "platform/runtime/Driver.h"
#include "platform/runtime/UncaughtFailures.h"

#include <algorithm>
#include <cmath>

namespace platform::runtime {

namespace {

struct Running {
    std::weak_ptr<Driver> driver;
    Driver::CallId call = 0;
    std::vector<std::shared_ptr<Tween>> tweens;  // in the order they were made
};

// Times within this of each other count as the same instant (second-to-millisecond products round).
constexpr double TIME_TOLERANCE_MS = 1e-6;

Running& running()
{
    static auto* instance = new Running;  // never destroyed: tweens may outlive other statics
    return *instance;
}

void cancelCall(Running& state)
{
    if (!state.call)
        return;
    if (auto driver = state.driver.lock())
        driver->cancel(state.call);
    state.call = 0;
}

}  // namespace

std::shared_ptr<Tween> Tween::create(std::shared_ptr<TweenTarget> target, double duration,
    std::vector<std::pair<std::string, double>> endValues, Options options)
{
    if (!target)
        throw Error("tween: no target");
    if (!std::isfinite(duration) || duration < 0)
        throw Error("tween: the duration must be a finite number of seconds, 0 or more");
    if (!std::isfinite(options.m_delay))
        throw Error("tween: the delay must be a finite number of seconds");
    for (const auto& [name, end] : endValues) {
        if (!std::isfinite(end))
            throw Error("tween: the end value of \"" + name + "\" is not a finite number");
        if (!target->hasNumber(name))
            throw Error("tween: the target has no property \"" + name + "\"");
    }
    auto& driver = Driver::require();

    std::shared_ptr<Tween> tween(new Tween());
    tween->m_target = std::move(target);
    tween->m_duration = duration;
    tween->m_delay = options.m_delay;
    tween->m_endValues = std::move(endValues);
    if (!options.m_ease)
        options.m_ease = Easing::defaultCurve;
    tween->m_options = std::move(options);
    tween->m_startMs = driver.now() + tween->m_delay * 1000;
    track(tween);
    return tween;
}

std::shared_ptr<Tween> Tween::create(std::shared_ptr<TweenTarget> target, double duration,
    std::vector<std::pair<std::string, double>> endValues)
{
    return create(std::move(target), duration, std::move(endValues), Options{});
}

void Tween::kill()
{
    if (m_discarded)
        return;
    m_discarded = true;
    untrack(this);
}

void Tween::forceToEnd()
{
    if (m_discarded)
        return;
    auto self = shared_from_this();  // a callback may drop the last outside reference
    if (!m_started)
        begin(false);
    if (!m_discarded)
        finish(false);
}

void Tween::track(const std::shared_ptr<Tween>& tween)
{
    auto& state = running();
    auto driver = Driver::current();
    if (state.driver.lock() != driver) {
        // Tweens of a driver that was replaced never run again.
        cancelCall(state);
        state.tweens.clear();
        state.driver = driver;
    }
    state.tweens.push_back(tween);
    if (!state.call)
        state.call = driver->callAtNextFrame(&Tween::onFrame);
}

void Tween::untrack(const Tween* tween)
{
    auto& state = running();
    std::erase_if(state.tweens, [tween](const auto& t) { return t.get() == tween; });
    if (state.tweens.empty())
        cancelCall(state);
}

void Tween::onFrame()
{
    auto& state = running();
    state.call = 0;
    auto driver = state.driver.lock();
    if (!driver)
        return;
    double now = driver->now();
    // Tweens made during this pass wait for the next frame.
    auto snapshot = state.tweens;
    for (const auto& tween : snapshot) {
        if (!tween->m_discarded)
            UncaughtFailures::guard([&] { tween->update(now); });
    }
    std::erase_if(state.tweens, [](const auto& t) { return t->m_discarded; });
    if (!state.tweens.empty() && !state.call && state.driver.lock() == driver)
        state.call = driver->callAtNextFrame(&Tween::onFrame);
}

void Tween::update(double nowMs)
{
    if (!m_started) {
        if (nowMs < m_startMs - TIME_TOLERANCE_MS)
            return;
        begin(true);
        if (m_discarded)
            return;
    }
    double durationMs = m_duration * 1000;
    double elapsed = nowMs - m_startMs;
    if (elapsed >= durationMs - TIME_TOLERANCE_MS) {
        finish(true);
        return;
    }
    double eased = m_options.m_ease(elapsed / durationMs);
    for (const auto& property : m_properties) {
        m_target->setNumber(property.name, property.start + (property.end - property.start) * eased);
        if (m_discarded)
            return;
    }
}

void Tween::begin(bool guarded)
{
    m_started = true;
    run(m_options.m_onStart, m_options.m_onStartParams, guarded);
    if (m_discarded)
        return;
    m_properties.clear();
    for (const auto& [name, end] : m_endValues)
        m_properties.push_back(Property{name, m_target->getNumber(name), end});
}

void Tween::finish(bool guarded)
{
    m_discarded = true;
    untrack(this);
    for (const auto& [name, end] : m_endValues)
        m_target->setNumber(name, end);
    run(m_options.m_onComplete, m_options.m_onCompleteParams, guarded);
}

void Tween::run(const Callback& callback, const Params& params, bool guarded)
{
    if (!callback)
        return;
    if (guarded)
        UncaughtFailures::guard([&] { callback(*this, params); });
    else
        callback(*this, params);
}

}  // namespace platform::runtime
