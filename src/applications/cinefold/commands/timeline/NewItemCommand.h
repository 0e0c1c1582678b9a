#pragma once

#include "applications/cinefold/commands/timeline/CommandBaseTimelineCreation.h"

namespace applications::cinefold::commands {

// Inserts a new clip at an index of a track; undo takes it out again, saving a graphics clip's canvas layer.
class NewItemCommand : public CommandBaseTimelineCreation {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::NewItemCommand", CommandBaseTimelineCreation)
public:
    NewItemCommand(Track track, kernel::content::MediaClipPtr clip, int32_t index);

    const kernel::content::MediaClipPtr& mediaClip() const { return m_mediaClip; }

    bool execute() override;
    bool unExecute() override;
};

}  // namespace applications::cinefold::commands
