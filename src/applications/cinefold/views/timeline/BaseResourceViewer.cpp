/*
 * Shows the movie's layers as tracks in a scroller and keeps clips, tracks, ruler, playhead and
 * scroll position in step. Clips come in through createInstances, which files them by layer id or
 * holds them until there are layers; invalidateData marks the tracks stale and the next
 * commitProperties rebuilds them from the filed items. From then on the tracks' own data providers
 * are the source: updateItems reads them to remake the flat clip list, the total duration and the
 * buffer channels, then raises DATA_CHANGE. m_timelines and m_timelineIndexes describe the same
 * order and have to change together. The widest track's width is cached, so a change of clips or
 * zoom must set m_timelineWidthStale before updateSize.
 */
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"

#include "applications/cinefold/controllers/timeline/ITimelineController.h"
#include "applications/cinefold/controllers/timeline/TimelineController.h"
#include "applications/cinefold/controls/layerSoundControl/ILayerSoundControl.h"
#include "applications/cinefold/controls/timeline/ISimpleTimelineContainer.h"
#include "applications/cinefold/controls/timeline/SimpleDragHandler.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/events/SelectionEvent.h"
#include "applications/cinefold/events/TimelineEvent.h"
#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "applications/cinefold/timeline/MediaClipChangeEvent.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"
#include "applications/cinefold/utils/SvgUtil.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "applications/cinefold/views/ICompositeMediaPlayer.h"
#include "applications/cinefold/views/timeline/IRulerViewerBase.h"
#include "applications/cinefold/views/timeline/ITimelineMarker.h"
#include "applications/cinefold/views/timeline/ITimelineMarkerController.h"
#include "applications/cinefold/views/timeline/ITimelineViewerBase.h"
#include "applications/cinefold/views/timeline/Ruler.h"
#include "applications/cinefold/views/timeline/ViewportGroup.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/ICMSContext.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/riaFramework/events/CommandEvent.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerController.h"
#include "gui/controls/layout/LayoutEngine.h"
#include "gui/events/ItemEvent.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/MediaClipEvent.h"
#include "kernel/syncronization/BufferChannels.h"
#include "kernel/transitions/ITransitionManager.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Shape.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/PopUpManager.h"
#include "riaFramework/controllers/IEditorController.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/SlideEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/views/ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace applications::cinefold::views {

using foundation::utils::logging::CustomLogger;
using ::gui::events::ItemEvent;
using timeline::TimelineContainer;

namespace {

// Gives null for an item that is no DataItem or whose data is no MediaClip, so callers test the
// result or keep the null as a placeholder.
kernel::content::MediaClipPtr clipOf(const platform::core::Variant& item)
{
    auto dataItem = item.asNative<kernel::dataModel::DataItem>();
    return dataItem ? std::dynamic_pointer_cast<kernel::content::MediaClip>(dataItem->data()) : nullptr;
}

}  // namespace

BaseResourceViewer::BaseResourceViewer()
    : m_smil(managers::SMILManagerRegistry::instance().smil()), m_model(data::ModelLocator::getInstance()),
      m_layerManager(managers::LayerManager::getInstance()),
      m_bufferChannels(kernel::syncronization::BufferChannels::getInstance()),
      m_dataProvider(std::make_shared<data::MediaClipCollection>())
{
    m_dragHandler = std::make_shared<timeline::SimpleDragHandler>(*this);
    addEventListener(platform::display::DisplayObject::ENTERED_STAGE, this, &BaseResourceViewer::onAddedToStage);
    addEventListener(platform::display::DisplayObject::LEFT_STAGE, this, &BaseResourceViewer::onRemovedFromStage);
    if (m_smil)
        m_smil->addEventListener(
            timeline::MediaClipChangeEvent::MEDIA_CLIP_CHANGED, this, &BaseResourceViewer::onMediaClipChanged);
}

// Ends subscriptions on objects the view shares with others and which may live on after it. The
// listenOn helpers for the player context and the canvas remove from the object they last
// subscribed to, even if the player or the slide has changed since.
BaseResourceViewer::~BaseResourceViewer()
{
    onDragStopped();
    if (m_smil)
        m_smil->removeEventListener(
            timeline::MediaClipChangeEvent::MEDIA_CLIP_CHANGED, this, &BaseResourceViewer::onMediaClipChanged);
    if (m_timelineEditor)
        m_timelineEditor->removeEventListener(
            platform::display::PointerEvent::POINTER_OVER, this, &BaseResourceViewer::onTimelineEditorRollOver);
    listenOnTimelineController(false);
    m_model.removeEventListener(
        data::ModelLocator::MARKER_POSITION_CHANGE, this, &BaseResourceViewer::onMarkerPositionChangeEvent);
    m_model.removeEventListener(
        events::SelectionEvent::SELECTION_CHANGE, this, &BaseResourceViewer::onActiveClipChanged);
    listenOnPlayerContext(false);
    listenOnCanvasController(false);
    if (m_commandManager)
        m_commandManager->removeEventListener(
            foundation::riaFramework::events::CommandEvent::AFTER_COMMAND_INVOKE, this,
            &BaseResourceViewer::onAfterCommandInvoke);
    if (m_slideManager) {
        m_slideManager->removeEventListener(
            riaFramework::events::SlideEvent::SLIDE_CHANGE, this, &BaseResourceViewer::onSlideChange);
        m_slideManager->removeEventListener(riaFramework::events::SlideEvent::SLIDE_UPDATE_PROPERTIES, this,
            &BaseResourceViewer::onSlideUpdateProperties);
        m_slideManager->removeEventListener(
            "populatingFinished", this, &BaseResourceViewer::onPopulatingFinished);
    }
    // The model is held weakly: if it is gone already there is nothing to unsubscribe from.
    if (auto model = m_waitingModel.lock())
        model->removeEventListener("loaded", this, &BaseResourceViewer::onModelLoadedBeforeInit);
    // Tracks are shared pointers and can be held elsewhere, so dropping the list alone would not
    // end their subscriptions.
    for (const auto& track : m_timelines)
        removeTimelineListeners(*track);
}

// Wiring.

void BaseResourceViewer::setTimelineEditor(std::shared_ptr<platform::ui::UIComponent> value)
{
    if (m_timelineEditor)
        m_timelineEditor->removeEventListener(
            platform::display::PointerEvent::POINTER_OVER, this, &BaseResourceViewer::onTimelineEditorRollOver);
    m_timelineEditor = std::move(value);
    if (m_timelineEditor)
        m_timelineEditor->addEventListener(
            platform::display::PointerEvent::POINTER_OVER, this, &BaseResourceViewer::onTimelineEditorRollOver);
}

void BaseResourceViewer::setTimelineController(std::shared_ptr<controllers::ITimelineController> value)
{
    // Once the children exist the view listens on its controller: a new one takes the listeners over.
    const bool listening = m_listeningOnController;
    // This call resets m_listeningOnController, which is why the flag was copied first. It also
    // has to run while the member still points to the old controller.
    listenOnTimelineController(false);
    m_timelineController = std::move(value);
    if (listening)
        listenOnTimelineController(true);
}

