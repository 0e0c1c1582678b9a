#pragma once

#include "applications/cinefold/controls/timeline/TimelineContainer.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cinefold/views/timeline/IBaseResourceViewer.h"
#include "gui/forms/IForm.h"
#include "kernel/filters/IFilter.h"
#include "platform/ui/Scroller.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::core {
class Event;
}
namespace platform::display {
class PointerEvent;
class Shape;
}  // namespace platform::display
namespace platform::ui {
class ClassFactory;
class UIComponent;
}  // namespace platform::ui
namespace gui::events {
class ItemEvent;
}
namespace kernel::dataModel {
class DataItem;
}
namespace kernel::events {
class CustomMediaEvent;
}
namespace kernel::syncronization {
class BufferChannels;
}
namespace riaFramework::factories {
class FrameworkFactory;
}
namespace riaFramework::views {
class ArtCanvas;
}
namespace applications::cms::models {
class AbstractCMSContext;
}
namespace applications::cinefold::data {
class LayerData;
class MediaClipCollection;
class ModelLocator;
}  // namespace applications::cinefold::data
namespace applications::cinefold::managers {
class ISMILManager;
class LayerManager;
class MovieSlideManager;
}  // namespace applications::cinefold::managers
namespace applications::cinefold::controllers {
class ITimelineController;
}
namespace applications::cinefold::controls {
class ILayerSoundControl;
}
namespace applications::cinefold::utils {
class SvgUtil;
}
namespace applications::cinefold::timeline {
class IDragHandler;
class TimelineContainer;
}  // namespace applications::cinefold::timeline
namespace applications::cinefold::views {

class CompositeMediaContainer;
class ICompositeMediaPlayer;
class IRulerViewerBase;
class ITimelineViewerBase;
class Ruler;
class ViewportGroup;

// The tracks view of the timeline editor: a horizontally scrolling area in which every layer of the movie is
// one track and every clip one renderer. It owns the track list, the full clip list, the total duration and
// the neighbour links, keeps the tracks, the ruler and the playhead in step with the zoom, its size and its
// scroll position, forwards drags to the drag handler with autoscroll near its edges, moves the playhead and
// the selection, and turns the tracks' gestures into undoable commands. The base view names no clip
// renderer: a subclass overrides itemRenderer.
class BaseResourceViewer : public platform::ui::Scroller,
                           public timeline::ITimelineResourceViewer,
                           public IBaseResourceViewer {
    PLATFORM_CLASS_NAME("applications.cinefold.views::BaseResourceViewer", platform::ui::Scroller)
public:
    using TimelineContainerPtr = std::shared_ptr<timeline::TimelineContainer>;
    using DataItemPtr = std::shared_ptr<kernel::dataModel::DataItem>;
    using ITimelineResourceViewer::updateItems;

    PLATFORM_FORWARD_EVENT_DISPATCHER(platform::ui::Scroller)
    double width() const override { return Scroller::width(); }
    platform::display::Stage* stage() const override { return Scroller::stage(); }

    static inline const std::string RENDERERS_CREATED = "renderersCreated";
    static inline const std::string DATA_CHANGE = "dataChange";
    static inline const std::string PLAY_MEDIA = "PlayMedia";
    static constexpr double AUTOSCROLL_TOLERANCE = 60;
    static constexpr uint32_t DEFAULT_THUMBNAIL_HEIGHT = 68;
    // A picture steps by 10 frames of 40 ms.
    static constexpr int32_t SKIP_FRAMES = 10;

    // Needs the sequence manager registered first.
    BaseResourceViewer();
    ~BaseResourceViewer() override;

    // What the renderers, the tracks, the drag handler and the commands read.
    std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const override;
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager() const override
    {
        return m_commandManager;
    }
    double viewerWidth() const override { return width(); }
    void updateItems() override { updateItems(nullptr); }
    std::optional<double> snapping() const override;
    MediaClipPtr getClipAt(const timeline::TimelineContainer& track, int index) const override;
    std::string syncType() const override { return m_syncType; }
    void setSyncType(const std::string& value) { m_syncType = value; }
    uint32_t totalTimelineDuration() const override { return m_totalTimelineDuration; }
    void setTotalTimelineDuration(uint32_t value) { m_totalTimelineDuration = value; }
    ITimelineMarker* timelineMarker() const override;
    std::vector<TimelineContainerPtr> timelines() const override { return m_timelines; }
    std::shared_ptr<platform::display::Shape> timelineHighlight() const override { return m_timelineHighlight; }
    void autoScrollTheTimeline(platform::core::Event* event) override;
    void onEditClip() override { onEditClip(nullptr); }
    bool isTextGraphic(const MediaClipPtr& clip) const override;

    // Set up by the host and the editor container, before the view is first shown.
    // The container (its pointer roll-over hides the drag highlights).
    const std::shared_ptr<platform::ui::UIComponent>& timelineEditor() const { return m_timelineEditor; }
    void setTimelineEditor(std::shared_ptr<platform::ui::UIComponent> value);
    // The editor container's timeline controller.
    const std::shared_ptr<controllers::ITimelineController>& timelineController() const { return m_timelineController; }
    void setTimelineController(std::shared_ptr<controllers::ITimelineController> value);
    // The preview player; "PlayMedia" raised on the view goes to its controller.
    const std::shared_ptr<ICompositeMediaPlayer>& mediaPlayer() const { return m_player; }
    void setViewer(std::shared_ptr<ICompositeMediaPlayer> value);
    const std::shared_ptr<riaFramework::factories::FrameworkFactory>& factory() const { return m_factory; }
    void setFactory(std::shared_ptr<riaFramework::factories::FrameworkFactory> value);
    const std::shared_ptr<IRulerViewerBase>& rulerViewer() const { return m_rulerViewer; }
    void setRulerViewer(std::shared_ptr<IRulerViewerBase> value);
    bool usePreciseDrop() const { return m_usePreciseDrop; }
    void setUsePreciseDrop(bool value) { m_usePreciseDrop = value; }
    bool useVirtualLayout() const { return m_useVirtualLayout; }
    void setUseVirtualLayout(bool value) { m_useVirtualLayout = value; }

    // The clip list, the tracks and the layout.
    const std::shared_ptr<data::MediaClipCollection>& dataProvider() const { return m_dataProvider; }
    const TimelineContainerPtr& activeTimeline() const { return m_activeTimeline; }
    // Files a clip read from a project document under its layer.
    void createInstances(const MediaClipPtr& clip);
    // Asks for a rebuild of every track.
    void invalidateData();
    // Empties the movie; the tracks stay until the next rebuild.
    void clear();
    // Rebuilds the full clip list and lays the track (else the active track) end to end.
    void updateItems(timeline::TimelineContainer* track);
    // Creates and inserts the track of a layer just inserted into the layer manager at the index.
    void addNewTimelineAt(int32_t index);
    // Puts a track back that was removed with its layer.
    void addTimeline(const TimelineContainerPtr& track);
    // Takes the track of the layer out of the view (its renderers go with it; it keeps its listeners, so that
    // addTimeline can put it back) and no longer counts its media as used.
    virtual void removeTimeline(const std::string& layerId);
    virtual void lockTimeline(const std::string& layerId, bool locked) {}
    virtual void changeColor(const std::string& layerId, uint32_t color) {}
    // None before the first rebuild and for a layer without a track.
    TimelineContainerPtr getTimeline(const std::string& layerId) const;
    std::vector<MediaClipPtr> getTimelineClips(const std::string& layerId) const;
    // The width of the widest track's content, in pixels.
    double getTimelineWidth();
    // Gives each track the height and vertical position of the header of its layer.
    void changeTimelineHeight(const std::vector<std::shared_ptr<controls::ILayerSoundControl>>& headers);
    // Re-lays the tracks for a new zoom.
    void onZoom(bool flag = false);
    // Clamped to 0 .. the maximum; moves the ruler and the highlights along.
    double horizontalScrollPosition() const;
    void setHorizontalScrollPosition(double value);
    double maxHorizontalScrollPosition() const;
    bool renderesCreated() const { return !m_renderersStale; }
    double gridLineThickness() const { return m_gridLineThickness; }
    double allowHighlightFillColor() const { return m_allowHighlightFillColor; }
    double allowHighlightFillAlpha() const { return m_allowHighlightFillAlpha; }
    uint32_t thumbnailHeight() const { return m_thumbnailHeight; }
    bool seekOnTrimSetting() const { return m_seekOnTrim; }
    // The player's media container, when it is the layered one.
    std::shared_ptr<CompositeMediaContainer> mediaContainer() const;

    // Drags.
    void onStartDragHandler(::gui::events::ItemEvent& event);
    void onEndDragHandler(::gui::events::ItemEvent& event);

    // The playhead, navigation and selection.
    void onPositionChange(kernel::events::CustomMediaEvent& event);
    void setPlayheadAtPostion(uint32_t time, int32_t mode = 2, bool flag = true);
    // Forgets the current video.
    void reload();
    // Called by the header column when an unselected header is clicked.
    void selectLayer(int32_t index, bool focus = true);
    void onEditClip(platform::core::Event* event);

    // Edit gestures, transitions and graphics clips.
public:
    // The length of a new picture or drawing clip.
    static constexpr int32_t DEFAULT_SVG_CLIP_DURATION = 5000;
    // The scale at which the graphics canvas is grabbed for thumbnails.
    static constexpr double THUMBNAIL_SCALE = 0.09;
    // A video clip shorter than this keeps no transition beside it.
    static constexpr uint32_t TRANSITION_THRESHOLD = 800;

    void updateTrackBar(const MediaClipPtr& clip, int32_t position, int32_t direction) override;
    // The live trim feedback on the given track, else on the active track.
    void updateTrackBar(const MediaClipPtr& clip, int32_t position, int32_t direction, timeline::TimelineContainer* track);
    void trimIn(const MediaClipPtr& clip, int32_t position, uint32_t oldInPoint, bool ctrlKey) override;
    void trimOut(const MediaClipPtr& clip, int32_t position, uint32_t oldOutPoint, bool ctrlKey) override;
    void updateControlPoints(const MediaClipPtr& clip,
        const std::vector<std::shared_ptr<platform::display::geom::Point>>& newPoints,
        const std::vector<std::shared_ptr<platform::display::geom::Point>>& oldPoints) override;
    void removeMediaElement(const std::string& logicalName) override;
    // Deletes the clip with the transitions the delete rules take along, as one undo step.
    void deleteClip(const MediaClipPtr& clip, bool record, timeline::TimelineContainer* track) override;
    MediaClipPtr createClip(const ::gui::controls::media::MediaInfo& media, uint32_t startTime,
        const std::string& layerId, double duration, int32_t index, bool record) override;
    // Makes the clip of the media on the layer's track, at the index (-1: at the end); a length of -1 takes the
    // media's own. Not full: the clip is made but not inserted.
    MediaClipPtr createClip(const ::gui::controls::media::MediaInfo& media, uint32_t startTime,
        const std::string& layerId, int32_t length, int32_t index, bool record, bool full);
    void refreshMediaPlayer(timeline::TimelineContainer* track, const MediaClipPtr& clip) override;
    void refreshMediaPlayer(
        timeline::TimelineContainer* track, const MediaClipPtr& clip, bool useGivenClip, bool clearActiveClip = false);
    void applyEffects() override;
    // Gives the clip new filters; undo gives back the ones it had.
    void changeFilters(const MediaClipPtr& clip, kernel::filters::Filters filters, bool updateThumbnail = true,
        bool record = true);
    // Grabs the thumbnails of the canvas layers of those names (clip uids), or of every graphics clip.
    void updateThumbnails(std::optional<std::vector<std::string>> names = std::nullopt);
    // Asks the host to record ("module_record" on the view).
    void recordStream();
    // A snapshot of the player's media container, or a 128 x 96 black picture without one.
    std::shared_ptr<platform::display::BitmapData> bitmapThumb();

protected:
    // The track's gestures.
    void onMoveHandler(::gui::events::ItemEvent& event);
    void onCopyHandler(::gui::events::ItemEvent& event);
    void onNewHandler(::gui::events::ItemEvent& event);
    // The player's in and out buttons, the split and delete requests of the timeline controller.
    void onTrimHandler(platform::core::Event& event);
    void onSplitClip(platform::core::Event& event);
    void onDeleteHandler(platform::core::Event& event);
    // Graphics thumbnails follow drawing commands and slide-property changes.
    void onAfterCommandInvoke(platform::core::Event& event);
    void onSlideUpdateProperties(platform::core::Event& event);
    // Prepares a clip's envelope and media as it is read.
    void updatePropertyGraph(const MediaClipPtr& clip);
    // Builds and invokes the trim command; true when the playhead was moved.
    bool trimClip(const MediaClipPtr& clip, const std::string& type, double newPoint,
        double startBeforeTrim = std::numeric_limits<double>::quiet_NaN(), bool flag = false);
    void seekOnTrim(int32_t point);

private:
    // What the gestures keep between events: listeners that go with the view, clips waiting for their model.
    struct EditState;

    MediaClipPtr createNewMediaClip(const ::gui::controls::media::MediaInfo& media, int64_t startTime,
        const TimelineContainerPtr& track, int32_t index, int32_t length = -1, bool record = true, bool full = true);
    MediaClipPtr createMediaClipFromSVGModel(bool picture, const std::string& logicalName);
    // The transition beside the index that the named transition would replace (a swap), or none.
    MediaClipPtr handleNeighbourTransitions(int32_t index, const TimelineContainerPtr& track,
        const std::string& logicalName, bool moving = false, int32_t oldIndex = 0) const;
    // Deletes the transition beside the index; the index the caller now uses, or none when none was deleted.
    std::optional<int32_t> deleteTransitionNeighbours(
        int32_t index, const TimelineContainerPtr& track, bool moving = false, int32_t oldIndex = 0);
    std::vector<MediaClipPtr> getSVGTimelinesData() const;
    MediaClipPtr getClipByLayer(const std::string& layerName) const;
    void grabImages(std::vector<std::string> names);
    std::shared_ptr<platform::display::BitmapData> grabAndScale(double scale = THUMBNAIL_SCALE);
    void onPopulateFinished(platform::core::Event& event);
    void onVideoModelLoaded(const std::string& logicalName);
    TimelineContainerPtr sharedTrack(const timeline::TimelineContainer* track) const;
    void takeFocus();
    // Runs on the next frame while the view lives.
    void callNextFrame(std::function<void(BaseResourceViewer&)> call);
    EditState& editState();

    int32_t m_lastTrimPlayhead = -1;
    std::shared_ptr<EditState> m_editState;
    // End of edit gestures.

protected:
    // The clip renderer class; the base view has none.
    virtual std::shared_ptr<platform::ui::ClassFactory> itemRenderer() const;
    virtual TimelineContainerPtr createTimelineContainer();
    virtual void addTimelineListeners(timeline::TimelineContainer& track);
    virtual void removeTimelineListeners(timeline::TimelineContainer& track);
    // Runs after every rebuild of the tracks.
    virtual void commitSpecializedComponents() {}
    virtual void onAddedToStage(platform::core::Event& event) {}
    virtual void onRemovedFromStage(platform::core::Event& event) {}
    virtual void onMediaClipChanged(platform::core::Event& event) {}
    // With the flag, scrolls so that the playhead lies offset pixels from the left edge.
    void updateViewAndScrollBar(bool flag = false, double offset = 0);
    const std::shared_ptr<platform::ui::UIComponent>& content() const { return m_content; }
    const std::shared_ptr<ViewportGroup>& contentGroup() const { return m_contentGroup; }
    std::shared_ptr<Ruler> ruler() const;
    const std::shared_ptr<managers::MovieSlideManager>& slideManager() const { return m_slideManager; }
    // The workspace context of the application root, or null.
    std::shared_ptr<applications::cms::models::AbstractCMSContext> context() const;
    // Shows the form modal and centred over the application root; a form still open goes first.
    void popup(const std::shared_ptr<::gui::forms::IForm>& form, ::gui::forms::FormCallback ok,
        ::gui::forms::FormCallback cancel = nullptr);
    void handleCancelAnyForm(const platform::core::Variant& value = {});
    static void stopEvent(platform::core::Event& event);
    // The header column that owns the view, or null.
    ITimelineViewerBase* headerColumn() const;
    void setNewItemCreated(bool value) { m_newItemCreated = value; }
    bool newItemCreated() const { return m_newItemCreated; }

    // Drags and autoscroll.
    int32_t scrollDirection() const { return m_scrollDirection; }
    virtual int32_t autoScrollSpeed() const { return 1; }
    void onDragStopped(platform::core::Event* event = nullptr);
    void updateScrollOnDrag(platform::core::Event& event);
    int32_t getScrollDirection(double tolerance) const;

    // The playhead, navigation and selection.
    // Shows the clip in the player; false when it was shown already (or for none).
    bool setActiveClip(const MediaClipPtr& clip);
    void cleanMediaPlayer();
    void clearSelection();
    void dispatchActiveClipSelection(const MediaClipPtr& clip);
    void handleTextSvg(const MediaClipPtr& clip);
    virtual void updateTimelineMarkerPositionOnClick(uint32_t startTime, int64_t position);
    void onMarkerPositionChanged(platform::core::Event* event = nullptr);
    virtual void updateCounter() {}
    // Puts the playhead on the 25 fps frame grid.
    void correctPlayheadForFPS();
    void goToPreviousKeyframe();
    void goToNextKeyframe();
    void stepToKeyframe(int direction);
    void goToPreviousClip();
    void goToNextClip();
    void goToPreviousVideoClip();
    void goToNextVideoClip();
    void goToInPoint();
    void goToOutPoint();
    MediaClipPtr getPreviousClip(const MediaClipPtr& clip) const;
    MediaClipPtr getNextClip(const MediaClipPtr& clip) const;
    void onClickHandler(::gui::events::ItemEvent& event);
    void onDoubleClickHandler(::gui::events::ItemEvent& event);

    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

    std::vector<TimelineContainerPtr> m_timelines;
    std::optional<std::map<std::string, int32_t>> m_timelineIndexes;
    TimelineContainerPtr m_activeTimeline;
    uint32_t m_totalTimelineDuration = 0;
    std::shared_ptr<managers::ISMILManager> m_smil;
    std::shared_ptr<ICompositeMediaPlayer> m_player;
    std::shared_ptr<platform::ui::UIComponent> m_timelineEditor;
    std::shared_ptr<controllers::ITimelineController> m_timelineController;
    std::shared_ptr<IRulerViewerBase> m_rulerViewer;
    std::shared_ptr<riaFramework::factories::FrameworkFactory> m_factory;
    std::shared_ptr<managers::MovieSlideManager> m_slideManager;
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> m_commandManager;
    std::shared_ptr<utils::SvgUtil> m_svgUtil;
    std::string m_syncType;
    std::shared_ptr<timeline::IDragHandler> m_dragHandler;
    std::vector<std::shared_ptr<platform::ui::UIComponent>> m_specializedComponents;
    std::shared_ptr<::gui::forms::IForm> m_popupForm;
    double m_gridLineThickness = 1;
    uint32_t m_thumbnailHeight = DEFAULT_THUMBNAIL_HEIGHT;
    double m_allowHighlightFillColor = 0xFFFFFF;
    double m_allowHighlightFillAlpha = 0.5;
    bool m_seekOnTrim = false;
    bool m_seekOnScrub = false;

private:
    struct PendingItem {
        std::string resourceId;
        DataItemPtr dataItem;
    };

    void initializeTimeline(const std::shared_ptr<data::LayerData>& layer, bool inserted);
    void insertTimeline(const TimelineContainerPtr& track);
    void renumberTimelines(std::size_t from);
    void addToContent(const TimelineContainerPtr& track);
    std::vector<std::string> usedNamesOf(const timeline::TimelineContainer& track) const;
    void destroyTimeline(timeline::TimelineContainer& track);
    void rebuildTimelines();
    // The list of a layer's items: the one made ahead for it when the layers are still those it was made for.
    std::shared_ptr<timeline::TimelineContainer::DataProvider> getResourceItems(const std::string& layerId);
    std::shared_ptr<timeline::TimelineContainer::DataProvider> makeResourceItems(const std::string& layerId);
    // Files what waits by the layers there are and makes every layer's list now, so that the rebuild that
    // follows takes them as they are.
    void prepareResourceItems();
    std::vector<std::string> layerIds() const;
    void fileItem(const std::string& layerId, const DataItemPtr& item);
    void doZoom();
    void animateOnZoom();
    void updateSize();
    void updateScrollBar();
    void updateRulerAndMarker(double width);
    void updateRulerOffset();
    void adjustVirtualLayout();
    void onTimelineEditorRollOver(platform::display::PointerEvent& event);
    void onPlayMedia(platform::core::Event& event);
    void listenOnPlayerContext(bool on);
    void listenOnTimelineController(bool on);

    void onDragHandler(::gui::events::ItemEvent& event);
    void onDropRejected(platform::core::Event& event);
    void onStageMouseUp(platform::core::Event& event);

    void onGoToPrevious(platform::core::Event& event);
    void onGoToNext(platform::core::Event& event);
    void onGoToEnd(platform::core::Event& event);
    void onEditClipEvent(platform::core::Event& event);
    void onMarkerPositionChangeEvent(platform::core::Event& event);
    void onActiveClipChanged(platform::core::Event& event);
    void onSlideChange(platform::core::Event& event);
    void onShapeMouseDown(platform::core::Event& event);
    void onPreviewLoaded(platform::core::Event& event);
    void onModelLoadedBeforeInit(platform::core::Event& event);
    void onPopulatingFinished(platform::core::Event& event);
    void selectText(const MediaClipPtr& clip);
    void listenOnCanvasController(bool on);
    // The time of a pixel offset at the present zoom, cut to whole milliseconds.
    int64_t timeAt(double pixels) const;
    TimelineContainerPtr mainVideoTrack() const;
    // Whether the active clip lies on the main video track; otherwise the playhead's frame is shown again.
    bool activeClipOnMainVideoTrack();
    // Moves the preview to a frame (modes of VideoFrameSteps) through the timeline controller, if any.
    void showVideoFrame(int32_t mode, double time);
    // Previous or next keyframe, picture step or clip, then the play button.
    void step(bool forward);
    // The canvas of the bridge's current slide, or null.
    std::shared_ptr<riaFramework::views::ArtCanvas> canvas() const;

    data::ModelLocator& m_model;
    managers::LayerManager& m_layerManager;
    kernel::syncronization::BufferChannels& m_bufferChannels;
    std::shared_ptr<data::MediaClipCollection> m_dataProvider;
    std::optional<std::map<std::string, std::vector<DataItemPtr>>> m_resourceItems;
    std::vector<PendingItem> m_pendingItems;
    // The lists made ahead by layer id, and the layers they were made for; dropped when an item is filed.
    std::map<std::string, std::shared_ptr<timeline::TimelineContainer::DataProvider>> m_preparedItems;
    std::vector<std::string> m_preparedLayers;
    // What was filed since the lists were made ahead: it waits again when the layers change before the rebuild.
    std::optional<std::vector<PendingItem>> m_filedAhead;
    std::shared_ptr<platform::ui::UIComponent> m_content;
    std::shared_ptr<ViewportGroup> m_contentGroup;
    std::shared_ptr<platform::display::Shape> m_timelineHighlight;
    double m_timelineWidth = 0;
    bool m_timelineWidthStale = true;
    double m_lastLayoutWidth = 0;
    double m_lastLayoutHeight = 0;
    bool m_renderersStale = false;
    bool m_usePreciseDrop = true;
    bool m_useVirtualLayout = false;
    bool m_listeningOnController = false;
    bool m_newItemCreated = false;
    int32_t m_scrollDirection = 0;
    bool m_scrollFrameListening = false;
    std::weak_ptr<platform::display::DisplayObject> m_scrollStage;
    std::weak_ptr<platform::core::IEventDispatcher> m_listenedContext;
    std::weak_ptr<platform::core::EventDispatcher> m_listenedCanvasController;
    std::weak_ptr<platform::core::EventDispatcher> m_waitingModel;
    bool m_waitingPreview = false;
    bool m_waitingPopulating = false;
};

using BaseResourceViewerPtr = std::shared_ptr<BaseResourceViewer>;

}  // namespace applications::cinefold::views
