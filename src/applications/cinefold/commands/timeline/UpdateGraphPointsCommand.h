#pragma once

#include "foundation/riaFramework/commands/CommandBase.h"
#include "kernel/content/MediaClip.h"
#include "kernel/content/PropertyGraph.h"

namespace applications::cinefold::commands {

// An envelope edit: initialize installs the new points quietly (the editor has drawn them); redo sets them
// with the clip's event, undo sets the old ones.
class UpdateGraphPointsCommand : public foundation::riaFramework::commands::CommandBase {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::UpdateGraphPointsCommand", CommandBase)
public:
    using Points = kernel::content::PropertyGraph::Points;

    UpdateGraphPointsCommand(kernel::content::MediaClipPtr clip, Points newPoints, const Points& oldPoints);

    // False without a clip or without an envelope: nothing is recorded then.
    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

protected:
    std::string value() const override;

private:
    kernel::content::MediaClipPtr m_mediaClip;
    Points m_newControlPointsList;
    Points m_oldControlPointsList;
};

}  // namespace applications::cinefold::commands