// One list serves both directions, so a handler added to it is also removed. The flag check keeps
// a repeated call from subscribing twice.
void BaseResourceViewer::listenOnTimelineController(bool on)
{
    if (!m_timelineController || on == m_listeningOnController)
        return;
    m_listeningOnController = on;
    auto& controller = *m_timelineController;
    auto each = [&](const std::string& type, auto handler) {
        if (on)
            controller.addEventListener(type, this, handler);
        else
            controller.removeEventListener(type, this, handler);
    };
    each(events::TimelineEvent::GO_TO_PREVIOUS, &BaseResourceViewer::onGoToPrevious);
    each(events::TimelineEvent::GO_TO_NEXT, &BaseResourceViewer::onGoToNext);
    each(events::TimelineEvent::GO_TO_END, &BaseResourceViewer::onGoToEnd);
    each(events::TimelineEvent::EDIT_CLIP, &BaseResourceViewer::onEditClipEvent);
    each(controllers::TimelineController::ON_SPLIT_CLICKED, &BaseResourceViewer::onSplitClip);
    each(controllers::TimelineController::DELETE_CLIP, &BaseResourceViewer::onDeleteHandler);
}

void BaseResourceViewer::onTimelineEditorRollOver(platform::display::PointerEvent&)
{
    if (m_dragHandler->isDragging())
        m_dragHandler->hideAllLayerHighlights(false);
}

// PLAY_MEDIA is raised on the view itself. Removing the listener before adding it keeps a change
// of player from leaving two, and with a null player the event goes unheard.
void BaseResourceViewer::setViewer(std::shared_ptr<ICompositeMediaPlayer> value)
{
    removeEventListener(PLAY_MEDIA, this, &BaseResourceViewer::onPlayMedia);
    m_player = std::move(value);
    if (m_player)
        addEventListener(PLAY_MEDIA, this, &BaseResourceViewer::onPlayMedia);
}

void BaseResourceViewer::onPlayMedia(platform::core::Event& event)
{
    // The controller is looked up when the event arrives, so the player can change controllers
    // without a new subscription here.
    if (m_player && m_player->controller())
        m_player->controller()->listener(event);
}

// Detaches from the old factory's managers, clears what was derived from it, then derives it
// again. A factory that is no ICinefoldFactory still supplies the command manager and the SVG
// helper, but no command or slide listeners; m_slideManager then stays null and canvas() has
// nothing to give.
void BaseResourceViewer::setFactory(std::shared_ptr<riaFramework::factories::FrameworkFactory> value)
{
    using foundation::riaFramework::events::CommandEvent;
    using riaFramework::events::SlideEvent;
    if (m_commandManager)
        m_commandManager->removeEventListener(
            CommandEvent::AFTER_COMMAND_INVOKE, this, &BaseResourceViewer::onAfterCommandInvoke);
    if (m_slideManager) {
        m_slideManager->removeEventListener(SlideEvent::SLIDE_CHANGE, this, &BaseResourceViewer::onSlideChange);
        m_slideManager->removeEventListener(
            SlideEvent::SLIDE_UPDATE_PROPERTIES, this, &BaseResourceViewer::onSlideUpdateProperties);
    }
    listenOnCanvasController(false);
    m_factory = std::move(value);
    m_commandManager = nullptr;
    m_svgUtil = nullptr;
    m_slideManager = nullptr;
    if (!m_factory)
        return;
    // Taken before the factory type is checked, because clear() resets the command manager
    // whatever the kind of factory.
    m_commandManager = m_factory->commandManager();
    m_svgUtil = std::make_shared<utils::SvgUtil>(m_factory);
    if (!std::dynamic_pointer_cast<timeline::ICinefoldFactory>(m_factory))
        return;
    if (m_commandManager)
        m_commandManager->addEventListener(
            CommandEvent::AFTER_COMMAND_INVOKE, this, &BaseResourceViewer::onAfterCommandInvoke);
    m_slideManager = std::dynamic_pointer_cast<managers::MovieSlideManager>(m_factory->slideManager());
    if (m_slideManager) {
        m_slideManager->addEventListener(SlideEvent::SLIDE_CHANGE, this, &BaseResourceViewer::onSlideChange);
        m_slideManager->addEventListener(
            SlideEvent::SLIDE_UPDATE_PROPERTIES, this, &BaseResourceViewer::onSlideUpdateProperties);
        listenOnCanvasController(true);
    }
}

void BaseResourceViewer::setRulerViewer(std::shared_ptr<IRulerViewerBase> value)
{
    m_rulerViewer = std::move(value);
    // The ruler viewer and the viewport can come in either order: if the viewport exists it is
    // connected here, otherwise createChildren does it.
    if (m_rulerViewer && m_rulerViewer->ruler() && m_contentGroup)
        m_rulerViewer->ruler()->setViewport(m_contentGroup);
}

std::shared_ptr<kernel::transitions::ITransitionManager> BaseResourceViewer::transitionManager() const
{
    auto factory = std::dynamic_pointer_cast<timeline::ICinefoldFactory>(m_factory);
    return factory ? factory->transitionManager() : nullptr;
}

std::optional<double> BaseResourceViewer::snapping() const
{
    return m_dragHandler->snapping();
}

// The pointer is not the caller's to keep; it belongs to the ruler viewer and is null while there
// is none.
ITimelineMarker* BaseResourceViewer::timelineMarker() const
{
    return m_rulerViewer ? m_rulerViewer->timelineMarker().get() : nullptr;
}

std::shared_ptr<Ruler> BaseResourceViewer::ruler() const
{
    return m_rulerViewer ? m_rulerViewer->ruler() : nullptr;
}

std::shared_ptr<CompositeMediaContainer> BaseResourceViewer::mediaContainer() const
{
    return m_player ? std::dynamic_pointer_cast<CompositeMediaContainer>(m_player->mediaContainer()) : nullptr;
}

std::shared_ptr<applications::cms::models::AbstractCMSContext> BaseResourceViewer::context() const
{
    return applications::cms::CMSApplication::context();
}

// Null without a slide manager or a current slide, so callers have to test it.
std::shared_ptr<riaFramework::views::ArtCanvas> BaseResourceViewer::canvas() const
{
    auto slide = m_slideManager ? m_slideManager->currentSlide() : nullptr;
    return slide ? slide->view() : nullptr;
}

// Found through the owner, so it is null when the view is owned by something that is no header
// column.
ITimelineViewerBase* BaseResourceViewer::headerColumn() const
{
    return dynamic_cast<ITimelineViewerBase*>(owner());
}

// Children.

