#pragma once

#include "foundation/riaFramework/commands/CommandBase.h"

#include <memory>

namespace kernel::content {
class MediaClip;
}
namespace applications::cinefold::timeline {
class TimelineContainer;
class ITimelineResourceViewer;
}

namespace applications::cinefold::commands {

// A timeline edit on one track.
class CommandBaseVisual : public foundation::riaFramework::commands::CommandBase {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::CommandBaseVisual", CommandBase)
public:
    using Track = std::shared_ptr<timeline::TimelineContainer>;

    explicit CommandBaseVisual(Track track) : m_timeline(std::move(track)) {}

    const Track& timeline() const { return m_timeline; }

    // Content types: "content_drawing", any containing "content_sound", any containing "content_video".
    static bool isGraphics(const kernel::content::MediaClip& clip);
    static bool isSound(const kernel::content::MediaClip& clip);
    static bool isVideo(const kernel::content::MediaClip& clip);

protected:
    // The tracks view that owns the track; none without a track.
    timeline::ITimelineResourceViewer* resourceViewer() const;
    // Sets both neighbours of the clip to none; a transition gives its neighbours their points back.
    static void clearNeighbours(kernel::content::MediaClip& clip);
    // The clip of the track's item at the index; none outside the track or without a track.
    std::shared_ptr<kernel::content::MediaClip> clipAt(int32_t index) const;
    // The index of the clip's item, searching from the last one; -1 when it is not on the track.
    int32_t indexOf(const std::shared_ptr<kernel::content::MediaClip>& clip) const;

    Track m_timeline;
};

}  // namespace applications::cinefold::commands
