#pragma once

#include "applications/cinefold/commands/timeline/CommandBaseTimelineCreation.h"

namespace applications::cinefold::commands {

// Removes the clip at an index; undo puts the same clip object back there with its canvas layer.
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
    timeline::ITimelineResourceViewer* m_resourceViewer;
};

}  // namespace applications::cinefold::commands
