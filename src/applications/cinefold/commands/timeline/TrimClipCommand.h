#pragma once

#include "applications/cinefold/commands/timeline/CommandBaseVisual.h"
#include "applications/cinefold/commands/timeline/PreviewThumbnail.h"
#include "kernel/content/MediaClip.h"
#include "kernel/content/PropertyGraph.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace gui::controls {
class IMediaContainer;
}
namespace kernel::content {
class IContentVideo;
}

namespace applications::cinefold::commands {

// A trim of a clip's in or out point. The first execute lets the envelopes (of a transition's neighbours)
// follow the new point and records them; redo puts that result back and undo the envelopes from before.
class TrimClipCommand : public CommandBaseVisual {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::TrimClipCommand", CommandBaseVisual)
public:
    using GraphLists = std::vector<kernel::content::PropertyGraph::Points>;

    TrimClipCommand(Track track, kernel::content::MediaClipPtr clip, int32_t newPoint,
        const ::gui::controls::IMediaContainer* mediaContainer);

    const kernel::content::MediaClipPtr& mediaClip() const { return m_mediaClip; }

    bool initialize() override;
    bool execute() override;
    bool unExecute() override;

protected:
    virtual void setNewTrimPoint() {}
    virtual void setOldTrimPoint() {}
    virtual void updateTrackBar() {}
    virtual void updateThumb() {}
    std::shared_ptr<platform::display::DisplayObject> videoAsVideo() const;

    kernel::content::MediaClipPtr m_mediaClip;
    double m_newTrimPoint;
    double m_oldTrimPoint = 0;
    double m_oldTime = 0;
    const ::gui::controls::IMediaContainer* m_mediaContainer;
    std::shared_ptr<kernel::content::IContentVideo> m_video;
    std::optional<GraphLists> m_oldGraphPointList;
    std::optional<GraphLists> m_newGraphPointList;
    // A transition's own envelope, before and after the first execute: it moves with the transition.
    std::optional<kernel::content::PropertyGraph::Points> m_oldOwnPoints;
    std::optional<kernel::content::PropertyGraph::Points> m_newOwnPoints;
    PreviewThumbnail m_thumbnail;

private:
    bool followsEnvelopes() const;
    std::optional<GraphLists> recordEnvelopes() const;
    void putBack(const GraphLists& lists) const;
};

// Trims the left end.
class ChangeInPointCommand : public TrimClipCommand {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::ChangeInPointCommand", TrimClipCommand)
public:
    // `oldTime` is the clip's start time from before the gesture.
    ChangeInPointCommand(Track track, kernel::content::MediaClipPtr clip, int32_t newInPoint, double oldTime,
        const ::gui::controls::IMediaContainer* previewContainer);

    bool execute() override;
    bool unExecute() override;

protected:
    void setNewTrimPoint() override;
    void setOldTrimPoint() override;
    void updateTrackBar() override;
    void updateThumb() override;

private:
    // The start time the first execute left, for redo on a track placed by time.
    std::optional<uint32_t> m_newStart;
};

// Trims the right end; a point past the clip's length lengthens its duration with it.
class ChangeOutPointCommand : public TrimClipCommand {
    PLATFORM_CLASS_NAME("applications.cinefold.commands::ChangeOutPointCommand", TrimClipCommand)
public:
    ChangeOutPointCommand(Track track, kernel::content::MediaClipPtr clip, int32_t newOutPoint,
        const ::gui::controls::IMediaContainer* previewContainer);

protected:
    void setNewTrimPoint() override;
    void setOldTrimPoint() override;
    void updateTrackBar() override;

private:
    bool m_hadExplicitDuration;
};

}  // namespace applications::cinefold::commands
