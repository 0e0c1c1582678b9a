/*
 * Checks how a clip renderer turns zoom, clip times and pointer drags into geometry, trim calls
 * and pictures. A trim test places a clip, presses a handle and moves; the renderer raises a
 * context event and state, sends candidates to the recording view, and on release commits and ends
 * the state. The expected numbers rest on zoom 100, where 1 px is 10 ms, on a 40 ms grid and on a
 * trim step of 100 ms. The thumbnail tests add a local server and point the content host at it.
 * Tables of cases share one view, so its calls are cleared between cases wherever they are
 * compared.
 */
#include "applications/cinefold/data/CinefoldStates.h"
#include "applications/cinefold/events/ContextEvent.h"
#include "applications/cinefold/gui/Settings.h"
#include "applications/cinefold/gui/timeline/ArrowButtonAnimator.h"
#include "gui/controls/UIBitmap.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/ThumbnailManager.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PointerEvent.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/StyleableTextField.h"

#include "RendererFixture.h"
#include "support/display/ImageCompare.h"

#include "applications/common/gui/waveform/PictureAddress.h"
#include "kernel/contentModels/ContentModelLoader.h"

#include <gtest/gtest.h>

#include <cmath>

#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using applications::cinefold::data::CinefoldStates;
using applications::cinefold::events::ContextEvent;
using applications::cinefold::gui::Settings;
using kernel::transitions::TransitionMediaClip;
using platform::display::PointerEvent;
using renderertest::RendererFixture;
using renderertest::TrimRenderer;
using renderertest::MediaClip;
using renderertest::SMILItemRenderer;

// Passed as the modifiers of a release, because the commit reports the key as it stands at that
// moment.
constexpr uint32_t CTRL = platform::runtime::KeyboardEvent::CONTROL;

// Adds a record of the trim events raised on the workspace and the drag helper that the trim tests
// share.
class SMILItemRendererTest : public RendererFixture {
protected:
    void SetUp() override
    {
        // Must come first: it sets up and initialises the context that the listeners are added to.
        RendererFixture::SetUp();
        for (const auto& type : {ContextEvent::STATE_TRIMMING_START, ContextEvent::STATE_TRIMMING_END})
            context->addEventListener(type, [this](platform::core::Event& event) {
                auto& heard = dynamic_cast<ContextEvent&>(event);
                contextEvents.push_back(heard.type());
                // Kept as a bare address, to be compared with the renderer under test and not to
                // be followed.
                eventData.push_back(heard.data.asNative<renderertest::SMILItemRenderer>().get());
                ownerTypes.push_back(heard.ownerType);
            });
    }

    // Stage points in the middle of the left and the right handle.
    static double leftHandleX(const TrimRenderer& r) { return std::floor(r.x() + Settings::TRIM_ARROW_SIZE / 2); }
    static double rightHandleX(const TrimRenderer& r)
    {
        // The extra pixel is the gap between the right handle and the clip's edge: the handle
        // starts at width - TRIM_ARROW_SIZE - 1. Flooring gives a whole stage pixel.
        return std::floor(r.x() + r.width() - 1 - Settings::TRIM_ARROW_SIZE / 2);
    }
    // Works out as 20 + 50 / 2 = 45 on the stage.
    static constexpr double MIDDLE_Y = TRACK_Y + HEIGHT / 2;

    // A drag of a handle from x through each of the moves, released at the last one.
    void drag(double fromX, const std::vector<double>& toX, uint32_t releaseModifiers = 0)
    {
        // The pointer is moved there before the press, so the handle sees it arrive as it would
        // from a real mouse.
        input.move(fromX, MIDDLE_Y).press(fromX, MIDDLE_Y);
        for (double x : toX)
            input.move(x, MIDDLE_Y);
        // With no moves the release falls on the press point, which makes the gesture a plain
        // click.
        input.release(toX.empty() ? fromX : toX.back(), MIDDLE_Y, releaseModifiers);
        settle();
    }

    // The three lists grow together, one entry for an event, so equal indexes belong to the same
    // event.
    std::vector<std::string> contextEvents;
    std::vector<const void*> eventData;
    std::vector<std::string> ownerTypes;
};

