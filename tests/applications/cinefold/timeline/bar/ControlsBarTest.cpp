/*
 * Drives the timeline's button bar from outside and checks which buttons it enables and which
 * controller calls it makes. HostBar supplies the buttons, NotingController records requests, and
 * Editor with Tracks supplies a real undo history. The bar has four sources to react to: the
 * active clip and playhead in ModelLocator, the command history, the play state events of the
 * controller, and keys typed on the stage. Tests first wire the bar with show() and then change
 * one of these sources, often without calling the bar, to see that it follows by itself.
 */
#include "applications/cinefold/controllers/timeline/ITimelineController.h"
#include "applications/cinefold/events/TimelineEvent.h"
#include "applications/cinefold/timeline/ITimelineEditor.h"
#include "applications/cinefold/views/timeline/TimelineControllerViewerBase.h"
#include "foundation/riaFramework/commands/CommandBase.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/utils/FullscreenManager.h"
#include "kernel/content/MediaClip.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Sprite.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/TextField.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/PopUpManager.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/ViewState.h"

#include "BarFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using applications::cinefold::events::TimelineEvent;
using applications::cinefold::views::TimelineButton;
using applications::cinefold::views::TimelineControllerViewerBase;
using applications::cinefold::views::TimelinePlayPauseButton;
using foundation::riaFramework::commands::CommandManager;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;
using platform::display::Keyboard;
using platform::runtime::KeyboardEvent;

// Notes every request the bar makes of the controller.
class NotingController : public applications::cinefold::controllers::ITimelineController {
public:
    void enableButtons(bool) override {}
    void enablePlaybackButtons(bool) override {}
    void updateVideoFrame(int32_t, double, bool, bool) override {}
    void loadSequence(bool, bool) override {}
    void recordSequence(int32_t, int32_t) override {}
    void sequenceLoaded() override {}
    VideoModels updateModelsForPseudoStreaming(const Items&, int32_t, int32_t, bool) override { return {}; }
    void handleUndo(platform::core::Event*) override { calls.push_back("undo"); }
    void handleRedo(platform::core::Event*) override { calls.push_back("redo"); }
    void handlePlay(platform::core::Event*) override { calls.push_back("play"); }
    void handleStop(platform::core::Event*) override { calls.push_back("stop"); }
    void handleEnd(platform::core::Event*) override { calls.push_back("end"); }
    void handleFullScreen(platform::core::Event*) override { calls.push_back("fullScreen"); }
    void handleSplit(platform::core::Event*) override { calls.push_back("split"); }
    void handleDelete(platform::core::Event*) override { calls.push_back("delete"); }
    void handleEdit(platform::core::Event*) override { calls.push_back("edit"); }
    void handlePrevious(platform::core::Event*) override { calls.push_back("previous"); }
    void handleNext(platform::core::Event*) override { calls.push_back("next"); }
    void handleRecordAudio(platform::core::Event*) override { calls.push_back("recordAudio"); }
    void handleRecordVideo(platform::core::Event*) override { calls.push_back("recordVideo"); }
    void handleActiveClip() override {}
    const std::string& playState() const override { return state; }
    const std::shared_ptr<applications::cinefold::timeline::ICinefoldFactory>& factory() const override { return m_factory; }
    void setFactory(std::shared_ptr<applications::cinefold::timeline::ICinefoldFactory>) override {}
    const std::shared_ptr<applications::cinefold::controllers::ITimelineControllerViewer>& view() const override
    {
        return m_view;
    }
    void setView(std::shared_ptr<applications::cinefold::controllers::ITimelineControllerViewer>) override {}
    void setMediaContainer(std::shared_ptr<applications::cinefold::views::ICompositeMediaContainer>) override {}
    void setMediaControllerViewer(std::shared_ptr<applications::cinefold::views::ICompositeMediaControllerViewer>) override {}

    // The state is stored before the event goes out because the event carries no value: a listener
    // has to ask playState(). Assigning state directly changes the controller silently, which one
    // of the key tests uses.
    void changeState(const std::string& value)
    {
        state = value;
        dispatchEvent(std::make_shared<TimelineEvent>(TimelineEvent::PLAY_STATE_CHANGED));
    }

