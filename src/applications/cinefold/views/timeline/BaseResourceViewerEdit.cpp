/*
 * Turns timeline edits (adding, moving, copying, deleting, splitting, trimming, filter and graph
 * changes) into undoable commands for m_commandManager. Handlers find the track and clip, work out
 * indexes and times, deal with transitions next to the clip, and then invoke a single command or a
 * macro. Trimming has two phases: updateTrackBar changes the clip live during the drag, and trimIn
 * or trimOut then puts the old point back and commits the change through trimClip. The playhead in
 * m_model and the player in m_player are shared by these paths, and the order in which clip,
 * playhead and command are touched matters because later values are derived from earlier ones.
 */
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"

#include "applications/cinefold/commands/timeline/AdvancedMacroCommand.h"
#include "applications/cinefold/commands/timeline/ChangeFiltersCommand.h"
#include "applications/cinefold/commands/timeline/CopyItemCommand.h"
#include "applications/cinefold/commands/timeline/DeleteItemCommand.h"
#include "applications/cinefold/commands/timeline/MoveItemCommand.h"
#include "applications/cinefold/commands/timeline/RelocateItemCommand.h"
#include "applications/cinefold/commands/timeline/SplitItemCommand.h"
#include "applications/cinefold/commands/timeline/SwapCommand.h"
#include "applications/cinefold/commands/timeline/TrimClipCommand.h"
#include "applications/cinefold/commands/timeline/UpdateGraphPointsCommand.h"
#include "applications/cinefold/controllers/timeline/ITimelineController.h"
#include "applications/cinefold/controls/timeline/IDragHandler.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/events/TimelineEvent.h"
#include "applications/cinefold/views/ICompositeMediaContainer.h"
#include "applications/cinefold/views/ICompositeMediaPlayer.h"
#include "applications/cinefold/views/ICompositeMediaPlayerController.h"
#include "applications/cms/ICMSContext.h"
#include "foundation/applications/cms/logging/EventTrackerFactory.h"
#include "foundation/applications/cms/logging/Events.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/riaFramework/commands/MacroCommand.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/IMediaContainer.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerController.h"
#include "gui/controls/media/MediaInfo.h"
#include "gui/events/ItemEvent.h"
#include "kernel/content/MediaClip.h"
#include "kernel/dataModel/DataItem.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/events/MediaClipEvent.h"
#include "kernel/transitions/ITransitionManager.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Stage.h"

#include <cmath>

