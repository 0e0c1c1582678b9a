#pragma once

#include "applications/cinefold/commands/timeline/CommandBaseTimelineCreation.h"

#include <string>

namespace applications::cinefold::commands {

// Replaces a clip by a new clip of other media at the same place, with its in point, start, out point and
// filters; undo puts the replaced clip object back (with the transition that followed it), redo the new one.
class SwapCommand : public CommandBaseTimelineCreation {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::SwapCommand", CommandBaseTimelineCreation)
public:
    SwapCommand(Track track, kernel::content::MediaClipPtr clip, std::string newLogicalName);

    // The clip the first execute made; every redo puts the same one back.
    const kernel::content::MediaClipPtr& newClip() const { return m_newClip; }

    bool execute() override;
    bool unExecute() override;

private:
    bool onTrack(const kernel::content::MediaClipPtr& clip) const;

    timeline::ITimelineResourceViewer* m_resourceViewer;
    std::string m_newLogicalName;
    kernel::content::MediaClipPtr m_newClip;
    // The transition that followed the replaced clip when the last execute ran.
    kernel::content::MediaClipPtr m_following;
    // The transition made for it after the new clip.
    kernel::content::MediaClipPtr m_madeFollowing;
};

}  // namespace applications::cinefold::commands
