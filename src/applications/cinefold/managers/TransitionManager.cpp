/*
 * Carries out the transition between two neighbouring clips: it finds or creates a display for
 * either side, moves both to matching times and gives them to the clip's transition with a
 * progress from 0 to 1. applyTransition starts the seeks, settle goes on when m_seekingCount shows
 * no open wait, and apply draws. When both sides show the same asset, a clone plays the right
 * side, and a hand-over afterwards keeps it visible until the original stream has caught up.
 * removeTransition undoes the state and forgets the clip. Waits are listeners bound to this
 * object, so they must be ended through the matching unwatch methods.
 */
#include "applications/cinefold/managers/TransitionManager.h"

#include "applications/cinefold/events/TransitionEvent.h"
#include "applications/cinefold/managers/ImageManager.h"
#include "applications/cinefold/managers/ISMILManager.h"
#include "applications/cinefold/managers/SMILManagerRegistry.h"
#include "applications/cinefold/transitions/TransitionRegistry.h"
#include "applications/cinefold/transitions/types/SWFTransition.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "applications/cms/CMSApplication.h"
#include "applications/cms/commands/Commands.h"
#include "foundation/utils/BasicEvent.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetContent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/assets/AssetObject.h"
#include "kernel/content/ContentVideo.h"
#include "kernel/content/IContentUpdateable.h"
#include "kernel/content/IContentVideo.h"
#include "kernel/content/IDimensionProvider.h"
#include "kernel/content/NewContentImage.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/events/MediaClipEvent.h"
#include "kernel/filters/IFilterManager.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/ErrorEvent.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/media/MovieClip.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/UIComponent.h"
#include "services/rpc/events/ContentItemEvent.h"

#include <algorithm>
#include <cmath>

