#pragma once

namespace platform::media {

// Settings of a sound's load: milliseconds buffered before playback starts, and the cross-domain
// policy flag (accepted and ignored).
struct SoundLoaderContext {
    double bufferTime = 1000;
    bool checkPolicyFile = false;

    SoundLoaderContext() = default;
    SoundLoaderContext(double bufferTime, bool checkPolicyFile = false)
        : bufferTime(bufferTime), checkPolicyFile(checkPolicyFile) {}
};

}  // namespace platform::media
