#pragma once

#include "platform/display/geom/Point.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kernel::content {
class MediaClip;
}
namespace kernel::transitions {
class ITransitionManager;
}
namespace foundation::riaFramework::commands {
class CommandManager;
}

namespace gui::controls::media {
class MediaInfo;
}

namespace applications::cinefold::timeline {

class TimelineContainer;

// The resource viewer of the timeline editor (the tracks view): its preview draws transitions through this
// manager, and the clip renderers apply and commit their trims through it. A viewer that does not trim
// leaves the trim calls as they are.
class ITimelineResourceViewer {
public:
    using MediaClipPtr = std::shared_ptr<kernel::content::MediaClip>;

    virtual ~ITimelineResourceViewer() = default;

    virtual std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const = 0;
    // The undo history that the tracks view runs its commands on, or null.
    virtual std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager() const
    {
        return nullptr;
    }
    // Whether the canvas layer of the graphics clip holds text.
    virtual bool isTextGraphic(const MediaClipPtr& clip) const { return false; }

    // The width in pixels over which the tracks show numMiliSeconds of ModelLocator.
    virtual double viewerWidth() const { return 0; }
    // Applies a trim candidate at once (direction -1: in point and start time; 1: out point), moves the
    // playhead and the preview, and places the clip's renderer again.
    virtual void updateTrackBar(const MediaClipPtr& clip, int32_t position, int32_t direction) {}
    // Commit an in-point or out-point trim as an undoable command.
    virtual void trimIn(const MediaClipPtr& clip, int32_t position, uint32_t oldInPoint, bool ctrlKey) {}
    virtual void trimOut(const MediaClipPtr& clip, int32_t position, uint32_t oldOutPoint, bool ctrlKey) {}
    // Rebuilds the clip list, the start times and the layout.
    virtual void updateItems() {}
    // Records an envelope edit of the clip (its new and former points) as an undoable command.
    virtual void updateControlPoints(const MediaClipPtr& clip,
        const std::vector<std::shared_ptr<platform::display::geom::Point>>& newPoints,
        const std::vector<std::shared_ptr<platform::display::geom::Point>>& oldPoints)
    {
    }
    // Enters clip editing for the active clip.
    virtual void onEditClip() {}

    // Drops what the preview container shows for the media.
    virtual void removeMediaElement(const std::string& logicalName) {}
    // Removes a clip of the track by the delete rules (a transition after it on the video layer goes too).
    virtual void deleteClip(const MediaClipPtr& clip, bool record, TimelineContainer* track) {}
    // Makes and inserts a clip of the media; none when it cannot.
    virtual MediaClipPtr createClip(const ::gui::controls::media::MediaInfo& media, uint32_t startTime,
        const std::string& layerId, double duration, int32_t index, bool record)
    {
        return nullptr;
    }
    // Makes the clip the active one and loads it into the preview with its effects.
    virtual void refreshMediaPlayer(TimelineContainer* track, const MediaClipPtr& clip) {}
    // Re-applies the current clip's effects in the preview.
    virtual void applyEffects() {}

    // What the tracks read during a drag: the clip start the last drag event snapped to, if it snapped.
    virtual std::optional<double> snapping() const { return std::nullopt; }
};

}  // namespace applications::cinefold::timeline

namespace kernel::events {
class CustomMediaEvent;
}
namespace applications::cinefold::controllers {
class ITimelineController;
}
namespace applications::cinefold::data {
class MediaClipCollection;
}
namespace applications::cinefold::views {
class BaseResourceChart;
class ICompositeMediaContainer;
class ICompositeMediaControllerViewer;
class ICompositeMediaPlayer;
class IRulerViewerBase;
class TimelineControllerViewerBase;
class TimelineViewerBase;
}  // namespace applications::cinefold::views

namespace applications::cinefold::timeline {

// The timeline editor as a host, the controls bar and commands see it: its parts, what the host hands it and
// the requests it forwards to them. Only the tracks view is required; an editor without a part answers none
// and ignores the requests for it.
class ITimelineEditor {
public:
    virtual ~ITimelineEditor() = default;

    // The tracks view.
    virtual std::shared_ptr<ITimelineResourceViewer> resourceViewer() const = 0;
    virtual std::shared_ptr<controllers::ITimelineController> timelineController() const { return nullptr; }
    // The controls bar.
    virtual std::shared_ptr<views::TimelineControllerViewerBase> timelineControllerViewer() const { return nullptr; }
    // The ruler with the playhead.
    virtual std::shared_ptr<views::IRulerViewerBase> rulerViewer() const { return nullptr; }
    // The layout of the parts.
    virtual std::shared_ptr<views::BaseResourceChart> resourceChart() const { return nullptr; }
    // The layer header column, which holds the tracks view.
    virtual std::shared_ptr<views::TimelineViewerBase> timelineViewer() const { return nullptr; }

    // The preview player's media container and controls view, for the controller and the controls bar.
    virtual std::shared_ptr<views::ICompositeMediaContainer> mediaContainer() const { return nullptr; }
    virtual void setMediaContainer(const std::shared_ptr<views::ICompositeMediaContainer>& value) {}
    virtual std::shared_ptr<views::ICompositeMediaControllerViewer> mediaControllerViewer() const { return nullptr; }
    virtual void setMediaControllerViewer(const std::shared_ptr<views::ICompositeMediaControllerViewer>& value) {}
    // The preview player, for the tracks view.
    virtual void setCanvas(const std::shared_ptr<views::ICompositeMediaPlayer>& value) {}

    // Rebuilds the layer headers, then the tracks and their clip renderers.
    virtual void invalidate() {}
    // Empties the movie.
    virtual void clear() {}
    // Rebuilds the clip list and lays out the active track.
    virtual void updateItems() {}
    // Puts a clip read from a project document onto the track of its layer.
    virtual void createInstances(const std::shared_ptr<kernel::content::MediaClip>& clip) {}
    // Re-lays the tracks for the zoom of ModelLocator.
    virtual void onZoom() {}
    // Follows a stream position of the preview player.
    virtual void onPositionChange(kernel::events::CustomMediaEvent& event) {}
    // All clips, track after track.
    virtual std::shared_ptr<data::MediaClipCollection> dataProvider() const { return nullptr; }
};

}  // namespace applications::cinefold::timeline