void BaseResourceViewer::createChildren()
{
    Scroller::createChildren();
    m_content = std::make_shared<platform::ui::UIComponent>();
    m_content->setOwner(this);
    m_contentGroup = std::make_shared<ViewportGroup>();
    m_contentGroup->addElement(m_content);
    setViewport(m_contentGroup);
    if (auto rulerPart = ruler())
        rulerPart->setViewport(m_contentGroup);

    // Only made here; rebuildTimelines adds it to the content after the tracks, so that it lies
    // above them.
    m_timelineHighlight = std::make_shared<platform::display::Shape>();

    // Takes the context from the player as it is now, so the player and its controller need to be
    // set before the children are created for the trim events to arrive.
    listenOnPlayerContext(true);
    listenOnTimelineController(true);
    m_model.addEventListener(
        data::ModelLocator::MARKER_POSITION_CHANGE, this, &BaseResourceViewer::onMarkerPositionChangeEvent);
    m_model.addEventListener(events::SelectionEvent::SELECTION_CHANGE, this, &BaseResourceViewer::onActiveClipChanged);

    // An unset style and one that is not a number both give the fallback, so NaN never reaches the
    // layout.
    auto number = [this](const std::string& name, double fallback) {
        const auto style = getStyle(name);
        if (!style.isSet())
            return fallback;
        const double value = style.toNumber();
        return std::isnan(value) ? fallback : value;
    };
    m_gridLineThickness = number("gridLineThickness", 1);
    const double thumbnail = number("thumbnailHeight", DEFAULT_THUMBNAIL_HEIGHT);
    // A negative value cannot be converted to an unsigned one, so -5 gives the default, while 60.7
    // is cut to 60.
    m_thumbnailHeight = thumbnail >= 0 ? static_cast<uint32_t>(thumbnail) : DEFAULT_THUMBNAIL_HEIGHT;
    m_allowHighlightFillColor = number("allowHighlightFillColor", 0xFFFFFF);
    m_allowHighlightFillAlpha = number("allowHighlightFillAlpha", 0.5);
    m_seekOnTrim = getStyle("seekOnTrim").toBoolean();
    m_seekOnScrub = getStyle("seekOnScrub").toBoolean();
}

// Removes from the remembered context first, then subscribes to the player's present one, so
// calling it again moves the listeners instead of doubling them. The context is remembered weakly
// and is not kept alive by the view.
void BaseResourceViewer::listenOnPlayerContext(bool on)
{
    using kernel::events::MediaClipEvent;
    if (auto previous = m_listenedContext.lock()) {
        previous->removeEventListener(MediaClipEvent::ON_IN_POINT_CHANGED, this, &BaseResourceViewer::onTrimHandler);
        previous->removeEventListener(MediaClipEvent::ON_OUT_POINT_CHANGED, this, &BaseResourceViewer::onTrimHandler);
        previous->removeEventListener(
            ::gui::controls::MediaPlayerConstants::PREVIEW_LOADED, this, &BaseResourceViewer::onPreviewLoaded);
    }
    m_listenedContext.reset();
    if (!on || !m_player || !m_player->controller() || !m_player->controller()->context())
        return;
    auto context = m_player->controller()->context();
    context->addEventListener(MediaClipEvent::ON_IN_POINT_CHANGED, this, &BaseResourceViewer::onTrimHandler);
    context->addEventListener(MediaClipEvent::ON_OUT_POINT_CHANGED, this, &BaseResourceViewer::onTrimHandler);
    m_listenedContext = context;
}

// Subscribes to the current slide's controller alone, so it has to be called again when the slide
// changes. A controller that is no event dispatcher is passed over and nothing is remembered.
void BaseResourceViewer::listenOnCanvasController(bool on)
{
    if (auto previous = m_listenedCanvasController.lock())
        previous->removeEventListener(
            riaFramework::events::CanvasEvent::SHAPE_MOUSE_DOWN, this, &BaseResourceViewer::onShapeMouseDown);
    m_listenedCanvasController.reset();
    if (!on || !m_slideManager || !m_slideManager->currentSlide())
        return;
    auto controller = std::dynamic_pointer_cast<platform::core::EventDispatcher>(
        m_slideManager->currentSlide()->controller());
    if (!controller)
        return;
    controller->addEventListener(
        riaFramework::events::CanvasEvent::SHAPE_MOUSE_DOWN, this, &BaseResourceViewer::onShapeMouseDown);
    m_listenedCanvasController = controller;
}

// Tracks.

std::shared_ptr<platform::ui::ClassFactory> BaseResourceViewer::itemRenderer() const
{
    // A derived class has to supply the renderer factory. initializeTimeline asks for it for each
    // layer, so a rebuild with even one layer ends here without an override.
    throw platform::Error("This should be overriden!");
}

// The place for a derived class to supply its own kind of track; initializeTimeline sets up
// whatever comes back.
BaseResourceViewer::TimelineContainerPtr BaseResourceViewer::createTimelineContainer()
{
    return std::make_shared<TimelineContainer>();
}

void BaseResourceViewer::addTimelineListeners(TimelineContainer& track)
{
    track.addEventListener(ItemEvent::ITEM_CLICK, this, &BaseResourceViewer::onClickHandler);
    track.addEventListener(ItemEvent::ITEM_DOUBLE_CLICK, this, &BaseResourceViewer::onDoubleClickHandler);
    track.addEventListener(ItemEvent::ITEM_MOVE, this, &BaseResourceViewer::onMoveHandler);
    track.addEventListener(ItemEvent::ITEM_COPY, this, &BaseResourceViewer::onCopyHandler);
    track.addEventListener(ItemEvent::ITEM_NEW, this, &BaseResourceViewer::onNewHandler);
    track.addEventListener(ItemEvent::ITEM_DRAG, this, &BaseResourceViewer::onDragHandler);
    track.addEventListener(ItemEvent::ITEM_START_DRAG, this, &BaseResourceViewer::onStartDragHandler);
    track.addEventListener(ItemEvent::ITEM_END_DRAG, this, &BaseResourceViewer::onEndDragHandler);
    // The two rejection events are listened to only when precise drop is off.
    if (!m_usePreciseDrop) {
        track.addEventListener(events::TimelineEvent::DROP_REJECTED, this, &BaseResourceViewer::onDropRejected);
        track.addEventListener(events::TimelineEvent::DROP_OVER_REJECTED, this, &BaseResourceViewer::onDropRejected);
    }
}