TEST_F(SMILItemRendererTest, PlacesAndSizesItselfFromTheClipTimesAtTheZoom)
{
    // The clip plays from 400 to 3400, so it is 3000 ms long: 300 px at zoom 100 and 3 px at zoom
    // 1. Its x follows the start time of 1000 alone; the in point does not shift it.
    struct Case {
        double zoom;
        double x, width;
    } cases[] = {{100, 100, 300}, {400, 400, 1200}, {50, 50, 150}, {1, 1, 3}};
    auto c = clip(1000, 400, 3400);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.zoom);
        setZoom(k.zoom);
        auto r = place(c, false);
        EXPECT_DOUBLE_EQ(r->homeX(), k.x);
        EXPECT_DOUBLE_EQ(r->clipWidth(), k.width);
        EXPECT_DOUBLE_EQ(r->measuredWidth(), k.width);
        EXPECT_DOUBLE_EQ(r->width(), k.width);
        track->removeChild(r);
    }
}

TEST_F(SMILItemRendererTest, TheTrimStepIsTenPixelsAtTheZoomAndAtLeastOneFrame)
{
    // Ten pixels are 25 ms at zoom 400, which is under a frame, so the step becomes 40. At zoom
    // 100 they are 100 ms, and at zoom 1 they are 10000 ms. The out points keep the clip wide
    // enough to press its handle: 400, 400 and 60 px.
    struct Case {
        double zoom, step;
        uint32_t out;
    } cases[] = {{400, 40, 1000}, {100, 100, 4000}, {1, 10000, 60000}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.zoom);
        setZoom(k.zoom);
        auto c = clip(0, 0, k.out);
        // Raised above the 10000 that clip() sets, because the last case ends at 60000.
        c->setDuration(100000);
        auto r = place(c);
        const double x = rightHandleX(*r);
        input.move(x, MIDDLE_Y).press(x, MIDDLE_Y);
        // The step is read between press and release, while the trim is running.
        EXPECT_TRUE(r->isTrimming());
        EXPECT_DOUBLE_EQ(r->trimStep(), k.step);
        input.release(x, MIDDLE_Y);
        EXPECT_FALSE(r->isTrimming());
        track->removeChild(r);
    }
}

TEST_F(SMILItemRendererTest, ARightTrimFollowsThePointerOnTheGridOneStepAtATime)
{
    auto c = clip(1000, 0, 4000);
    auto r = place(c);
    const double from = rightHandleX(*r);
    // 1 px is 10 ms: the first candidate is taken at once, a change under the 100 ms step is dropped.
    drag(from, {from + 1, from + 5, from + 12, from + 20, from + 32});
    // Pixel by pixel: +1 asks for 4010 and lands on 4000; +5 asks for 4050, within 100 ms of that,
    // and is dropped; +12 gives 4120; +20 asks for 4200, only 80 further, and is dropped; +32
    // gives 4320.
    EXPECT_EQ(view->positions(), (std::vector<int32_t>{4000, 4120, 4320}));
    EXPECT_EQ(view->names(), (std::vector<std::string>{"updateTrackBar", "updateTrackBar", "updateTrackBar", "trimOut",
                                 "updateItems"}));
    // Index 3 is the commit, after the three candidates. It repeats the last accepted candidate.
    EXPECT_EQ(view->calls[3].position, 4320);
    EXPECT_EQ(view->calls[3].value, 4000);  // the out point at the press
    EXPECT_EQ(c->outPoint(), 4320u);
    EXPECT_DOUBLE_EQ(r->width(), 432);
    EXPECT_TRUE(c->updatePointsOnResize());
    EXPECT_EQ(log->containing("Clip trimmed Beach clip_1000"), 1u);
}

TEST_F(SMILItemRendererTest, ARightTrimStopsAtTheMediaLengthCutToTheGrid)
{
    // A medium of 5010 ms is cut to 5000, the last multiple of 40 inside it. The clip then ends 10
    // ms before the medium does, so the limit picture stays off; at exactly 5000 the two ends meet
    // and it shows.
    struct Case {
        double duration;
        int32_t end;
        bool limitShown;
    } cases[] = {{5010, 5000, false}, {5000, 5000, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.duration);
        view->calls.clear();
        auto c = clip(1000, 0, 4000);
        c->setDuration(k.duration);
        auto r = place(c);
        EXPECT_FALSE(r->rightArrow()->showLimit());
        const double from = rightHandleX(*r);
        // The second move asks for 4000 + 2500 = 6500, well past either medium, so the bound
        // decides the result.
        drag(from, {from + 50, from + 250});
        EXPECT_EQ(view->positions().back(), k.end);
        EXPECT_EQ(c->outPoint(), static_cast<uint32_t>(k.end));
        EXPECT_EQ(r->rightArrow()->showLimit(), k.limitShown);
        track->removeChild(r);
    }
}