    std::string state = TimelineEvent::STATE_PAUSE;
    std::vector<std::string> calls;

private:
    // These two stay null; they exist because factory() and view() return references and need an
    // object to refer to.
    std::shared_ptr<applications::cinefold::timeline::ICinefoldFactory> m_factory;
    std::shared_ptr<applications::cinefold::controllers::ITimelineControllerViewer> m_view;
};

// The tracks view as the bar reads it: the real undo history, and which clips hold text.
class Tracks : public applications::cinefold::timeline::ITimelineResourceViewer {
public:
    std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const override { return nullptr; }
    std::shared_ptr<CommandManager> commandManager() const override { return history; }
    // Compares pointers, so a clip counts as text only when it is the very object a test has put
    // into textClip.
    bool isTextGraphic(const MediaClipPtr& clip) const override { return clip == textClip; }

    std::shared_ptr<CommandManager> history = std::make_shared<CommandManager>(nullptr);
    MediaClipPtr textClip;
};

// Hands out the same Tracks object on each call, so a test can change the history or the text clip
// after the bar has been wired.
class Editor : public applications::cinefold::timeline::ITimelineEditor {
public:
    std::shared_ptr<applications::cinefold::timeline::ITimelineResourceViewer> resourceViewer() const override
    {
        return tracks;
    }
    std::shared_ptr<Tracks> tracks = std::make_shared<Tracks>();
};

// A host layout: every button, the four view states and one of its own, and the handlers within reach.
class HostBar : public TimelineControllerViewerBase {
public:
    HostBar()
    {
        // "Preview" is a state that belongs to the host and not to the base class; it shows how
        // the bar treats a name it has no constant for.
        setStates({{EDITOR}, {EDITOR_STANDALONE}, {EDITOR_MOBILE}, {PLAYER}, {"Preview"}});
        setPlayButton(std::make_shared<TimelinePlayPauseButton>());
        setGotoStartButton(make());
        setGotoEndButton(make());
        setPreviousButton(make());
        setNextButton(make());
        setFullScreenButton(make());
        setSplitButton(make());
        setDeleteButton(make());
        setClipEditButton(make());
        setUndoButton(make());
        setRedoButton(make());
        setRecordAudioButton(make());
        setRecordVideoButton(make());
        // The play button is the only one put on the display list. For the others the tests need
        // no more than the object and its enabled flag.
        addElement(playButton());
    }
    using TimelineControllerViewerBase::onClipEditButtonClick;
    using TimelineControllerViewerBase::onCreationComplete;
    using TimelineControllerViewerBase::onDeleteButtonClick;
    using TimelineControllerViewerBase::onFullScreenClick;
    using TimelineControllerViewerBase::onGotoEndButtonClick;
    using TimelineControllerViewerBase::onNextButtonClick;
    using TimelineControllerViewerBase::onPlayButtonClick;
    using TimelineControllerViewerBase::onPreviousButtonClick;
    using TimelineControllerViewerBase::onRecordAudioClick;
    using TimelineControllerViewerBase::onRecordVideoClick;
    using TimelineControllerViewerBase::onRedoButtonClick;
    using TimelineControllerViewerBase::onSplitButtonClick;
    using TimelineControllerViewerBase::onStopButtonClick;
    using TimelineControllerViewerBase::onUndoButtonClick;

    // The buttons that enableButtons() governs in these tests. The record video button is not in
    // the list, so loops over it make no statement about that button.
    std::vector<std::shared_ptr<TimelineButton>> editButtons() const
    {
        return {recordAudioButton(), splitButton(), deleteButton(), clipEditButton(), undoButton(), redoButton()};
    }
    std::vector<std::shared_ptr<TimelineButton>> playbackButtons() const
    {
        return {playButton(), gotoStartButton(), gotoEndButton(), fullScreenButton(), previousButton(), nextButton()};
    }

private:
    static std::shared_ptr<TimelineButton> make() { return std::make_shared<TimelineButton>(); }
};

