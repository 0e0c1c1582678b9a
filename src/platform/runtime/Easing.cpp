#include "platform/runtime/Easing.h"

#include <algorithm>
#include <cmath>

namespace platform::runtime {

double Easing::linear(double t)
{
    return t;
}

double Easing::quadIn(double t)
{
    return t * t;
}

double Easing::quadOut(double t)
{
    return t * (2 - t);
}

double Easing::quadInOut(double t)
{
    return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

EasingFunction Easing::inOut(double easeInFraction, EasingFunction in, EasingFunction out)
{
    double split = std::isnan(easeInFraction) ? 0.5 : std::clamp(easeInFraction, 0.0, 1.0);
    if (!in)
        in = linear;
    if (!out)
        out = linear;
    return [split, in = std::move(in), out = std::move(out)](double t) {
        if (split >= 1)
            return in(t);
        if (t < split)
            return split * in(t / split);
        return split + (1 - split) * out((t - split) / (1 - split));
    };
}

}  // namespace platform::runtime