// Takes off the rejection listeners without asking m_usePreciseDrop, so the result does not depend
// on that flag having kept its value since the track was set up.
void BaseResourceViewer::removeTimelineListeners(TimelineContainer& track)
{
    track.removeEventListener(ItemEvent::ITEM_CLICK, this, &BaseResourceViewer::onClickHandler);
    track.removeEventListener(ItemEvent::ITEM_DOUBLE_CLICK, this, &BaseResourceViewer::onDoubleClickHandler);
    track.removeEventListener(ItemEvent::ITEM_MOVE, this, &BaseResourceViewer::onMoveHandler);
    track.removeEventListener(ItemEvent::ITEM_COPY, this, &BaseResourceViewer::onCopyHandler);
    track.removeEventListener(ItemEvent::ITEM_NEW, this, &BaseResourceViewer::onNewHandler);
    track.removeEventListener(ItemEvent::ITEM_DRAG, this, &BaseResourceViewer::onDragHandler);
    track.removeEventListener(ItemEvent::ITEM_START_DRAG, this, &BaseResourceViewer::onStartDragHandler);
    track.removeEventListener(ItemEvent::ITEM_END_DRAG, this, &BaseResourceViewer::onEndDragHandler);
    track.removeEventListener(events::TimelineEvent::DROP_REJECTED, this, &BaseResourceViewer::onDropRejected);
    track.removeEventListener(events::TimelineEvent::DROP_OVER_REJECTED, this, &BaseResourceViewer::onDropRejected);
}

void BaseResourceViewer::invalidateData()
{
    m_renderersStale = true;
    m_timelineWidthStale = true;
    invalidateProperties();
    invalidateDisplayList();
    // A changed remembered width lets updateDisplayList run again although the view has not been
    // resized.
    m_lastLayoutWidth = 0;
    if (auto player = std::dynamic_pointer_cast<platform::ui::UIComponent>(m_player))
        player->invalidateDisplayList();
    // Made in this turn, what waits leaves the rebuild's turn to the layout.
    prepareResourceItems();
}

void BaseResourceViewer::commitProperties()
{
    Scroller::commitProperties();
    // Several invalidateData calls before this pass cost a single rebuild.
    if (m_renderersStale)
        rebuildTimelines();
}

// The listeners go before the provider is emptied, so no item event from the emptying reaches the
// view. validateProperties then applies the null provider at once and does not leave it to a later
// pass.
void BaseResourceViewer::destroyTimeline(TimelineContainer& track)
{
    track.cleanup();
    removeTimelineListeners(track);
    track.setDataProvider(nullptr);
    track.validateProperties();
}

// Discards the tracks and builds one for each layer, in the layer manager's order. Each takes the
// list prepared for its layer if there is one, so a long movie's items need not be gathered again
// here.
void BaseResourceViewer::rebuildTimelines()
{
    setHorizontalScrollPosition(0);
    // Cleared before the work, so an invalidateData that comes during the rebuild asks for another
    // one and is not lost.
    m_renderersStale = false;
    if (m_content) {
        // Runs from the end because removal shifts the children behind it. The highlight shape
        // goes out too and comes back after the tracks.
        for (int i = m_content->numChildren() - 1; i >= 0; --i) {
            auto child = m_content->getChildAt(i);
            if (auto* track = dynamic_cast<TimelineContainer*>(child.get()))
                destroyTimeline(*track);
            m_content->removeChild(child);
        }
    }
    m_timelines.clear();
    // A fresh map each time, so the ids of layers that no longer exist do not stay behind.
    m_timelineIndexes.emplace();
    const auto& layers = m_layerManager.layers();
    CustomLogger::getInstance(this).debug("Creating " + std::to_string(layers.size()) + " timelines.");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Has to come before initializeTimeline, which places the track by its layer's index.
        layers[i]->setIndex(static_cast<uint32_t>(i));
        initializeTimeline(layers[i], false);
    }
    if (auto* header = headerColumn())
        header->updateLayerControllers();
    if (m_content && m_timelineHighlight)
        m_content->addChild(m_timelineHighlight);
    // Drops lists that no track has claimed; the items themselves stay in m_resourceItems.
    m_preparedItems.clear();
    // The record of a long movie's filing is let go in a later turn: this one lays the tracks out.
    if (m_filedAhead)
        platform::runtime::Scheduler::callLater([filed = std::move(*m_filedAhead)] {});
    // An optional that has been moved from still holds a value, so it needs the reset. While it
    // holds one, createInstances goes on recording clips and getResourceItems goes on comparing
    // layers.
    m_filedAhead.reset();
    commitSpecializedComponents();
    // Both ways end in an updateSize when the layout engine completes; without layers there are no
    // tracks to update first.
    if (!layers.empty())
        doZoom();
    else
        animateOnZoom();
    dispatchEvent(platform::core::Event::make(RENDERERS_CREATED));
}

// Builds, fills and places one track. During a rebuild layers come in order, so only the new
// track's own index entry is written; with inserted set, the tracks behind it are renumbered as
// well.
void BaseResourceViewer::initializeTimeline(const std::shared_ptr<data::LayerData>& layer, bool inserted)
{
    auto renderers = itemRenderer();
    auto track = createTimelineContainer();
    track->setItemRenderer(renderers);
    track->setDataProvider(getResourceItems(layer->id()));
    track->setLayerData(layer);
    // A container that is no TimelineContainer becomes null here, and updateItems then falls back
    // on the active track.
    track->updateItems = [this](::gui::controls::containers::SequenceContainer& changed) {
        updateItems(dynamic_cast<TimelineContainer*>(&changed));
    };
    addTimelineListeners(*track);
    addToContent(track);
    if (inserted) {
        insertTimeline(track);
    } else {
        // The clamp keeps the insertion inside the vector: a layer index of 5 with 3 tracks goes
        // in at 3.
        const auto position = std::min<std::size_t>(layer->index(), m_timelines.size());
        m_timelines.insert(m_timelines.begin() + static_cast<std::ptrdiff_t>(position), track);
        (*m_timelineIndexes)[layer->id()] = static_cast<int32_t>(position);
    }
    if (auto* simple = dynamic_cast<timeline::ISimpleTimelineContainer*>(track.get()))
        simple->setUsePreciseDrop(m_usePreciseDrop);
    // With the virtual layout a new track lays out only what shows; the rest waits off the display.
    if (m_useVirtualLayout && m_contentGroup)
        track->setVisibleRange(horizontalScrollPosition(), m_contentGroup->width());
}

// Places the track by its layer's index, or last if it has no layer data. Inserting at 1 into
// tracks 0 and 1 makes the old track 1 number 2, which renumberTimelines writes for both.
void BaseResourceViewer::insertTimeline(const TimelineContainerPtr& track)
{
    if (!m_timelineIndexes)
        m_timelineIndexes.emplace();
    const auto& layer = track->layerData();
    const auto position = std::min<std::size_t>(layer ? layer->index() : m_timelines.size(), m_timelines.size());
    m_timelines.insert(m_timelines.begin() + static_cast<std::ptrdiff_t>(position), track);
    renumberTimelines(position);
}

void BaseResourceViewer::addToContent(const TimelineContainerPtr& track)
{
    if (!m_content)
        return;
    // The highlight shape stays above the tracks.
    const bool highlighted = m_timelineHighlight && m_timelineHighlight->parent() == m_content.get();
    if (highlighted)
        m_content->addChildAt(track, m_content->getChildIndex(m_timelineHighlight.get()));
    else
        m_content->addChild(track);
}

