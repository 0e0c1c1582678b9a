#pragma once

#include "kernel/content/IFrameAnimation.h"

namespace kernel::content {

// The frame that animated content shows at a time: one frame lasts 40 ms, counted from frame 1, the count
// wraps at the frame total and the wrapped 0 shows frame 1 (so the last frame is never reached by seeking).
class AnimationFrames {
public:
    static constexpr double FRAME_MS = 40;

    // 0 when there are no frames; a negative time reads as 0.
    static int frameAt(double timeMs, int totalFrames);
    // Shows the frame of the time and stops; false, changing nothing, for content without frames.
    static bool seek(IFrameAnimation& animation, double timeMs);
};

}  // namespace kernel::content
