#include "platform/ui/Fade.h"

#include "platform/core/Error.h"
#include "platform/display/DisplayObject.h"
#include "platform/runtime/Tween.h"
#include "platform/runtime/TweenTarget.h"

#include <cmath>

namespace platform::ui {

Fade::Fade(std::shared_ptr<display::DisplayObject> target) : m_target(std::move(target)), m_easer(defaultEaser()) {}

Fade::~Fade()
{
    if (m_tween)
        m_tween->kill();
}

const runtime::EasingFunction& Fade::defaultEaser()
{
    static const runtime::EasingFunction easer
        = runtime::Easing::inOut(EASE_IN_FRACTION, runtime::Easing::linear, runtime::Easing::linear);
    return easer;
}

void Fade::setDuration(double ms)
{
    m_duration = std::isnan(ms) || ms < 0 ? 0 : ms;
}

void Fade::setEaser(runtime::EasingFunction easer)
{
    m_easer = easer ? std::move(easer) : defaultEaser();
}

void Fade::play(bool playReversedFromEnd)
{
    if (!m_target)
        throw Error("Fade: no target");
    end();
    const double current = m_target->alpha();
    double from = std::isnan(m_alphaFrom) ? current : m_alphaFrom;
    double to = std::isnan(m_alphaTo) ? current : m_alphaTo;
    if (playReversedFromEnd)
        std::swap(from, to);

    m_progress = 0;
    m_target->setAlpha(from);
    std::weak_ptr<display::DisplayObject> target = m_target;
    auto progress = runtime::TweenTarget::of(
        [this](std::string_view) { return m_progress; },
        [this, target, from, to](std::string_view, double value) {
            m_progress = value;
            if (auto t = target.lock())
                t->setAlpha(from + (to - from) * value);
        });
    auto options = runtime::Tween::Options().ease(m_easer).onComplete(
        [this](runtime::Tween&, const runtime::Tween::Params&) { finished(); });
    m_tween = runtime::Tween::create(progress, m_duration / 1000, {{"progress", 1.0}}, std::move(options));
    m_playing = true;
    dispatchEvent(core::Event::make(EFFECT_START));
}

void Fade::end()
{
    if (!m_playing)
        return;
    auto tween = m_tween;  // alive through its own completion
    tween->forceToEnd();
}

void Fade::stop()
{
    if (!m_playing)
        return;
    m_tween->kill();
    finished();
}

void Fade::finished()
{
    m_playing = false;
    dispatchEvent(core::Event::make(EFFECT_END));
}

}  // namespace platform::ui