// Writes the position to the layer data and to the id map, so that the two agree. Tracks before
// the given position have not moved and are skipped. The map has to exist: insertTimeline makes it
// if needed, and removeTimeline has just found its track through it.
void BaseResourceViewer::renumberTimelines(std::size_t from)
{
    for (std::size_t q = from; q < m_timelines.size(); ++q) {
        const auto& data = m_timelines[q]->layerData();
        if (!data)
            continue;
        data->setIndex(static_cast<uint32_t>(q));
        (*m_timelineIndexes)[data->id()] = static_cast<int32_t>(q);
    }
}

// Collects the names under which a track's content counts as used: each clip's logical name and,
// on an SVG layer with a canvas, the names of the shapes belonging to each clip. The clips are
// found through getTimeline, so the track must be listed in m_timelines at the time of the call.
std::vector<std::string> BaseResourceViewer::usedNamesOf(const TimelineContainer& track) const
{
    std::vector<std::string> names;
    const bool graphics = track.type() == "SVG_LAYER";
    auto shown = graphics ? canvas() : nullptr;
    for (const auto& clip : getTimelineClips(track.resourceId())) {
        if (shown)
            for (const auto& name : shown->getShapesLogicalNameFromLayer(clip->uid()))
                names.push_back(name);
        names.push_back(clip->logicalName());
    }
    return names;
}

void BaseResourceViewer::removeTimeline(const std::string& layerId)
{
    auto track = getTimeline(layerId);
    if (!track)
        return;
    // Comes before the erase, because usedNamesOf can no longer find the track's clips once it is
    // off the list.
    timeline::UsedClipsManager::getInstance().deleteClips(usedNamesOf(*track));
    const auto position = static_cast<std::size_t>(m_timelineIndexes->at(layerId));
    m_timelines.erase(m_timelines.begin() + static_cast<std::ptrdiff_t>(position));
    m_timelineIndexes->erase(layerId);
    if (m_content && track->parent() == m_content.get())
        m_content->removeChild(track);
    if (m_activeTimeline == track)
        m_activeTimeline = nullptr;
    // Closes the gap: with three tracks and number 1 removed, the old number 2 becomes 1 in its
    // layer data and in the map.
    renumberTimelines(position);
    if (m_content)
        m_content->invalidateSize();
    // Remakes the clip list, total duration and buffer channels without the removed track's clips.
    // Null stands for the active track, which may itself have just been dropped.
    updateItems(nullptr);
}

// The layer has to be in the layer manager at this index already; this only makes the track for
// it. An index outside the layers is ignored.
void BaseResourceViewer::addNewTimelineAt(int32_t index)
{
    const auto& layers = m_layerManager.layers();
    if (index < 0 || index >= static_cast<int32_t>(layers.size()))
        return;
    const auto& layer = layers[static_cast<std::size_t>(index)];
    layer->setIndex(static_cast<uint32_t>(index));
    initializeTimeline(layer, true);
    if (m_content)
        m_content->invalidateSize();
    updateSize();
}

// Takes a track that is already set up, such as one taken out by removeTimeline, which leaves its
// listeners and provider in place. For a new layer, addNewTimelineAt does the setting up.
void BaseResourceViewer::addTimeline(const TimelineContainerPtr& track)
{
    if (!track)
        return;
    insertTimeline(track);
    addToContent(track);
    // Only after insertTimeline can the names be collected, since the clips are looked up through
    // the list of tracks.
    const auto names = usedNamesOf(*track);
    timeline::UsedClipsManager::getInstance().addClips(names);
    if (m_content)
        m_content->invalidateSize();
    updateSize();
    updateItems(track.get());
}

// Collecting clips.

void BaseResourceViewer::createInstances(const MediaClipPtr& clip)
{
    if (!clip)
        return;
    auto model = std::dynamic_pointer_cast<kernel::contentModels::AbstractMediaModel>(
        kernel::dataModel::ObjectFactory::getObjectByLogicalName(clip->logicalName()));
    if (auto sound = std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(model)) {
        // A clip may not run past its sound: an out point of 12000 on a sound of 10000 becomes
        // 10000. A duration of 0 gives no limit, so the clip is left alone.
        if (sound->duration() > 0 && clip->outPoint() > sound->duration())
            clip->setOutPoint(sound->duration());
    }
    if (model) {
        // Library content goes under its parent's title, or under its own when it has no parent.
        auto parent = model->isLibraryContent() ? model->parent() : nullptr;
        clip->setLabel(parent ? parent->title() : model->title());
    }
    updatePropertyGraph(clip);
    auto item = std::make_shared<kernel::dataModel::DataItem>(static_cast<platform::ui::Scroller*>(this), clip);
    // The clips of a read come in slices once its layers are known: each is filed as it comes, so that the
    // rebuild after the read finds the tracks' lists made.
    prepareResourceItems();
    // Still no filing after the call above means that there are no layers yet, so the clip waits
    // with its layer id.
    if (!m_resourceItems) {
        m_pendingItems.push_back({clip->layerId(), item});
        return;
    }
    // While lists are prepared ahead, each clip is recorded as well, so that getResourceItems can
    // file them all again if the layers change before the rebuild.
    if (m_filedAhead)
        m_filedAhead->push_back({clip->layerId(), item});
    fileItem(clip->layerId(), item);
}

// Needs m_resourceItems, which has an entry for each layer known when it was made. An accepted
// clip goes to the movie's list and to its layer's items, both in order of arrival.
void BaseResourceViewer::fileItem(const std::string& layerId, const DataItemPtr& item)
{
    auto found = m_resourceItems->find(layerId);
    // A clip whose layer id names no layer has no track to show it: it is left out of the movie's list.
    if (found == m_resourceItems->end()) {
        CustomLogger::getInstance(this).warn("No layer " + layerId + " for a clip; left out.");
        return;
    }
    if (auto clip = std::dynamic_pointer_cast<kernel::content::MediaClip>(item->data()))
        m_dataProvider->addItem(clip);
    // These items are the lasting store from which lists are made. That is why the prepared lists
    // can be dropped below without loss: makeResourceItems makes them again.
    found->second.push_back(item);
    // A list made ahead grows with its layer's items, as one made now would hold them.
    if (auto list = m_preparedItems.find(layerId); list != m_preparedItems.end())
        list->second->addItem(platform::core::Variant::native(item));
    else
        m_preparedItems.clear();
}

// The ids in layer order, so comparing two such lists shows a reordering as well as an added or
// removed layer.
std::vector<std::string> BaseResourceViewer::layerIds() const
{
    std::vector<std::string> ids;
    for (const auto& layer : m_layerManager.layers())
        ids.push_back(layer->id());
    return ids;
}

void BaseResourceViewer::prepareResourceItems()
{
    // Only what waits for its layers is filed ahead, and only once there are layers to file it by.
    if (m_resourceItems || m_layerManager.layers().empty())
        return;
    m_preparedItems.clear();
    // Has to be copied before the loop, because the first makeResourceItems call moves the pending
    // items out while filing them.
    m_filedAhead.emplace(m_pendingItems);
    m_preparedLayers = layerIds();
    // The first round files everything that waited; the later ones only gather their own layer's
    // items into a list.
    for (const auto& id : m_preparedLayers)
        m_preparedItems[id] = makeResourceItems(id);
}

