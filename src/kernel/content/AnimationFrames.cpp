#include "kernel/content/AnimationFrames.h"

#include <algorithm>
#include <cmath>

namespace kernel::content {

int AnimationFrames::frameAt(double timeMs, int totalFrames)
{
    if (totalFrames <= 0)
        return 0;
    const double time = std::isfinite(timeMs) ? std::max(0.0, timeMs) : 0.0;
    const int frame = static_cast<int>(std::fmod(std::floor(time / FRAME_MS), totalFrames));
    return frame == 0 ? 1 : frame;
}

bool AnimationFrames::seek(IFrameAnimation& animation, double timeMs)
{
    const int frame = frameAt(timeMs, animation.totalFrames());
    if (frame == 0)
        return false;
    animation.gotoAndStop(frame);
    return true;
}

}  // namespace kernel::content
