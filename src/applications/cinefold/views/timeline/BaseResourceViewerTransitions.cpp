/*
 * Builds media clips for timeline tracks and keeps the thumbnails of graphics clips in step with
 * the drawing canvas. createClip resolves the track, createNewMediaClip picks the clip type and
 * its times, and the clip reaches the track through a new-item or swap command once neighbouring
 * transitions are checked. Clips whose video model is still loading wait in EditState until a
 * listener resumes their preparation. Thumbnails come from grabImages, which isolates one canvas
 * layer at a time and matches it to a clip by the clip's uid.
 */
#include "applications/cinefold/views/timeline/BaseResourceViewer.h"
#include "kernel/plugin/events/PluginModuleEvent.h"

#include "applications/cinefold/commands/timeline/NewItemCommand.h"
#include "applications/cinefold/commands/timeline/SwapCommand.h"
#include "applications/cinefold/controllers/timeline/ITimelineController.h"
#include "applications/cinefold/controls/timeline/IDragHandler.h"
#include "applications/cinefold/data/LayerData.h"
#include "applications/cinefold/data/MediaClipCollection.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cinefold/managers/MovieProxyManager.h"
#include "applications/cinefold/managers/timeline/MovieSlideManager.h"
#include "applications/cinefold/serialization/SerializationEvent.h"
#include "applications/cinefold/transitions/TransitionRegistry.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "applications/cinefold/views/ICompositeMediaPlayer.h"
#include "applications/cms/ICMSContext.h"
#include "applications/cms/commands/Commands.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/riaFramework/events/CommandEvent.h"
#include "foundation/utils/BitmapUtils.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "gui/controls/media/MediaInfo.h"
#include "kernel/content/MediaClip.h"
#include "kernel/content/TransitionTypes.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/BitmapData.h"
#include "platform/runtime/Scheduler.h"
#include "platform/runtime/UID.h"
#include "platform/ui/UIComponent.h"
#include "riaFramework/commands/CommandBaseVisual.h"
#include "riaFramework/controllers/IEditorController.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "services/rpc/events/ContentItemEvent.h"

#include <algorithm>
#include <ctime>

namespace applications::cinefold::views {

using kernel::content::MediaClip;
using kernel::contentModels::AbstractMediaModel;
using kernel::transitions::TransitionMediaClip;
using timeline::TimelineContainer;

// A listener that is removed when the record goes.
struct HeldListener {
    // Weak, so the record does not keep the dispatcher alive; if the dispatcher goes first,
    // remove() has nothing left to do.
    std::weak_ptr<platform::core::EventDispatcher> target;
    // Must stay declared before listener: members are initialised in declaration order, and the
    // listener's initialiser reads type after eventType has been moved from.
    std::string type;
    platform::core::Listener listener;