std::shared_ptr<TimelineContainer::DataProvider> BaseResourceViewer::getResourceItems(const std::string& layerId)
{
    // Suppose lists were prepared for layers A and B, and C was added before the rebuild. The ids
    // differ, so the recorded clips go back to waiting and are filed again by A, B and C. A clip
    // of C, left out the first time, now finds its track.
    if (m_filedAhead && m_preparedLayers != layerIds()) {
        // The layers changed since: everything filed waits again, to be filed by these layers.
        m_pendingItems = std::move(*m_filedAhead);
        m_filedAhead.reset();
        m_resourceItems.reset();
        m_preparedItems.clear();
    }
    if (auto found = m_preparedItems.find(layerId); found != m_preparedItems.end()) {
        // A prepared list is handed out once, so no two tracks share a provider; asking again for
        // the same layer makes a new list.
        auto list = std::move(found->second);
        m_preparedItems.erase(found);
        return list;
    }
    return makeResourceItems(layerId);
}

// Makes a new list of a layer's items. If nothing has been filed yet it first files what is
// pending, so the first call after a reset does the work for all layers.
std::shared_ptr<TimelineContainer::DataProvider> BaseResourceViewer::makeResourceItems(const std::string& layerId)
{
    if (!m_resourceItems) {
        m_resourceItems.emplace();
        // Filing adds the clips to the movie's list again, so without this a second filing would
        // list them twice.
        m_dataProvider->removeAll();
        // Gives even a layer without clips its entry, because fileItem takes a missing one to mean
        // that the layer does not exist.
        for (const auto& layer : m_layerManager.layers())
            (*m_resourceItems)[layer->id()];
        // Moved to a local, so the loop does not walk the member list and an item is not filed
        // twice.
        auto pending = std::move(m_pendingItems);
        m_pendingItems.clear();
        for (const auto& record : pending)
            fileItem(record.resourceId, record.dataItem);
    }
    auto list = std::make_shared<TimelineContainer::DataProvider>();
    auto found = m_resourceItems->find(layerId);
    // An unknown layer gets an empty list, not null, so a track can be given the result as it is.
    if (found == m_resourceItems->end())
        return list;
    for (const auto& item : found->second)
        list->addItem(platform::core::Variant::native(item));
    return list;
}

// The clip list.

void BaseResourceViewer::updateItems(TimelineContainer* track)
{
    // Gathers the clips of the tracks into a new movie list, works out the total duration and
    // passes both on. Only the given track has its start times laid out anew; null means the
    // active track, and with neither no start time changes.
    m_totalTimelineDuration = 0;
    if (!track)
        track = m_activeTimeline.get();
    auto list = std::make_shared<data::MediaClipCollection>();
    auto transitions = transitionManager();
    for (const auto& timeline : m_timelines) {
        const auto& items = timeline->dataProvider();
        const int n = items ? static_cast<int>(items->length()) : 0;
        std::vector<MediaClipPtr> clips;
        clips.reserve(static_cast<std::size_t>(n));
        // Items that are no clips stay in as null, so positions here match those in the provider.
        for (int i = 0; i < n; ++i)
            clips.push_back(clipOf(items->getItemAt(i)));
        // Only video tracks link their clips to their neighbours. The first clip's left side and
        // the last one's right side are set to null, which also clears links left from an earlier
        // order.
        if (timeline->type() == "VIDEO_LAYER") {
            for (std::size_t i = 0; i < clips.size(); ++i) {
                if (!clips[i])
                    continue;
                clips[i]->setLeftClip(i > 0 ? clips[i - 1] : nullptr);
                clips[i]->setRightClip(i + 1 < clips.size() ? clips[i + 1] : nullptr);
            }
            // A separate loop, so that the neighbours of the whole track are set before a
            // transition is checked.
            if (transitions) {
                for (const auto& clip : clips)
                    if (auto transition = std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(clip))
                        transitions->checkForClone(transition);
            }
        }
        // Overlapping tracks keep their start times even when they are the changed one, since
        // their clips are not placed end to end.
        const bool layOut = timeline.get() == track && !timeline->overlapping();
        uint32_t running = 0;
        uint32_t end = 0;
        for (const auto& clip : clips) {
            if (!clip)
                continue;
            list->addItem(clip);
            if (layOut) {
                // Total durations of 3000, 2000 and 4000 give starts of 0, 3000 and 5000, which
                // closes gaps left by a removed or moved clip.
                clip->setStartTime(running);
                running += clip->totalDuration();
            }
            // Read after the start time has been set, so it reflects the new place. Taking the
            // largest end also suits tracks with gaps or overlaps, where the last clip need not
            // end last.
            end = std::max(end, clip->endTime());
        }
        m_totalTimelineDuration = std::max(m_totalTimelineDuration, end);
    }
    // The list is replaced, not emptied, so whoever still holds the earlier one keeps it
    // unchanged.
    m_dataProvider = list;
    m_timelineWidthStale = true;
    kernel::syncronization::BufferChannels::Elements elements(list->source().begin(), list->source().end());
    // Needs the total duration, so it comes after the loop over the tracks has finished.
    m_bufferChannels.rebuild(elements, m_totalTimelineDuration);
    if (m_timelineController)
        m_timelineController->enablePlaybackButtons(list->length() > 0);
    // The width was marked stale above, so this measures the tracks with their new clips.
    updateSize();
    if (track)
        track->updateDisplay();
    auto detail = platform::core::Variant::object({{"dataProvider", platform::core::Variant::native(list)},
        {"layerData", track && track->layerData() ? platform::core::Variant::native(track->layerData())
                                                  : platform::core::Variant::null()}});
    // Raised near the end, so that listeners find the clip list, duration, channels and sizes
    // already updated. layerData is null when there is no track or it has no layer.
    dispatchEvent(std::make_shared<foundation::utils::BasicEvent>(DATA_CHANGE, detail));
    CustomLogger::getInstance(this).debug("Items updated");
}

// Empties the movie's data along with the player, slide, buffer and command state that depend on
// it. The tracks stay in m_timelines until a rebuild or removeTimeline takes them out.
void BaseResourceViewer::clear()
{
    m_dataProvider = std::make_shared<data::MediaClipCollection>();
    // Without filed items the next clips are filed by the layers of that time. Dropping the
    // waiting and recorded ones too keeps clips of this movie out of the next.
    m_resourceItems.reset();
    m_pendingItems.clear();
    m_preparedItems.clear();
    m_filedAhead.reset();
    cleanMediaPlayer();
    if (m_player && m_player->mediaContainer())
        m_player->mediaContainer()->clear();
    timeline::UsedClipsManager::getInstance().reset();
    if (m_commandManager)
        m_commandManager->reset();
    if (m_slideManager) {
        // The canvas hides its layers while the slide manager still has them.
        if (auto canvas = this->canvas())
            canvas->hideAllLayers();
        m_slideManager->removeAllLayers();
    }
    m_bufferChannels.clear();
    // The model is set first, as the marker's controller is then told to update its position.
    m_model.setMarkerPosition(0);
    if (auto* marker = timelineMarker())
        marker->controller().updatePosition();
    m_timelineWidthStale = true;
    if (m_timelineController)
        m_timelineController->enablePlaybackButtons(false);
    updateSize();
    m_totalTimelineDuration = 0;
}