namespace applications::cinefold::managers {

using foundation::utils::logging::CustomLogger;
using kernel::content::IContentStream;
using kernel::content::IContentVideo;
using kernel::content::NewContentImage;
using kernel::events::CustomMediaEvent;
using platform::core::ErrorEvent;
using platform::core::Event;
using platform::core::IEventDispatcher;
using platform::display::DisplayObject;
using platform::ui::UIComponent;

namespace {

// A sideways cast from the display base to the stream interface. It gives null both for no display
// and for a display that is no stream, such as a plain shape, so callers test the result alone.
IContentStream* asStream(const TransitionManager::DisplayPtr& display)
{
    return dynamic_cast<IContentStream*>(display.get());
}

IContentVideo* asVideo(const TransitionManager::DisplayPtr& display)
{
    return dynamic_cast<IContentVideo*>(display.get());
}

// A side whose picture or video has not arrived yet.
bool isPending(const TransitionManager::DisplayPtr& display)
{
    // A display that offers no dimensions cannot be waited for and counts as arrived.
    auto* provider = dynamic_cast<kernel::content::IDimensionProvider*>(display.get());
    return provider && !provider->isInitialized();
}

// Streams announce being shown and hidden; plain displays only change.
void setShown(DisplayObject* display, bool value)
{
    if (!display)
        return;
    // The concrete classes are tried first so that their own setVisible runs and not the one of
    // DisplayObject.
    if (auto* image = dynamic_cast<NewContentImage*>(display))
        image->setVisible(value);
    else if (auto* video = dynamic_cast<kernel::content::ContentVideo*>(display))
        video->setVisible(value);
    else
        display->setVisible(value);
}

void setShown(const TransitionManager::DisplayPtr& display, bool value)
{
    setShown(display.get(), value);
}

// What a stream side notices when its content has arrived.
const std::string& loadedNotice(const TransitionManager::DisplayPtr& display)
{
    // Used both to add and to remove the loading listener, so it must give the same name for a
    // display each time.
    if (asVideo(display))
        return kernel::content::ContentVideo::META_DATA_LOADED;
    return NewContentImage::COMPLETE;
}

// Rounds to the nearest millisecond, 1499.6 to 1500. Negative values and NaN fail the comparison
// and give 0, which also avoids an undefined conversion to unsigned.
uint32_t toTime(double value)
{
    return value > 0 ? static_cast<uint32_t>(std::lround(value)) : 0;
}

// Event targets arrive as dispatchers, whose address may differ from that of the display base of
// the same object. They are brought to one type here before pointers are compared.
DisplayObject* displayOf(IEventDispatcher* dispatcher)
{
    return dynamic_cast<DisplayObject*>(dispatcher);
}

}  // namespace

// The sequence manager is read from the registry at this point, so a host has to install it before
// building this object. Without one, wholeSequencePlaying is false and playTransition leaves the
// volumes alone.
TransitionManager::TransitionManager()
    : m_defaultTarget(std::make_shared<platform::display::Shape>())
    , m_assetManager(kernel::assets::AssetManager::sharedInstance())
    , m_smilManager(SMILManagerRegistry::instance().smil())
{
    // The sample pictures come from the style sheet. Either may be missing, and that side of a
    // preview is then null.
    if (auto declaration = platform::ui::StyleManager::instance().getStyleDeclaration(PREVIEW_SELECTOR)) {
        if (auto factory = declaration->getStyle("leftImage").classFactory())
            m_leftPreview = factory->newInstance();
        if (auto factory = declaration->getStyle("rightImage").classFactory())
            m_rightPreview = factory->newInstance();
    }
}

// The listeners and the timer reach this object by a bare pointer, so they are withdrawn here.
// Weakly held displays are locked first, as they may be gone already.
TransitionManager::~TransitionManager()
{
    clearWaits();
    if (auto content = m_watchedContent.lock())
        unwatchContent(*content);
    if (auto stream = m_handOverStream.lock()) {
        stream->removeEventListener(CustomMediaEvent::MEDIA_POSITION, this, &TransitionManager::onHandOverPosition);
        stream->removeEventListener(UIComponent::SHOW, this, &TransitionManager::onHandOverShown);
    }
    m_handOverTimer.cancel();
    for (const auto& [model, awaited] : m_modelsLoadMap)
        model->removeEventListener(services::rpc::events::ContentItemEvent::LOADED, this, &TransitionManager::onModelLoaded);
    for (const auto& [dispatcher, load] : m_cloneLoads)
        if (auto clone = load.clone.lock())
            unwatchCloneLoad(*clone);
    if (m_currentClip)
        m_currentClip->removeEventListener(kernel::events::MediaClipEvent::NEIGHBOUR_CHANGED, this,
            &TransitionManager::onNeighbourChanged);
    if (auto container = m_mediaContainer.lock())
        container->removeEventListener(UIComponent::RESIZE, this, &TransitionManager::onResize);
}

std::shared_ptr<DisplayObject> TransitionManager::defaultTarget() const
{
    return m_defaultTarget;
}

TransitionManager::DisplayPtr TransitionManager::preparedClone(const ClipPtr& clip) const
{
    auto found = m_clonedTransitions.find(clip);
    return found == m_clonedTransitions.end() ? nullptr : found->second;
}

// The container is held weakly, so the other methods lock it and must cope with null. The sides of
// a running transition are not moved to the new container.
void TransitionManager::setMediaContainer(std::shared_ptr<views::CompositeMediaContainer> container)
{
    if (auto previous = m_mediaContainer.lock())
        previous->removeEventListener(UIComponent::RESIZE, this, &TransitionManager::onResize);
    m_mediaContainer = container;
    if (container)
        container->addEventListener(UIComponent::RESIZE, this, &TransitionManager::onResize);
}

// Setting the same clip again returns early, which keeps the neighbour listener from being added
// twice. Null is allowed and ends the watching.
void TransitionManager::setCurrentClip(const ClipPtr& clip)
{
    if (m_currentClip == clip)
        return;
    using kernel::events::MediaClipEvent;
    if (m_currentClip)
        m_currentClip->removeEventListener(MediaClipEvent::NEIGHBOUR_CHANGED, this, &TransitionManager::onNeighbourChanged);
    m_currentClip = clip;
    if (m_currentClip)
        m_currentClip->addEventListener(MediaClipEvent::NEIGHBOUR_CHANGED, this, &TransitionManager::onNeighbourChanged);
}

// Gives 0 without a clip; applyTransition stops on 0 before it divides by this length.
uint32_t TransitionManager::length() const
{
    return m_currentClip ? m_currentClip->totalDuration() : 0;
}

bool TransitionManager::wholeSequencePlaying() const
{
    return m_smilManager && m_smilManager->isPlaying();
}

// ---- preview, apply, settle ----

void TransitionManager::previewTransition(const ClipPtr& clip)
{
    if (!clip)
        return;
    // A new clip gets the two sample pictures as its sides. A repeated call for the same clip
    // keeps the sides and just draws again.
    if (clip != m_currentClip) {
        setCurrentClip(clip);
        initializeView();
        fitSamples();
        m_leftTarget = m_leftPreview;
        m_rightTarget = m_rightPreview;
        setShown(m_leftTarget, true);
        setShown(m_rightTarget, true);
        auto container = m_mediaContainer.lock();
        if (container && container->mediaHolder()) {
            if (m_leftTarget)
                container->mediaHolder()->addChild(m_leftTarget);
            if (m_rightTarget)
                container->mediaHolder()->addChild(m_rightTarget);
        }
    }
    // The clip has been made current above, so applyTransition does not call initializeClip, which
    // would replace the samples by the clips' real content.
    applyTransition(m_currentClip, 0);
}

// The position is on the same time line as the clip's in point. Sides that have to seek make the
// drawing wait: with waitForSeek, settle runs from the seek notices, otherwise at the end of this
// call. While playing, the sides are not moved and the transition's own stream follows them.
void TransitionManager::applyTransition(const ClipPtr& clip, double position, bool waitForSeek, bool seek)
{
    if (!m_isActive || !clip)
        return;
    // A clip without a layer is accepted only when it is already current, as a previewed clip is.
    if (clip != m_currentClip && clip->layerId().empty())
        return;
    if (checkTargetsModel(clip)) {
        // A single request is kept, so a later call replaces an earlier one; onModelLoaded repeats
        // it when the last model has arrived.
        m_modelLoadObject = ModelLoadObject{clip, position, waitForSeek, seek};
        return;
    }
    // With an in point of 10000 and a length of 2000, position 10500 gives t = 500 and a progress
    // of 0.25.
    const double t = position - clip->inPoint();
    if (clip != m_currentClip)
        initializeClip(clip);
    const uint32_t transitionLength = length();
    // initializeClip drops the clip again when neither side has a display, so the current clip is
    // tested after it.
    if (!m_currentClip || transitionLength == 0)
        return;

    // A late notice from an earlier call must not count for this one.
    clearWaits();
    m_position = t / transitionLength;
    if (m_position == 0 && m_leftTarget && !m_leftTarget->visible())
        setShown(m_leftTarget, true);
    if (m_position == 1 && m_rightTarget && !m_rightTarget->visible())
        setShown(m_rightTarget, true);
    // With seek off, the picture is drawn at once from the present stream positions, before the
    // sides are moved below.
    if (!seek)
        settle(nullptr);

    auto leftClip = m_currentClip->leftClip();
    auto rightClip = m_currentClip->rightClip();
    if (!m_isPlaying) {
        auto moveSide = [&](int index, const DisplayPtr& side, const MediaClipPtr& sideClip, double time) {
            auto* stream = asStream(side);
            if (!stream || !sideClip)
                return;
            const uint32_t target = getNearestPosition(sideClip, toTime(time));
            auto* video = asVideo(side);
            // A side already at its target and not seeking needs no move, and waiting for it could
            // leave the drawing without the notice it expects.
            if (stream->position() == target && !(video && video->isSeeking()))
                return;
            // Watched before the position is set, so a notice raised inside setPosition is not
            // missed. Only videos are waited for.
            if (waitForSeek && video)
                watchSeek(index, side);
            stream->setPosition(target);
        };
        // The left clip runs on past its out point, and the right one leads up to its in point.
        // With a left out point of 5000, a right in point of 3000, a length of 2000 and t = 500,
        // the left goes to 5500 and the right to 1500.
        if (leftClip)
            moveSide(0, m_leftTarget, leftClip, static_cast<double>(leftClip->outPoint()) + t);
        if (rightClip)
            moveSide(1, m_rightTarget, rightClip,
                static_cast<double>(rightClip->inPoint()) - transitionLength + t);
        // No seek is being waited for, so the picture is drawn now; otherwise onSeekComplete does
        // it.
        if (m_seekingCount == 0)
            settle(nullptr);
        return;
    }
    auto* right = asStream(m_rightTarget);
    if (right && rightClip && m_currentContent) {
        // During play the right stream is the clock, and its position is turned back into sequence
        // time: 10000 + 1500 + 2000 - 3000 = 10500.
        const double matching = static_cast<double>(m_currentClip->inPoint()) + right->position() + transitionLength
            - rightClip->inPoint();
        // The transition stream is not moved backwards. If the right side has not gained on it, it
        // advances by the minimum step, so it still makes progress.
        if (matching > m_currentContent->position())
            m_currentContent->setPosition(toTime(matching));
        else
            m_currentContent->setPosition(m_currentContent->position() + MINIMUM_STEP_MS);
    }
    settle(nullptr);
}

// Slot 0 is the left side and slot 1 the right. A slot holds one wait, so applyTransition clears
// the old ones before it gets here. The counter goes up with the slot and down in unwatchSeek.
void TransitionManager::watchSeek(int index, const DisplayPtr& side)
{
    side->addEventListener(CustomMediaEvent::MEDIA_POSITION, this, &TransitionManager::onSeekComplete);
    side->addEventListener(ErrorEvent::IO_FAILURE, this, &TransitionManager::onSeekFailed);
    m_seekWatched[index] = side;
    ++m_seekingCount;
}

// Returns whether this side was being waited for. The handlers rely on that to ignore notices that
// no open wait asked for, and the counter drops only on a match.
bool TransitionManager::unwatchSeek(IEventDispatcher* side)
{
    for (auto& watched : m_seekWatched) {
        auto display = watched.lock();
        if (!display || display.get() != displayOf(side))
            continue;
        display->removeEventListener(CustomMediaEvent::MEDIA_POSITION, this, &TransitionManager::onSeekComplete);
        display->removeEventListener(ErrorEvent::IO_FAILURE, this, &TransitionManager::onSeekFailed);
        watched.reset();
        --m_seekingCount;
        return true;
    }
    return false;
}

// Loading waits share m_seekingCount with the seeks, so the drawing holds back until both kinds
// are over.
bool TransitionManager::unwatchLoading(IEventDispatcher* side)
{
    for (auto& watched : m_loadWatched) {
        auto display = watched.lock();
        if (!display || display.get() != displayOf(side))
            continue;
        display->removeEventListener(loadedNotice(display), this, &TransitionManager::applyTransitionAfterLoading);
        watched.reset();
        --m_seekingCount;
        return true;
    }
    return false;
}

void TransitionManager::clearWaits()
{
    for (auto& watched : m_seekWatched)
        if (auto display = watched.lock())
            unwatchSeek(display.get());
    for (auto& watched : m_loadWatched)
        if (auto display = watched.lock())
            unwatchLoading(display.get());
    // A display that has died cannot be unwatched and so does not lower the counter. Emptying the
    // slots and zeroing the counter brings the two back into step.
    for (auto& watched : m_seekWatched)
        watched.reset();
    for (auto& watched : m_loadWatched)
        watched.reset();
    m_seekingCount = 0;
}

void TransitionManager::onSeekComplete(Event& event)
{
    if (!unwatchSeek(event.currentTarget()))
        return;
    settle(event.currentTarget());
}

// Called with the reporting side, it returns while the other side is still awaited; called with
// null, it goes on whatever the counter says.
void TransitionManager::settle(IEventDispatcher* reported)
{
    if (reported && m_seekingCount > 0)
        return;
    if (m_leftTarget && m_rightTarget && m_currentClip) {
        double progress = std::clamp(m_position, 0.0, 1.0);
        // While the clip is being resized the picture is held at one end: state 1 shows the start,
        // state 2 the finish.
        if (m_currentClip->isResizing() == 1)
            progress = 0;
        else if (m_currentClip->isResizing() == 2)
            progress = 1;
        // Kept for applyTransitionAfterLoading, which draws at this progress once the content has
        // arrived.
        m_oldPosition = progress;
        bool waiting = false;
        for (int index = 0; index < 2; ++index) {
            const DisplayPtr& side = index == 0 ? m_leftTarget : m_rightTarget;
            if (!isPending(side))
                continue;
            waiting = true;
            // A repeated call finds this side watched already; a second entry would raise the
            // counter twice for one notice.
            if (m_loadWatched[index].lock() == side)
                continue;
            side->addEventListener(loadedNotice(side), this, &TransitionManager::applyTransitionAfterLoading);
            m_loadWatched[index] = side;
            ++m_seekingCount;
        }
        if (waiting) {
            // Both sides are hidden while one is missing, so half a transition is not seen. The
            // completion event is put off too, until the content has loaded.
            setShown(m_leftTarget, false);
            setShown(m_rightTarget, false);
            return;
        }
        apply(progress);
    }
    dispatchEvent(std::make_shared<events::TransitionEvent>(events::TransitionEvent::SEEK_COMPLETED));
}

// Draws after the last missing side has arrived, at the progress settle stored, without seeking
// again.
void TransitionManager::applyTransitionAfterLoading(Event& event)
{
    if (!unwatchLoading(event.currentTarget()))
        return;
    if (m_seekingCount > 0 || !m_leftTarget || !m_rightTarget)
        return;
    apply(m_oldPosition);
    dispatchEvent(std::make_shared<events::TransitionEvent>(events::TransitionEvent::SEEK_COMPLETED));
}

void TransitionManager::onSeekFailed(Event& event)
{
    if (!unwatchSeek(event.currentTarget()))
        return;
    // If the other side is still awaited, nothing is raised here and its outcome decides: should
    // it arrive, settle draws as usual.
    if (m_seekingCount == 0)
        dispatchEvent(std::make_shared<events::TransitionEvent>(events::TransitionEvent::SEEK_FAILED));
}

void TransitionManager::apply(double progress)
{
    if (!m_currentClip)
        return;
    const MediaClipPtr sideClips[2] = {m_currentClip->leftClip(), m_currentClip->rightClip()};
    const DisplayPtr sides[2] = {m_leftTarget, m_rightTarget};
    for (int index = 0; index < 2; ++index) {
        const auto& side = sides[index];
        if (!side)
            continue;
        if (!side->visible())
            setShown(side, true);
        auto* stream = asStream(side);
        if (stream && m_filterManager && sideClips[index])
            side->setFilters(m_filterManager->getActiveFiltersFor(
                sideClips[index], stream->position(), side->width(), side->height()));
    }
    // Runs after both sides are visible and filtered. A clip without a transition just shows its
    // sides.
    if (const auto& transition = m_currentClip->transition())
        transition->applyTransition(m_leftTarget, m_rightTarget, progress);
}

// ---- play, pause, stop, remove ----

void TransitionManager::playTransition(const ClipPtr& clip, double position)
{
    if (!clip)
        return;
    const double t = position - clip->inPoint();
    if (clip != m_currentClip)
        initializeClip(clip);
    if (!m_currentClip)
        return;
    // A video on the right serves as the clock in applyTransition, so the transition stream's own
    // timer is off then. A picture has no running time to follow, so the timer stays on.
    if (m_currentContent)
        m_currentContent->setUseTimer(!asVideo(m_rightTarget));
    // Raised before the closing applyTransition, which would otherwise take the paused path and
    // seek both sides.
    m_isPlaying = true;
    const double transitionLength = length();
    auto leftClip = m_currentClip->leftClip();
    auto rightClip = m_currentClip->rightClip();

    // The left side must play beyond its cut: an out point of 5000 with a length of 2000 is moved
    // to 7000. A left stream that already plays is not restarted.
    if (auto* left = asStream(m_leftTarget); left && leftClip) {
        if (auto* updateable = dynamic_cast<kernel::content::IContentUpdateable*>(m_leftTarget.get()))
            updateable->setOutPoint(toTime(leftClip->outPoint() + transitionLength));
        if (!left->playing())
            left->play(getNearestPosition(leftClip, toTime(leftClip->outPoint() + t)));
    }
    if (auto* right = asStream(m_rightTarget); right && rightClip) {
        // The right side starts one transition length before its in point: 3000 - 2000 = 1000. If
        // there is less material than that before the in point, toTime holds the start at 0.
        const uint32_t start = toTime(rightClip->inPoint() - transitionLength);
        if (auto* updateable = dynamic_cast<kernel::content::IContentUpdateable*>(m_rightTarget.get())) {
            right->setPosition(start);
            updateable->setInPoint(start);
            updateable->setOutPoint(rightClip->outPoint());
        } else if (auto* video = asVideo(m_rightTarget)) {
            video->setInPoint(start);
        }
        right->play(getNearestPosition(rightClip, toTime(rightClip->inPoint() - transitionLength + t)));
    }
    if (m_smilManager) {
        // Takes the volume each clip has at the cut, the left at its out point and the right at
        // its in point. A clip without a property graph passes NaN to the sequence manager in
        // place of a value.
        auto volumeAt = [this](const MediaClipPtr& sideClip, uint32_t time) {
            const auto& graph = sideClip->propertyGraph();
            return m_smilManager->getSoundTransform(sideClip, graph ? graph->getValueAtTime(time) : IContentStream::NaN).volume;
        };
        if (auto* video = asVideo(m_leftTarget); video && leftClip)
            video->setVolume(volumeAt(leftClip, leftClip->outPoint()));
        if (auto* video = asVideo(m_rightTarget); video && rightClip)
            video->setVolume(volumeAt(rightClip, rightClip->inPoint()));
    }
    applyTransition(m_currentClip, position);
}

void TransitionManager::onContentPause(Event&)
{
    // Lowering the flag sends later calls of applyTransition back to seeking the sides.
    m_isPlaying = false;
    if (auto* left = asStream(m_leftTarget))
        left->pause();
    if (auto* right = asStream(m_rightTarget))
        right->pause();
}

void TransitionManager::stopTransition()
{
    // The neighbours are read from the current clip, so this has to run before the clip is
    // cleared.
    if (!m_currentClip)
        return;
    if (m_currentContent)
        m_currentContent->setUseTimer(true);
    m_isPlaying = false;
    const bool sequencePlaying = wholeSequencePlaying();
    // Both clips come from one asset and the sequence plays on, so the left stream must carry on
    // as the right clip. It takes the clone's position but no earlier than the in point: a clone
    // at 2990 with an in point of 3000 gives 3000.
    if (m_cloneTarget && sequencePlaying) {
        auto* left = asStream(m_leftTarget);
        auto* clone = asStream(m_cloneTarget);
        auto rightClip = m_currentClip->rightClip();
        if (left && rightClip) {
            const uint32_t target =
                getNearestPosition(rightClip, std::max(rightClip->inPoint(), clone ? clone->position() : 0));
            if (left->playing())
                left->setPosition(target);
            else
                left->play(target);
        }
    } else if (auto* left = asStream(m_leftTarget)) {
        // Reached without a clone or with the sequence at rest.
        left->stop();
    }
    // With the sequence playing, the right side is the clip that follows and has to keep running.
    if (auto* right = asStream(m_rightTarget); right && !sequencePlaying)
        right->stop();
}

void TransitionManager::removeTransition(const std::shared_ptr<void>& target)
{
    // Only the transition stream's notices are watched; any other target has none to drop.
    DisplayPtr watched;
    // No target means the current transition stream. A target other than that stream falls out
    // below, so a notice from an older stream cannot end the present transition.
    if (!target || (m_currentContent && target.get() == static_cast<void*>(m_currentContent.get())))
        watched = m_currentContent;
    if (!target && !watched)
        return;
    // Must come before anything is hidden or removed, or the hide notice would call this method
    // again.
    if (watched)
        unwatchContent(*watched);
    clearWaits();
    if (m_isPlaying)
        stopTransition();
    const auto transition = m_currentClip ? m_currentClip->transition() : nullptr;
    // An applied transition restores the sides itself; otherwise they are merely hidden.
    if (transition && transition->isApplied()) {
        transition->removeTransition(m_leftTarget, m_rightTarget);
    } else {
        setShown(m_leftTarget, false);
        setShown(m_rightTarget, false);
    }
    if (m_leftTarget == m_defaultTarget || m_rightTarget == m_defaultTarget)
        if (auto* parent = m_defaultTarget->parent())
            parent->removeChild(m_defaultTarget);
    if (m_cloneTarget) {
        auto* left = asVideo(m_leftTarget);
        auto* clone = asStream(m_cloneTarget);
        // The original stream is not yet where the clone is, or is still seeking, so hiding the
        // clone now would show a wrong picture. With the sequence at rest, or both at the same
        // place, the clone can go at once.
        if (wholeSequencePlaying() && left && clone && (left->position() != clone->position() || left->isSeeking()))
            startCloneHandOver();
        else
            removeClone();
    }
    // Comes after the hand-over has started, as that still reads the right clip from the current
    // one.
    setCurrentClip(nullptr);
    m_currentContent.reset();
    for (const auto& side : {m_leftTarget, m_rightTarget})
        if (side != m_defaultTarget)
            resizeObject(side);
    m_leftTarget.reset();
    m_rightTarget.reset();
    // Without this, a model that arrives later would bring the removed transition back.
    m_modelLoadObject.reset();
}

// ---- the transition stream ----

void TransitionManager::initializeView()
{
    m_currentContent.reset();
    auto container = m_mediaContainer.lock();
    if (!container || !m_currentClip)
        return;
    m_currentContent = std::dynamic_pointer_cast<NewContentImage>(container->getSeqElement(m_currentClip->logicalName()));
    if (!m_currentContent)
        return;
    if (m_currentContent->visible()) {
        // The flag tells onContentHidden that this hiding is the manager's own doing; without it
        // the hide notice would remove the transition being set up.
        m_contentShowed = true;
        m_currentContent->setVisible(false);
        m_contentShowed = false;
    }
    // The same stream is not hooked up twice when a clip is initialised again.
    if (m_watchedContent.lock() == m_currentContent)
        return;
    if (auto previous = m_watchedContent.lock())
        unwatchContent(*previous);
    m_currentContent->addEventListener(UIComponent::HIDE, this, &TransitionManager::onContentHidden);
    m_currentContent->addEventListener(DisplayObject::LEFT_STAGE, this, &TransitionManager::onContentHidden);
    m_currentContent->addEventListener(UIComponent::SHOW, this, &TransitionManager::onContentShown);
    m_currentContent->addEventListener(CustomMediaEvent::MEDIA_PAUSE, this, &TransitionManager::onContentPause);
    m_watchedContent = m_currentContent;
}

void TransitionManager::unwatchContent(IEventDispatcher& content)
{
    content.removeEventListener(UIComponent::HIDE, this, &TransitionManager::onContentHidden);
    content.removeEventListener(DisplayObject::LEFT_STAGE, this, &TransitionManager::onContentHidden);
    content.removeEventListener(UIComponent::SHOW, this, &TransitionManager::onContentShown);
    content.removeEventListener(CustomMediaEvent::MEDIA_PAUSE, this, &TransitionManager::onContentPause);
    // The slot is cleared only if it refers to this stream, so another watched one is not
    // forgotten.
    if (auto watched = m_watchedContent.lock(); watched && displayOf(&content) == watched.get())
        m_watchedContent.reset();
}

void TransitionManager::onContentShown(Event& event)
{
    if (auto* content = dynamic_cast<NewContentImage*>(event.currentTarget())) {
        // The transition's own picture stays hidden because the two sides are shown in its place.
        // The flag keeps this hiding from counting as the end of the transition.
        m_contentShowed = true;
        content->setVisible(false);
        m_contentShowed = false;
    }
}

void TransitionManager::onContentHidden(Event& event)
{
    if (m_contentShowed || m_ignoreRemoveChild)
        return;
    auto* content = displayOf(event.currentTarget());
    if (!content)
        return;
    // removeTransition compares plain addresses, and these depend on the type a pointer was
    // converted from. The current stream is therefore passed on as m_currentContent itself, so
    // that the comparison matches.
    removeTransition(m_currentContent && content == m_currentContent.get() ? std::shared_ptr<void>(m_currentContent)
                                                                            : content->shared_from_this());
}

// ---- sides ----

uint32_t TransitionManager::getNearestPosition(const MediaClipPtr& clip, uint32_t time, int direction) const
{
    // The time comes back unchanged when keyframes are not used, without a clip, and for an asset
    // that has no video model.
    if (!m_useKeyframes || !clip)
        return time;
    auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::VideoModel>(
        clip->logicalName());
    if (!model)
        return time;
    using kernel::syncronization::KeyframeManager;
    // The keyframe helper works on static data, so the video's times are lent to it for this one
    // query and taken back after it; otherwise the next user would search in this video's times.
    KeyframeManager::times = model->times();
    KeyframeManager::isLoopable = model->isLoopable();
    const uint32_t keyframe = KeyframeManager::seekToPreciseKeyframe(time, direction);
    KeyframeManager::times.reset();
    KeyframeManager::isLoopable = false;
    return keyframe;
}

void TransitionManager::initializeClip(const ClipPtr& clip)
{
    setCurrentClip(clip);
    // Must happen before m_cloneTarget is overwritten below, or the old clone would stay on
    // display with nothing left to remove it.
    if (m_cloneTarget)
        removeClone();
    auto leftClip = clip->leftClip();
    auto rightClip = clip->rightClip();
    m_leftTarget = getContentForClip(leftClip);
    // One stream cannot show two times at once, so when both clips use the same asset the right
    // side gets a clone.
    if (leftClip && rightClip && leftClip->logicalName() == rightClip->logicalName()) {
        checkForClone(clip);
        DisplayPtr clone = preparedClone(clip);
        if (!clone) {
            clone = createContentForClip(clip);
            if (clone)
                m_clonedTransitions[clip] = clone;
        }
        m_cloneTarget = clone;
        if (m_cloneTarget) {
            resizeObject(m_cloneTarget);
            // Placed beside the original, as the order of the two sides is settled within one
            // parent.
            if (m_leftTarget && m_leftTarget->parent())
                m_leftTarget->parent()->addChild(m_cloneTarget);
        }
        m_rightTarget = m_cloneTarget;
    } else {
        m_rightTarget = getContentForClip(rightClip);
    }
    // A missing neighbour is replaced by a black shape the size of the other side. Offset 0 puts
    // it beneath the right side and offset 1 above the left, so the right side is on top in both
    // cases.
    if (!m_leftTarget && m_rightTarget) {
        copyTargetToDefault(m_rightTarget, 0);
        m_leftTarget = m_defaultTarget;
    } else if (!m_rightTarget && m_leftTarget) {
        copyTargetToDefault(m_leftTarget, 1);
        m_rightTarget = m_defaultTarget;
    }
    if (m_leftTarget && m_rightTarget) {
        auto* parent = m_leftTarget->parent();
        // The right side has to lie above the left. With the right at 1 and the left at 3, moving
        // the right to 3 shifts the left down to 2.
        if (parent && parent == m_rightTarget->parent()
            && parent->getChildIndex(m_rightTarget.get()) < parent->getChildIndex(m_leftTarget.get()))
            parent->setChildIndex(m_rightTarget.get(), parent->getChildIndex(m_leftTarget.get()));
        initializeView();
    } else {
        // Neither neighbour could be shown. Callers find the current clip empty and stop.
        setCurrentClip(nullptr);
    }
}

TransitionManager::DisplayPtr TransitionManager::getContentForClip(const MediaClipPtr& clip)
{
    auto container = m_mediaContainer.lock();
    if (!clip || !container)
        return nullptr;
    // An element already in the container is used again, found by its logical name.
    auto element = container->getSeqElement(clip->logicalName());
    if (!element) {
        const std::string contentType = clip->contentType();
        if (contentType.find("content_video") != std::string::npos) {
            if (m_assetManager)
                element = kernel::assets::AssetContent::stream(m_assetManager->loadAsset(clip->logicalName()));
        } else if (contentType == "content_image") {
            auto image = std::make_shared<NewContentImage>(clip->logicalName());
            ImageManager::getInstance().loadAssetToImage(image, container->width(), container->height());
            element = image;
        }
        if (element)
            container->addSeqElement(element);
    } else if (auto video = std::dynamic_pointer_cast<IContentVideo>(element); video && video->notFound() && m_assetManager) {
        // A video marked as not found is requested once more, while its existing element is still
        // returned.
        m_assetManager->loadAsset(clip->logicalName());
    }
    return std::dynamic_pointer_cast<DisplayObject>(element);
}

void TransitionManager::copyTargetToDefault(const DisplayPtr& source, int offset)
{
    if (!source)
        return;
    m_defaultTarget->setX(source->x());
    m_defaultTarget->setY(source->y());
    auto& pen = m_defaultTarget->graphics();
    pen.clear();
    pen.beginFill(0, 1);
    pen.drawRect(0, 0, source->width(), source->height());
    pen.endFill();
    // A negative offset redraws the shape but leaves its place in the display list alone, as
    // onResize needs.
    if (offset < 0)
        return;
    auto* parent = source->parent();
    if (!parent)
        return;
    // Taken out first, so that the source's index is read without the shape in the list; otherwise
    // it could be one too high.
    if (m_defaultTarget->parent() == parent)
        parent->removeChild(m_defaultTarget);
    // Offset 0 inserts at the source's index and so beneath it, offset 1 just above. The limit
    // keeps the index within the list.
    parent->addChildAt(m_defaultTarget, std::min(parent->getChildIndex(source.get()) + offset, parent->numChildren()));
}

// Keeps the stored clone in step with the neighbours. It is dropped when the two sides no longer
// share an asset, kept while its logical name still matches, and otherwise made anew.
void TransitionManager::checkForClone(const ClipPtr& clip)
{
    if (!clip)
        return;
    auto leftClip = clip->leftClip();
    auto rightClip = clip->rightClip();
    if (!leftClip || !rightClip || leftClip->logicalName() != rightClip->logicalName()) {
        m_clonedTransitions.erase(clip);
        return;
    }
    auto stored = preparedClone(clip);
    auto* storedStream = asStream(stored);
    if (stored && storedStream && storedStream->logicalName() == leftClip->logicalName())
        return;
    if (auto clone = createContentForClip(clip))
        m_clonedTransitions[clip] = clone;
    else
        m_clonedTransitions.erase(clip);
}

// Reads the left clip alone, since a clone is wanted only where both neighbours use the same
// asset. Null means that content of this kind, or without a video model, cannot be cloned.
TransitionManager::DisplayPtr TransitionManager::createContentForClip(const ClipPtr& clip)
{
    auto leftClip = clip ? clip->leftClip() : nullptr;
    if (!leftClip)
        return nullptr;
    const std::string& logicalName = leftClip->logicalName();
    const std::string contentType = leftClip->contentType();
    auto& logger = CustomLogger::getInstance(this);
    if (contentType.find("content_video") != std::string::npos) {
        logger.debug("Creating clone for video inside a transition. logicalName=" + logicalName);
        auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::VideoModel>(logicalName);
        if (!model || !m_assetManager)
            return nullptr;
        std::string url = model->mediaURL();
        const std::string& host = kernel::assets::AssetObject::hostName;
        if (url.find(host) == std::string::npos && url.find("://") == std::string::npos)
            url = host + url;
        auto video = m_assetManager->createContentVideoInstance(logicalName, url, model->orgWidth(), model->orgHeight());
        auto clone = std::dynamic_pointer_cast<DisplayObject>(video);
        if (!clone)
            return nullptr;
        // Watched before loadMedia, so that an early result is not lost.
        watchCloneLoad(clone, logicalName, url, true);
        video->loadMedia(false);
        resizeObject(clone);
        return clone;
    }
    if (contentType == "content_image") {
        logger.debug("Creating clone for image inside a transition. logicalName=" + logicalName);
        auto image = std::make_shared<NewContentImage>(logicalName);
        watchCloneLoad(image, logicalName, {}, false);
        const auto container = m_mediaContainer.lock();
        const auto bounds = container ? container->correctBounds() : platform::display::geom::Rectangle();
        ImageManager::getInstance().loadAssetToImage(image, bounds.width, bounds.height);
        return image;
    }
    return nullptr;
}

void TransitionManager::watchCloneLoad(const DisplayPtr& clone, const std::string& logicalName, const std::string& url, bool video)
{
    if (video) {
        clone->addEventListener(kernel::content::ContentVideo::VIDEO_COMPLETE, this, &TransitionManager::onVideoCloneLoaded);
        clone->addEventListener(ErrorEvent::IO_FAILURE, this, &TransitionManager::onVideoCloneFailed);
        clone->addEventListener(ErrorEvent::SECURITY_FAILURE, this, &TransitionManager::onVideoCloneFailed);
    } else {
        clone->addEventListener(ImageManager::ASSET_LOADED, this, &TransitionManager::onImageCloneLoaded);
    }
    // The entry is found by the display's address and refers to it weakly, so waiting for a load
    // does not keep a clone alive.
    m_cloneLoads[clone.get()] = CloneLoad{clone, logicalName, url};
}

// Removes the notices of both kinds, so callers need not know whether the clone is a video or a
// picture.
void TransitionManager::unwatchCloneLoad(IEventDispatcher& clone)
{
    clone.removeEventListener(kernel::content::ContentVideo::VIDEO_COMPLETE, this, &TransitionManager::onVideoCloneLoaded);
    clone.removeEventListener(ErrorEvent::IO_FAILURE, this, &TransitionManager::onVideoCloneFailed);
    clone.removeEventListener(ErrorEvent::SECURITY_FAILURE, this, &TransitionManager::onVideoCloneFailed);
    clone.removeEventListener(ImageManager::ASSET_LOADED, this, &TransitionManager::onImageCloneLoaded);
}

// Hands out the record once and stops listening, so a second notice from the same clone finds
// nothing. The record is copied first because erasing invalidates the iterator.
std::optional<TransitionManager::CloneLoad> TransitionManager::takeCloneLoad(IEventDispatcher* dispatcher)
{
    auto* display = displayOf(dispatcher);
    auto found = m_cloneLoads.find(display);
    if (found == m_cloneLoads.end())
        return std::nullopt;
    CloneLoad load = found->second;
    m_cloneLoads.erase(found);
    unwatchCloneLoad(*dispatcher);
    return load;
}

void TransitionManager::onVideoCloneLoaded(Event& event)
{
    auto load = takeCloneLoad(event.currentTarget());
    if (!load)
        return;
    CustomLogger::getInstance(this).info(
        "Load complete for clone of asset with logicalName: " + load->logicalName + " url=" + load->url);
    // Fitting on creation has no effect while the clone has no size, so it is repeated here. If
    // the clone is gone, the null display is ignored.
    resizeObject(load->clone.lock());
}

void TransitionManager::onVideoCloneFailed(Event& event)
{
    auto load = takeCloneLoad(event.currentTarget());
    if (!load)
        return;
    CustomLogger::getInstance(this).error(
        CLONE_LOAD_ERROR + load->logicalName + " url=" + load->url);
}

void TransitionManager::onImageCloneLoaded(Event& event)
{
    auto load = takeCloneLoad(event.currentTarget());
    if (!load)
        return;
    CustomLogger::getInstance(this).info(
        "Load complete for clone of asset with logicalName: " + load->logicalName);
    resizeObject(load->clone.lock());
    // The transition was set up without the finished picture, so it is taken down and applied
    // again. Clip and position are saved first because removeTransition clears both sources. With
    // a wait still open, the rebuild is left out and the pending notice does the drawing.
    if (m_currentClip && m_seekingCount == 0) {
        const ClipPtr clip = m_currentClip;
        const double position = m_currentContent ? m_currentContent->position() : clip->inPoint();
        removeTransition();
        applyTransition(clip, position);
    }
}

// Takes the clone off display but leaves it in m_clonedTransitions, so the next run of the same
// clip can use it again. Lowering the flag also makes a hand-over timer that is still pending do
// nothing.
void TransitionManager::removeClone()
{
    m_switchingClone = false;
    if (!m_cloneTarget)
        return;
    setShown(m_cloneTarget, false);
    if (auto* parent = m_cloneTarget->parent())
        parent->removeChild(m_cloneTarget);
    if (auto* stream = asStream(m_cloneTarget))
        stream->stop();
    m_cloneTarget.reset();
}

// ---- clone hand-over ----

void TransitionManager::startCloneHandOver()
{
    // Begins the change from the clone back to the original stream, which is sent to the clone's
    // position while the clone stays visible. onHandOverPosition reports its arrival, and
    // finishHandOver swaps the two.
    auto source = m_leftTarget;
    auto* stream = asStream(source);
    auto rightClip = m_currentClip ? m_currentClip->rightClip() : nullptr;
    if (!stream || !rightClip) {
        removeClone();
        return;
    }
    m_switchingClone = true;
    // One stream at a time is followed, so listeners on an earlier one are removed before the slot
    // is reused.
    if (auto previous = m_handOverStream.lock(); previous && previous != source) {
        previous->removeEventListener(CustomMediaEvent::MEDIA_POSITION, this, &TransitionManager::onHandOverPosition);
        previous->removeEventListener(UIComponent::SHOW, this, &TransitionManager::onHandOverShown);
    }
    m_handOverStream = source;
    source->addEventListener(CustomMediaEvent::MEDIA_POSITION, this, &TransitionManager::onHandOverPosition);
    source->addEventListener(UIComponent::SHOW, this, &TransitionManager::onHandOverShown);
    auto* clone = asStream(m_cloneTarget);
    // The listener is on already, so a quick arrival is heard. The target is never before the
    // right clip's in point.
    stream->setPosition(getNearestPosition(rightClip, std::max(rightClip->inPoint(), clone ? clone->position() : 0)));
    setShown(source, false);
    setShown(m_cloneTarget, true);
}

void TransitionManager::onHandOverPosition(Event& event)
{
    event.currentTarget()->removeEventListener(CustomMediaEvent::MEDIA_POSITION, this, &TransitionManager::onHandOverPosition);
    auto source = m_handOverStream.lock();
    // Nothing is finished if the hand-over was called off, or if the stream is the left side of a
    // transition, which then decides what is shown.
    if (!m_switchingClone || !source || source == m_leftTarget)
        return;
    auto* stream = asStream(source);
    const double streamLength = stream ? stream->length() : 0;
    // Gives the stream a moment to show its new picture, between 100 and 400 ms. A length of 200
    // gives floor(3.33) * 100 = 300, a length of 30 is raised to 100, and one of 600 is lowered to
    // 400.
    const double delay = std::min(400.0, std::max(100.0, std::floor(streamLength / 60) * 100));
    m_handOverTimer.cancel();
    // The timer may fire after this object is gone. The token is tested before a member is
    // touched, so the order of the two conditions matters.
    std::weak_ptr<char> alive = m_alive;
    m_handOverTimer = platform::runtime::Scheduler::callAfter(delay, [this, alive] {
        if (alive.expired() || !m_switchingClone)
            return;
        finishHandOver();
    });
}

void TransitionManager::finishHandOver()
{
    // Lowered, and the clone removed, before the stream is shown; otherwise onHandOverShown would
    // hide it again at once.
    m_switchingClone = false;
    removeClone();
    if (auto source = m_handOverStream.lock())
        setShown(source, true);
}

// The sequence may show the original stream while the clone still covers for it, so it is hidden
// again. When the hand-over is over, the first showing ends the watch.
void TransitionManager::onHandOverShown(Event& event)
{
    if (m_switchingClone && m_cloneTarget) {
        setShown(displayOf(event.currentTarget()), false);
        return;
    }
    event.currentTarget()->removeEventListener(UIComponent::SHOW, this, &TransitionManager::onHandOverShown);
    if (auto source = m_handOverStream.lock(); source && source.get() == displayOf(event.currentTarget()))
        m_handOverStream.reset();
}

// ---- models and animation assets ----

bool TransitionManager::checkTargetsModel(const ClipPtr& clip)
{
    for (const auto& neighbour : {clip->leftClip(), clip->rightClip()}) {
        if (!neighbour)
            continue;
        auto model = kernel::dataModel::ObjectFactory::getObjectByLogicalNameAs<kernel::contentModels::AbstractMediaModel>(
            neighbour->logicalName());
        // A neighbour without a model, with content already loaded or with a request under way
        // needs nothing more.
        if (!model || model->contentLoaded() || m_modelsLoadMap.count(model))
            continue;
        // Registered and entered in the map before the load command runs, so that an immediate
        // answer is counted.
        model->addEventListener(services::rpc::events::ContentItemEvent::LOADED, this, &TransitionManager::onModelLoaded);
        m_modelsLoadMap[model] = true;
        if (auto workspace = applications::cms::CMSApplication::context(); workspace && workspace->commandManager())
            workspace->commandManager()->execute(applications::cms::commands::Commands::LOAD_COMPLETE_CONTENT,
                platform::core::Variant::array({platform::core::Variant::native(model->contentItem())}));
    }
    // True while a model is awaited, even one requested for a different clip.
    return !m_modelsLoadMap.empty();
}

void TransitionManager::onModelLoaded(Event& event)
{
    event.currentTarget()->removeEventListener(
        services::rpc::events::ContentItemEvent::LOADED, this, &TransitionManager::onModelLoaded);
    for (auto it = m_modelsLoadMap.begin(); it != m_modelsLoadMap.end(); ++it) {
        // Both pointers are brought to the dispatcher type, as the addresses of different bases of
        // one object may differ.
        if (static_cast<IEventDispatcher*>(it->first.get()) == event.currentTarget()) {
            m_modelsLoadMap.erase(it);
            break;
        }
    }
    // Waits for the last model, so that the stored request runs once with both neighbours
    // complete.
    if (!m_modelsLoadMap.empty() || !m_modelLoadObject)
        return;
    // Copied because applyTransition takes the clip by reference and may replace the stored
    // request while it runs.
    const ModelLoadObject request = *m_modelLoadObject;
    applyTransition(request.clip, request.position, request.waitForSeek, request.seek);
    m_modelLoadObject.reset();
}

void TransitionManager::loadAssetToTransition(const std::string& logicalName)
{
    if (!m_assetManager)
        return;
    // The guard token keeps a load that ends after this object's destruction from calling into it.
    m_assetManager->loadAssetWithListener(logicalName, false, IContentStream::NaN, IContentStream::NaN,
        platform::core::Listener::member(this, &TransitionManager::onSwfTransitionLoaded).guardedBy(m_alive));
}

void TransitionManager::onSwfTransitionLoaded(Event& event)
{
    if (auto* sender = event.currentTarget())
        sender->removeEventListener(event.type(), this, &TransitionManager::onSwfTransitionLoaded);
    const std::string& type = event.type();
    // The event type carries the logical name after its first seven characters, so a type of
    // twelve characters gives the last five. A shorter type gives an empty name.
    const std::string logicalName = type.size() > 7 ? type.substr(7) : std::string();
    auto transition = std::dynamic_pointer_cast<transitions::types::SWFTransition>(
        transitions::TransitionRegistry::instance().getTransition(logicalName));
    auto* loaded = dynamic_cast<foundation::utils::BasicEvent*>(&event);
    auto holder = loaded ? kernel::assets::AssetContent::displayAs<platform::display::DisplayObjectContainer>(loaded->detail())
                         : nullptr;
    // The movie is expected as the first child of the loaded display. If it is not there, nothing
    // is registered, but the rest of the handler still runs.
    if (transition && holder && holder->numChildren() > 0) {
        if (auto movie = std::dynamic_pointer_cast<platform::media::MovieClip>(holder->getChildAt(0)))
            transition->registerSWF({movie, static_cast<int>(movie->stageWidth()), static_cast<int>(movie->stageHeight())});
    }
    // The clip on display uses this very transition, so it is drawn again now that its animation
    // is available.
    if (transition && m_currentClip
        && transitions::TransitionRegistry::instance().getTransition(m_currentClip->logicalName()) == transition) {
        setShown(m_leftTarget, true);
        setShown(m_rightTarget, true);
        applyTransition(m_currentClip, m_currentContent ? m_currentContent->position() : m_currentClip->inPoint());
    }
    // Raised whether or not a movie could be registered.
    auto notice = foundation::utils::BasicEvent::make(events::TransitionEvent::SWF_TRANSITION_LOADED, logicalName);
    dispatchEvent(notice);
}

// ---- resizing and neighbours ----

void TransitionManager::resizeObject(const DisplayPtr& display)
{
    auto container = m_mediaContainer.lock();
    // Written as a negated comparison so that NaN sizes are refused along with zero and negative
    // ones.
    if (!display || !container || !(container->width() > 0) || !(container->height() > 0))
        return;
    // A display without a size, such as one not loaded yet, is left as it is; the load handlers of
    // clones call this again.
    if (!(display->width() > 0) || !(display->height() > 0))
        return;
    container->resizeComponent(*display, display->width(), display->height());
}

void TransitionManager::fitSamples()
{
    resizeObject(m_leftPreview);
    resizeObject(m_rightPreview);
}

void TransitionManager::onResize(Event&)
{
    fitSamples();
    if (!m_currentClip)
        return;
    // The effect was made for the old sizes, so it is undone before the sides change and applied
    // again at the end.
    if (const auto& transition = m_currentClip->transition(); transition && transition->isApplied())
        transition->removeTransition(m_leftTarget, m_rightTarget);
    if (m_leftTarget == m_defaultTarget)
        copyTargetToDefault(m_rightTarget, -1);
    else if (m_rightTarget == m_defaultTarget)
        copyTargetToDefault(m_leftTarget, -1);
    if (m_cloneTarget)
        resizeObject(m_cloneTarget);
    // Drawn at the present position with seek off, so the new size shows without waiting for the
    // streams.
    applyTransition(m_currentClip, m_currentContent ? m_currentContent->position() : m_currentClip->inPoint(), false, false);
}

void TransitionManager::onNeighbourChanged(Event&)
{
    // The sides belong to the former neighbours. With the current clip cleared, the next
    // applyTransition for this clip looks both sides up again.
    removeTransition();
}

}  // namespace applications::cinefold::managers
