/*
 * Turns presses, double clicks, canvas presses and step commands into an active clip, a marker
 * position and a player state. Two time scales meet throughout: timeline time, which the marker
 * uses, and media time, which the player and keyframe table use; startTime and inPoint of a clip
 * convert between them. setActiveClip records the clip in m_model and then starts the player, at
 * once or after a content load, while onActiveClipChanged brings tracks, header and transitions
 * into line. Stepping works by keyframe or by clip depending on m_syncType, and hands the
 * resulting time or move to m_timelineController. Waits for asynchronous events are guarded by
 * member flags or a weak pointer, so that listeners are not doubled.
 */
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"

#include "applications/cinefold/commands/timeline/ChangeFiltersCommand.h"
#include "applications/cinefold/controllers/timeline/ITimelineController.h"
#include "applications/cinefold/controls/timeline/IDragHandler.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/data/CinefoldStates.h"
#include "applications/cinefold/events/SelectionEvent.h"
#include "applications/cinefold/events/TimelineEvent.h"
#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cinefold/managers/LayerManager.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/utils/SvgUtil.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "applications/cinefold/views/ICompositeMediaContainer.h"
#include "applications/cinefold/views/ICompositeMediaPlayer.h"
#include "applications/cinefold/views/ICompositeMediaPlayerContext.h"
#include "applications/cinefold/views/ICompositeMediaPlayerController.h"
#include "applications/cinefold/views/timeline/ITimelineMarker.h"
#include "applications/cinefold/views/timeline/ITimelineMarkerController.h"
#include "applications/cinefold/views/timeline/ITimelineViewerBase.h"
#include "applications/cms/ICMSContext.h"
#include "applications/cms/commands/Commands.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/utils/TimeFormatter.h"
#include "gui/controls/IMediaContainer.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerController.h"
#include "gui/events/ItemEvent.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/AbstractMediaModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "platform/display/Stage.h"
#include "riaFramework/controllers/IEditorController.h"
#include "riaFramework/controllers/IShapeViewTLFController.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"
#include "riaFramework/views/shapes/ITextView.h"
#include "platform/text/flow/SelectionManager.h"
#include "services/rpc/events/ContentItemEvent.h"

#include <algorithm>

