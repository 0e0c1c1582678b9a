/*
 * Blinks a display object by stepping its alpha on a timer. The static methods share one Flasher,
 * so a new flash call first unhooks the blink before it. The call then subscribes to the pointer
 * release on the stage and to the timer; ticks move the alpha, and the release stops the timer.
 * Target and stage are held weakly, so a blink keeps neither alive.
 */
#include "applications/cinefold/utils/FlasherUtil.h"

#include "platform/core/EventDispatcher.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Timer.h"

namespace applications::cinefold::utils {

using platform::display::DisplayObject;
using platform::display::PointerEvent;

namespace {

struct Flasher {
    int32_t interval = 50;
    double step = 0.1;
    int32_t sign = -1;  // kept from one blink to the next
    std::weak_ptr<DisplayObject> current;
    std::unique_ptr<platform::runtime::Timer> timer;
    platform::core::Listener tick;
    platform::core::Listener release;
    std::weak_ptr<DisplayObject> releaseSource;
};

Flasher& flasher()
{
    static Flasher state;
    return state;
}

void stopListening(Flasher& f)
{
    // The listener has to come off the object it was added to, which may be a different stage from
    // the next target's.
    if (auto source = f.releaseSource.lock(); source && f.release)
        source->removeEventListener(PointerEvent::POINTER_UP, f.release);
    f.release = {};
    f.releaseSource.reset();
    if (f.timer) {
        if (f.tick)
            f.timer->removeEventListener(platform::runtime::TimerEvent::TIMER, f.tick);
        f.timer->stop();
    }
    f.tick = {};
}

void onTick()
{
    auto& f = flasher();
    auto target = f.current.lock();
    if (!target)
        return;
    // The direction changes at the ends and is kept in between. With a step of 0.1, an alpha of 1
    // goes to 0.9, and one of 0.25 turns upwards to 0.35, so the lower end can be passed by up to
    // a step.
    const double alpha = target->alpha();
    if (alpha >= 1)
        f.sign = -1;
    else if (alpha <= 0.3)
        f.sign = 1;
    target->setAlpha(alpha + f.sign * f.step);
}

void onRelease()
{
    auto& f = flasher();
    stopListening(f);
    if (auto target = f.current.lock())
        target->setAlpha(1);
}

}  // namespace

void FlasherUtil::flash(const std::shared_ptr<DisplayObject>& target)
{
    auto& f = flasher();
    // Runs before the null check, so flashing null ends the current blink.
    stopListening(f);
    f.current = target;
    if (!target)
        return;
    if (auto* stage = target->stage()) {
        auto source = std::static_pointer_cast<DisplayObject>(stage->shared_from_this());
        f.release = source->addEventListener(PointerEvent::POINTER_UP, [](platform::core::Event&) { onRelease(); });
        f.releaseSource = source;
    }
    // Created once and reused, so later interval changes must reach it through setDelay.
    if (!f.timer)
        f.timer = std::make_unique<platform::runtime::Timer>(f.interval, 0);
    f.tick = f.timer->addEventListener(platform::runtime::TimerEvent::TIMER, [](platform::core::Event&) { onTick(); });
    f.timer->start();
}

int32_t FlasherUtil::flashInterval()
{
    return flasher().interval;
}

void FlasherUtil::setFlashInterval(int32_t ms)
{
    auto& f = flasher();
    f.interval = ms;
    if (f.timer)
        f.timer->setDelay(ms);
}

double FlasherUtil::flashStep()
{
    return flasher().step;
}

void FlasherUtil::setFlashStep(double value)
{
    flasher().step = value;
}

std::shared_ptr<DisplayObject> FlasherUtil::currentComponent()
{
    return flasher().current.lock();
}

}  // namespace applications::cinefold::utils
