/*
 * Swaps a clip between two filter lists that are both given at construction. Execute and undo
 * differ only in the list they hand to apply, which sets it on the clip, refreshes the player and
 * then asks for a new thumbnail.
 */
#pragma once

#include "applications/cinefold/commands/timeline/CommandBaseVisual.h"
#include "applications/cinefold/commands/timeline/PreviewThumbnail.h"
#include "kernel/content/MediaClip.h"
#include "kernel/filters/IFilter.h"

#include <memory>

namespace applications::cinefold::views {
class ICompositeMediaContainer;
}

namespace applications::cinefold::commands {

// Sets a clip's filter list and refreshes the preview and the thumbnail.
class ChangeFiltersCommand : public CommandBaseVisual {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::ChangeFiltersCommand", CommandBaseVisual)
public:
    ChangeFiltersCommand(Track track, kernel::content::MediaClipPtr clip, kernel::filters::Filters newFilters,
        const views::ICompositeMediaContainer* previewContainer, kernel::filters::Filters oldFilters,
        bool updateThumbnail = true);

    const kernel::content::MediaClipPtr& mediaClip() const { return m_mediaClip; }
    // Later execute and undo calls work on the new clip, with the same two lists.
    void setMediaClip(kernel::content::MediaClipPtr clip) { m_mediaClip = std::move(clip); }
    // The caller supplies this list; it is not read from the clip, so it must match the filters
    // the clip had before execute.
    const kernel::filters::Filters& oldFilters() const { return m_oldFilters; }

    bool execute() override;
    bool unExecute() override;

private:
    void apply(const kernel::filters::Filters& filters);
    void refreshThumbnail();

    kernel::content::MediaClipPtr m_mediaClip;
    kernel::filters::Filters m_newFilters;
    kernel::filters::Filters m_oldFilters;
    const views::ICompositeMediaContainer* m_mediaContainer;
    // Shared ownership keeps the captured object alive as long as the command.
    std::shared_ptr<platform::display::DisplayObject> m_clip;
    bool m_updateThumb;
    PreviewThumbnail m_thumbnail;
};

}  // namespace applications::cinefold::commands