// The grid is applied first and the bounds after, each bound on the grid inside the allowed span: a clip
// whose in point lies off the grid still keeps MINIMUM_DURATION.
TEST_F(SMILItemRendererTest, NoTrimLeavesTheClipShorterThanTheMinimumWhenItsPointsLieOffTheGrid)
{
    // A static switch shared by all clips, so it has to be set before the clips below are made and
    // set to true again at the end.
    MediaClip::CORRECT_POSITION = false;
    // The right trim asks for 2000 - 1700 = 300 and is held at 440, which leaves 430 ms after in
    // point 10. The left trim asks for 1700 and is held at 1600, which leaves 410 ms before 2010.
    // Both results are multiples of 40: the right bound is rounded up and the left one down, so
    // rounding never eats into the minimum.
    struct Case {
        const char* name;
        uint32_t in, out;
        bool right;
        double byPixels;
        int32_t end;
    } cases[] = {{"right trim of in point 10", 10, 2000, true, -170, 440},
        {"left trim of out point 2010", 0, 2010, false, 170, 1600}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        view->calls.clear();
        auto c = clip(1000, k.in, k.out, "AUDIO_LAYER");
        auto r = place(c);
        const double from = k.right ? rightHandleX(*r) : leftHandleX(*r);
        drag(from, {from + k.byPixels / 2, from + k.byPixels});
        // Stops here if no candidate came, since back() on an empty vector is undefined.
        ASSERT_FALSE(view->positions().empty());
        EXPECT_EQ(view->positions().back(), k.end);
        if (k.right)
            EXPECT_GE(c->outPoint(), c->inPoint() + MediaClip::MINIMUM_DURATION);
        else
            EXPECT_GE(c->outPoint() - c->inPoint(), MediaClip::MINIMUM_DURATION);
        track->removeChild(r);
    }
    MediaClip::CORRECT_POSITION = true;
}

TEST_F(SMILItemRendererTest, APressAndReleaseWithoutAMoveRaisesTheStatesAndCommitsNothing)
{
    auto r = place(clip(1000, 0, 4000));
    std::vector<std::string> states;
    // Added after place(), so it hears only the changes that the click causes; it reads the state
    // after the change.
    context->addEventListener("propertyChange", [&](platform::core::Event&) { states.push_back(context->state()); });
    drag(rightHandleX(*r), {});
    EXPECT_EQ(contextEvents, (std::vector<std::string>{"stateTrimmingStarted", "stateTrimmingEnd"}));
    EXPECT_EQ(eventData, (std::vector<const void*>{r.get(), r.get()}));
    EXPECT_EQ(ownerTypes, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(states, (std::vector<std::string>{"trim", "idle"}));
    // The states and events belong to press and release, while the calls to the view depend on a
    // candidate, and without a move there is none.
    EXPECT_TRUE(view->calls.empty());
    EXPECT_FALSE(r->isTrimming());
    EXPECT_EQ(r->activeArrow(), nullptr);
}

TEST_F(SMILItemRendererTest, AFailingListenerOfTheTrimStartDoesNotStopTheTrim)
{
    // Registered after the recording listener of SetUp(), for the same event. The trim must still
    // run through to its commit and its end event, or the workspace would stay in the trim state.
    context->addEventListener(ContextEvent::STATE_TRIMMING_START,
        [](platform::core::Event&) { throw std::runtime_error("a host panel failed"); });
    auto c = clip(1000, 0, 4000);
    auto r = place(c);
    const double from = rightHandleX(*r);
    drag(from, {from + 12});
    EXPECT_EQ(view->names(), (std::vector<std::string>{"updateTrackBar", "trimOut", "updateItems"}));
    EXPECT_EQ(context->state(), "idle");
    EXPECT_EQ(contextEvents.back(), "stateTrimmingEnd");
}

TEST_F(SMILItemRendererTest, ALeftTrimCommitsWithTheStartTimeThatItsLayerKeeps)
{
    // While dragging, the view moves the start along with the in point: 1000, then 1200, then
    // 1480. On a video layer the renderer has put the start back to 1000 by the time trimIn() is
    // called; on an audio layer the moved start stands.
    struct Case {
        const char* layer;
        uint32_t startAtCommit;
    } cases[] = {{"VIDEO_LAYER", 1000}, {"AUDIO_LAYER", 1480}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.layer);
        view->calls.clear();
        auto c = clip(1000, 0, 4000, k.layer);
        auto r = place(c);
        const double from = leftHandleX(*r);
        drag(from, {from + 20, from + 50}, CTRL);
        // The moves ask for 200 and 500. The first is on the grid already, and 500 is cut to 12 *
        // 40 = 480.
        EXPECT_EQ(view->positions(), (std::vector<int32_t>{200, 480}));
        ASSERT_EQ(view->names().size(), 4u);
        EXPECT_EQ(view->calls[2].name, "trimIn");
        EXPECT_EQ(view->calls[2].position, 480);
        // The old in point, as it was at the press, not the 200 of the first candidate.
        EXPECT_EQ(view->calls[2].value, 0);
        EXPECT_TRUE(view->calls[2].ctrl);
        EXPECT_EQ(view->calls[3].name, "updateItems");
        EXPECT_EQ(view->startAtCommit, k.startAtCommit);
        EXPECT_EQ(c->inPoint(), 480u);
        track->removeChild(r);
    }
}