// Lookups.

BaseResourceViewer::TimelineContainerPtr BaseResourceViewer::getTimeline(const std::string& layerId) const
{
    // There is no map until the first track is built, so lookups before that find nothing. The
    // range check keeps an index that does not fit the track list from reading past it.
    if (!m_timelineIndexes)
        return nullptr;
    auto found = m_timelineIndexes->find(layerId);
    if (found == m_timelineIndexes->end() || found->second < 0 ||
        found->second >= static_cast<int32_t>(m_timelines.size()))
        return nullptr;
    return m_timelines[static_cast<std::size_t>(found->second)];
}

// Leaves out items that are no clips, so a position in the result need not be the provider's;
// getClipAt takes the provider's index.
std::vector<BaseResourceViewer::MediaClipPtr> BaseResourceViewer::getTimelineClips(const std::string& layerId) const
{
    std::vector<MediaClipPtr> clips;
    auto track = getTimeline(layerId);
    if (!track || !track->dataProvider())
        return clips;
    const auto& items = track->dataProvider();
    for (int i = 0; i < static_cast<int>(items->length()); ++i)
        if (auto clip = clipOf(items->getItemAt(i)))
            clips.push_back(clip);
    return clips;
}

// Null stands both for an index out of range and for an item that is no clip.
BaseResourceViewer::MediaClipPtr BaseResourceViewer::getClipAt(const TimelineContainer& track, int index) const
{
    const auto& items = track.dataProvider();
    if (!items || index < 0 || index >= static_cast<int>(items->length()))
        return nullptr;
    return clipOf(items->getItemAt(index));
}

// Measures only when marked stale and otherwise returns the last width, since each measurement
// lays out all the tracks, though without moving their renderers.
double BaseResourceViewer::getTimelineWidth()
{
    if (m_timelineWidthStale) {
        double widest = 0;
        for (auto it = m_timelines.rbegin(); it != m_timelines.rend(); ++it) {
            (*it)->updateDisplayWithoutRendererDisplacement();
            widest = std::max(widest, (*it)->finalWidth());
        }
        m_timelineWidth = widest;
        m_timelineWidthStale = false;
    }
    return m_timelineWidth;
}

// Pairs tracks with headers by layer id, not by position, so the order of the headers does not
// matter. A track without a header keeps its height and place.
void BaseResourceViewer::changeTimelineHeight(const std::vector<std::shared_ptr<controls::ILayerSoundControl>>& headers)
{
    for (const auto& track : m_timelines) {
        const auto& layer = track->layerData();
        if (!layer)
            continue;
        for (const auto& header : headers) {
            if (header && header->id() == layer->id()) {
                track->setHeight(header->height());
                track->setY(header->y());
            }
        }
    }
}

// Zoom, size and scroll.

void BaseResourceViewer::onZoom(bool)
{
    // The flag makes no difference here; a zoom always updates the tracks in full.
    doZoom();
}

void BaseResourceViewer::doZoom()
{
    m_timelineWidthStale = true;
    for (auto it = m_timelines.rbegin(); it != m_timelines.rend(); ++it)
        (*it)->updateDisplay(true);
    // The layout engine is shared and may finish after the view is gone, so the callback holds the
    // view weakly. shared_from_this needs the view to be owned by a shared pointer, so this cannot
    // run from the constructor.
    auto weak = std::weak_ptr<BaseResourceViewer>(std::static_pointer_cast<BaseResourceViewer>(shared_from_this()));
    auto& engine = ::gui::controls::layout::LayoutEngine::getInstance();
    engine.addCallbackHandler(::gui::controls::layout::LayoutEngine::EVENT_ONCOMPLETE, [weak] {
        if (auto view = weak.lock()) {
            // Marked again because an updateSize between the start and the end of the layout may
            // have cached a width that is out of date by then.
            view->m_timelineWidthStale = true;
            view->updateSize();
        }
    });
    engine.start();
}

void BaseResourceViewer::animateOnZoom()
{
    // The same closing step as in doZoom, but with no track updated beforehand.
    auto weak = std::weak_ptr<BaseResourceViewer>(std::static_pointer_cast<BaseResourceViewer>(shared_from_this()));
    auto& engine = ::gui::controls::layout::LayoutEngine::getInstance();
    engine.addCallbackHandler(::gui::controls::layout::LayoutEngine::EVENT_ONCOMPLETE, [weak] {
        if (auto view = weak.lock()) {
            view->m_timelineWidthStale = true;
            view->updateSize();
        }
    });
    engine.start(false);
}

void BaseResourceViewer::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    // Skips the base class's pass too, so whoever needs a layout at the same size has to change
    // the remembered one, as invalidateData does.
    if (unscaledWidth == m_lastLayoutWidth && unscaledHeight == m_lastLayoutHeight)
        return;
    Scroller::updateDisplayList(unscaledWidth, unscaledHeight);
    m_lastLayoutWidth = unscaledWidth;
    m_lastLayoutHeight = unscaledHeight;
    // The time that fits in the view: 800 pixels at a resolution of 10 ms each are 8000 ms. A
    // negative width is raised to 0 because it cannot be converted to an unsigned value.
    m_model.setNumMiliSeconds(static_cast<uint32_t>(std::max(0.0, unscaledWidth) * m_model.resolution()));
    updateSize();
}

// Brings tracks, scroll range, ruler and playhead to the present width. Without children in the
// content there is nothing to size and the ruler is left as it is.
void BaseResourceViewer::updateSize()
{
    if (!m_content || m_content->numChildren() == 0)
        return;
    // Tracks fill the view even when their clips are shorter, and share one width, that of the
    // widest.
    const double w = std::max(width(), getTimelineWidth());
    for (const auto& track : m_timelines) {
        // A track that has not been given a height yet gets the thumbnail height.
        const double h = track->height() > 0 ? track->height() : m_thumbnailHeight;
        track->setActualSize(w, h);
    }
    // Comes before the ruler, whose offset is read from the scroll position that this may pull
    // back.
    updateScrollBar();
    updateRulerAndMarker(w);
}

