#pragma once

#include "applications/cinefold/commands/timeline/CommandBaseTimelineCreation.h"
#include "kernel/content/PropertyGraph.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace platform::display {
class DisplayObject;
}
namespace applications::cinefold::views {
class ICompositeMediaContainer;
}

namespace applications::cinefold::commands {

// Cuts a clip at a media time: the clip ends there and a clone, made once, continues from there right after it.
class SplitItemCommand : public CommandBaseTimelineCreation {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::SplitItemCommand", CommandBaseTimelineCreation)
public:
    // The preview container gives the picture a video clone's thumbnail is taken from.
    SplitItemCommand(Track track, kernel::content::MediaClipPtr clip, int32_t splitPoint,
        const views::ICompositeMediaContainer* previewContainer);

    const kernel::content::MediaClipPtr& newMediaClip() const { return m_newMediaClip; }

    // Refuses a cut less than MINIMUM_DURATION of MediaClip from either point of the clip.
    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

    // Whether a cut at the media time leaves both parts at least MINIMUM_DURATION long.
    static bool cutsFarFromEnds(const kernel::content::MediaClip& clip, int32_t splitPoint);

private:
    // Gives the clip back the out point that a transition after it took.
    static void releaseRightTransition(const kernel::content::MediaClip& clip);

    int32_t m_splitPoint;
    kernel::content::MediaClipPtr m_newMediaClip;
    std::optional<kernel::content::PropertyGraph::Points> m_oldGraphPointList;
    std::shared_ptr<platform::display::DisplayObject> m_clip;
    // The envelope copy was made by initialize, before the transition let go of the clip.
    bool m_envelopeTaken = false;
};

}  // namespace applications::cinefold::commands