    HeldListener(const std::shared_ptr<platform::core::EventDispatcher>& on, std::string eventType,
        platform::core::Listener::Callback callback)
        : target(on), type(std::move(eventType)), listener(on->addEventListener(type, std::move(callback)))
    {
    }
    // A copy would, when destroyed, remove the registration that the original still relies on.
    HeldListener(const HeldListener&) = delete;
    HeldListener& operator=(const HeldListener&) = delete;
    ~HeldListener() { remove(); }
    void remove()
    {
        if (auto on = target.lock())
            on->removeEventListener(type, listener);
        // Turns a second call into a no-op, so retire() can remove early and the destructor can
        // still call remove().
        target.reset();
    }
};

namespace {

// Stops the listener at once; the record itself goes after the event being handled, whose handler it holds.
void retire(std::unique_ptr<HeldListener> held)
{
    // onVideoModelLoaded looks its record up with operator[], which yields an empty pointer for an
    // unknown name.
    if (!held)
        return;
    held->remove();
    // The callback body is empty because its capture does the work: it owns the record until the
    // scheduler lets go of it. The shared_ptr keeps the lambda copyable, which a unique_ptr
    // capture would not.
    platform::runtime::Scheduler::callLater([done = std::shared_ptr<HeldListener>(std::move(held))] {});
}

}  // namespace

struct BaseResourceViewer::EditState {
    // Clips prepared again once their video model has loaded.
    std::vector<MediaClipPtr> waitingClips;
    // One listener for "loaded" on each model the waiting clips need, by logical name.
    std::map<std::string, std::unique_ptr<HeldListener>> waitingModels;
    // Listens on the canvas bridge for the next filled layer after each new drawing clip.
    std::vector<std::unique_ptr<HeldListener>> populating;
    // Handle of the latest delayed refresh requested by onSlideUpdateProperties; a newer request
    // overwrites it.
    platform::runtime::CallHandle slidePropertiesCall;
};

namespace {

// A null clip gives false, so the neighbour rules can pass in the result of getClipAt without
// testing it first.
bool isTransition(const kernel::content::MediaClipPtr& clip)
{
    return std::dynamic_pointer_cast<TransitionMediaClip>(clip) != nullptr;
}

bool hasPart(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

std::shared_ptr<AbstractMediaModel> modelNamed(const std::string& logicalName)
{
    return kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<AbstractMediaModel>(logicalName);
}

// "content_item_" + the local date without leading zeros + "_" + a new UID.
std::string drawingLogicalName()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 are written as 2024 and 3.
    return "content_item_" + std::to_string(local.tm_year + 1900) + "-" + std::to_string(local.tm_mon + 1) + "-"
        + std::to_string(local.tm_mday) + "_" + platform::runtime::UID::create();
}

}  // namespace

BaseResourceViewer::EditState& BaseResourceViewer::editState()
{
    // Created on first use, so a view that never waits for anything carries no state. The
    // reference stays valid as long as m_editState keeps this object.
    if (!m_editState)
        m_editState = std::make_shared<EditState>();
    return *m_editState;
}

void BaseResourceViewer::callNextFrame(std::function<void(BaseResourceViewer&)> call)
{
    // The pending call holds the view weakly: it neither prolongs the view's life nor runs after
    // the view has gone.
    std::weak_ptr<platform::display::DisplayObject> alive = weak_from_this();
    platform::runtime::Scheduler::callNextFrame([alive, call = std::move(call)] {
        if (auto view = std::dynamic_pointer_cast<BaseResourceViewer>(alive.lock()))
            call(*view);
    });
}

// Clip creation.

BaseResourceViewer::MediaClipPtr BaseResourceViewer::createClip(const ::gui::controls::media::MediaInfo& media,
    uint32_t startTime, const std::string& layerId, double duration, int32_t index, bool record)
{
    // -1 stands for "no length given". NaN needs its own test because NaN < 0 is false; other
    // values lose their fraction, so 2500.7 becomes 2500.
    const int32_t length = std::isnan(duration) || duration < 0 ? -1 : static_cast<int32_t>(duration);
    return createClip(media, startTime, layerId, length, index, record, true);
}

BaseResourceViewer::MediaClipPtr BaseResourceViewer::createClip(const ::gui::controls::media::MediaInfo& media,
    uint32_t startTime, const std::string& layerId, int32_t length, int32_t index, bool record, bool full)
{
    auto track = getTimeline(layerId);
    if (!track)
        return nullptr;
    // -1 means append: with four clips on the track the new one gets index 4, and a track without
    // a data provider gives 0.
    const int32_t at = index == -1 ? (track->dataProvider() ? static_cast<int32_t>(track->dataProvider()->length()) : 0)
                                   : index;
    // Index comes before length here, the reverse of this method's own parameter order. Both are
    // int32_t, so the compiler will not notice a swap.
    return createNewMediaClip(media, startTime, track, at, length, record, full);
}

// Wraps an image or video in a newly created drawing model and returns a clip that names the
// drawing, not the source. The drawing gets a fresh name on each call, so two clips made from one
// picture do not share a drawing.
BaseResourceViewer::MediaClipPtr BaseResourceViewer::createMediaClipFromSVGModel(
    bool picture, const std::string& logicalName)
{
    auto drawing = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>(
        "content_drawing", drawingLogicalName(), "createdSVG", "", "content_drawing");
    if (picture)
        drawing->setImageLogicalName(logicalName);
    else
        drawing->setAssetLogicalName(logicalName);
    return std::make_shared<MediaClip>(drawing->logicalName());
}

// With full set, the clip is also placed on the track through a command and may replace or delete
// a transition next to it. Without it, the caller gets a prepared clip and the track stays as it
// was. A length of -1 selects the default for the kind of media.
BaseResourceViewer::MediaClipPtr BaseResourceViewer::createNewMediaClip(const ::gui::controls::media::MediaInfo& media,
    int64_t startTime, const TimelineContainerPtr& track, int32_t index, int32_t length, bool record, bool full)
{
    if (!track)
        return nullptr;
    auto model = modelNamed(media.logicalName);
    auto picture = std::dynamic_pointer_cast<kernel::contentModels::ImageModel>(model);
    auto video = std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(model);
    MediaClipPtr clip;
    // On a graphics layer, images and videos become drawings. Other media leave clip empty here
    // and get a plain clip further down.
    if (track->type() == "SVG_LAYER") {
        if (picture) {
            clip = createMediaClipFromSVGModel(true, media.logicalName);
            clip->setDuration(DEFAULT_SVG_CLIP_DURATION);
            clip->setOutPoint(DEFAULT_SVG_CLIP_DURATION);
        } else if (video) {
            clip = createMediaClipFromSVGModel(false, media.logicalName);
            clip->setDuration(video->duration());
            clip->setOutPoint(video->duration());
        }
    }

    // The existing transition that the new one will replace; it stays null for ordinary clips and
    // when full is false.
    MediaClipPtr swapped;
    if (picture && !picture->transition().empty()) {
        auto transition = std::make_shared<TransitionMediaClip>(media.logicalName);
        const auto& kind = picture->transition();
        auto& registry = transitions::TransitionRegistry::instance();
        // A kind containing the SWF marker is looked up in the registry by the clip's logical
        // name, other kinds by the kind itself.
        transition->setTransition(registry.getTransition(
            hasPart(kind, kernel::content::TransitionTypes::SWF) ? transition->logicalName() : kind));
        // Replaces a drawing clip made above, so a picture that carries a transition ends up as a
        // transition on a graphics layer too.
        clip = transition;
        if (full)
            swapped = handleNeighbourTransitions(index, track, clip->logicalName());
    }
    if (!clip)
        clip = std::make_shared<MediaClip>(media.logicalName);
    const bool transition = isTransition(clip);

    // Tests the source model, so a picture wrapped in a drawing has its default times overwritten
    // here when a length was given.
    if (picture || std::dynamic_pointer_cast<kernel::contentModels::SVGModel>(model)) {
        if (!transition) {
            const uint32_t made = length == -1 ? DEFAULT_SVG_CLIP_DURATION : static_cast<uint32_t>(length);
            clip->setDuration(made);
            clip->setOutPoint(made);
        } else {
            // For a transition, length sets the duration, while the out point starts at
            // DEFAULT_DURATION whatever length was passed.
            clip->setDuration(length == -1 ? TransitionMediaClip::DEFAULT_MAX_DURATION : length);
            clip->setOutPoint(TransitionMediaClip::DEFAULT_DURATION);
        }
    }
    clip->setLabel(media.title);
    // Transitions keep the out point set above. For other clips a length of 3000 gives an out
    // point of 3000, while -1 uses the clip's own duration, with negative values raised to 0
    // before the unsigned cast.
    if (!transition)
        clip->setOutPoint(length == -1 ? static_cast<uint32_t>(std::max(0.0, clip->duration()))
                                       : static_cast<uint32_t>(length));
    clip->setLayerId(track->resourceId());
    clip->setLayerType(track->type());
    // -1 asks for a start directly after the clip before index, or 0 if there is none. Other
    // negative values are clamped to 0 below.
    if (startTime == -1) {
        auto before = getClipAt(*track, index - 1);
        startTime = before ? before->endTime() : 0;
    }
    clip->setStartTime(static_cast<uint32_t>(std::max<int64_t>(0, startTime)));

    // Registered before the command is invoked, so a layer filled while the command runs is not
    // missed. The handler may capture this because the record lives in the view's own state and
    // unregisters when destroyed.
    if (clip->knownContentType() == "content_drawing" && m_slideManager) {
        auto& state = editState();
        state.populating.push_back(std::make_unique<HeldListener>(m_slideManager,
            serialization::SerializationEvent::POPULATE_FINISHED,
            [this](platform::core::Event& event) { onPopulateFinished(event); }));
    }
    updatePropertyGraph(clip);
    if (!full)
        return clip;

    // A short video may not sit next to a transition, so one found there is deleted and index
    // follows the shift. With index 3 and a transition at 2, the deletion moves later clips down
    // and index becomes 2; with the transition at 3, index stays 3.
    if (track->type() == "VIDEO_LAYER" && video && clip->totalDuration() < TRANSITION_THRESHOLD) {
        if (const auto r = deleteTransitionNeighbours(index, track))
            index = *r;
    }
    if (swapped) {
        if (!m_activeTimeline)
            m_activeTimeline = track;
        m_dragHandler->setIsDragging(false);
        // The command receives the old transition and the new logical name, not the new clip,
        // which is still returned to the caller. No new-item command follows, so the number of
        // clips is not raised here.
        if (m_commandManager)
            m_commandManager->invokeCommand(std::make_shared<commands::SwapCommand>(track, swapped, clip->logicalName()));
        return clip;
    }
    auto command = std::make_shared<commands::NewItemCommand>(track, clip, index);
    setNewItemCreated(true);
    if (m_commandManager) {
        if (record) {
            m_commandManager->invokeCommand(command);
        } else {
            // Runs the same insertion but asks for it to be left out of the history. Afterwards
            // the duration is raised to the total duration if it was shorter; the recorded path
            // leaves it alone.
            m_commandManager->invokeCommand(command, {.addToHistory = false});
            if (clip->totalDuration() > clip->duration())
                clip->setDuration(clip->totalDuration());
        }
    }
    return clip;
}

// The two transition rules.

BaseResourceViewer::MediaClipPtr BaseResourceViewer::handleNeighbourTransitions(int32_t i,
    const TimelineContainerPtr& track, const std::string&, bool moving, int32_t o) const
{
    if (!track)
        return nullptr;
    const int32_t count = track->dataProvider() ? static_cast<int32_t>(track->dataProvider()->length()) : 0;
    auto at = [&](int32_t index) { return getClipAt(*track, index); };
    // A clip inserted at i lands between the present i - 1 and i, so those two are checked, the
    // left one first.
    if (!moving) {
        if (isTransition(at(i - 1)))
            return at(i - 1);
        if (isTransition(at(i)))
            return at(i);
        return nullptr;
    }
    // For a move, i is the target and o the index the clip comes from. The clip at i becomes a
    // neighbour whichever side the move starts from.
    if (isTransition(at(i)))
        return at(i);
    // Moving left puts the clip in front of i, so the other neighbour is i - 1.
    if (o > i && i > 0 && i < count && isTransition(at(i - 1)))
        return at(i - 1);
    // Moving right first takes the clip out at o, which shifts the rest down. From 1 to 3, it ends
    // up between the clips that were at 3 and 4, hence i + 1.
    if (o < i && isTransition(at(i + 1)))
        return at(i + 1);
    return nullptr;
}

// Deletes at most one transition beside position i, preferring the left one, and returns the index
// at which the clip should then be placed. An empty result means nothing was deleted and the
// caller keeps its index; 0 is a valid position, so it could not serve as that signal.
std::optional<int32_t> BaseResourceViewer::deleteTransitionNeighbours(
    int32_t i, const TimelineContainerPtr& track, bool moving, int32_t o)
{
    if (!track)
        return std::nullopt;
    const int32_t count = track->dataProvider() ? static_cast<int32_t>(track->dataProvider()->length()) : 0;
    // For a move to the right the neighbours are i and i + 1, so i is raised to let the i - 1 and
    // i tests below cover them. With o = 1, i = 3 and six clips, the tests look at 3 and 4. At the
    // last position i stays as it is.
    if (moving && o < i && i < count - 1)
        ++i;
    int32_t r = 0;
    if (isTransition(getClipAt(*track, i - 1)))
        r = i - 1;
    else if (isTransition(getClipAt(*track, i)))
        r = i;
    else
        return std::nullopt;
    deleteClip(getClipAt(*track, r), true, track.get());
    // Taking the dragged clip out from before r shifts the target once more. With o = 1 and a
    // transition deleted at 3, the result is 2.
    if (moving && o < r)
        --r;
    return r;
}

// Preparing a clip's envelope and media.

void BaseResourceViewer::updatePropertyGraph(const MediaClipPtr& clip)
{
    if (!clip)
        return;
    const std::string type = clip->knownContentType();
    if (hasPart(type, "content_video")) {
        auto video = std::dynamic_pointer_cast<kernel::contentModels::VideoModel>(modelNamed(clip->logicalName()));
        if (!video)
            return;
        // The channel count is read only once the content has loaded, so the clip is parked and
        // this method runs again from onVideoModelLoaded. A video without a content item cannot be
        // requested and goes on with the channel count it has.
        if (!video->contentLoaded() && video->contentItem()) {
            auto& state = editState();
            state.waitingClips.push_back(clip);
            const std::string name = video->logicalName();
            // Several clips may wait for one model; the first registers the listener and sends the
            // load request, later ones just join the queue.
            if (!state.waitingModels.count(name)) {
                state.waitingModels[name] = std::make_unique<HeldListener>(video,
                    services::rpc::events::ContentItemEvent::LOADED,
                    [this, name](platform::core::Event&) { onVideoModelLoaded(name); });
                // Sent after the listener is in place, so a load that completes during execute()
                // is still noticed.
                if (auto workspace = context(); workspace && workspace->commandManager())
                    workspace->commandManager()->execute(applications::cms::commands::Commands::LOAD_COMPLETE_CONTENT,
                        platform::core::Variant::array({platform::core::Variant::native(video->contentItem())}));
            }
            return;
        }
        // Without sound channels the clip keeps no property graph, and images are treated the same
        // way.
        if (video->channels() == 0)
            clip->setPropertyGraph(nullptr);
    } else if (hasPart(type, "content_image")) {
        clip->setPropertyGraph(nullptr);
    } else if (hasPart(type, "content_sound")) {
        auto sound = std::dynamic_pointer_cast<kernel::contentModels::SoundModel>(modelNamed(clip->logicalName()));
        if (sound && sound->waveFormURL().empty())
            managers::MovieProxyManager().updateWaveformUrl(clip->logicalName());
    }
}

void BaseResourceViewer::onVideoModelLoaded(const std::string& logicalName)
{
    auto& state = editState();
    std::vector<MediaClipPtr> ready;
    // Collected from the back, so the clip queued last is prepared first.
    for (auto it = state.waitingClips.rbegin(); it != state.waitingClips.rend(); ++it)
        if ((*it)->logicalName() == logicalName)
            ready.push_back(*it);
    // The queue and the listener entry are cleared before any clip is prepared again, because
    // updatePropertyGraph may add the same clip and name anew if the content still counts as not
    // loaded.
    state.waitingClips.erase(std::remove_if(state.waitingClips.begin(), state.waitingClips.end(),
                                 [&](const MediaClipPtr& clip) { return clip->logicalName() == logicalName; }),
        state.waitingClips.end());
    // logicalName refers to the string captured in the handler that is running now. Destroying the
    // record here could free that string before the erase below uses it.
    retire(std::move(state.waitingModels[logicalName]));
    state.waitingModels.erase(logicalName);
    for (const auto& clip : ready)
        updatePropertyGraph(clip);
}

// Graphics clips and their thumbnails.

std::vector<BaseResourceViewer::MediaClipPtr> BaseResourceViewer::getSVGTimelinesData() const
{
    // Read from the unfiltered list: the sequence manager's one filter is not ours to change.
    std::vector<MediaClipPtr> clips;
    if (!m_smil || !m_smil->dataProvider())
        return clips;
    // Copies the pointers, so callers iterate over a list of their own even if the data provider
    // changes meanwhile.
    for (const auto& clip : m_smil->dataProvider()->source())
        if (clip && clip->layerType() == "SVG_LAYER")
            clips.push_back(clip);
    return clips;
}

BaseResourceViewer::MediaClipPtr BaseResourceViewer::getClipByLayer(const std::string& layerName) const
{
    const auto clips = getSVGTimelinesData();
    // Searches from the end, so the last clip wins if two share a uid.
    for (auto it = clips.rbegin(); it != clips.rend(); ++it)
        if ((*it)->uid() == layerName)
            return *it;
    return nullptr;
}

void BaseResourceViewer::onPopulateFinished(platform::core::Event& event)
{
    auto& state = editState();
    // Each handled event drops the oldest waiting record, even if the event then turns out to have
    // another type. That record may belong to the handler now running, hence retire() and not a
    // plain erase.
    if (!state.populating.empty()) {
        retire(std::move(state.populating.front()));
        state.populating.erase(state.populating.begin());
    }
    auto* populated = dynamic_cast<serialization::SerializationEvent*>(&event);
    if (!populated)
        return;
    grabImages({populated->layer});
    // The buttons are enabled only when the filled layer belongs to the active clip.
    const auto& active = m_model.activeClip();
    if (active && active->uid() == populated->layer && m_timelineController)
        m_timelineController->enableButtons(true);
}

std::shared_ptr<platform::display::BitmapData> BaseResourceViewer::grabAndScale(double scale)
{
    auto art = canvas();
    if (!art)
        return nullptr;
    // Applies pending canvas changes first, so the thumbnail shows the current drawing.
    art->validateNow();
    auto slide = m_slideManager ? m_slideManager->currentSlide() : nullptr;
    auto controller = slide ? slide->controller() : nullptr;
    auto selection = controller
        ? std::dynamic_pointer_cast<riaFramework::managers::SelectionManager>(controller->selectionManager())
        : nullptr;
    // Hidden during the capture so that selection marks do not appear in the thumbnail, then shown
    // again.
    if (selection)
        selection->hideSelection();
    auto thumbnail = art->getThumb(scale);
    if (selection)
        selection->showSelection();
    return thumbnail;
}

// Redraws the thumbnails of the named layers. names is taken by value because matched names are
// struck off, which also ends the search early; names without a graphics clip are ignored.
void BaseResourceViewer::grabImages(std::vector<std::string> names)
{
    auto art = canvas();
    if (!m_slideManager || !art)
        return;
    const auto clips = getSVGTimelinesData();
    // A copy taken before hiding anything; it is what the canvas is restored from at the end.
    const auto shown = art->currentLayers();
    art->hideAllLayers();
    for (auto clip = clips.rbegin(); clip != clips.rend() && !names.empty(); ++clip) {
        // Counts down so that erasing an entry does not skip the next one. The test comes before
        // the decrement, which keeps the unsigned index from wrapping below 0.
        for (auto name = names.size(); name-- > 0;) {
            if (names[name] != (*clip)->uid())
                continue;
            art->showLayer(names[name], false, false);
            if (auto track = getTimeline((*clip)->layerId())) {
                // updateThumb needs a position on the track, so the clip is looked up there by
                // pointer identity.
                for (int32_t i = 0; i < (track->dataProvider() ? static_cast<int32_t>(track->dataProvider()->length()) : 0);
                     ++i)
                    if (getClipAt(*track, i) == *clip)
                        track->updateThumb(i, grabAndScale());
            }
            art->hideLayer(names[name]);
            names.erase(names.begin() + static_cast<std::ptrdiff_t>(name));
        }
    }
    for (auto name = shown.rbegin(); name != shown.rend(); ++name)
        art->showLayer(*name, true, false);
    // The layers were shown again in reverse, so the saved list is written back to keep its
    // original order.
    art->currentLayersList() = shown;
}

// No value means every graphics clip, while an empty list means none.
void BaseResourceViewer::updateThumbnails(std::optional<std::vector<std::string>> names)
{
    if (m_renderersStale || m_timelines.empty()) {
        // Tries again each frame until the renderers are current and a timeline exists. The names
        // are not carried over, so the delayed run refreshes all graphics clips.
        callNextFrame([](BaseResourceViewer& view) { view.updateThumbnails(); });
        return;
    }
    if (!names) {
        names.emplace();
        const auto clips = getSVGTimelinesData();
        for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip)
            names->push_back((*clip)->uid());
    }
    grabImages(std::move(*names));
}

