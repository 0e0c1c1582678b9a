/*
 * Gives timeline commands a common way to reach the track's view and clips and to sort clips by
 * content type. Lookups go through the track's data provider, whose items wrap the clips, and a
 * missing track, provider or item ends in null or -1.
 */
#include "applications/cinefold/commands/timeline/CommandBaseVisual.h"

#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "kernel/content/MediaClip.h"
#include "kernel/dataModel/DataItem.h"

namespace applications::cinefold::commands {

timeline::ITimelineResourceViewer* CommandBaseVisual::resourceViewer() const
{
    return m_timeline ? m_timeline->resourceViewer() : nullptr;
}

std::shared_ptr<kernel::content::MediaClip> CommandBaseVisual::clipAt(int32_t index) const
{
    const auto& items = m_timeline ? m_timeline->dataProvider() : nullptr;
    // The negative test comes before the cast to an unsigned type. With three items the indexes 0
    // to 2 pass, while -1 and 3 give null.
    if (!items || index < 0 || static_cast<std::size_t>(index) >= items->length())
        return nullptr;
    const auto item = items->getItemAt(index).asNative<kernel::dataModel::DataItem>();
    return item ? std::dynamic_pointer_cast<kernel::content::MediaClip>(item->data()) : nullptr;
}

int32_t CommandBaseVisual::indexOf(const std::shared_ptr<kernel::content::MediaClip>& clip) const
{
    const auto& items = m_timeline ? m_timeline->dataProvider() : nullptr;
    // A null clip must stop here, since clipAt also gives null for an item without a media clip
    // and the two would compare equal.
    if (!items || !clip)
        return -1;
    // The signed counter lets the loop end below zero; an empty track starts at -1 and is not
    // searched.
    for (auto i = static_cast<int32_t>(items->length()) - 1; i >= 0; --i)
        if (clipAt(i) == clip)
            return i;
    return -1;
}

bool CommandBaseVisual::isGraphics(const kernel::content::MediaClip& clip)
{
    // This is an exact match, unlike the sound and video tests, which accept longer types that
    // contain their word.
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