// Adds nothing to CommandBase: the history tests need a step that can be invoked, undone and
// redone, not one that does something.
class Step : public foundation::riaFramework::commands::CommandBase {};

class ControlsBarTest : public bartest::BarFixture {
protected:
    void SetUp() override
    {
        BarFixture::SetUp();
        // The manager is a shared instance, so it is cleared before and after each test; a bar
        // left in full screen would ignore the space key.
        foundation::utils::FullscreenManager::setInstance(nullptr);
    }
    void TearDown() override
    {
        // Not every test leaves the bar on the display list, and only a child can be removed. This
        // runs before the base TearDown takes the root off the stage.
        if (bar->parent())
            root->display->removeChild(bar);
        foundation::utils::FullscreenManager::setInstance(nullptr);
        BarFixture::TearDown();
    }

    // Shown in the view state, wired as the host wires it, its creation completed.
    void show(const std::string& state = TimelineControllerViewerBase::EDITOR)
    {
        // The state comes first and onCreationComplete() last, since completion depends on the
        // state: outside the editor states it enables the transport buttons and the bar does not
        // follow the history.
        bar->setCurrentState(state);
        bar->setTimelineEditor(editor);
        bar->setTimelineController(controller);
        root->display->addChild(bar);
        settle();
        bar->onCreationComplete();
    }

    static MediaClipPtr clip(uint32_t start, uint32_t length, const std::string& layerType = "VIDEO_LAYER")
    {
        auto c = std::make_shared<MediaClip>("clip_" + std::to_string(start));
        c->setDuration(60000);
        c->setLayerType(layerType);
        c->setStartTime(start);
        // Because the in point is left alone, the out point equals the length: clip(1000, 2000)
        // covers 1000 to 3000 ms on the timeline. The 60000 ms of source are longer than any
        // length used here.
        c->setOutPoint(length);
        return c;
    }

    // The clip and the playhead are in the model before enableButtons(true), so the bar decides
    // with both in place. The call is also needed because a bar switched off with
    // enableButtons(false) does not enable splitting on a playhead move.
    void activate(const MediaClipPtr& c, int32_t playhead)
    {
        auto& model = bartest::ModelLocator::getInstance();
        model.setActiveClip(c);
        model.setMarkerPosition(playhead);
        bar->enableButtons(true);
    }

    std::shared_ptr<HostBar> bar = std::make_shared<HostBar>();
    std::shared_ptr<NotingController> controller = std::make_shared<NotingController>();
    std::shared_ptr<Editor> editor = std::make_shared<Editor>();
};

TEST_F(ControlsBarTest, EachButtonHandlerMakesItsOneControllerCall)
{
    show();
    struct Case {
        // The using declarations in HostBar make these handlers accessible. Their pointers have
        // the type of the base class and convert to this one.
        void (HostBar::*handler)(platform::core::Event*);
        std::string call;
    } cases[] = {{&HostBar::onPlayButtonClick, "play"}, {&HostBar::onStopButtonClick, "stop"},
        {&HostBar::onGotoEndButtonClick, "end"}, {&HostBar::onPreviousButtonClick, "previous"},
        {&HostBar::onNextButtonClick, "next"}, {&HostBar::onFullScreenClick, "fullScreen"},
        {&HostBar::onSplitButtonClick, "split"}, {&HostBar::onDeleteButtonClick, "delete"},
        {&HostBar::onClipEditButtonClick, "edit"}, {&HostBar::onUndoButtonClick, "undo"},
        {&HostBar::onRedoButtonClick, "redo"}, {&HostBar::onRecordAudioClick, "recordAudio"},
        {&HostBar::onRecordVideoClick, "recordVideo"}};
    for (const auto& c : cases) {
        // Cleared for each handler so that the comparison with a list of one entry also catches a
        // handler that makes a second call.
        controller->calls.clear();
        ((*bar).*c.handler)(nullptr);
        EXPECT_EQ(controller->calls, std::vector<std::string>{c.call});
    }
    // Without a controller the handlers do nothing.
    bar->setTimelineController(nullptr);
    bar->onPlayButtonClick();
}