void BaseResourceViewer::onAfterCommandInvoke(platform::core::Event& event)
{
    auto* invoked = dynamic_cast<foundation::riaFramework::events::CommandEvent*>(&event);
    if (!invoked)
        return;
    // Commands that are not canvas commands leave the thumbnails untouched.
    auto drawing = std::dynamic_pointer_cast<riaFramework::commands::CommandBaseVisual>(invoked->command());
    if (!drawing)
        return;
    // The capture keeps the command alive until the next frame, when its layers are read and the
    // slide manager is tested again.
    callNextFrame([drawing](BaseResourceViewer& view) {
        if (view.m_slideManager)
            view.grabImages(drawing->currentLayers());
    });
}

void BaseResourceViewer::onSlideUpdateProperties(platform::core::Event&)
{
    auto art = canvas();
    if (!art)
        return;
    // Fixes the layers now: those visible at the time of the change are refreshed after the delay,
    // even if others are shown by then.
    const auto shown = art->currentLayers();
    std::weak_ptr<platform::display::DisplayObject> alive = weak_from_this();
    editState().slidePropertiesCall = platform::runtime::Scheduler::callAfter(100, [alive, shown] {
        if (auto view = std::dynamic_pointer_cast<BaseResourceViewer>(alive.lock()))
            view->grabImages(shown);
    });
}