namespace applications::cinefold::views {

using foundation::riaFramework::commands::CommandBase;
using kernel::transitions::TransitionMediaClip;
using timeline::TimelineContainer;
using Commands = std::vector<std::shared_ptr<CommandBase>>;

namespace {

// A null clip gives false, so the result of a neighbour lookup can be passed in unchecked.
bool isTransition(const kernel::content::MediaClipPtr& clip)
{
    return std::dynamic_pointer_cast<TransitionMediaClip>(clip) != nullptr;
}

// An empty string stands for a missing track or a track without layer data.
std::string layerTypeOf(const TimelineContainer* track)
{
    return track && track->layerData() ? track->layerData()->type() : std::string();
}

void report(const std::string& event, platform::core::Variant details)
{
    using foundation::applications::cms::logging::Events;
    foundation::applications::cms::logging::EventTrackerFactory::instance().track(
        Events::CATEGORY_TIMELINE, event, std::move(details));
}

// A track without a data provider counts as empty, so loops over its items simply do not run.
int32_t itemCount(const TimelineContainer& track)
{
    return track.dataProvider() ? static_cast<int32_t>(track.dataProvider()->length()) : 0;
}

// The position of the clip among the track's items, or -1.
int32_t positionOf(const BaseResourceViewer& view, const TimelineContainer& track, const kernel::content::MediaClipPtr& clip)
{
    // Scans from the end, so if a clip were listed twice the higher index would be returned.
    for (int32_t i = itemCount(track) - 1; i >= 0; --i)
        if (view.getClipAt(track, i) == clip)
            return i;
    return -1;
}

// Gives null when there is no player, no controller, or a controller that is not a composite one.
// Callers then skip their position correction. The pointer is not owning, so it should be used at
// once and not stored.
ICompositeMediaPlayerController* compositeController(const std::shared_ptr<ICompositeMediaPlayer>& player)
{
    return player ? dynamic_cast<ICompositeMediaPlayerController*>(player->controller().get()) : nullptr;
}

const ::gui::controls::IMediaContainer* containerOf(const std::shared_ptr<ICompositeMediaPlayer>& player)
{
    return player ? player->mediaContainer().get() : nullptr;
}

// The dynamic_cast passes null through, so a missing player and a plain container both end up as
// null.
const ICompositeMediaContainer* compositeContainerOf(const std::shared_ptr<ICompositeMediaPlayer>& player)
{
    return dynamic_cast<const ICompositeMediaContainer*>(containerOf(player));
}

}  // namespace

// Helpers.

BaseResourceViewer::TimelineContainerPtr BaseResourceViewer::sharedTrack(const TimelineContainer* track) const
{
    // Events and callers supply raw track pointers, while commands need shared ownership. Matching
    // by address finds the owning pointer, and a track that is not in m_timelines gives null,
    // which makes the callers give up.
    for (const auto& owned : m_timelines)
        if (owned.get() == track)
            return owned;
    return nullptr;
}

void BaseResourceViewer::takeFocus()
{
    if (auto* stage = this->stage())
        stage->setFocus(std::static_pointer_cast<platform::display::InteractiveObject>(shared_from_this()));
}

// Dropping, moving and copying.

void BaseResourceViewer::onNewHandler(::gui::events::ItemEvent& event)
{
    auto track = sharedTrack(dynamic_cast<TimelineContainer*>(event.currentTarget()));
    if (!track || !m_commandManager)
        return;
    const uint32_t start = static_cast<uint32_t>(std::max(0, m_model.markerPosition()));
    // NaN marks an index that was not set and is mapped to -1, because converting NaN to an
    // integer is undefined.
    const int32_t newIndex = std::isnan(event.newItemIndex) ? -1 : static_cast<int32_t>(event.newItemIndex);
    const int32_t oldIndex = std::isnan(event.oldItemIndex) ? -1 : static_cast<int32_t>(event.oldItemIndex);
    MediaClipPtr created;
    // An old index together with a track other than the active one means an existing clip is
    // changing tracks, so it is relocated. Otherwise the detail is taken as media from which a new
    // clip is made.
    if (track != m_activeTimeline && oldIndex != -1) {
        auto item = event.detail.asNative<kernel::dataModel::DataItem>();
        auto clip = item ? std::dynamic_pointer_cast<kernel::content::MediaClip>(item->data()) : nullptr;
        if (clip && m_activeTimeline)
            m_commandManager->invokeCommand(std::make_shared<commands::RelocateItemCommand>(
                m_activeTimeline, track, clip, oldIndex, newIndex, start));
    } else if (auto media = event.detail.asNative<::gui::controls::media::MediaInfo>()) {
        created = createNewMediaClip(*media, start, track, newIndex);
    }
    clearSelection();
    takeFocus();
    correctPlayheadForFPS();
    // A drawing is treated as clicked straight after it is added, but only once it is confirmed to
    // be on the track, as creation may yield nothing.
    if (created && created->knownContentType() == "content_drawing" && positionOf(*this, *track, created) >= 0)
        onClickHandler(event);
}

// Moves a clip from the active track to the track that received the event. There are three
// outcomes: a transition replaces another one (delete and swap), a clip leaves together with the
// transition that follows it (delete and move), or the clip simply moves. Each outcome is one
// invokeCommand call here, so its parts stay together.
void BaseResourceViewer::onMoveHandler(::gui::events::ItemEvent& event)
{
    auto target = sharedTrack(dynamic_cast<TimelineContainer*>(event.currentTarget()));
    if (!target || !m_activeTimeline || !m_commandManager)
        return;
    int32_t oldIndex = static_cast<int32_t>(event.oldItemIndex);
    int32_t newIndex = static_cast<int32_t>(event.newItemIndex);
    auto clip = getClipAt(*m_activeTimeline, oldIndex);
    if (!clip)
        return;
    uint32_t dropTime = 0;
    // Without a drop position the clip is placed at the end of the item that will precede it.
    // Moving from 3 to 1, that is item 0. Moving from 1 to 3, the items between shift down by one,
    // so it is the item now at 3. With no such item the time is 0.
    if (event.dragPos == -1 || std::isnan(event.dragPos)) {
        const auto before = getClipAt(*target, oldIndex >= newIndex ? newIndex - 1 : newIndex);
        dropTime = before ? before->endTime() : 0;
    } else {
        dropTime = static_cast<uint32_t>(std::max(0.0, event.dragPos));
    }

    MediaClipPtr swapped;
    std::shared_ptr<commands::DeleteItemCommand> followingDelete;
    if (isTransition(clip)) {
        // A non-null result is the transition on the target that this one replaces, which selects
        // the swap below.
        swapped = handleNeighbourTransitions(newIndex, target, clip->logicalName(), true, oldIndex);
    } else if (target->type() == "VIDEO_LAYER" && isTransition(getClipAt(*m_activeTimeline, oldIndex + 1))) {
        m_dragHandler->setIsDragging(false);
        followingDelete = std::make_shared<commands::DeleteItemCommand>(
            m_activeTimeline, getClipAt(*m_activeTimeline, oldIndex + 1), oldIndex + 1, this);
    }

    if (swapped) {
        m_dragHandler->setIsDragging(false);
        auto macro = std::make_shared<commands::AdvancedMacroCommand>(
            Commands{std::make_shared<commands::DeleteItemCommand>(m_activeTimeline, clip, oldIndex, this),
                std::make_shared<commands::SwapCommand>(target, swapped, clip->logicalName())});
        m_commandManager->invokeCommand(macro);
    } else if (followingDelete) {
        // The deletion comes first in the macro and takes out the item at oldIndex + 1, so a later
        // destination shifts down by one. Moving from 1 to 4 with the transition at 2 therefore
        // becomes a move to 3. A destination before the clip is unaffected.
        if (oldIndex < newIndex)
            --newIndex;
        auto macro = std::make_shared<commands::AdvancedMacroCommand>(Commands{followingDelete,
            std::make_shared<commands::MoveItemCommand>(target, clip, oldIndex, newIndex, dropTime)});
        macro->setResourceViewer(this);
        m_commandManager->invokeCommand(macro);
    } else {
        // A clip shorter than TRANSITION_THRESHOLD is too short for transitions beside it, so
        // those at the landing place are cleared first.
        if (clip->layerType() == "VIDEO_LAYER" && clip->totalDuration() < TRANSITION_THRESHOLD) {
            // The result is tested for presence, not for being non-zero, so index 0 is a valid
            // answer. When nothing comes back, both indexes stay as they were.
            if (const auto r = deleteTransitionNeighbours(newIndex, target, true, oldIndex)) {
                if (oldIndex > 0 && newIndex >= *r)
                    --oldIndex;
                newIndex = *r;
            }
        }
        m_commandManager->invokeCommand(
            std::make_shared<commands::MoveItemCommand>(target, clip, oldIndex, newIndex, dropTime));
    }
    correctPlayheadForFPS();
    report(foundation::applications::cms::logging::Events::EVENT_MOVE_CLIP,
        platform::core::Variant::object({{"success", true}, {"layer", target->type()}}));
}

// Follows the same pattern as onMoveHandler, but the source stays in place. No old index has to be
// corrected, and a replaced transition needs just a SwapCommand with no delete.
void BaseResourceViewer::onCopyHandler(::gui::events::ItemEvent& event)
{
    auto target = sharedTrack(dynamic_cast<TimelineContainer*>(event.currentTarget()));
    if (!target || !m_activeTimeline || !m_commandManager)
        return;
    auto source = getClipAt(*m_activeTimeline, static_cast<int32_t>(event.oldItemIndex));
    if (!source)
        return;
    int32_t newIndex = static_cast<int32_t>(event.newItemIndex);
    // Start time and layer are set on the clone, so the original clip keeps its own. The command
    // still receives the original's uid alongside the copy.
    auto copy = source->clone();
    copy->setStartTime(std::isnan(event.dragPos) ? 0 : static_cast<uint32_t>(std::max(0.0, event.dragPos)));
    copy->setLayerId(target->resourceId());

    MediaClipPtr swapped;
    if (isTransition(copy)) {
        swapped = handleNeighbourTransitions(newIndex, target, copy->logicalName());
    } else if (target->type() == "VIDEO_LAYER" && copy->totalDuration() < TRANSITION_THRESHOLD) {
        if (const auto r = deleteTransitionNeighbours(newIndex, target))
            newIndex = *r;
    }
    if (swapped) {
        m_dragHandler->setIsDragging(false);
        // The swap is given the logical name of the copied transition, not the clone itself, since
        // the existing transition keeps its place on the track.
        m_commandManager->invokeCommand(std::make_shared<commands::SwapCommand>(target, swapped, copy->logicalName()));
    } else {
        m_commandManager->invokeCommand(
            std::make_shared<commands::CopyItemCommand>(target, copy, newIndex, source->uid()));
    }
    correctPlayheadForFPS();
    report(foundation::applications::cms::logging::Events::EVENT_COPY_CLIP,
        platform::core::Variant::object({{"layer", target->type()}}));
}

// Deleting.

void BaseResourceViewer::deleteClip(const MediaClipPtr& given_clip, bool record, TimelineContainer* given)
{
    // A copy: the caller's reference may be the active clip, which cleaning the player lets go.
    const MediaClipPtr clip = given_clip;
    // With no clip or no command manager there is nothing to do, and the player is left untouched.
    if (!clip || !m_commandManager)
        return;
    // A track passed in has to be one of m_timelines. If it is not, nothing is deleted, and there
    // is no fallback to the clip's own layer.
    TimelineContainerPtr track = given ? sharedTrack(given) : getTimeline(clip->layerId());
    if (!track)
        return;
    foundation::utils::logging::CustomLogger::getInstance(this).debug(
        "Deleting clip " + clip->label() + " " + clip->logicalName());
    cleanMediaPlayer();

    // The index is looked up on the track itself, so a clip that is no longer there ends the call
    // before a command is built.
    const int32_t index = positionOf(*this, *track, clip);
    if (index < 0)
        return;
    const int32_t count = itemCount(*track);
    std::shared_ptr<commands::DeleteItemCommand> following;
    std::shared_ptr<commands::DeleteItemCommand> leading;
    if (track->type() == "VIDEO_LAYER") {
        // The transition after the clip goes with it, because it would otherwise be left without
        // its left-hand clip.
        if (index + 1 < count && isTransition(getClipAt(*track, index + 1)))
            following = std::make_shared<commands::DeleteItemCommand>(
                track, getClipAt(*track, index + 1), index + 1, this);
        // The leading transition is deleted only when the clip is the last real item on the track.
        // That is the case for transition, clip (count 2) and for transition, clip, transition
        // (count 3); in any longer track another clip remains.
        if (index == 1 && isTransition(getClipAt(*track, 0))
            && (count == 2 || (count == 3 && isTransition(getClipAt(*track, 2)))))
            leading = std::make_shared<commands::DeleteItemCommand>(track, getClipAt(*track, 0), 0, this);
    }
    auto own = std::make_shared<commands::DeleteItemCommand>(track, clip, index, this);

    // The steps run from the highest index to the lowest, so a deletion does not shift the items
    // still to be deleted. For transition, clip, transition the order is 2, 1, 0. If there are no
    // companions the list stays empty and the single delete below is used.
    Commands steps;
    if (following)
        steps.push_back(following);
    if (following || leading)
        steps.push_back(own);
    if (leading)
        steps.push_back(leading);
    if (!steps.empty()) {
        m_commandManager->invokeCommand(std::make_shared<commands::AdvancedMacroCommand>(steps), {.addToHistory = record});
    } else {
        // Here no transition follows the clip, but one precedes it, and removing the clip would
        // put a right neighbour shorter than TRANSITION_THRESHOLD next to that transition.
        if (clip->layerType() == "VIDEO_LAYER" && isTransition(clip->leftClip()) && clip->rightClip()
            && clip->rightClip()->totalDuration() < TRANSITION_THRESHOLD) {
            // Once the preceding transition is gone the clip sits one place lower, so the prepared
            // command has to be adjusted: a clip found at 2 is deleted at 1.
            if (deleteTransitionNeighbours(index, track))
                own->setIndex(index - 1);
        }
        m_commandManager->invokeCommand(own, {.addToHistory = record});
        // The notification is tied to recording, so a delete made with record false stays silent.
        // The local clip pointer keeps the clip alive for listeners after it has left the track.
        if (record) {
            if (auto workspace = context()) {
                auto deleted = std::make_shared<events::TimelineEvent>(events::TimelineEvent::CLIP_DELETED);
                deleted->timelineClips = {clip};
                workspace->dispatchEvent(deleted);
            }
        }
    }
    if (clip->knownContentType() == "content_drawing")
        cleanMediaPlayer();
    takeFocus();
    report(foundation::applications::cms::logging::Events::EVENT_DELETE_CLIP,
        platform::core::Variant::object({{"layer", track->type()}}));
}

// The reference passed here may be the model's active clip itself, which is why deleteClip takes
// its own copy before cleaning the player.
void BaseResourceViewer::onDeleteHandler(platform::core::Event&)
{
    deleteClip(m_model.activeClip(), true, nullptr);
}

// Splitting.

void BaseResourceViewer::onSplitClip(platform::core::Event&)
{
    // The clip to split is the one loaded in the player, not the model's active clip. Without a
    // player, controller or context the request is ignored.
    auto controller = m_player ? m_player->controller() : nullptr;
    auto clip = controller && controller->context() ? controller->context()->model() : nullptr;
    if (!clip || !m_commandManager)
        return;
    auto track = getTimeline(clip->layerId());
    // Converts the playhead from timeline time to a position within the media. With the playhead
    // at 7000, a start time of 5000 and an in point of 1000, the split falls at 3000. Signed
    // 64-bit arithmetic keeps a playhead before the clip from wrapping around.
    const int64_t point
        = static_cast<int64_t>(m_model.markerPosition()) - clip->startTime() + static_cast<int64_t>(clip->inPoint());
    m_commandManager->invokeCommand(std::make_shared<commands::SplitItemCommand>(
        track, clip, static_cast<int32_t>(point), compositeContainerOf(m_player)));
    report(foundation::applications::cms::logging::Events::EVENT_SPLIT_CLIP,
        platform::core::Variant::object({{"layer", layerTypeOf(track.get())}}));
}

// Trimming.

void BaseResourceViewer::updateTrackBar(const MediaClipPtr& clip, int32_t position, int32_t direction)
{
    // Without an explicit track, the active one is used.
    updateTrackBar(clip, position, direction, nullptr);
}

// Live feedback while a clip edge is dragged: direction 1 moves the out point, any other value the
// in point. The clip is changed directly and no command is issued, so undo depends on trimIn or
// trimOut being called with the old point afterwards.
void BaseResourceViewer::updateTrackBar(
    const MediaClipPtr& clip, int32_t position, int32_t direction, TimelineContainer* given)
{
    if (!clip)
        return;
    TimelineContainer* track = given ? given : m_activeTimeline.get();
    int64_t point = position;
    // A composite player may shift the requested point; the corrected value is used for everything
    // that follows.
    if (auto* composite = compositeController(m_player))
        point = composite->correctPosition(clip, point, direction);
    point = std::max<int64_t>(0, point);
    if (direction == 1) {
        // The playhead follows the dragged edge. With a start time of 5000 and an in point of
        // 1000, an out point of 4000 puts it at 8000.
        const int64_t playhead = static_cast<int64_t>(clip->startTime()) + point - clip->inPoint();
        m_model.setMarkerPositionNoDispatch(static_cast<int32_t>(std::max<int64_t>(0, playhead)));
        clip->setOutPoint(static_cast<uint32_t>(point));
    } else {
        // Start time and in point move by the same amount, so the remaining media keeps its place
        // on the timeline. With a start of 5000 and an in point of 1000, dragging to 1500 gives a
        // start of 5500. The start has to be worked out before setInPoint, or the difference would
        // be zero; it is also held at 0.
        const int64_t start
            = std::max<int64_t>(0, static_cast<int64_t>(clip->startTime()) + point - clip->inPoint());
        m_model.setMarkerPositionNoDispatch(static_cast<int32_t>(start));
        clip->setStartTime(static_cast<uint32_t>(start));
        clip->setInPoint(static_cast<uint32_t>(point));
    }
    // Pointer moves that leave the playhead where it was skip the seek and the redraw. The clip's
    // points have already been stored by then.
    if (m_model.markerPosition() == m_lastTrimPlayhead)
        return;
    m_lastTrimPlayhead = m_model.markerPosition();
    if (m_seekOnTrim)
        seekOnTrim(static_cast<int32_t>(point));
    if (m_player && m_player->mediaContainer())
        m_player->mediaContainer()->onPositionChange(*kernel::events::CustomMediaEvent::make(
            kernel::events::CustomMediaEvent::MEDIA_MARKER_POSITION, clip->logicalName(), false,
            static_cast<double>(point), clip->duration()));
    if (track) {
        const int32_t index = positionOf(*this, *track, clip);
        if (index >= 0)
            track->updateSize(index);
    }
    // The playhead was set without dispatching, so this has to be called by hand for the view to
    // follow.
    onMarkerPositionChanged();
    if (m_player && m_player->controller())
        m_player->controller()->updateTrackBar(static_cast<uint32_t>(point));
}

// Clamping comes before the unsigned cast, since a negative point would otherwise become a huge
// seek position.
void BaseResourceViewer::seekOnTrim(int32_t point)
{
    if (m_player && m_player->controller())
        m_player->controller()->seek(static_cast<uint32_t>(std::max(0, point)));
}

void BaseResourceViewer::trimIn(const MediaClipPtr& clip, int32_t position, uint32_t oldInPoint, bool)
{
    if (!clip)
        return;
    // The drag has already changed the in point, so the old one is put back first. trimClip and
    // its command then see the difference between old and new, and not a change of zero.
    clip->setInPoint(oldInPoint);
    int64_t point = position;
    if (auto* composite = compositeController(m_player))
        point = composite->correctPosition(clip, point, -1);
    point = std::max<int64_t>(0, point);
    // A drag that returns to where it began leaves no command behind.
    if (point == oldInPoint)
        return;
    if (auto transition = std::dynamic_pointer_cast<TransitionMediaClip>(clip))
        transition->setUpdatePointsOnResize(true);
    // Recovers the start time from before the drag, which updateTrackBar has overwritten. With the
    // start now 5500, an old in point of 1000 and a new one of 1500, it is 5500 + 1000 - 1500 =
    // 5000. The command needs this as the time to go back to.
    const double startBefore = static_cast<double>(clip->startTime()) + oldInPoint - static_cast<double>(point);
    trimClip(clip, kernel::events::MediaClipEvent::ON_IN_POINT_CHANGED, static_cast<double>(point), startBefore);
    seekOnTrim(static_cast<int32_t>(point));
}

// Mirrors trimIn for the right edge. An out trim leaves the start time alone, so no earlier start
// has to be worked out or passed on.
void BaseResourceViewer::trimOut(const MediaClipPtr& clip, int32_t position, uint32_t oldOutPoint, bool)
{
    if (!clip)
        return;
    clip->setOutPoint(oldOutPoint);
    int64_t point = position;
    if (auto* composite = compositeController(m_player))
        point = composite->correctPosition(clip, point, 1);
    point = std::max<int64_t>(0, point);
    if (point == oldOutPoint)
        return;
    if (auto transition = std::dynamic_pointer_cast<TransitionMediaClip>(clip))
        transition->setUpdatePointsOnResize(true);
    trimClip(clip, kernel::events::MediaClipEvent::ON_OUT_POINT_CHANGED, static_cast<double>(point));
    seekOnTrim(static_cast<int32_t>(point));
}

// Trims the active clip as an event asks, without the restore step of trimIn and trimOut, so the
// clip must still hold its old point when the event arrives. A NaN point means no value and is
// ignored.
void BaseResourceViewer::onTrimHandler(platform::core::Event& event)
{
    const MediaClipPtr clip = m_model.activeClip();
    auto* changed = dynamic_cast<kernel::events::MediaClipEvent*>(&event);
    if (!clip || !changed || std::isnan(changed->newPoint))
        return;
    trimClip(clip, event.type(), changed->newPoint);
}

// Commits a trim as a command and reports it. The return value says whether the playhead was
// repositioned, not whether the trim was made: an out trim away from the playhead returns false
// even though its command was invoked.
bool BaseResourceViewer::trimClip(
    const MediaClipPtr& clip, const std::string& type, double newPoint, double startBeforeTrim, bool)
{
    if (!clip || !m_commandManager)
        return false;
    auto track = getTimeline(clip->layerId());
    const bool in = type == kernel::events::MediaClipEvent::ON_IN_POINT_CHANGED;
    const auto point = static_cast<int32_t>(std::max(0.0, newPoint));
    std::shared_ptr<CommandBase> command;
    bool moved = false;
    double delta = 0;
    // Delta, the old start time and the playhead are all read from the clip before the command is
    // invoked, because the command may change the points they are based on.
    if (in) {
        delta = newPoint - clip->inPoint();
        // NaN means the caller knows of no earlier start time, so the clip's current one is taken
        // as the value to return to.
        const double oldTime = std::isnan(startBeforeTrim) ? clip->startTime() : startBeforeTrim;
        command = std::make_shared<commands::ChangeInPointCommand>(track, clip, point, oldTime, containerOf(m_player));
        m_model.setMarkerPositionNoDispatch(static_cast<int32_t>(clip->startTime()));
        moved = true;
    } else {
        delta = static_cast<double>(clip->outPoint()) - newPoint;
        command = std::make_shared<commands::ChangeOutPointCommand>(track, clip, point, containerOf(m_player));
        // If the playhead sits exactly at the clip's end it moves along with the edge. With the
        // end at 8000 and the out point going from 4000 to 3000, delta is 1000 and the playhead
        // goes to 7000. Elsewhere this branch leaves it alone.
        if (m_model.markerPosition() == static_cast<int32_t>(clip->startTime() + clip->totalDuration())) {
            m_model.setMarkerPositionNoDispatch(static_cast<int32_t>(std::max(0.0, m_model.markerPosition() - delta)));
            moved = true;
        }
    }
    if (isTransition(clip) && !moved)
        m_model.setMarkerPositionNoDispatch(static_cast<int32_t>(std::max(0.0, m_model.markerPosition() + delta)));
    m_commandManager->invokeCommand(
        std::make_shared<foundation::riaFramework::commands::MacroCommand>(Commands{command}));
    report(foundation::applications::cms::logging::Events::EVENT_TRIM_CLIP,
        platform::core::Variant::object({{"direction", in ? "in" : "out"}, {"layer", layerTypeOf(track.get())}}));
    return moved;
}

// Filters, envelopes and the player.

void BaseResourceViewer::changeFilters(
    const MediaClipPtr& clip, kernel::filters::Filters filters, bool updateThumbnail, bool record)
{
    if (!clip || !m_commandManager)
        return;
    // The filters in force now are what undo gives back.
    auto previous = clip->filters();
    // Both filter sets are moved into the command, so neither may be used after this call. With
    // record false the change is made without an entry in the history.
    m_commandManager->invokeCommand(std::make_shared<commands::ChangeFiltersCommand>(getTimeline(clip->layerId()),
                                        clip, std::move(filters), compositeContainerOf(m_player),
                                        std::move(previous), updateThumbnail),
        {.addToHistory = record});
}

void BaseResourceViewer::updateControlPoints(const MediaClipPtr& clip,
    const std::vector<std::shared_ptr<platform::display::geom::Point>>& newPoints,
    const std::vector<std::shared_ptr<platform::display::geom::Point>>& oldPoints)
{
    if (!m_commandManager)
        return;
    // Execution is switched off, unlike for the other edits here, so the command is handed over
    // for the history without the new points being applied by this call.
    m_commandManager->invokeCommand(
        std::make_shared<commands::UpdateGraphPointsCommand>(clip, newPoints, oldPoints), {.execute = false});
}

void BaseResourceViewer::refreshMediaPlayer(TimelineContainer* track, const MediaClipPtr& clip)
{
    // The short form looks the clip up on the track and keeps the model's active clip until
    // setActiveClip replaces it.
    refreshMediaPlayer(track, clip, false, false);
}

void BaseResourceViewer::refreshMediaPlayer(
    TimelineContainer* track, const MediaClipPtr& given, bool useGivenClip, bool clearActiveClip)
{
    if (!given)
        return;
    MediaClipPtr clip = given;
    if (!useGivenClip && track) {
        // The clip now at the given index may be a different object from the one passed in, for
        // instance after a command has rebuilt it. The track's object is used and takes over the
        // given in and out points. If the position is empty, the player is left as it is.
        clip = getClipAt(*track, static_cast<int32_t>(given->index()));
        if (!clip)
            return;
        clip->setInPoint(given->inPoint());
        clip->setOutPoint(given->outPoint());
    }
    if (clearActiveClip)
        m_model.setActiveClip(nullptr);
    auto transitions = transitionManager();
    auto transition = std::dynamic_pointer_cast<TransitionMediaClip>(clip);
    // The old transition is taken off before the clip is activated and the new one is applied
    // last, after the effects, so that two are not in force at once.
    if (transition && transitions)
        transitions->removeTransition();
    setActiveClip(clip);
    applyEffects();
    if (m_timelineController)
        m_timelineController->enableButtons(true);
    // The position is given in the clip's own time. With the playhead at 6000, a start of 5000 and
    // an in point of 0, the transition is applied at 1000.
    if (transition && transitions)
        transitions->applyTransition(transition,
            static_cast<double>(m_model.markerPosition()) - clip->startTime() + clip->inPoint());
}

// Does nothing for a player whose controller is not a composite one, so callers need not check the
// kind of player.
void BaseResourceViewer::applyEffects()
{
    if (auto* composite = compositeController(m_player))
        composite->applyEffects();
}

void BaseResourceViewer::removeMediaElement(const std::string& logicalName)
{
    // The cast also covers a missing player and a container that holds no separate elements; in
    // both cases the call has no effect.
    if (auto container = std::dynamic_pointer_cast<ICompositeMediaContainer>(
            m_player ? m_player->mediaContainer() : nullptr))
        container->removeElement(logicalName);
}

}  // namespace applications::cinefold::views