TEST_F(ControlsBarTest, EditButtonsFollowTheActiveClip)
{
    show();
    auto text = clip(0, 4000, "SVG_LAYER");
    editor->tracks->textClip = text;
    // A locked clip can be neither split nor deleted but can still be opened for editing.
    auto locked = clip(0, 4000);
    locked->setIsLocked(true);
    // Built by hand because clip() makes plain media clips, and the bar treats a transition
    // differently: it can be deleted, but not split or edited.
    auto transition = std::make_shared<kernel::transitions::TransitionMediaClip>("transition");
    transition->setStartTime(1000);
    // Splitting needs at least 400 ms on both sides of the playhead. For the clip from 1000 to
    // 3000 ms that allows 1400 to 2600. The 760 ms clip ends at 1760, so a playhead at 1400 has
    // 400 ms before it but only 360 after it, and splitting is off. Editing is open to video and
    // to drawings with text, not to sound, transitions or other drawings.
    struct Case {
        std::string name;
        MediaClipPtr clip;
        int32_t playhead;
        bool split, remove, edit;
    } cases[] = {
        {"video at 400 ms in", clip(1000, 2000), 1400, true, true, true},
        {"video at 399 ms in", clip(1000, 2000), 1399, false, true, true},
        {"video 400 ms before its end", clip(1000, 2000), 2600, true, true, true},
        {"video 399 ms before its end", clip(1000, 2000), 2601, false, true, true},
        {"shorter than 800 ms", clip(1000, 760), 1400, false, true, true},
        {"playhead outside", clip(1000, 2000), 500, false, true, true},
        {"locked", locked, 2000, false, false, true},
        {"transition", transition, 1400, false, true, false},
        {"sound", clip(0, 4000, "AUDIO_LAYER"), 2000, true, true, false},
        {"drawing with text", text, 2000, true, true, true},
        {"drawing without text", clip(0, 4000, "SVG_LAYER"), 2000, true, true, false},
        {"no active clip", nullptr, 2000, false, false, false},
    };
    for (const auto& c : cases) {
        activate(c.clip, c.playhead);
        EXPECT_EQ(bar->splitButton()->enabled(), c.split) << c.name;
        EXPECT_EQ(bar->deleteButton()->enabled(), c.remove) << c.name;
        EXPECT_EQ(bar->clipEditButton()->enabled(), c.edit) << c.name;
        // Recording sound does not depend on a clip, so the button stays enabled in each row, even
        // with no active clip.
        EXPECT_TRUE(bar->recordAudioButton()->enabled()) << c.name;
    }
}

TEST_F(ControlsBarTest, SplitFollowsThePlayheadAloneAcrossTheFourHundredMillisecondBounds)
{
    show();
    activate(clip(1000, 2000), 2000);
    ASSERT_TRUE(bar->splitButton()->enabled());
    // The clip covers 1000 to 3000 ms. The first four moves lie one millisecond on either side of
    // the limits 1400 and 2600, and 3000 and 1000 are the edges of the clip itself.
    struct Move {
        int32_t playhead;
        bool split;
    } moves[] = {{1399, false}, {1400, true}, {2601, false}, {2600, true}, {3000, false}, {1000, false}, {2000, true}};
    for (const auto& m : moves) {
        // Only the model is changed; the bar has to notice the new playhead without a call to
        // enableButtons().
        bartest::ModelLocator::getInstance().setMarkerPosition(m.playhead);
        EXPECT_EQ(bar->splitButton()->enabled(), m.split) << m.playhead;
    }
    // After enableButtons(false) a playhead move enables nothing.
    bar->enableButtons(false);
    // 2100 lies well inside the range from 1400 to 2600, so the button stays off because of the
    // earlier call and not because of the position.
    bartest::ModelLocator::getInstance().setMarkerPosition(2100);
    EXPECT_FALSE(bar->splitButton()->enabled());
}

