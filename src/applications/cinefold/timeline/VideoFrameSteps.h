#pragma once

namespace applications::cinefold::timeline {

// The steps with which the tracks view moves the sequence's picture (updateVideoFrame of the sequence manager).
struct VideoFrameSteps {
    static constexpr int PREVIOUS_CLIP = -1;
    static constexpr int NEXT_CLIP = 1;
    static constexpr int KEYFRAME = 0;
    static constexpr int TIME = 2;
};

}  // namespace applications::cinefold::timeline
