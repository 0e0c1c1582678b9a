/*
 * Connects the controls bar to the timeline controller in both directions. Clicks and keys become
 * controller calls, while events from the controller, the command history and the model's playhead
 * flow back into button states. Listening starts in two places: setTimelineController follows the
 * play state, and onCreationComplete attaches keys, playhead and history. The sources are
 * remembered in weak pointers, apart from the model locator, so that the destructor can detach
 * from exactly the objects that were listened to. Buttons are optional throughout, and the current
 * view state decides whether the edit buttons are touched.
 */
#include "applications/cinefold/views/timeline/TimelineControllerViewerBase.h"

#include "applications/cinefold/controllers/timeline/ITimelineController.h"
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/events/TimelineEvent.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "foundation/riaFramework/events/CommandEvent.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/utils/FullscreenManager.h"
#include "kernel/content/MediaClip.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/TextField.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/SkinnableTextBase.h"
#include "platform/ui/StyleableTextField.h"

namespace applications::cinefold::views {

using events::TimelineEvent;
using foundation::riaFramework::events::CommandEvent;
using platform::display::Keyboard;
using platform::runtime::KeyboardEvent;

namespace {

// A host may leave out any button, so a missing one is skipped here and callers need no check of
// their own.
void enable(const std::shared_ptr<TimelineButton>& button, bool value)
{
    if (button)
        button->setEnabled(value);
}

// A missing button counts as disabled, which also switches off the key that stands for it.
bool isEnabled(const std::shared_ptr<TimelineButton>& button)
{
    return button && button->enabled();
}

// Either kind of text field: the classic field (also inside the toolkit's text inputs) or a text component.
bool isTextField(const platform::core::IEventDispatcher* target)
{
    return dynamic_cast<const platform::text::TextField*>(target)
        || dynamic_cast<const platform::ui::SkinnableTextBase*>(target)
        || dynamic_cast<const platform::ui::StyleableTextField*>(target);
}

}  // namespace

TimelineControllerViewerBase::TimelineControllerViewerBase() = default;

// Undoes each registration still in force. Sources that are already gone fail to lock and are
// skipped, and m_modelLocator is null if onCreationComplete never ran.
TimelineControllerViewerBase::~TimelineControllerViewerBase()
{
    if (auto target = m_keyTarget.lock())
        target->removeEventListener(KeyboardEvent::KEY_DOWN, this, &TimelineControllerViewerBase::onKeyDown);
    if (m_waitingForStage)
        removeEventListener(ENTERED_STAGE, this, &TimelineControllerViewerBase::onEnteredStage);
    if (auto history = m_history.lock())
        history->removeEventListener(
            CommandEvent::AFTER_COMMAND_INVOKE, this, &TimelineControllerViewerBase::onAfterCommandInvoke);
    if (auto controller = m_timelineController.lock())
        controller->removeEventListener(
            TimelineEvent::PLAY_STATE_CHANGED, this, &TimelineControllerViewerBase::onPlayStateChanged);
    if (m_modelLocator)
        m_modelLocator->removeEventListener(
            data::ModelLocator::MARKER_POSITION_CHANGE, this, &TimelineControllerViewerBase::onMarkerPositionChange);
}

bool TimelineControllerViewerBase::inEditorState() const
{
    const auto& state = currentState();
    return state == EDITOR || state == EDITOR_STANDALONE || state == EDITOR_MOBILE;
}

// The bar keeps only a weak reference, so somebody else must own the controller. The listener
// leaves the previous controller first; otherwise its play state would go on driving the play
// button. The button itself changes at the next event, not here.
void TimelineControllerViewerBase::setTimelineController(
    const std::shared_ptr<controllers::ITimelineController>& value)
{
    if (auto previous = m_timelineController.lock())
        previous->removeEventListener(
            TimelineEvent::PLAY_STATE_CHANGED, this, &TimelineControllerViewerBase::onPlayStateChanged);
    m_timelineController = value;
    if (value)
        value->addEventListener(
            TimelineEvent::PLAY_STATE_CHANGED, this, &TimelineControllerViewerBase::onPlayStateChanged);
}

// Callers store the new value before calling this, so a listener that reads the getter already
// sees it. Setting the same value again raises no event.
void TimelineControllerViewerBase::announce(const std::string& property, bool oldValue, bool newValue)
{
    if (oldValue != newValue)
        dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(this, property, oldValue, newValue));
}