TEST_F(ControlsBarTest, UndoAndRedoFollowTheTracksViewsHistory)
{
    show();
    // The same history object that the bar was given through the editor, so the steps below reach
    // the bar by way of the history alone.
    auto& history = *editor->tracks->history;
    activate(clip(0, 4000), 2000);
    EXPECT_FALSE(bar->undoButton()->enabled());
    EXPECT_FALSE(bar->redoButton()->enabled());
    history.invokeCommand(std::make_shared<Step>());
    EXPECT_TRUE(bar->undoButton()->enabled());
    EXPECT_FALSE(bar->redoButton()->enabled());
    // Undoing the one step leaves nothing further to undo and one step to redo, so the two buttons
    // swap.
    history.undo();
    EXPECT_FALSE(bar->undoButton()->enabled());
    EXPECT_TRUE(bar->redoButton()->enabled());
    bar->enableButtons(false);
    for (const auto& button : bar->editButtons())
        EXPECT_FALSE(button->enabled());
    history.redo();  // the next step sets undo and redo again
    EXPECT_TRUE(bar->undoButton()->enabled());
    EXPECT_FALSE(bar->redoButton()->enabled());
    // Emptying the history must reach the bar as well, although no command is run.
    history.reset();
    EXPECT_FALSE(bar->undoButton()->enabled());
}

TEST_F(ControlsBarTest, InThePlayerStateOnlyThePlaybackButtonsChange)
{
    // Switched off beforehand, so that a button the bar wrongly enables in the player state can be
    // told from one that was on from the start.
    for (const auto& b : bar->editButtons())
        b->setEnabled(false);
    show(TimelineControllerViewerBase::PLAYER);
    // Creation complete outside the editor states enables the transport.
    for (const auto& b : std::vector<std::shared_ptr<TimelineButton>>{
             bar->playButton(), bar->gotoStartButton(), bar->gotoEndButton(), bar->fullScreenButton()})
        EXPECT_TRUE(b->enabled());
    // This calls enableButtons(true) with a clip that could be split and deleted, the case in
    // which an editor state would enable these buttons.
    activate(clip(0, 4000), 2000);
    for (const auto& b : bar->editButtons())
        EXPECT_FALSE(b->enabled());
    editor->tracks->history->invokeCommand(std::make_shared<Step>());
    EXPECT_FALSE(bar->undoButton()->enabled());
    bar->enablePlaybackButtons(false);
    for (const auto& b : bar->playbackButtons())
        EXPECT_FALSE(b->enabled());
    bar->enablePlaybackButtons(true);
    for (const auto& b : bar->playbackButtons())
        EXPECT_TRUE(b->enabled());
}

TEST_F(ControlsBarTest, AnotherStateStartsLikeThePlayerButStillTakesEditButtons)
{
    // Switched off first, so that finding it enabled after show() proves that completion did it.
    bar->playButton()->setEnabled(false);
    show("Preview");
    EXPECT_TRUE(bar->playButton()->enabled());
    activate(clip(0, 4000), 2000);
    EXPECT_TRUE(bar->deleteButton()->enabled());
    // No history subscription outside the editor states.
    editor->tracks->history->invokeCommand(std::make_shared<Step>());
    EXPECT_FALSE(bar->undoButton()->enabled());
}