// The record request and the player's snapshot.

void BaseResourceViewer::recordStream()
{
    // Announces the request to listeners; no recording takes place in this method.
    dispatchEvent(std::make_shared<kernel::plugin::events::PluginModuleEvent>(kernel::plugin::events::PluginModuleEvent::MODULE_RECORD));
}

std::shared_ptr<platform::display::BitmapData> BaseResourceViewer::bitmapThumb()
{
    using foundation::utils::BitmapUtils;
    auto container = m_player ? std::dynamic_pointer_cast<platform::ui::UIComponent>(m_player->mediaContainer())
                              : nullptr;
    // With no player, or a media container that is not a UIComponent, the result is a plain black
    // 128 by 96 picture.
    if (!container)
        return BitmapUtils::createBitmapData(this, 128, 96, false, 0x000000);
    // The container's laid-out size, not the bounds of what it draws.
    auto bitmap = BitmapUtils::createBitmapData(this, container->width(), container->height(), true, 0x00FFFFFF);
    // A failed draw is logged and does not reach the caller, who gets the bitmap as far as it was
    // drawn, or still in its transparent fill.
    try {
        bitmap->draw(*container);
    } catch (const std::exception& error) {
        foundation::utils::logging::CustomLogger::getInstance(this).warn(
            std::string("The player could not be drawn: ") + error.what());
    }
    return bitmap;
}

}  // namespace applications::cinefold::views