void TimelineControllerViewerBase::setMarkersDisabled(bool value)
{
    const bool old = m_markersDisabled;
    m_markersDisabled = value;
    announce("markersDisabled", old, value);
}

void TimelineControllerViewerBase::setUseProgressBar(bool value)
{
    const bool old = m_useProgressBar;
    m_useProgressBar = value;
    announce("useProgressBar", old, value);
}

void TimelineControllerViewerBase::setMediaContainer(std::shared_ptr<ICompositeMediaContainer> value)
{
    if (value == m_mediaContainer)
        return;
    m_mediaContainer = std::move(value);
    // Old and new values are left empty in the event, so listeners have to read the new container
    // from the getter.
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(this, "mediaContainer", {}, {}));
}

void TimelineControllerViewerBase::setMediaControllerViewer(std::shared_ptr<ICompositeMediaControllerViewer> value)
{
    if (value == m_mediaControllerViewer)
        return;
    m_mediaControllerViewer = std::move(value);
    dispatchEvent(platform::core::PropertyChangeEvent::createUpdateEvent(this, "mediaControllerViewer", {}, {}));
}

// Looks the history up afresh through the editor and its tracks view. The result is null while
// either is absent, and callers must allow for that.
std::shared_ptr<foundation::riaFramework::commands::CommandManager> TimelineControllerViewerBase::commandManager() const
{
    auto editor = timelineEditor();
    auto tracks = editor ? editor->resourceViewer() : nullptr;
    return tracks ? tracks->commandManager() : nullptr;
}

// Works from coarse to fine: all six edit buttons first get the requested value, then the active
// clip, the playhead and the history switch off those that cannot act. The record audio button has
// no such condition and keeps the plain value. In "Player" the call returns before m_editButtonsOn
// is touched, so the earlier setting is remembered.
void TimelineControllerViewerBase::enableButtons(bool value)
{
    if (currentState() == PLAYER)
        return;
    for (const auto* button : {&m_recordAudioButton, &m_splitButton, &m_deleteButton, &m_clipEditButton,
             &m_undoButton, &m_redoButton})
        enable(*button, value);
    // Stored before the early return, so that after a call with false the playhead can no longer
    // switch the split button back on.
    m_editButtonsOn = value;
    if (!value)
        return;
    const auto& clip = data::ModelLocator::getInstance().activeClip();
    if (!clip) {
        enable(m_splitButton, false);
        enable(m_deleteButton, false);
        enable(m_clipEditButton, false);
    } else {
        enable(m_deleteButton, !clip->isLocked());
        updateSplitButton();
        // A video clip can be edited. A clip on the SVG layer qualifies only if the tracks view
        // recognises it as a text graphic, which also means not at all without a tracks view.
        // Clips on other layers leave the button disabled.
        bool editable = clip->layerType() == managers::SMILManagerConstants::VIDEO_LAYER;
        if (clip->layerType() == managers::SMILManagerConstants::SVG_LAYER) {
            auto editor = timelineEditor();
            auto tracks = editor ? editor->resourceViewer() : nullptr;
            editable = tracks && tracks->isTextGraphic(clip);
        }
        enable(m_clipEditButton, editable);
    }
    // Comes after the loop on purpose: it replaces the blanket true given to undo and redo with
    // what the history really allows.
    updateUndoRedo();
}