TEST_F(ControlsBarTest, ThePlayButtonShowsTheControllersPlayState)
{
    // The cast gives the lambda the base class pointer as its return type. Both factories share it
    // and are told apart by their identity alone, which is what the icon checks compare.
    auto sprite = [] { return std::static_pointer_cast<platform::display::DisplayObject>(std::make_shared<platform::display::Sprite>()); };
    auto play = std::make_shared<platform::ui::ClassFactory>("play", sprite);
    auto pause = std::make_shared<platform::ui::ClassFactory>("pause", sprite);
    bar->playButton()->setStyle(TimelinePlayPauseButton::PLAY_ICON, platform::ui::StyleValue(play));
    bar->playButton()->setStyle(TimelinePlayPauseButton::PAUSE_ICON, platform::ui::StyleValue(pause));
    show();
    // No event has been sent yet, so the bar must have read the state when it was wired.
    EXPECT_EQ(bar->playButton()->state(), TimelineEvent::STATE_PAUSE);
    // The icon stands for what a click would do: play while paused, pause while playing.
    EXPECT_EQ(bar->playButton()->icon(), play);
    controller->changeState(TimelineEvent::STATE_PLAY);
    EXPECT_EQ(bar->playButton()->state(), TimelineEvent::STATE_PLAY);
    EXPECT_EQ(bar->playButton()->icon(), pause);
    controller->changeState(TimelineEvent::STATE_PAUSE);
    EXPECT_EQ(bar->playButton()->icon(), play);
}

// Keys typed on the real stage, wherever the focus is.
class ControlsBarKeysTest : public ControlsBarTest {
protected:
    void SetUp() override
    {
        ControlsBarTest::SetUp();
        show();
        // Keys act only through enabled buttons, so the key tests start with the playback buttons
        // on.
        bar->enablePlaybackButtons(true);
        markers = 0;
        // Adding counts 1 and deleting counts -100, so one number tells both apart: -99 means one
        // of each.
        bar->addEventListener(TimelineEvent::ADD_MARKER, [this](platform::core::Event&) { markers += 1; });
        bar->addEventListener(TimelineEvent::DELETE_MARKER, [this](platform::core::Event&) { markers -= 100; });
    }

    // Clears the record before the key and returns a copy after it, so the result holds just the
    // calls caused by this one key.
    std::vector<std::string> press(uint32_t code, uint32_t modifiers = 0)
    {
        controller->calls.clear();
        input.key(code, 0, modifiers);
        return controller->calls;
    }

    int markers = 0;
};

TEST_F(ControlsBarKeysTest, TransportKeys)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(press(Keyboard::SPACE), V{"play"});
    EXPECT_EQ(press(Keyboard::SPACE, KeyboardEvent::CONTROL), V{"play"});
    // Both calls are compared in order: Shift+Enter stops first and then plays.
    EXPECT_EQ(press(Keyboard::ENTER, KeyboardEvent::SHIFT), (V{"stop", "play"}));
    EXPECT_EQ(press(Keyboard::ENTER), V{"stop"});
    EXPECT_EQ(press(Keyboard::END), V{"end"});
    // Shift blocks Space and End, while Control leaves Space as it is.
    EXPECT_EQ(press(Keyboard::SPACE, KeyboardEvent::SHIFT), V{});
    EXPECT_EQ(press(Keyboard::END, KeyboardEvent::SHIFT), V{});
    EXPECT_EQ(press(Keyboard::A), V{});
    // Disabled buttons take their keys with them.
    bar->enablePlaybackButtons(false);
    for (uint32_t code : {Keyboard::SPACE, Keyboard::ENTER, Keyboard::END})
        EXPECT_EQ(press(code), V{}) << code;
    EXPECT_EQ(press(Keyboard::ENTER, KeyboardEvent::SHIFT), V{});
}

TEST_F(ControlsBarKeysTest, SpaceIsIgnoredInFullScreenWhileEnterAndEndStillAct)
{
    auto fullscreen = std::make_shared<foundation::utils::FullscreenManager>();
    fullscreen->setUseStageDisplayState(false);
    // Installed after the bar was completed, so the bar has to look the manager up when a key
    // arrives instead of holding on to what it found earlier.
    foundation::utils::FullscreenManager::setInstance(fullscreen);
    fullscreen->enterFullscreen();
    using V = std::vector<std::string>;
    EXPECT_EQ(press(Keyboard::SPACE), V{});
    EXPECT_EQ(press(Keyboard::ENTER), V{"stop"});
    EXPECT_EQ(press(Keyboard::END), V{"end"});
    fullscreen->exitFullscreen();
    EXPECT_EQ(press(Keyboard::SPACE), V{"play"});
}