namespace applications::cinefold::views {

using kernel::syncronization::KeyframeManager;
using timeline::TimelineContainer;

namespace {

// A substring test, so type strings that merely contain the given part match as well.
bool has(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The model is found through the clip's logical name, so clips that share a name share a model.
// The result is null for a null clip and for a registered object that is not a media model.
std::shared_ptr<kernel::contentModels::AbstractMediaModel> modelOf(const kernel::content::MediaClipPtr& clip)
{
    return clip ? std::dynamic_pointer_cast<kernel::contentModels::AbstractMediaModel>(
                      kernel::dataModel::ObjectFactory::getObjectByLogicalName(clip->logicalName()))
                : nullptr;
}

}  // namespace

// Activation.

bool BaseResourceViewer::setActiveClip(const MediaClipPtr& clip)
{
    // Returns true when the clip was newly made active, which callers use to decide whether to
    // move the marker and seek. It does not promise that the player is ready, since the content
    // may still be loading.
    if (!clip)
        return false;
    auto model = modelOf(clip);
    auto controller = m_player ? m_player->controller() : nullptr;
    auto playerContext = controller ? controller->context() : nullptr;
    auto* composite = dynamic_cast<ICompositeMediaPlayerContext*>(playerContext.get());
    // While the composite player shows several layers, the already active clip is still taken
    // through activation again instead of being turned down.
    const bool severalLayers = composite && composite->multipleLayersVisible();
    if (clip == m_model.activeClip() && !severalLayers)
        return false;
    m_model.setActiveClip(clip);
    // The current video follows the active clip only on a video layer; for other layer types it is
    // emptied so that it cannot keep pointing at an earlier clip.
    m_model.setCurrentVideo(has(clip->layerType(), "VIDEO_LAYER") ? clip : nullptr);
    // m_waitingPreview keeps one listener in place however many clips are activated before the
    // preview arrives. onPreviewLoaded reads the active clip when it runs, so the filters applied
    // are those of the clip active by then.
    if (playerContext && clip->thumbnailNeedsFilters() && !clip->filters().empty() && !m_waitingPreview) {
        playerContext->addEventListener(
            ::gui::controls::MediaPlayerConstants::PREVIEW_LOADED, this, &BaseResourceViewer::onPreviewLoaded);
        m_waitingPreview = true;
    }
    if (playerContext)
        playerContext->setDontDispatchProgress(true);
    // Content that still has to be fetched postpones initPlayer to onModelLoadedBeforeInit.
    // Otherwise the player starts here, and without a model it is not started at all although the
    // clip stays active.
    if (model && !model->contentLoaded() && model->contentItem()) {
        if (playerContext)
            playerContext->setUsePreloader(true);
        // One model is waited for at a time. Dropping the earlier listener keeps a late load of a
        // clip the user has left from reaching the handler.
        if (auto previous = m_waitingModel.lock())
            previous->removeEventListener(
                services::rpc::events::ContentItemEvent::LOADED, this, &BaseResourceViewer::onModelLoadedBeforeInit);
        // The listener and m_waitingModel are both set before the load command runs. If the
        // command finished at once, a later registration would miss the event, and the handler
        // would find no model to work with.
        model->addEventListener(
            services::rpc::events::ContentItemEvent::LOADED, this, &BaseResourceViewer::onModelLoadedBeforeInit);
        m_waitingModel = model;
        if (auto workspace = context(); workspace && workspace->commandManager())
            workspace->commandManager()->execute(applications::cms::commands::Commands::LOAD_COMPLETE_CONTENT,
                platform::core::Variant::array({platform::core::Variant::native(model->contentItem())}));
    } else if (controller && model) {
        controller->initPlayer(model, clip);
    }
    return true;
}

void BaseResourceViewer::onModelLoadedBeforeInit(platform::core::Event& event)
{
    auto model = m_waitingModel.lock();
    if (model)
        model->removeEventListener(
            services::rpc::events::ContentItemEvent::LOADED, this, &BaseResourceViewer::onModelLoadedBeforeInit);
    // The wait is over whatever comes next, and the preloader is switched off below even if the
    // loaded model turns out not to be wanted any more.
    m_waitingModel.reset();
    auto controller = m_player ? m_player->controller() : nullptr;
    if (controller && controller->context())
        controller->context()->setUsePreloader(false);
    auto media = std::dynamic_pointer_cast<kernel::contentModels::AbstractMediaModel>(model);
    const auto& active = m_model.activeClip();
    // Another clip may have become active during the load. Comparing logical names lets the player
    // start when the active clip uses the loaded media, and it is started with the clip active
    // now, not the one that began the load.
    if (controller && media && active && active->logicalName() == media->logicalName())
        controller->initPlayer(media, active);
}

void BaseResourceViewer::onPreviewLoaded(platform::core::Event& event)
{
    // The listener is taken off the dispatcher that sent the event, because the player may have a
    // different context by now.
    if (auto* target = dynamic_cast<platform::core::EventDispatcher*>(event.currentTarget()))
        target->removeEventListener(
            ::gui::controls::MediaPlayerConstants::PREVIEW_LOADED, this, &BaseResourceViewer::onPreviewLoaded);
    m_waitingPreview = false;
    const auto& active = m_model.activeClip();
    if (!active)
        return;
    auto track = getTimeline(active->layerId());
    auto container = m_player ? dynamic_cast<const ICompositeMediaContainer*>(m_player->mediaContainer().get()) : nullptr;
    // The clip's own filters are applied through the command so that the preview is redrawn with
    // them. Since the user changed nothing, the command is kept out of the history and adds no
    // undo step.
    auto command = std::make_shared<commands::ChangeFiltersCommand>(
        track, active, active->filters(), container, kernel::filters::Filters{});
    if (m_commandManager)
        m_commandManager->invokeCommand(command, {.addToHistory = false});
}

void BaseResourceViewer::cleanMediaPlayer()
{
    if (m_player && m_player->controller())
        m_player->controller()->clean();
    // Emptying the model along with the player matters for the next activation: if the old clip
    // stayed active, setActiveClip would turn the same clip down and leave the cleaned player
    // empty.
    m_model.setCurrentVideo(nullptr);
    m_model.setActiveClip(nullptr);
}

void BaseResourceViewer::onActiveClipChanged(platform::core::Event& event)
{
    // For an event that is not a SelectionEvent there is no old clip to deselect, and the new clip
    // is read from the model.
    auto* selection = dynamic_cast<events::SelectionEvent*>(&event);
    MediaClipPtr oldClip = selection ? selection->oldClip : nullptr;
    MediaClipPtr newClip = selection ? selection->newClip : m_model.activeClip();
    // The old clip is deselected before m_activeTimeline is replaced, because it lies on the track
    // that was active until now. In the other order the call would go to the new clip's track.
    if (m_activeTimeline && oldClip)
        m_activeTimeline->selectClip(oldClip, false);
    m_activeTimeline = newClip ? getTimeline(newClip->layerId()) : nullptr;
    if (m_activeTimeline)
        m_activeTimeline->selectClip(newClip, true);
    if (auto* header = headerColumn())
        header->selectLayer(newClip ? newClip->layerId() : "");
    if (m_timelineController)
        m_timelineController->handleActiveClip();
    // The clip editing surface shows the active clip: another clip, or none, ends its state.
    if (auto workspace = context(); workspace && oldClip != newClip && workspace->state() == data::CinefoldStates::EDIT_CLIP)
        workspace->popState(data::CinefoldStates::EDIT_CLIP);
    // With no clip left, the transition display and the player are cleared too, so neither keeps
    // showing the clip that was active before.
    if (!newClip) {
        if (auto transitions = transitionManager())
            transitions->removeTransition();
        if (m_player && m_player->controller())
            m_player->controller()->clean();
    }
}

// Presses.

void BaseResourceViewer::onClickHandler(::gui::events::ItemEvent& event)
{
    auto* track = dynamic_cast<TimelineContainer*>(event.currentTarget());
    if (!track)
        return;
    auto clip = getClipAt(*track, static_cast<int>(event.newItemIndex));
    if (!clip)
        return;
    // A press on the clip that is already active normally gives false. Marker and player then stay
    // put, but the selection event, the clearing of the drawing selection and the focus change
    // below still happen.
    const bool shown = setActiveClip(clip);
    if (shown) {
        const int64_t time = timeAt(track->mouseX());
        // Converts the pressed timeline time to media time. With startTime 10000, inPoint 2000 and
        // a press at 13000, the media time is 5000. The lower bound of 0 keeps the cast to an
        // unsigned type from wrapping.
        const int64_t media = std::max<int64_t>(0, time - clip->startTime() + clip->inPoint());
        const uint32_t keyframe = KeyframeManager::seekToPreciseKeyframe(static_cast<uint32_t>(media), 0);
        // The way back to timeline time: if the keyframe for 5000 is 4800, the marker goes to 4800
        // + 10000 - 2000 = 12800. The sum is signed because a keyframe before inPoint can make it
        // negative.
        updateTimelineMarkerPositionOnClick(
            clip->startTime(), static_cast<int64_t>(keyframe) + clip->startTime() - clip->inPoint());
        // The keyframe found may lie outside the trimmed part of the media, for instance at 1800
        // with inPoint 2000. The player is then not moved, though the marker is.
        if (keyframe >= clip->inPoint() && keyframe <= clip->outPoint() && m_player && m_player->controller())
            m_player->controller()->seek(keyframe, true);
        // For sound the media container is told the position directly, whether or not the seek
        // above took place.
        if (has(clip->contentType(), "content_sound") && m_player && m_player->mediaContainer())
            m_player->mediaContainer()->onPositionChange(*kernel::events::CustomMediaEvent::make(
                kernel::events::CustomMediaEvent::MEDIA_MARKER_POSITION, clip->logicalName(), false, keyframe,
                clip->duration()));
    }
    dispatchActiveClipSelection(clip);
    clearSelection();
    if (auto* stage = this->stage())
        stage->setFocus(std::static_pointer_cast<platform::display::InteractiveObject>(shared_from_this()));
    // Must come after clearSelection, which would otherwise drop the text selection made here.
    if (shown && clip->contentType() == "content_drawing")
        handleTextSvg(clip);
}

void BaseResourceViewer::updateTimelineMarkerPositionOnClick(uint32_t, int64_t position)
{
    // A keyframe ahead of inPoint gives a negative position for a clip near the start: keyframe
    // 1800, inPoint 2000 and startTime 0 give -200, which becomes 0.
    m_model.setMarkerPosition(static_cast<int32_t>(std::max<int64_t>(0, position)));
}

void BaseResourceViewer::dispatchActiveClipSelection(const MediaClipPtr& clip)
{
    if (auto workspace = context()) {
        auto selected = std::make_shared<events::TimelineEvent>(events::TimelineEvent::CLIP_SELECTED);
        selected->timelineClips = {clip};
        workspace->dispatchEvent(selected);
    }
}

void BaseResourceViewer::onDoubleClickHandler(::gui::events::ItemEvent& event)
{
    auto* track = dynamic_cast<TimelineContainer*>(event.currentTarget());
    auto clip = track ? getClipAt(*track, static_cast<int>(event.newItemIndex)) : nullptr;
    if (!clip)
        return;
    // The model is set directly, without the loading and initPlayer steps of setActiveClip.
    m_model.setActiveClip(clip);
    m_model.setMarkerPosition(static_cast<int32_t>(clip->startTime()));
    if (auto* marker = timelineMarker())
        marker->controller().updatePosition();
    if (m_player)
        m_player->play();
}

// Graphics clips and the drawing selection.

bool BaseResourceViewer::isTextGraphic(const MediaClipPtr& clip) const
{
    return m_svgUtil && clip && m_svgUtil->isTextGraphic(clip);
}

void BaseResourceViewer::handleTextSvg(const MediaClipPtr& clip)
{
    if (!clip || clip->layerType() != "SVG_LAYER" || !m_slideManager)
        return;
    auto canvas = this->canvas();
    // Text can be selected only once the canvas has a layer under the clip's uid and the clip's
    // shapes are filled in; until then the work is left to onPopulatingFinished.
    const bool populated = canvas && canvas->layers().count(clip->uid()) != 0 && m_svgUtil &&
                           m_svgUtil->isSvgClipPopulated(clip);
    if (!populated) {
        // Several presses before the canvas is filled must not add the listener again, so the flag
        // stays set until the event arrives.
        if (!m_waitingPopulating) {
            m_slideManager->addEventListener("populatingFinished", this, &BaseResourceViewer::onPopulatingFinished);
            m_waitingPopulating = true;
        }
        return;
    }
    // This method does not activate the clip, so text of a clip that is not the active one is left
    // alone.
    if (clip == m_model.activeClip() && isTextGraphic(clip))
        selectText(clip);
}

void BaseResourceViewer::onPopulatingFinished(platform::core::Event& event)
{
    if (m_slideManager)
        m_slideManager->removeEventListener("populatingFinished", this, &BaseResourceViewer::onPopulatingFinished);
    // The wait ends with the first event, whichever layer it names. Text is selected only if that
    // layer is the active clip's, so a change of clip in the meantime does not open the wrong
    // text.
    m_waitingPopulating = false;
    const auto& active = m_model.activeClip();
    auto* named = dynamic_cast<serialization::SerializationEvent*>(&event);
    const std::string layer = named ? named->layer : std::string();
    if (active && layer == active->uid() && isTextGraphic(active))
        selectText(active);
}

void BaseResourceViewer::selectText(const MediaClipPtr& clip)
{
    auto views = m_svgUtil ? m_svgUtil->getTextViews(clip) : utils::SvgUtil::ShapeViews{};
    auto slide = m_slideManager ? m_slideManager->currentSlide() : nullptr;
    auto controller = slide ? slide->controller() : nullptr;
    if (views.empty() || !controller)
        return;
    // Of several text views the first is used: it becomes the shape selection and is then opened
    // for editing.
    auto view = views.front();
    if (auto selection = std::dynamic_pointer_cast<riaFramework::managers::SelectionManager>(
            controller->selectionManager()))
        selection->processSelection(riaFramework::managers::SelectionManager::ShapeViews{view});
    auto* text = dynamic_cast<riaFramework::views::shapes::ITextView*>(view.get());
    auto textController = text ? text->controller() : nullptr;
    if (!textController)
        return;
    textController->startEditing(-1, -1);
    if (auto* flow = dynamic_cast<riaFramework::controllers::IShapeViewTLFController*>(textController.get())) {
        if (auto manager = flow->interactionManager()) {
            // Runs after startEditing, on the interaction manager of the text now being edited.
            // selectAll sets the range, and refreshSelection brings the visible highlight up to
            // date.
            manager->selectAll();
            manager->refreshSelection();
        }
    }
}

void BaseResourceViewer::clearSelection()
{
    // This concerns shapes selected on the current slide. The active clip is not touched, and
    // without a slide or controller nothing happens.
    auto slide = m_slideManager ? m_slideManager->currentSlide() : nullptr;
    auto controller = slide ? slide->controller() : nullptr;
    if (auto selection = controller ? controller->selectionManager() : nullptr)
        selection->clearSelection();
}

void BaseResourceViewer::onSlideChange(platform::core::Event&)
{
    listenOnCanvasController(true);
    clearSelection();
}

void BaseResourceViewer::onShapeMouseDown(platform::core::Event& event)
{
    auto* canvasEvent = dynamic_cast<riaFramework::events::CanvasEvent*>(&event);
    auto canvas = this->canvas();
    if (!canvasEvent || !canvasEvent->shapeView || !canvas || !m_smil || !m_smil->dataProvider())
        return;
    // Leads from the pressed shape to its clip: the canvas gives the layer name of the shape, and
    // the SVG clip whose uid equals that name is the one to activate. A shape outside any named
    // layer is ignored.
    const std::string layer = canvas->getLayerFromShape(canvasEvent->shapeView->shape());
    if (layer.empty())
        return;
    MediaClipPtr clip;
    for (const auto& candidate : m_smil->dataProvider()->source())
        if (candidate && candidate->layerType() == "SVG_LAYER" && candidate->uid() == layer) {
            clip = candidate;
            break;
        }
    // A press on a shape of the active clip ends here, so working within one drawing does not
    // restart its activation.
    if (!clip || clip == m_model.activeClip())
        return;
    m_model.setActiveClip(nullptr);
    m_model.setCurrentVideo(nullptr);
    if (auto layerData = m_layerManager.getLayer(clip->layerId())) {
        // The layer's index is also its position in m_timelines. A negative index turns into a
        // huge unsigned value in the cast and fails the range check below.
        const auto index = static_cast<std::size_t>(layerData->index());
        if (index < m_timelines.size() && m_timelines[index] != m_activeTimeline)
            m_activeTimeline = m_timelines[index];
    }
    setActiveClip(clip);
}

void BaseResourceViewer::selectLayer(int32_t index, bool focus)
{
    // No layer is made active here: for a track that has clips, the drawing selection is cleared
    // and, on request, the viewer takes the keyboard focus. The size is cast to a signed type so
    // that a negative index compares correctly.
    if (index < 0 || index >= static_cast<int32_t>(m_timelines.size()))
        return;
    const auto& items = m_timelines[static_cast<std::size_t>(index)]->dataProvider();
    if (!items || items->length() == 0)
        return;
    clearSelection();
    if (focus)
        if (auto* stage = this->stage())
            stage->setFocus(std::static_pointer_cast<platform::display::InteractiveObject>(shared_from_this()));
}

void BaseResourceViewer::onEditClip(platform::core::Event*)
{
    // The editing state needs an active clip to show. onActiveClipChanged pops the state again
    // when that clip changes. The event is not used, so a null pointer is accepted.
    if (!m_model.activeClip())
        return;
    if (auto workspace = context())
        workspace->pushState(data::CinefoldStates::EDIT_CLIP);
}

void BaseResourceViewer::onEditClipEvent(platform::core::Event& event)
{
    onEditClip(&event);
}

// The playhead.

void BaseResourceViewer::onMarkerPositionChangeEvent(platform::core::Event& event)
{
    onMarkerPositionChanged(&event);
}

void BaseResourceViewer::onMarkerPositionChanged(platform::core::Event*)
{
    if (auto* marker = timelineMarker())
        marker->controller().updatePosition();
    updateCounter();
}

void BaseResourceViewer::correctPlayheadForFPS()
{
    // At 25 frames a second one frame lasts 40 ms, the same frame length that stepToKeyframe uses
    // for pictures.
    m_model.setMarkerPosition(
        static_cast<int32_t>(foundation::utils::TimeFormatter::correctTimeForFPS(m_model.markerPosition(), 25)));
}

void BaseResourceViewer::setPlayheadAtPostion(uint32_t time, int32_t mode, bool flag)
{
    // The marker is not set here; the move is left to the timeline controller, which receives the
    // mode, time and flag unchanged.
    m_model.setCurrentVideo(nullptr);
    if (m_timelineController)
        m_timelineController->updateVideoFrame(mode, time, false, flag);
    // During playback the button is left as it is; it is enabled only when the timeline is not
    // playing.
    if (m_player && m_timelineController && m_timelineController->playState() != events::TimelineEvent::STATE_PLAY)
        m_player->enablePlayButton();
    if (time == 0 && horizontalScrollPosition() > 0)
        setHorizontalScrollPosition(0);
}

void BaseResourceViewer::reload()
{
    m_model.setCurrentVideo(nullptr);
}

void BaseResourceViewer::onPositionChange(kernel::events::CustomMediaEvent& event)
{
    // While the user drags, progress reports from the player must not pull the marker away.
    if (m_dragHandler->isDragging() || !m_player || !m_player->controller())
        return;
    auto controller = m_player->controller();
    // The conditional yields its own shared pointer, whose life the reference extends, so the clip
    // stays valid to the end of the method.
    const auto& clip = controller->context() ? controller->context()->model() : nullptr;
    auto* composite = dynamic_cast<ICompositeMediaPlayerController*>(controller.get());
    // Reports about media other than the player's clip are dropped, as are all reports while the
    // composite controller has an SVG video.
    if (!clip || clip->logicalName() != event.logicalName || (composite && composite->hasSVGVideo()))
        return;
    // Media time to timeline time: startTime 10000, inPoint 2000 and a reported 5000 give 13000.
    // Starting with a double keeps the subtraction from wrapping when inPoint is greater than
    // startTime.
    const double position = static_cast<double>(clip->startTime()) - clip->inPoint() + event.position;
    m_model.setMarkerPosition(static_cast<int32_t>(std::max(0.0, position)));
    if (m_timelineController && m_timelineController->playState() != events::TimelineEvent::STATE_PLAY)
        m_player->enablePlayButton();
}

// Previous, next and end.

void BaseResourceViewer::onGoToPrevious(platform::core::Event&)
{
    step(false);
}

void BaseResourceViewer::onGoToNext(platform::core::Event&)
{
    step(true);
}

void BaseResourceViewer::step(bool forward)
{
    // Under VIDEO_SYNC a step goes to a keyframe, or by frames in a picture; under other sync
    // types it goes straight to the neighbouring clip.
    const bool byKeyframe = m_syncType == managers::SMILManagerBase::VIDEO_SYNC;
    if (forward)
        byKeyframe ? goToNextKeyframe() : goToNextClip();
    else
        byKeyframe ? goToPreviousKeyframe() : goToPreviousClip();
    if (m_player)
        m_player->enablePlayButton();
}

void BaseResourceViewer::showVideoFrame(int32_t mode, double time)
{
    // Within this class, mode 2 goes with a plain time and mode 0 with the exact time of a
    // keyframe, while -1 and 1 are sent without a time to move to the previous or next clip.
    if (m_timelineController)
        m_timelineController->updateVideoFrame(mode, time);
}

void BaseResourceViewer::onGoToEnd(platform::core::Event&)
{
    // Under VIDEO_SYNC the controller is asked to show the frame at the end; otherwise moving the
    // marker is enough. The view then scrolls fully to the right if it can scroll.
    if (m_syncType == managers::SMILManagerBase::VIDEO_SYNC) {
        if (m_timelineController)
            m_timelineController->updateVideoFrame(2, m_totalTimelineDuration);
    } else {
        m_model.setMarkerPosition(static_cast<int32_t>(m_totalTimelineDuration));
    }
    if (maxHorizontalScrollPosition() > 0)
        setHorizontalScrollPosition(maxHorizontalScrollPosition());
}

void BaseResourceViewer::goToPreviousKeyframe()
{
    stepToKeyframe(-1);
}

void BaseResourceViewer::goToNextKeyframe()
{
    stepToKeyframe(1);
}

// A picture steps by SKIP_FRAMES frames within its clip, a video to its next or previous keyframe (of a looped
// video across its loops); at the clip's edge the step goes on to the neighbouring clip.
void BaseResourceViewer::stepToKeyframe(int direction)
{
    const bool forward = direction > 0;
    const int64_t p = m_model.markerPosition();
    const auto& c = m_model.activeClip();
    const bool picture = c && has(c->contentType(), "content_image");
    const bool video = c && has(c->contentType(), "content_video");
    // With no active clip, or one that is neither picture nor video, there is nothing to step
    // through, so the frame at the current position is shown again.
    if (!picture && !video) {
        showVideoFrame(2, static_cast<double>(p));
        return;
    }
    const int64_t start = c->startTime();
    const int64_t end = start + c->totalDuration();
    const auto neighbour = [this, forward] { forward ? goToNextClip() : goToPreviousClip(); };
    if (picture) {
        // Steps are cut at the clip's edge before the clip is left. If SKIP_FRAMES were 5, a step
        // would be 200 ms: from 900 in a clip ending at 1000, the first step stops at 1000 and the
        // next goes to the neighbour.
        const int64_t step = p + static_cast<int64_t>(direction) * SKIP_FRAMES * 40;
        const int64_t t = forward ? std::min<int64_t>(step, end) : std::max<int64_t>(step, start);
        if (p != (forward ? end : start))
            showVideoFrame(2, static_cast<double>(t));
        else
            neighbour();
        return;
    }
    const auto& table = KeyframeManager::times;
    if (table && !table->empty()) {
        const int64_t n = static_cast<int64_t>(table->size());
        const int64_t media = std::max<int64_t>(0, p - start + c->inPoint());
        const int64_t k = KeyframeManager::seekToPreciseKeyframe(static_cast<uint32_t>(media), direction);
        // k is the keyframe for the current position, and the step moves one table entry from it.
        // The index may become -1 or n, which the loop handling or the range check below deals
        // with.
        int64_t i = static_cast<int64_t>(KeyframeManager::getIndexForKeyframe(static_cast<uint32_t>(k))) + direction;
        int64_t b = 0;
        if (KeyframeManager::isLoopable) {
            // The last table entry serves as the loop length; a length of 0 is left out because it
            // would divide by zero.
            const int64_t last = table->back();
            if (last > 0) {
                // b is the media time at which the current loop begins. With a table of 0, 2000,
                // 4000 and k at 6000, b is 4000, so entry 2 stands for 8000.
                b = k - (k % last);
                // True when the clip ends partway through a loop: outPoint 10000 with a length of
                // 4000 leaves 2000.
                const bool partLoop = c->outPoint() % last != 0;
                if (forward) {
                    if (partLoop && i == n)
                        i = 1;
                } else if (partLoop && i == -1) {
                    b -= last;
                    // Going back over a loop start, entry n - 1 is the current instant, so n - 2
                    // is taken from the loop before. With k at 4000 this gives b 0 and entry 1,
                    // time 2000.
                    i = n - 2;
                } else if (k % last == 0) {
                    // k lies on a loop boundary but its index was that of the last entry, so the
                    // step stays in the loop that just ended. b already points to the following
                    // loop and has to go back by one length.
                    b -= last;
                }
            }
        }
        // Also catches a table with a single entry, where the wrapped index is still out of range.
        if (i >= 0 && i < n) {
            const int64_t t = (*table)[static_cast<std::size_t>(i)] + b + start - c->inPoint();
            // A keyframe can exist in the media yet lie outside the trimmed clip. Only the edge in
            // the direction of travel is checked, and a time beyond it leads to the neighbouring
            // clip.
            if (forward ? t <= end : t >= start) {
                showVideoFrame(0, static_cast<double>(t));
                return;
            }
        }
    }
    neighbour();
}

void BaseResourceViewer::goToPreviousClip()
{
    goToPreviousVideoClip();
}

void BaseResourceViewer::goToNextClip()
{
    goToNextVideoClip();
}

BaseResourceViewer::TimelineContainerPtr BaseResourceViewer::mainVideoTrack() const
{
    // The main track is the one of the last video layer; the result is null when there is no video
    // layer.
    const auto id = m_layerManager.getLastLayerId("VIDEO_LAYER");
    return id ? getTimeline(*id) : nullptr;
}

bool BaseResourceViewer::activeClipOnMainVideoTrack()
{
    const auto& c = m_model.activeClip();
    auto main = mainVideoTrack();
    if (c && main && main->layerData() && c->layerId() == main->layerData()->id())
        return true;
    // More than a test: when the active clip is not on the main track, the frame at the marker is
    // shown again, so callers simply return on false.
    showVideoFrame(2, m_model.markerPosition());
    return false;
}

void BaseResourceViewer::goToPreviousVideoClip()
{
    if (!activeClipOnMainVideoTrack())
        return;
    // A clip that starts at 0 has nothing before it, so no move is requested.
    if (m_model.activeClip()->startTime() != 0 && m_timelineController)
        m_timelineController->updateVideoFrame(-1);
}

void BaseResourceViewer::goToNextVideoClip()
{
    if (!activeClipOnMainVideoTrack())
        return;
    // The track and its layer data can be used unchecked here because activeClipOnMainVideoTrack
    // has just confirmed both.
    const auto clips = getTimelineClips(mainVideoTrack()->layerData()->id());
    if ((clips.empty() || clips.back() != m_model.activeClip()) && m_timelineController)
        m_timelineController->updateVideoFrame(1);
}

BaseResourceViewer::MediaClipPtr BaseResourceViewer::getPreviousClip(const MediaClipPtr& clip) const
{
    if (!clip || !m_activeTimeline || !m_activeTimeline->layerData())
        return nullptr;
    // The search covers the active track, not the clip's own layer. A clip from another track is
    // not found and gives null, as does the first clip.
    const auto clips = getTimelineClips(m_activeTimeline->layerData()->id());
    auto found = std::find(clips.begin(), clips.end(), clip);
    return found == clips.end() || found == clips.begin() ? nullptr : *(found - 1);
}

BaseResourceViewer::MediaClipPtr BaseResourceViewer::getNextClip(const MediaClipPtr& clip) const
{
    if (!clip || !m_activeTimeline || !m_activeTimeline->layerData())
        return nullptr;
    const auto clips = getTimelineClips(m_activeTimeline->layerData()->id());
    auto found = std::find(clips.begin(), clips.end(), clip);
    // The test for a missing clip comes first, since found + 1 must not be formed from the end
    // iterator.
    return found == clips.end() || found + 1 == clips.end() ? nullptr : *(found + 1);
}

void BaseResourceViewer::goToInPoint()
{
    auto controller = m_player ? m_player->controller() : nullptr;
    // The clip is the one loaded in the player, which need not be the model's active clip while
    // content is still loading.
    const auto& clip = controller && controller->context() ? controller->context()->model() : nullptr;
    if (!clip)
        return;
    // The player seeks in media time while the marker takes timeline time, so the same instant is
    // inPoint for one and startTime for the other.
    controller->seek(clip->inPoint());
    m_model.setMarkerPosition(static_cast<int32_t>(clip->startTime()));
    if (auto* marker = timelineMarker())
        marker->controller().updatePosition();
}

void BaseResourceViewer::goToOutPoint()
{
    auto controller = m_player ? m_player->controller() : nullptr;
    const auto& clip = controller && controller->context() ? controller->context()->model() : nullptr;
    if (!clip)
        return;
    controller->seek(clip->outPoint());
    // The trimmed length is added to the start: startTime 10000, inPoint 2000 and outPoint 7000
    // put the marker at 15000.
    m_model.setMarkerPosition(static_cast<int32_t>(clip->startTime() + clip->outPoint() - clip->inPoint()));
    if (auto* marker = timelineMarker())
        marker->controller().updatePosition();
}

}  // namespace applications::cinefold::views