// Split needs 400 ms of the active clip on both sides of the playhead.
void TimelineControllerViewerBase::updateSplitButton()
{
    const auto& model = data::ModelLocator::getInstance();
    const auto& clip = model.activeClip();
    const int64_t p = model.markerPosition();
    bool allowed = false;
    // Locked clips and transitions can never be split, wherever the playhead is.
    if (clip && !clip->isLocked() && !std::dynamic_pointer_cast<kernel::transitions::TransitionMediaClip>(clip)) {
        const int64_t start = clip->startTime();
        const int64_t end = clip->endTime();
        const int64_t minimum = kernel::content::MediaClip::MINIMUM_DURATION;
        // Both limits are inclusive. For a clip from 1000 to 3000 the playhead may stand anywhere
        // from 1400 to 2600. A clip from 0 to 700 has no valid position, since it would need at
        // least 400 and at most 300.
        allowed = p > start && p - start >= minimum && p < end && end - p >= minimum;
    }
    enable(m_splitButton, allowed);
}

void TimelineControllerViewerBase::updateUndoRedo()
{
    auto history = commandManager();
    enable(m_undoButton, history && history->isUndoable());
    enable(m_redoButton, history && history->isRedoable());
}

void TimelineControllerViewerBase::enablePlaybackButtons(bool value)
{
    // Handled apart from the loop because the list holds pointers to TimelineButton members, and
    // the play button's member has a type of its own.
    enable(m_playButton, value);
    for (const auto* button :
        {&m_gotoStartButton, &m_gotoEndButton, &m_fullScreenButton, &m_previousButton, &m_nextButton})
        enable(*button, value);
}

// The view state, the timeline editor and its tracks view must be in place before this call, since
// the history is looked up only here.
void TimelineControllerViewerBase::onCreationComplete(platform::core::Event*)
{
    listenToKeys();
    m_modelLocator = &data::ModelLocator::getInstance();
    // The split button follows the playhead, not only the calls of enableButtons.
    m_modelLocator->addEventListener(
        data::ModelLocator::MARKER_POSITION_CHANGE, this, &TimelineControllerViewerBase::onMarkerPositionChange);
    if (inEditorState()) {
        if (auto history = commandManager()) {
            history->addEventListener(
                CommandEvent::AFTER_COMMAND_INVOKE, this, &TimelineControllerViewerBase::onAfterCommandInvoke);
            // Remembered so that the destructor detaches from this same history, even if
            // commandManager() would return another one by then.
            m_history = history;
        }
    } else {
        enable(m_playButton, true);
        enable(m_gotoStartButton, true);
        enable(m_gotoEndButton, true);
        enable(m_fullScreenButton, true);
    }
}

// Can be called repeatedly: once a live key target is held, it returns at once. If the bar is not
// on a stage yet, it waits for ENTERED_STAGE, whose handler calls this again; m_waitingForStage
// keeps that listener from being added twice and tells the destructor whether it must be removed.
void TimelineControllerViewerBase::listenToKeys()
{
    if (!m_keyTarget.expired())
        return;
    if (auto* top = stage()) {
        auto target = top->shared_from_this();
        target->addEventListener(KeyboardEvent::KEY_DOWN, this, &TimelineControllerViewerBase::onKeyDown);
        m_keyTarget = target;
        if (m_waitingForStage) {
            m_waitingForStage = false;
            removeEventListener(ENTERED_STAGE, this, &TimelineControllerViewerBase::onEnteredStage);
        }
    } else if (!m_waitingForStage) {
        m_waitingForStage = true;
        addEventListener(ENTERED_STAGE, this, &TimelineControllerViewerBase::onEnteredStage);
    }
}

void TimelineControllerViewerBase::onEnteredStage(platform::core::Event&)
{
    listenToKeys();
}

void TimelineControllerViewerBase::onAfterCommandInvoke(platform::core::Event&)
{
    // The view state is checked again because it may have changed since the listener was added.
    if (inEditorState())
        updateUndoRedo();
}

// The play button shows the state the controller reports, not the fact that it was clicked, so
// playback started or stopped elsewhere is shown as well.
void TimelineControllerViewerBase::onPlayStateChanged(platform::core::Event&)
{
    auto controller = timelineController();
    if (m_playButton && controller)
        m_playButton->setState(controller->playState());
}