TEST_F(SMILItemRendererTest, ASecondPressDuringATrimPushesNothingButItsReleaseEndsTheTrim)
{
    auto r = place(clip(1000, 0, 4000));
    // Puts the workspace in the trim state in advance, as if a trim were already under way, with a
    // different state beneath it.
    context->pushState(CinefoldStates::EDIT_CLIP);
    context->pushState(CinefoldStates::TRIM);
    drag(rightHandleX(*r), {});
    // The press finds the trim state on top, so it raises no start event. The release still takes
    // that state off, which uncovers editClip and not idle.
    EXPECT_EQ(contextEvents, (std::vector<std::string>{"stateTrimmingEnd"}));
    EXPECT_EQ(context->state(), "editClip");
}

TEST_F(SMILItemRendererTest, APressOnAHandleNeverReachesTheTrackAndALockedClipIgnoresIt)
{
    int trackPresses = 0;
    track->addEventListener(PointerEvent::POINTER_DOWN, [&](platform::core::Event&) { ++trackPresses; });
    auto locked = clip(1000, 0, 4000);
    auto r = place(locked);
    // Locked only after place(), so the handle was laid out at its full size and can still receive
    // the press. A clip locked beforehand has handles of height 0.
    locked->setIsLocked(true);
    const double from = rightHandleX(*r);
    drag(from, {from + 30});
    // The handle keeps the press to itself even when it ignores it; otherwise the track would take
    // it for a press on the clip.
    EXPECT_EQ(trackPresses, 0);
    EXPECT_TRUE(contextEvents.empty());
    EXPECT_TRUE(view->calls.empty());
    EXPECT_EQ(context->state(), "idle");

    locked->setIsLocked(false);
    // The same drag on the same renderer: the lock is looked up at the press, so unlocking needs
    // no new layout.
    drag(from, {from + 30});
    EXPECT_EQ(trackPresses, 0);
    EXPECT_EQ(contextEvents.size(), 2u);
    input.press(r->x() + r->width() / 2, MIDDLE_Y).release(r->x() + r->width() / 2, MIDDLE_Y);
    EXPECT_EQ(trackPresses, 1);  // the clip itself does reach it
}

TEST_F(SMILItemRendererTest, ATransitionKnowsWhichEdgeIsBeingTrimmed)
{
    auto transition = std::make_shared<TransitionMediaClip>("fade");
    transition->setLayerType("VIDEO_LAYER");
    transition->setStartTime(1000);
    transition->setOutPoint(2000);
    auto r = place(std::static_pointer_cast<MediaClip>(transition));
    std::vector<int32_t> seen;
    for (double x : {leftHandleX(*r), rightHandleX(*r)}) {
        input.move(x, MIDDLE_Y).press(x, MIDDLE_Y);
        // Sampled between press and release, and once more after the release, to show that the
        // mark is cleared.
        seen.push_back(transition->isResizing());
        seen.push_back(r->trimmingDirection());
        input.release(x, MIDDLE_Y);
        seen.push_back(transition->isResizing());
    }
    // Three values for each edge. Resizing is 1 for the left edge, 2 for the right and 0 after the
    // release; the direction is -1 for left and 1 for right.
    EXPECT_EQ(seen, (std::vector<int32_t>{1, -1, 0, 2, 1, 0}));
}

