#pragma once

#include "applications/cinefold/commands/timeline/CommandBaseTimelineCreation.h"

#include <cstdint>
#include <vector>

namespace applications::cinefold::commands {

// Removes the clip at an index; undo puts the same clip object back there with its canvas layer, and gives the
// transitions beside it the points they had (one brought beside a short clip shrinks to fit it).
class DeleteItemCommand : public CommandBaseTimelineCreation {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::DeleteItemCommand", CommandBaseTimelineCreation)
public:
    // The tracks view is kept for the caller; no step uses it.
    DeleteItemCommand(Track track, kernel::content::MediaClipPtr clip, int32_t index,
        timeline::ITimelineResourceViewer* resourceViewer = nullptr);

    timeline::ITimelineResourceViewer* deletingViewer() const { return m_resourceViewer; }

    bool execute() override;
    bool unExecute() override;

private:
    struct TransitionPoints {
        kernel::content::MediaClipPtr transition;
        uint32_t inPoint = 0;
        uint32_t outPoint = 0;
    };

    timeline::ITimelineResourceViewer* m_resourceViewer;
    std::vector<TransitionPoints> m_transitions;
};

}  // namespace applications::cinefold::commands
