/*
 * Turns a volume and a pan into one gain for each side, with NaN counted as 0 for both inputs.
 */
#include "platform/media/SoundTransform.h"

#include <algorithm>
#include <cmath>

namespace platform::media {

namespace {
double clampedVolume(double volume)
{
    return std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
}
double clampedPan(double pan)
{
    return std::isnan(pan) ? 0 : std::clamp(pan, -1.0, 1.0);
}
}  // namespace

double SoundTransform::leftGain() const
{
    // Volume 0.8 and pan 0.5 give 0.8 * (1 - 0.5) = 0.4 here, while rightGain() stays at 0.8.
    return clampedVolume(volume) * (1 - std::max(0.0, clampedPan(pan)));
}

double SoundTransform::rightGain() const
{
    return clampedVolume(volume) * (1 + std::min(0.0, clampedPan(pan)));
}

}  // namespace platform::media
