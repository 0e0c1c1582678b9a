#pragma once

#include "platform/runtime/Tween.h"

#include <memory>
#include <vector>

namespace platform::runtime {

// Tweens on one time axis that starts when the sequence is made. An appended tween starts at the
// sequence's end at that moment plus the tween's own delay, which may be negative; the end is the
// latest end of the tweens in it, 0 while it is empty. Times are in seconds from the sequence's start.
class TweenSequence {
public:
    // Needs an installed driver.
    static std::shared_ptr<TweenSequence> create();

    TweenSequence(const TweenSequence&) = delete;
    TweenSequence& operator=(const TweenSequence&) = delete;

    // Places `tween` and keeps it. Throws platform::Error for a null tween or one that has started,
    // was discarded or is already in a sequence.
    void append(const std::shared_ptr<Tween>& tween);
    double end() const { return m_end; }
    const std::vector<std::shared_ptr<Tween>>& tweens() const { return m_tweens; }

private:
    explicit TweenSequence(double originMs) : m_originMs(originMs) {}

    double m_originMs;
    double m_end = 0;
    std::vector<std::shared_ptr<Tween>> m_tweens;
};

}  // namespace platform::runtime