TEST_F(SMILItemRendererTest, SelectionShowsTheTextsAndHandlesAndSizesHandlesOfUnlockedClipsOnly)
{
    auto open = place(clip(1000, 0, 4000), false);
    // Starts where the first clip ends, at 5000 ms or 500 px, so the two renderers lie side by
    // side without overlapping.
    auto lockedClip = clip(5000, 0, 2000);
    lockedClip->setIsLocked(true);
    auto locked = place(lockedClip, false);
    for (const auto& r : {open, locked}) {
        EXPECT_FALSE(r->leftArrow()->visible());
        EXPECT_FALSE(r->labelField()->visible());
        // Selection is switched on after the layout, so the test covers the change itself and not
        // just the first layout.
        r->setSelected(true);
        settle();
        EXPECT_TRUE(r->leftArrow()->visible());
        EXPECT_TRUE(r->rightArrow()->visible());
        EXPECT_TRUE(r->labelField()->visible());
        EXPECT_TRUE(r->durationField()->visible());
    }
    EXPECT_DOUBLE_EQ(open->rightArrow()->width(), Settings::TRIM_ARROW_SIZE);
    EXPECT_DOUBLE_EQ(open->rightArrow()->height(), HEIGHT);
    EXPECT_DOUBLE_EQ(open->rightArrow()->x(), 400 - Settings::TRIM_ARROW_SIZE - 1);
    EXPECT_TRUE(open->rightArrow()->showArrow());
    // Visible is not the same as usable: a locked clip's handles are switched to visible too, but
    // they get no arrow and no height.
    EXPECT_FALSE(locked->rightArrow()->showArrow());
    EXPECT_DOUBLE_EQ(locked->rightArrow()->height(), 0);
    EXPECT_EQ(open->labelField()->text(), "Beach ");
    EXPECT_EQ(open->durationField()->text(), "00:04.000");
    EXPECT_DOUBLE_EQ(open->labelField()->width(), open->labelField()->textWidth() + 4);
}

TEST_F(SMILItemRendererTest, LimitPicturesShowWhereTheTrimCannotGoFurther)
{
    auto transition = std::make_shared<TransitionMediaClip>("fade");
    // Its out point makes the transition 1000 ms long, which is the amount that the limits of a
    // neighbouring clip move inwards.
    transition->setOutPoint(1000);
    // The left limit is 0, or the length of a left transition: 1000. The right limit is the
    // duration, or the duration less a right transition: 10000 - 1000 = 9000. A picture shows only
    // when the clip's point sits on its limit, so 400 and 4000 show none.
    struct Case {
        const char* name;
        uint32_t in, out;
        bool leftTransition, rightTransition;
        bool left, right;
    } cases[] = {
        {"whole medium", 0, 10000, false, false, true, true},
        {"inner part", 400, 4000, false, false, false, false},
        {"in point at a left transition's length", 1000, 4000, true, false, true, false},
        {"out point a right transition's length before the end", 400, 9000, false, true, false, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = clip(1000, k.in, k.out);
        if (k.leftTransition)
            c->setLeftClip(transition);
        if (k.rightTransition)
            c->setRightClip(transition);
        auto r = place(c, false);
        // The renderer reports its limits even when unselected; after selection the handles must
        // agree with it.
        EXPECT_EQ(r->showLeftLimit(), k.left);
        EXPECT_EQ(r->showRightLimit(), k.right);
        r->setSelected(true);
        settle();
        EXPECT_EQ(r->leftArrow()->showLimit(), k.left);
        EXPECT_EQ(r->rightArrow()->showLimit(), k.right);
        track->removeChild(r);
    }
}

TEST_F(SMILItemRendererTest, DrawsItsFillInTheSelectionOrBackgroundColourWithTheHandlesOverTheEdges)
{
    // Black lets the border pixels, which the fill leaves out, be told from the fill.
    stage->setColor(0x000000);
    auto r = place(clip(1000, 0, 4000), false);
    r->setBackgroundColor(0x336699);
    settle();
    auto frame = stage->render();
    // Inset by the 1 px border on each side.
    EXPECT_TRUE(test::regionIs(*frame, 101, 21, 398, 48, 0xFF336699));
    EXPECT_TRUE(test::pixelIs(*frame, 100, 45, 0xFF000000));
    EXPECT_TRUE(test::pixelIs(*frame, 300, 20, 0xFF000000));

    r->setSelected(true);
    settle();
    frame = stage->render();
    // A strip between the handles, near the lower edge of the clip, whose 50 px end at y = 70.
    EXPECT_TRUE(test::regionIs(*frame, 200, 60, 100, 8, 0xFF888888));  // the base's selection colour
    // The handles stay invisible until hovered; hovered, the right one is black at 0.8 over the fill.
    input.rollOver(rightHandleX(*r), MIDDLE_Y);
    // The cast holds because TrimRenderer makes its handles of this type; with another type it
    // would throw.
    auto& animator = dynamic_cast<applications::cinefold::gui::SimpleArrowButton&>(*r->rightArrow()).animator();
    EXPECT_TRUE(animator.isOver());
    EXPECT_TRUE(animator.isResizing());
    EXPECT_NE(animator.fade(), nullptr);
    EXPECT_FALSE(r->rightArrow()->preventAnimation());
    // Gives the fade time to finish, so the checks below see its end values and not a step in
    // between.
    clock.advance(900);
    settle();
    EXPECT_DOUBLE_EQ(r->rightArrow()->alpha(), 1);
    EXPECT_DOUBLE_EQ(r->rightArrow()->width(), 45);
    EXPECT_TRUE(r->rightArrow()->visible());
    frame = stage->render();
    // Black at 0.8 leaves a fifth of the fill: 0x88 is 136, and 136 * 0.2 is about 27, or 0x1B.
    // The tolerance of 3 takes up rounding.
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(r->x() + r->width() - 3), 66, 0xFF1B1B1B, 3));
    // The left handle was not hovered, so the fill still shows through at the left edge.
    EXPECT_TRUE(test::pixelIs(*frame, static_cast<int>(r->x() + 3), 66, 0xFF888888));
}

