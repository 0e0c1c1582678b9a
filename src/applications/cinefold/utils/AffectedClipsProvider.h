#pragma once

#include "applications/cinefold/managers/ISMILManager.h"
#include "kernel/content/MediaClip.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kernel::syncronization {
class BufferChannels;
}

namespace applications::cinefold::utils {

// The clips an edit at a time can touch. It keeps the clip index and the sequence manager registered when it
// is first asked for, and leaves the sequence manager's filter as it found it.
class AffectedClipsProvider {
    PLATFORM_CLASS_NAME("applications.cinefold.utils::AffectedClipsProvider")
public:
    using Clips = std::vector<kernel::content::MediaClipPtr>;

    static AffectedClipsProvider& getInstance();
    // The next getInstance() takes the registered sequence manager again (tests).
    static void resetInstance();

    // The drawing, recorded sound and sound clips the index lists for the time's second, in that order of types.
    Clips clipsAtTime(uint32_t time) const;
    // Every clip of the movie that starts after the time, the last of the clip list first.
    Clips clipsToTheRight(uint32_t time) const;

private:
    AffectedClipsProvider();

    kernel::syncronization::BufferChannels& m_channels;
    managers::ISMILManagerPtr m_smil;
};

}  // namespace applications::cinefold::utils
