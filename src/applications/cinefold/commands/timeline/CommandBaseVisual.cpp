#include "applications/cinefold/commands/timeline/CommandBaseVisual.h"

#include "applications/cinefold/timeline/TimelineContainer.h"
#include "kernel/content/MediaClip.h"

namespace applications::cinefold::commands {

timeline::ITimelineResourceViewer* CommandBaseVisual::resourceViewer() const
{
    return m_timeline ? m_timeline->resourceViewer() : nullptr;
}

bool CommandBaseVisual::isGraphics(const kernel::content::MediaClip& clip)
{
    return clip.knownContentType() == "content_drawing";
}

bool CommandBaseVisual::isSound(const kernel::content::MediaClip& clip)
{
    return clip.knownContentType().find("content_sound") != std::string::npos;
}

bool CommandBaseVisual::isVideo(const kernel::content::MediaClip& clip)
{
    return clip.knownContentType().find("content_video") != std::string::npos;
}

void CommandBaseVisual::clearNeighbours(kernel::content::MediaClip& clip)
{
    clip.setLeftClip(nullptr);
    clip.setRightClip(nullptr);
}

}  // namespace applications::cinefold::commands