TEST_F(SMILItemRendererTest, TheDragPictureIsTheMiddle150PixelsOfTheClip)
{
    // At 4000 ms the clip is 400 px wide and is cut to 150. At 1000 ms it is 100 px wide, less
    // than the cut, so the picture takes the whole clip.
    struct Case {
        uint32_t out;
        int width;
    } cases[] = {{4000, 150}, {1000, 100}};
    for (const auto& k : cases) {
        auto r = place(clip(1000, 0, k.out), false);
        r->setBackgroundColor(0x00FF00);
        settle();
        auto picture = r->createProxy();
        ASSERT_NE(picture->bitmapData(), nullptr);
        EXPECT_EQ(picture->bitmapData()->width(), k.width);
        EXPECT_EQ(picture->bitmapData()->height(), static_cast<int>(HEIGHT));
        EXPECT_TRUE(test::pixelIs(*picture->bitmapData(), k.width / 2, 25, 0xFF00FF00));
        track->removeChild(r);
    }
}

// Serves the pictures from the loopback server. The thumbnail manager and both host names are
// static, so they are set for the test and put back afterwards.
class SMILItemRendererThumbnailTest : public SMILItemRendererTest {
protected:
    void SetUp() override
    {
        SMILItemRendererTest::SetUp();
        kernel::contentModels::ThumbnailManager::setInstance(nullptr);
        // The renderer joins relative addresses to its host; pictures load from the content host only.
        SMILItemRenderer::hostName = server().baseUrl();
        // Read before it is overwritten, so that TearDown() can restore it.
        m_contentHost = kernel::contentModels::ContentModelLoader::hostName();
        kernel::contentModels::ContentModelLoader::setHostName(server().baseUrl());
    }
    void TearDown() override
    {
        kernel::contentModels::ContentModelLoader::setHostName(m_contentHost);
        SMILItemRenderer::hostName.clear();
        kernel::contentModels::ThumbnailManager::setInstance(nullptr);
        SMILItemRendererTest::TearDown();
    }
    std::string m_contentHost;

