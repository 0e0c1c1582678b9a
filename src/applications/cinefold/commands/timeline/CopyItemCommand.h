#pragma once

#include "applications/cinefold/commands/timeline/CommandBaseTimelineCreation.h"

#include <string>

namespace applications::cinefold::commands {

// Inserts a copy made by the caller; a graphics copy gets a canvas layer of cloned shapes, kept across undo
// and redo.
class CopyItemCommand : public CommandBaseTimelineCreation {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::CopyItemCommand", CommandBaseTimelineCreation)
public:
    // `sourceLayerName` is the uid of the clip that was copied.
    CopyItemCommand(Track track, kernel::content::MediaClipPtr copy, int32_t index, std::string sourceLayerName);

    bool execute() override;
    bool unExecute() override;

private:
    std::string m_copiedLayerName;
};

}  // namespace applications::cinefold::commands
