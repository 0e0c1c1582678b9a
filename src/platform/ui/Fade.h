#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/runtime/Easing.h"

#include <limits>
#include <memory>
#include <string>

namespace platform::runtime {
class Tween;
}
namespace platform::display {
class DisplayObject;
}

namespace platform::ui {

// Fades a display object's alpha from one value to another over a duration, on the runtime's tweens.
// play() sets the start alpha at once and dispatches "effectStart"; the last frame of the duration
// writes the end alpha and dispatches "effectEnd", as end() does at once. An unset alphaFrom or alphaTo
// (NaN) is the target's alpha when the fade starts. Playing again while a fade runs ends it first.
class Fade : public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.ui::Fade", core::EventDispatcher)
public:
    static inline const std::string EFFECT_START = "effectStart";
    static inline const std::string EFFECT_END = "effectEnd";
    static constexpr double DEFAULT_DURATION = 800;  // ms
    static constexpr double EASE_IN_FRACTION = 0.5;

    explicit Fade(std::shared_ptr<display::DisplayObject> target = nullptr);
    ~Fade() override;

    // The shared easer of fades: eases in over the first half of the time and out over the rest, each
    // phase at an even pace.
    static const runtime::EasingFunction& defaultEaser();

    const std::shared_ptr<display::DisplayObject>& target() const { return m_target; }
    void setTarget(std::shared_ptr<display::DisplayObject> target) { m_target = std::move(target); }
    double alphaFrom() const { return m_alphaFrom; }
    void setAlphaFrom(double value) { m_alphaFrom = value; }
    double alphaTo() const { return m_alphaTo; }
    void setAlphaTo(double value) { m_alphaTo = value; }
    // Milliseconds; a negative or NaN value counts as 0.
    double duration() const { return m_duration; }
    void setDuration(double ms);
    // The curve; an empty one gives defaultEaser().
    const runtime::EasingFunction& easer() const { return m_easer; }
    void setEaser(runtime::EasingFunction easer);

    // From alphaFrom to alphaTo, or back from alphaTo to alphaFrom. Throws platform::Error without a
    // target.
    void play(bool playReversedFromEnd = false);
    // Jumps a running fade to its end alpha and ends it; nothing when none runs.
    void end();
    // Stops a running fade where it is and dispatches "effectEnd"; nothing when none runs.
    void stop();
    bool isPlaying() const { return m_playing; }

private:
    void finished();

    std::shared_ptr<display::DisplayObject> m_target;
    double m_alphaFrom = std::numeric_limits<double>::quiet_NaN();
    double m_alphaTo = std::numeric_limits<double>::quiet_NaN();
    double m_duration = DEFAULT_DURATION;
    runtime::EasingFunction m_easer;
    std::shared_ptr<runtime::Tween> m_tween;
    double m_progress = 0;
    bool m_playing = false;
};

}  // namespace platform::ui