    std::shared_ptr<renderertest::TrimRenderer> withThumbnail(const std::string& name, const std::string& address)
    {
        // The clip is given no model directly: the two share only the name, and the model is
        // created under it first. Names must therefore differ between cases of one test.
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>(
            "", name, name, "", "content_image");
        model->setThumbnailURL(address);
        auto c = std::make_shared<MediaClip>(name);
        c->setDuration(4000);
        // Equal to the duration, so the right edge has no room to grow; tests that trim such a
        // clip drag inwards.
        c->setOutPoint(4000);
        return place(c, false);
    }
    static std::string png(int width, int height, uint32_t argb)
    {
        const auto bytes = platform::display::BitmapData::create(width, height, false, argb)->encodePNG();
        return std::string(bytes.begin(), bytes.end());
    }
    // A small PNG whose header declares another width, with its checksum mended.
    static std::string declaringWidth(uint32_t width)
    {
        std::string bytes = png(2, 2, 0xFF00FF00);
        // Writes four bytes with the highest first, as PNG stores its numbers: 9000 is 0x2328 and
        // becomes 00 00 23 28.
        auto put = [&](std::size_t at, uint32_t value) {
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
        };
        // The header's width follows the 8-byte signature, the 4-byte chunk length and the 4-byte
        // chunk type, so it starts at byte 16. The pixel data stays that of a 2 x 2 picture.
        put(16, width);
        // The CRC-32 that PNG uses, over the chunk type and the 13 header bytes, 12 to 28. Without
        // the new checksum a decoder could reject the file as damaged before it looked at the
        // width.
        uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = 12; i < 29; ++i) {
            crc ^= static_cast<uint8_t>(bytes[i]);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        // The checksum sits right behind the header data and is stored inverted.
        put(29, ~crc);
        return bytes;
    }
};

TEST_F(SMILItemRendererThumbnailTest, LoadsTheThumbnailFromTheContentHostAndFitsIt)
{
    server().answer("GET", "/static/thumbs/beach.png", test::Response::text(200, png(144, 72, 0xFFCC3300), "image/png"));
    struct Case {
        const char* name;
        // Both forms lead to the same picture: the relative one is joined to the host name set in
        // SetUp().
        std::string address;
    } cases[] = {{"relative", "static/thumbs/beach.png"}, {"absolute", server().url("/static/thumbs/beach.png")}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // A new manager for each case, so the second one cannot use what the first has loaded;
        // that is why two requests are expected at the end.
        kernel::contentModels::ThumbnailManager::setInstance(nullptr);
        auto r = withThumbnail(std::string("content_") + k.name, k.address);
        // Loading is asynchronous, and the child appears only once the picture has been decoded.
        runUntil([&] { return r->thumbSprite()->numChildren() == 1; });
        auto bitmap = std::dynamic_pointer_cast<platform::display::Bitmap>(r->thumbSprite()->getChildAt(0));
        ASSERT_NE(bitmap, nullptr);
        // Half of 144 x 72, so the proportions are kept.
        EXPECT_EQ(bitmap->bitmapData()->width(), 72);
        EXPECT_EQ(bitmap->bitmapData()->height(), 36);
        EXPECT_TRUE(test::pixelIs(*bitmap->bitmapData(), 36, 18, 0xFFCC3300));
        track->removeChild(r);
    }
    EXPECT_EQ(requestsFor("/static/thumbs/beach.png"), 2u);
}

TEST_F(SMILItemRendererThumbnailTest, RefusesThumbnailAddressesOffTheServiceAndStaysUsable)
{
    // Answers any path with a valid picture, so an address that slipped through would show as a
    // request and a thumbnail, not as a silent failure.
    server().answerPrefix("GET", "/", test::Response::text(200, png(8, 8, 0xFF00FF00), "image/png"));
    const std::string host = server().baseUrl();
    // In turn: a local file, a parent segment, the same segment percent-encoded, another host,
    // another scheme, and the server's own host and port placed before an @, where they are only
    // user information and the host is what follows.
    const std::string cases[] = {"file:///etc/hosts", host + "/static/../secret.png", host + "/static/%2E%2E/x.png",
        "http://elsewhere.example.org/x.png", "ftp://127.0.0.1/x.png",
        "http://127.0.0.1:" + std::to_string(server().port()) + "@elsewhere.example.org/x.png"};
    int n = 0;
    for (const auto& address : cases) {
        SCOPED_TRACE(address);
        auto r = withThumbnail("refused_" + std::to_string(n++), address);
        EXPECT_EQ(r->thumbSprite()->numChildren(), 0);
        // The renderer keeps working: it trims as any other.
        r->setSelected(true);
        settle();
        view->calls.clear();
        const double from = rightHandleX(*r);
        drag(from, {from - 20});
        EXPECT_FALSE(view->calls.empty());
        track->removeChild(r);
    }
    // One line for each address, so none was dropped without a word and none was reported twice.
    EXPECT_EQ(log->containing("Thumbnail address refused"), std::size(cases));
    // The condition is never true, so this waits out the whole time and gives a late request the
    // chance to show up before the count.
    clock.runUntil([] { return false; }, 100);
    EXPECT_EQ(server().requestCount(), 0u);
    // Two dots inside a name are allowed; only a segment that consists of them is refused.
    EXPECT_TRUE(SMILItemRenderer::isAllowedPictureAddress(host + "/static/a..b/x.png"));
    // The settings' network addresses are trusted beside the content host.
    using applications::common::gui::waveform::PictureAddress;
    EXPECT_FALSE(SMILItemRenderer::isAllowedPictureAddress("http://thumbnails.cdn.example.com/x.png"));
    PictureAddress::setTrustedAddresses([] { return std::vector<std::string>{"http://thumbnails.cdn.example.com"}; });
    EXPECT_TRUE(SMILItemRenderer::isAllowedPictureAddress("http://thumbnails.cdn.example.com/x.png"));
    // The source of addresses is static, so it is taken away again for the tests that follow.
    PictureAddress::setTrustedAddresses(nullptr);
}

