#pragma once

#include <functional>

namespace platform::runtime {

// Maps the elapsed fraction of a tween's duration (0 to 1) to the fraction of the way moved.
using EasingFunction = std::function<double(double)>;

// Easing curves of the tweening facility.
class Easing {
public:
    static double linear(double t);
    static double quadIn(double t);
    static double quadOut(double t);
    static double quadInOut(double t);
    // Eases in along `in` over the first `easeInFraction` of the time (clamped to 0..1) and out along
    // `out` over the rest; each phase is scaled so that the curve is continuous.
    static EasingFunction inOut(double easeInFraction, EasingFunction in = quadIn, EasingFunction out = quadOut);
    // The curve of a tween that names none: quadratic ease-out.
    static double defaultCurve(double t) { return quadOut(t); }
};

}  // namespace platform::runtime
