#pragma once

#include "applications/cinefold/commands/timeline/CommandBaseTimelineCreation.h"

namespace applications::cinefold::commands {

// Moves a clip to another track, index and start time; undo moves it back with its former start time.
class RelocateItemCommand : public CommandBaseTimelineCreation {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::RelocateItemCommand", CommandBaseTimelineCreation)
public:
    RelocateItemCommand(Track sourceTrack, Track targetTrack, kernel::content::MediaClipPtr clip, int32_t oldIndex,
        int32_t newIndex, uint32_t newStart);

    bool execute() override;
    bool unExecute() override;

private:
    void relocate(const Track& from, const Track& to, int32_t fromIndex, int32_t toIndex, uint32_t start);

    Track m_oldTimeline;
    Track m_newTimeline;
    int32_t m_oldIndex;
    uint32_t m_newStart_ms;
    uint32_t m_oldStart_ms = 0;
};

}  // namespace applications::cinefold::commands