TEST_F(SMILItemRendererThumbnailTest, ABadThumbnailLeavesTheClipWithoutOneAndUsable)
{
    server().answer("GET", "/static/html.png", test::Response::text(200, "<html>no picture</html>", "image/png"));
    server().answer("GET", "/static/wide.png", test::Response::text(200, declaringWidth(9000), "image/png"));
    // Three ways to fail: an address the server has no answer for, a body that is not a picture
    // despite its type, and a picture that declares a width of 9000.
    const std::string paths[] = {"static/missing.png", "static/html.png", "static/wide.png"};
    for (const auto& path : paths) {
        SCOPED_TRACE(path);
        // The four characters behind "static/" give the names bad_miss, bad_html and bad_wide, so
        // each case has a model of its own.
        auto r = withThumbnail("bad_" + path.substr(7, 4), path);
        // No child will appear to wait for, so the wait is for the request, followed by a fixed
        // time in which a wrongly accepted picture would show.
        runUntil([&] { return requestsFor("/" + path) == 1; });
        clock.runUntil([] { return false; }, 200);
        settle();
        EXPECT_EQ(r->thumbSprite()->numChildren(), 0);
        r->setSelected(true);
        settle();
        view->calls.clear();
        const double from = rightHandleX(*r);
        drag(from, {from - 20});
        EXPECT_FALSE(view->calls.empty());
        track->removeChild(r);
    }
    EXPECT_EQ(log->containing("{THUMBNAIL_LOAD_ERROR}"), 3u);
}

// A renderer can outlive its tracks view (queued for validation, or in the middle of a trim): from then on it lays
// itself out as of no width and sends the view no trim step and no commit.
TEST_F(SMILItemRendererTest, ARendererWhoseTracksViewHasGoneNoLongerCallsIt)
{
    auto c = clip(1000, 0, 4000);
    auto r = place(c);
    // A second view with a single owner, so the test can destroy it while the fixture's own view
    // lives on. Its renderer pointer stays null, so the trim changes the clip without a new layout
    // from the view.
    auto gone = std::make_shared<renderertest::RecordingTracksView>();
    r->setData(platform::core::Variant::native(std::make_shared<kernel::dataModel::DataItem>(gone.get(), c)));
    settle();
    ASSERT_DOUBLE_EQ(r->width(), 400);
    const double from = rightHandleX(*r);
    input.move(from, MIDDLE_Y).press(from, MIDDLE_Y);
    input.move(from + 20, MIDDLE_Y);
    ASSERT_EQ(gone->names(), (std::vector<std::string>{"updateTrackBar"}));
    // Read after the first step, when the view has already set 4200; the check below shows that
    // nothing changes it later.
    const uint32_t outPoint = c->outPoint();

    // Destroys the view in the middle of the trim, with the handle still pressed.
    gone.reset();
    input.move(from + 40, MIDDLE_Y);
    input.release(from + 40, MIDDLE_Y);
    // Forces a new measurement, which now has no view to take a scale from and must give 0.
    r->invalidateSize();
    settle();
    EXPECT_FALSE(r->isTrimming());
    EXPECT_EQ(c->outPoint(), outPoint);
    EXPECT_DOUBLE_EQ(r->measuredWidth(), 0);
    // The fixture's view must not be called in place of the one that has gone.
    EXPECT_TRUE(view->calls.empty());
}

}  // namespace