void TimelineControllerViewerBase::onMarkerPositionChange(platform::core::Event&)
{
    // Without this check, moving the playhead could enable split while the edit buttons are meant
    // to be off.
    if (m_editButtonsOn && currentState() != PLAYER)
        updateSplitButton();
}

void TimelineControllerViewerBase::onKeyDown(platform::core::Event& event)
{
    auto* key = dynamic_cast<KeyboardEvent*>(&event);
    // Typing in a text field must not trigger playback or marker actions, and an open modal window
    // blocks the whole keyboard map.
    if (!key || platform::ui::PopUpManager::instance().modalWindowCount() > 0 || isTextField(event.target()))
        return;
    auto controller = timelineController();
    if (!controller)
        return;
    const uint32_t code = key->keyCode();
    // Shift+Enter stops and then plays. The return covers every other key held with Shift, so
    // Shift+Space, for one, does nothing.
    if (key->shiftKey()) {
        if (code == Keyboard::ENTER && isEnabled(m_gotoStartButton)) {
            controller->handleStop();
            controller->handlePlay();
        }
        return;
    }
    if (code == Keyboard::SPACE) {
        // Space is ignored in fullscreen, and it follows the play button's enabled state just as a
        // click would.
        if (m_playButton && m_playButton->enabled() && !foundation::utils::FullscreenManager::instance()->isInFullscreen())
            controller->handlePlay();
    } else if (code == Keyboard::ENTER) {
        if (isEnabled(m_gotoStartButton))
            controller->handleStop();
    } else if (code == Keyboard::END) {
        if (isEnabled(m_gotoEndButton))
            controller->handleEnd();
    } else if (code == Keyboard::NUMPAD_ADD) {
        // The marker keys raise events on the bar instead of calling the controller, so a listener
        // has to carry them out.
        if (controller->playState() == TimelineEvent::STATE_PAUSE && !m_markersDisabled)
            dispatchEvent(std::make_shared<TimelineEvent>(TimelineEvent::ADD_MARKER));
    } else if (code == Keyboard::NUMPAD_SUBTRACT) {
        if (m_playButton && m_playButton->state() == TimelineEvent::STATE_PAUSE && !m_markersDisabled)
            dispatchEvent(std::make_shared<TimelineEvent>(TimelineEvent::DELETE_MARKER));
    }
}

// Generates the click handlers. Each one ignores its event and does nothing if the controller is
// gone. Enabled states are not checked here, unlike in onKeyDown.
#define TIMELINE_BAR_HANDLER(Handler, operation)                   \
    void TimelineControllerViewerBase::Handler(platform::core::Event*) \
    {                                                                  \
        if (auto controller = timelineController())                    \
            controller->operation();                                   \
    }
TIMELINE_BAR_HANDLER(onPlayButtonClick, handlePlay)
TIMELINE_BAR_HANDLER(onStopButtonClick, handleStop)
TIMELINE_BAR_HANDLER(onGotoEndButtonClick, handleEnd)
TIMELINE_BAR_HANDLER(onPreviousButtonClick, handlePrevious)
TIMELINE_BAR_HANDLER(onNextButtonClick, handleNext)
TIMELINE_BAR_HANDLER(onFullScreenClick, handleFullScreen)
TIMELINE_BAR_HANDLER(onSplitButtonClick, handleSplit)
TIMELINE_BAR_HANDLER(onDeleteButtonClick, handleDelete)
TIMELINE_BAR_HANDLER(onClipEditButtonClick, handleEdit)
TIMELINE_BAR_HANDLER(onUndoButtonClick, handleUndo)
TIMELINE_BAR_HANDLER(onRedoButtonClick, handleRedo)
TIMELINE_BAR_HANDLER(onRecordAudioClick, handleRecordAudio)
TIMELINE_BAR_HANDLER(onRecordVideoClick, handleRecordVideo)
#undef TIMELINE_BAR_HANDLER

}  // namespace applications::cinefold::views