TEST_F(ControlsBarKeysTest, KeypadPlusAndMinusRaiseMarkerRequestsWhilePaused)
{
    press(Keyboard::NUMPAD_ADD);
    EXPECT_EQ(markers, 1);
    press(Keyboard::NUMPAD_SUBTRACT);
    EXPECT_EQ(markers, -99);
    markers = 0;
    press(Keyboard::NUMPAD_ADD, KeyboardEvent::SHIFT);
    press(Keyboard::NUMPAD_SUBTRACT, KeyboardEvent::SHIFT);
    EXPECT_EQ(markers, 0);
    // Plus reads the controller's state, minus the play button's.
    controller->state = TimelineEvent::STATE_PLAY;
    press(Keyboard::NUMPAD_ADD);
    press(Keyboard::NUMPAD_SUBTRACT);
    EXPECT_EQ(markers, -100);
    markers = 0;
    // This time the event is sent, the play button follows, and minus is refused too.
    controller->changeState(TimelineEvent::STATE_PLAY);
    press(Keyboard::NUMPAD_SUBTRACT);
    EXPECT_EQ(markers, 0);
    controller->changeState(TimelineEvent::STATE_PAUSE);
    // The bar is paused again here, so it is this switch that holds the marker requests back.
    bar->setMarkersDisabled(true);
    press(Keyboard::NUMPAD_ADD);
    press(Keyboard::NUMPAD_SUBTRACT);
    EXPECT_EQ(markers, 0);
    EXPECT_TRUE(controller->calls.empty());
}

TEST_F(ControlsBarKeysTest, KeysInATextInputOrUnderAModalPopupDoNothing)
{
    using V = std::vector<std::string>;
    auto field = std::make_shared<platform::ui::TextInput>();
    root->display->addChild(field);
    settle();
    field->setFocus();
    EXPECT_EQ(press(Keyboard::SPACE), V{});
    EXPECT_EQ(press(Keyboard::END), V{});
    // A plain text field of type "input" is a different class from TextInput and has to hold the
    // keys back in the same way.
    auto plain = platform::text::TextField::create();
    plain->setType("input");
    root->display->addChild(plain);
    stage->setFocus(plain);
    EXPECT_EQ(press(Keyboard::ENTER), V{});
    // With the focus gone from the text field, the bar answers again although both fields are
    // still on the stage.
    stage->setFocus(nullptr);
    EXPECT_EQ(press(Keyboard::SPACE), V{"play"});

    auto popup = std::make_shared<platform::display::Sprite>();
    // The last argument makes the popup modal. Once it is removed, the keys reach the bar again.
    platform::ui::PopUpManager::instance().addPopUp(popup, nullptr, true);
    EXPECT_EQ(press(Keyboard::SPACE), V{});
    EXPECT_EQ(press(Keyboard::ENTER, KeyboardEvent::SHIFT), V{});
    platform::ui::PopUpManager::instance().removePopUp(popup);
    EXPECT_EQ(press(Keyboard::END), V{"end"});
    root->display->removeChild(field);
    root->display->removeChild(plain);
}

TEST_F(ControlsBarKeysTest, ABarCompletedBeforeItReachesTheStageTakesKeysOnceThere)
{
    auto late = std::make_shared<HostBar>();
    late->setTimelineController(controller);
    // Completed while off the stage, so the bar cannot attach itself to the stage at this point
    // and has to do so when it is added.
    late->onCreationComplete();
    // The bar from SetUp leaves first; otherwise it would answer the keys as well and record its
    // calls in the same controller.
    root->display->removeChild(bar);
    bar.reset();
    // Takes the place of the fixture's bar, so that TearDown removes this one from the root.
    bar = late;
    bar->enablePlaybackButtons(true);
    EXPECT_TRUE(press(Keyboard::SPACE).empty());
    root->display->addChild(bar);
    // Exactly one call is expected, so taking up the keys twice would fail here too.
    EXPECT_EQ(press(Keyboard::SPACE), std::vector<std::string>{"play"});
}

}  // namespace
