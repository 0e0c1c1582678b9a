/*
 * Runs a list of edits as one step and takes them back in the opposite order. The base class holds
 * the list, which stands in execution order between calls so that redo can run it again.
 */
#include "applications/cinefold/commands/timeline/AdvancedMacroCommand.h"

#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/ICMSContext.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Variant.h"
#include "platform/ui/CursorManager.h"

#include <algorithm>

namespace applications::cinefold::commands {

using kernel::content::MediaClipPtr;

AdvancedMacroCommand::AdvancedMacroCommand(std::vector<std::shared_ptr<CommandBase>> commands)
    : MacroCommand(std::move(commands))
{
}

bool AdvancedMacroCommand::execute()
{
    for (const auto& command : m_commands)
        command->execute();
    // The refresh comes once, after the last child, so the view is updated from the finished state
    // and not from each step between.
    if (m_resourceViewer)
        m_resourceViewer->updateItems();
    return true;
}

bool AdvancedMacroCommand::unExecute()
{
    // Later edits may build on earlier ones, so A, B, C is undone as C, B, A. The second reversal
    // puts the list back to A, B, C for redo and for commands().
    std::reverse(m_commands.begin(), m_commands.end());
    for (const auto& command : m_commands)
        command->unExecute();
    std::reverse(m_commands.begin(), m_commands.end());
    return true;
}

}  // namespace applications::cinefold::commands
