// First: the player headers name the toolkit's gui::controls unqualified.
#include "applications/cinefold/views/ICompositeMediaContainer.h"

#include "applications/cinefold/commands/timeline/ChangeFiltersCommand.h"

#include "applications/cinefold/commands/timeline/EnvelopeCopy.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "kernel/content/IContentVideo.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Text.h"
#include "platform/core/Variant.h"
#include "platform/display/DisplayObject.h"

namespace applications::cinefold::commands {

using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;

// The object shown in the preview is looked up now and kept, so later thumbnails come from it even
// if the container shows something else by then.
ChangeFiltersCommand::ChangeFiltersCommand(Track track, MediaClipPtr clip, kernel::filters::Filters newFilters,
    const views::ICompositeMediaContainer* previewContainer, kernel::filters::Filters oldFilters,
    bool updateThumbnail)
    : CommandBaseVisual(std::move(track)), m_mediaClip(std::move(clip)), m_newFilters(std::move(newFilters)),
      m_oldFilters(std::move(oldFilters)), m_mediaContainer(previewContainer),
      m_clip(PreviewThumbnail::shownObject(previewContainer)), m_updateThumb(updateThumbnail)
{
}

bool ChangeFiltersCommand::execute()
{
    apply(m_newFilters);
    return true;
}

bool ChangeFiltersCommand::unExecute()
{
    apply(m_oldFilters);
    return true;
}

void ChangeFiltersCommand::apply(const kernel::filters::Filters& filters)
{
    // Without a clip nothing happens, though execute and undo still report success.
    if (!m_mediaClip)
        return;
    // The clip gets its filters before the player is refreshed, so the refresh finds the new list
    // on it.
    m_mediaClip->setFilters(filters);
    if (auto* viewer = resourceViewer())
        viewer->refreshMediaPlayer(m_timeline.get(), m_mediaClip);
    refreshThumbnail();
}

void ChangeFiltersCommand::refreshThumbnail()
{
    // No thumbnail is made when the caller turned it off or the preview showed no object at
    // construction.
    if (!m_updateThumb || !m_clip)
        return;
    const auto object = m_clip;
    // The callback holds its own reference to the object, so the object lives until the capture.
    // The track, the clip and its index are read when the callback runs, so the picture goes to
    // the clip's index at that moment rather than at registration.
    m_thumbnail.whenCapturable(object, [this, object] {
        if (m_timeline && m_mediaClip)
            m_timeline->inPointThumbnail(static_cast<int32_t>(m_mediaClip->index()), PreviewThumbnail::fit(*object));
    });
}

}  // namespace applications::cinefold::commands