void BaseResourceViewer::updateScrollBar()
{
    if (!m_content)
        return;
    m_content->setWidth(getTimelineWidth());
    // Validated at once, content before group, so that the scroll limit below is worked out from
    // the new width and not the previous one.
    m_content->validateNow();
    if (m_contentGroup)
        m_contentGroup->validateNow();
    const double maximum = maxHorizontalScrollPosition();
    // Content that shrinks to 1200 in a view of 800 leaves a limit of 400, so a position of 1000
    // is brought back to 400.
    if (horizontalScrollPosition() > maximum)
        setHorizontalScrollPosition(maximum);
    adjustVirtualLayout();
}

double BaseResourceViewer::maxHorizontalScrollPosition() const
{
    // Content narrower than the view would give a negative limit, which also could not serve as
    // the upper bound of a clamp.
    return m_contentGroup ? std::max(0.0, m_contentGroup->contentWidth() - m_contentGroup->width()) : 0;
}

void BaseResourceViewer::updateRulerAndMarker(double w)
{
    if (!m_rulerViewer)
        return;
    m_rulerViewer->setMaximumWidth(width());
    // The playhead follows a new zoom or width as the clips do.
    if (auto* marker = timelineMarker()) {
        // The limit goes in before the position is updated, so the playhead is placed against the
        // new duration.
        marker->controller().setMaxMs(m_totalTimelineDuration);
        marker->controller().updatePosition();
    }
    auto* header = headerColumn();
    const double scrollBar = header ? header->getVerticalScrollBarWidth() : 0;
    // The ruler also spans the header column's vertical scroll bar, so its interval covers that
    // extra width.
    w += scrollBar;
    // The zoom counts as pixels per second: 1000 pixels at a zoom of 50 are 20000 ms. It must not
    // be zero.
    const auto interval = static_cast<uint32_t>(w * 1000 / m_model.zoom());
    if (auto rulerPart = ruler())
        rulerPart->setInterval(static_cast<int32_t>(interval));
    m_model.setTotalInterval(interval);
    m_rulerViewer->setActualSize(
        w, height() + gui::Settings::MARKER_LAYER_HEIGHT + static_cast<double>(gui::Settings::RULER_HEIGHT));
    // True when the tracks fit the view without scrolling; then the ruler and the header column
    // are asked to refresh explicitly.
    if (w - scrollBar <= width()) {
        if (auto rulerPart = ruler())
            rulerPart->invalidateProperties();
        if (auto* column = dynamic_cast<platform::ui::UIComponent*>(owner()); column && header)
            column->invalidateDisplayList();
    }
    updateRulerOffset();
}

void BaseResourceViewer::updateRulerOffset()
{
    // The ruler moves against the scrolling: a scroll position of 300 shifts it by -300, which
    // keeps its ticks over the clips.
    if (m_rulerViewer)
        m_rulerViewer->setMoveOffset(-horizontalScrollPosition());
}

double BaseResourceViewer::horizontalScrollPosition() const
{
    return m_contentGroup ? m_contentGroup->horizontalScrollPosition() : 0;
}

// Limits the value, then moves the content and what has to follow it. An unchanged position
// returns early, so ruler, highlight and virtual layout are left alone.
void BaseResourceViewer::setHorizontalScrollPosition(double value)
{
    if (!m_contentGroup)
        return;
    value = std::clamp(value, 0.0, maxHorizontalScrollPosition());
    if (value == m_contentGroup->horizontalScrollPosition())
        return;
    m_contentGroup->setHorizontalScrollPosition(value);
    if (horizontalScrollBar()) {
        // Back at the start the ruler is sized again in full; elsewhere shifting it is enough.
        if (value <= 0)
            updateRulerAndMarker(std::max(width(), getTimelineWidth()));
        else
            updateRulerOffset();
    }
    // The highlight is a child of the scrolled content, so moving it by the same amount keeps it
    // at the view's left edge.
    if (m_timelineHighlight)
        m_timelineHighlight->setX(value);
    adjustVirtualLayout();
}

// Scrolls so that the playhead appears offset pixels from the left edge. At 0.1 pixels per ms a
// marker at 6000 ms lies at 600; with an offset of 200 the view scrolls to 400. Near either end
// the limits win and the playhead appears elsewhere.
void BaseResourceViewer::updateViewAndScrollBar(bool flag, double offset)
{
    if (!flag)
        return;
    const double position = m_model.markerPosition() * m_model.scaleFactor() * width() - offset;
    setHorizontalScrollPosition(std::clamp(position, 0.0, maxHorizontalScrollPosition()));
}

void BaseResourceViewer::adjustVirtualLayout()
{
    if (!m_useVirtualLayout || !m_contentGroup)
        return;
    // Tells each track which stretch is in view, so it has to run after a change of scroll
    // position or content width.
    for (const auto& track : m_timelines)
        track->adjustVirtualLayout(horizontalScrollPosition(), m_contentGroup->width());
}

// Turns a distance in pixels into milliseconds, the reverse of the step in updateViewAndScrollBar:
// 250 pixels at 0.1 per ms are 2500. Fractions are cut off, and a view without width gives 0
// instead of a division by zero.
int64_t BaseResourceViewer::timeAt(double pixels) const
{
    const double perMs = m_model.scaleFactor() * width();
    return perMs > 0 ? static_cast<int64_t>(pixels / perMs) : 0;
}

// Popups.

void BaseResourceViewer::popup(
    const std::shared_ptr<::gui::forms::IForm>& form, ::gui::forms::FormCallback ok, ::gui::forms::FormCallback cancel)
{
    // One form at a time: an open one is taken down first, without its cancel callback being
    // called. A null form therefore just closes what is open.
    if (m_popupForm)
        handleCancelAnyForm();
    if (!form)
        return;
    m_popupForm = form;
    form->setOk(std::move(ok));
    // Only the default callback closes the form by itself; a caller that passes its own has to
    // call handleCancelAnyForm to take it down.
    if (!cancel)
        cancel = [this](const platform::core::Variant& value) { handleCancelAnyForm(value); };
    form->setCancel(std::move(cancel));
    // A form that is no display object is still remembered and has its callbacks, but is not shown
    // here.
    auto view = std::dynamic_pointer_cast<platform::display::DisplayObject>(form);
    if (!view)
        return;
    auto& manager = platform::ui::PopUpManager::instance();
    manager.addPopUp(view, manager.applicationRoot(), true);
    manager.centerPopUp(view);
}

void BaseResourceViewer::handleCancelAnyForm(const platform::core::Variant&)
{
    // The local pointer keeps the form alive while it is removed, even when the call comes from
    // its own cancel callback. The member is emptied first, so a call made during the removal
    // finds no form.
    auto form = std::move(m_popupForm);
    m_popupForm = nullptr;
    if (auto view = std::dynamic_pointer_cast<platform::display::DisplayObject>(form))
        platform::ui::PopUpManager::instance().removePopUp(view);
}

// Keeps the event from its remaining listeners and also cancels its default action; neither call
// does the other's work.
void BaseResourceViewer::stopEvent(platform::core::Event& event)
{
    event.stopImmediatePropagation();
    event.preventDefault();
}

}  // namespace applications::cinefold::views
