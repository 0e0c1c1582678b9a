#pragma once

#include "foundation/riaFramework/commands/MacroCommand.h"

#include <memory>
#include <vector>

namespace applications::cinefold::timeline {
class ITimelineResourceViewer;
}

namespace applications::cinefold::commands {

// Several timeline edits as one step, the tracks refreshed after they ran when a tracks view is set.
class AdvancedMacroCommand : public foundation::riaFramework::commands::MacroCommand {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::AdvancedMacroCommand", MacroCommand)
public:
    explicit AdvancedMacroCommand(std::vector<std::shared_ptr<CommandBase>> commands);

    void setResourceViewer(timeline::ITimelineResourceViewer* viewer) { m_resourceViewer = viewer; }

    bool execute() override;
    // The children last to first; commands() keeps the list order.
    bool unExecute() override;

private:
    timeline::ITimelineResourceViewer* m_resourceViewer = nullptr;
};

}  // namespace applications::cinefold::commands
