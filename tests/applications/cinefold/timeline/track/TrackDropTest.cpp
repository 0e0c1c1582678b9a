/*
 * Drags media and clips over timeline tracks with a simulated pointer and checks the item events,
 * drag feedback and cursor modes that result. A drag starts either from outside through dragMedia
 * or by pressing a clip and moving a little; moves then raise drag events, and the release raises
 * a new, move or copy event if the drop is accepted. The fixture collects these in a shared list,
 * which has to be cleared before a step that counts them. One pixel stands for 10 ms, and ROW is
 * the vertical offset of the second track.
 */
#include "TrackFixture.h"

#include "applications/cinefold/events/ContextEvent.h"
#include "applications/cms/models/DashboardState.h"
#include "services/rpc/RPCConnection.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "kernel/transitions/TransitionMediaClip.h"

#include <gtest/gtest.h>

namespace tracktest {
namespace {

using gui::utils::AdvancedCursorManager;

class TrackDrop : public TrackFixture {
protected:
    // Registers the media under the names that mediaClip and mediaInfo refer to in the tests.
    void SetUp() override
    {
        TrackFixture::SetUp();
        model<kernel::contentModels::VideoModel>("video", "content_video");
        model<kernel::contentModels::SoundModel>("sound", "content_sound");
        transitionModel("fade");
    }
    // The false makes this a sequence layer, where drops go by index; overlapping layers pass true
    // and drop by time.
    std::shared_ptr<LayerData> videoLayer()
    {
        return layer("VIDEO_LAYER", false, {"content_video", "content_image", "content_image_transition"});
    }
};

// Sequence layer with A (0..100 px) and B (100..200 px): the insertion index follows the halves of the clips.
TEST_F(TrackDrop, InsertionIndexFollowsTheHalvesOfTheClips)
{
    addTrack(videoLayer(), {mediaClip("video", 0, 1000, "VIDEO_LAYER"), mediaClip("video", 1000, 1000, "VIDEO_LAYER")});
    // The midpoints are 50 and 150. Exactly 50 still counts as A's left half and gives 0, while 60
    // gives 1; 160 is past B's middle and gives 2. Beyond the last clip the index stays at the
    // number of clips.
    const struct {
        double x;
        double index;
    } cases[] = {{10, 0}, {50, 0}, {60, 1}, {110, 1}, {160, 2}, {199, 2}, {400, 2}};
    dragMedia(mediaInfo("video"), 300, 25);
    for (const auto& c : cases) {
        // One drag runs through all cases, so older events are dropped to make the last one belong
        // to this move.
        events.clear();
        input.move(c.x, 25);
        const auto drags = raised(ItemEvent::ITEM_DRAG);
        ASSERT_FALSE(drags.empty()) << c.x;
        EXPECT_EQ(drags.back().newIndex, c.index) << c.x;
        // Media from outside have no earlier place on the track, hence -1, and an index drag
        // carries no position, hence NaN.
        EXPECT_EQ(drags.back().oldIndex, -1) << c.x;
        EXPECT_TRUE(std::isnan(drags.back().dragPos)) << c.x;
    }
    events.clear();
    input.release(160, 25);
    const auto dropped = raised(ItemEvent::ITEM_NEW);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].newIndex, 2);
    EXPECT_EQ(dropped[0].oldIndex, -1);
    EXPECT_EQ(dropped[0].dragPos, 0);  // a sequence layer drops by index
    ASSERT_TRUE(dropped[0].detail.asNative<gui::controls::media::MediaInfo>());
    EXPECT_EQ(dropped[0].detail.asNative<gui::controls::media::MediaInfo>()->logicalName, "video");
}

// Own clips on a sequence layer: a move onto B's right half, onto A itself, and a Shift copy.
TEST_F(TrackDrop, OwnClipsMoveCopyOrStayOnASequenceLayer)
{
    addTrack(videoLayer(), {mediaClip("video", 0, 1000, "VIDEO_LAYER"), mediaClip("video", 1000, 1000, "VIDEO_LAYER")});

    // The first move of two pixels starts the drag and the second carries it. At 170 the insertion
    // index is 2, but taking A out of place 0 shifts the rest down, so the event reports 1.
    input.press(50, 25).move(52, 25).move(170, 25).release(170, 25);
    auto moved = raised(ItemEvent::ITEM_MOVE);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].newIndex, 1);
    EXPECT_EQ(moved[0].oldIndex, 0);
    EXPECT_EQ(moved[0].dragPos, -1);
    EXPECT_EQ(raised(ItemEvent::ITEM_START_DRAG).size(), 1u);
    EXPECT_EQ(raised(ItemEvent::ITEM_END_DRAG).size(), 1u);
    EXPECT_TRUE(usage->events.empty());

    events.clear();
    // At 70 the insertion point is directly behind A, which is where A already is. No move or copy
    // is raised, and the attempt appears only as a usage event containing "false".
    input.press(50, 25).move(52, 25).move(70, 25).release(70, 25);
    EXPECT_TRUE(raised(ItemEvent::ITEM_MOVE).empty());
    EXPECT_TRUE(raised(ItemEvent::ITEM_COPY).empty());
    ASSERT_EQ(usage->events.size(), 1u);
    EXPECT_NE(usage->events[0].find("Timeline/MoveClip"), std::string::npos);
    EXPECT_NE(usage->events[0].find("false"), std::string::npos);

    events.clear();
    // Shift is held during the drag but not at the press. A copy leaves A in place, so the index
    // stays 2 instead of dropping to 1 as it does for the move.
    input.press(50, 25).move(52, 25).move(170, 25, SHIFT).release(170, 25, SHIFT);
    const auto copied = raised(ItemEvent::ITEM_COPY);
    ASSERT_EQ(copied.size(), 1u);
    EXPECT_EQ(copied[0].newIndex, 2);
    EXPECT_EQ(copied[0].oldIndex, 0);
    EXPECT_TRUE(raised(ItemEvent::ITEM_MOVE).empty());
}

// The modifier keys choose the feedback and the cursor mode; Shift wins over Ctrl.
TEST_F(TrackDrop, ModifiersChooseTheFeedbackAndCursor)
{
    // The clip covers 0..200 px, so the drops at 410 land in free space.
    auto track = addTrack(layer("AUDIO_LAYER", true, {"content_sound"}), {mediaClip("sound", 0, 2000, "AUDIO_LAYER")});
    const struct {
        uint32_t modifiers;
        std::string feedback;
        int mode;
    } cases[] = {{0, DragManager::MOVE, AdvancedCursorManager::DRAGGING},
        {SHIFT, DragManager::COPY, AdvancedCursorManager::DRAGGING_COPY},
        {CTRL, DragManager::LINK, AdvancedCursorManager::DRAGGING_LINK},
        {SHIFT | CTRL, DragManager::COPY, AdvancedCursorManager::DRAGGING_COPY}};
    for (const auto& c : cases) {
        dragMedia(mediaInfo("sound"), 400, 25, c.modifiers);
        // For media from outside the drop time follows the pointer here: 410 px give 4100 ms. A
        // dragged clip differs, since its proxy is centred on the pointer.
        input.move(410, 25, c.modifiers);
        EXPECT_EQ(DragManager::instance().getFeedback(), c.feedback) << c.modifiers;
        // Tested as a bit, because the mode value can hold several modes at once.
        EXPECT_TRUE(AdvancedCursorManager::instance().mode() & c.mode) << c.modifiers;
        EXPECT_TRUE(track->highlighter()->visible());
        events.clear();
        input.release(410, 25, c.modifiers);
        const auto dropped = raised(ItemEvent::ITEM_NEW);
        ASSERT_EQ(dropped.size(), 1u);
        // A link drops by index; the others at the time under the proxy's left edge.
        EXPECT_EQ(dropped[0].dragPos, c.feedback == DragManager::LINK ? -1 : 4100) << c.modifiers;
        EXPECT_FALSE(track->highlighter()->visible());
        EXPECT_EQ(AdvancedCursorManager::instance().mode() & (AdvancedCursorManager::DRAGGING
                      | AdvancedCursorManager::DRAGGING_COPY | AdvancedCursorManager::DRAGGING_LINK),
            0);
    }
}

// A new transition needs 800 ms on each side, an existing one of 1000 ms needs 1400 ms.
TEST_F(TrackDrop, TransitionsAreRefusedNextToShortNeighbours)
{
    // L 700 ms (0..70 px), M 900 ms (70..160 px), R 1000 ms (160..260 px), linked as on a video layer.
    auto l = mediaClip("video", 0, 700, "VIDEO_LAYER");
    auto m = mediaClip("video", 700, 900, "VIDEO_LAYER");
    auto r = mediaClip("video", 1600, 1000, "VIDEO_LAYER");
    l->setRightClip(m);
    m->setRightClip(r);
    auto track = addTrack(videoLayer(), {l, m, r});
    // 80 is near the cut between L and M, and L's 700 ms are below 800. 150 is near the cut
    // between M and R, with 900 and 1000 ms. 300 lies behind R, which is long enough, and 20 is at
    // the start of L, which is too short.
    const struct {
        double x;
        bool allowed;
    } cases[] = {{80, false}, {150, true}, {300, true}, {20, false}};
    for (const auto& c : cases) {
        events.clear();
        dragMedia(mediaInfo("fade"), c.x, 25);
        input.move(c.x + 1, 25);
        EXPECT_EQ(track->minDropDuration(), 800);
        EXPECT_EQ(DragManager::instance().getFeedback() == DragManager::NONE, !c.allowed) << c.x;
        EXPECT_EQ(bool(AdvancedCursorManager::instance().mode() & AdvancedCursorManager::DRAGGING_REJECT), !c.allowed)
            << c.x;
        // The proxy must exist in both cases; a refused drop only hides it.
        ASSERT_TRUE(DragManager::instance().dragProxy());
        EXPECT_EQ(DragManager::instance().dragProxy()->visible(), c.allowed) << c.x;
        input.release(c.x + 1, 25);
        EXPECT_EQ(raised(ItemEvent::ITEM_NEW).size(), c.allowed ? 1u : 0u) << c.x;
        // Cleared at every release, so that the next drag of other media is not held to it.
        EXPECT_EQ(track->minDropDuration(), TimelineContainer::NO_MINIMUM);
        EXPECT_FALSE(track->highlighter()->visible());
    }

    // Without neighbour links the first clip whose right edge lies left of the pointer decides.
    l->setRightClip(nullptr);
    m->setRightClip(nullptr);
    // At 201 both L, ending at 70, and M, ending at 160, lie left of the pointer. L comes first
    // and its 700 ms are too short, so the drop is refused although M's 900 ms would do.
    dragMedia(mediaInfo("fade"), 200, 25);
    input.move(201, 25);
    EXPECT_EQ(DragManager::instance().getFeedback(), DragManager::NONE);
    input.release(201, 25);

    // An existing transition of 1000 ms from another track needs 1400 ms on each side.
    auto fade = mediaClip("fade", 0, 1000, "TRANSITION_LAYER", true);
    auto other = addTrack(layer("AUDIO_LAYER", true, {"content_image_transition"}), {fade}, 1);
    events.clear();
    // Picks up the transition on the second track and carries it to the first. No clip there
    // reaches 1400 ms, so the longest one, R, is refused as a neighbour too.
    input.press(50, ROW + 25).move(52, ROW + 25).move(200, 25);
    EXPECT_EQ(track->minDropDuration(), 1400);
    EXPECT_EQ(DragManager::instance().getFeedback(), DragManager::NONE);
    input.release(200, 25);
    EXPECT_TRUE(raised(ItemEvent::ITEM_NEW).empty());
    (void)other;
}

TEST_F(TrackDrop, ATransitionNextToATransitionIsAllowedAndAnEmptyTrackRefusesOne)
{
    // The clip before covers 0..50 px and the transition 50..80 px. Both are shorter than 800 ms,
    // yet the drop at 71 is accepted, so the minimum length is not applied beside an existing
    // transition.
    auto fade = mediaClip("fade", 500, 300, "VIDEO_LAYER", true);
    auto before = mediaClip("video", 0, 500, "VIDEO_LAYER");
    before->setRightClip(fade);
    addTrack(videoLayer(), {before, fade});
    dragMedia(mediaInfo("fade"), 70, 25);
    input.move(71, 25);
    EXPECT_EQ(DragManager::instance().getFeedback(), DragManager::MOVE);
    input.release(71, 25);
    EXPECT_EQ(raised(ItemEvent::ITEM_NEW).size(), 1u);

    events.clear();
    // With no clip on the track a transition has nothing to join, so it is refused although the
    // layer lists its content type.
    auto empty = addTrack(videoLayer(), {}, 1);
    dragMedia(mediaInfo("fade"), 100, ROW + 25);
    input.move(101, ROW + 25);
    EXPECT_EQ(DragManager::instance().getFeedback(), DragManager::NONE);
    input.release(101, ROW + 25);
    EXPECT_TRUE(raised(ItemEvent::ITEM_NEW).empty());

    // Other media that the layer allows are admitted at index 0.
    dragMedia(mediaInfo("video"), 100, ROW + 25);
    input.release(101, ROW + 25);
    const auto dropped = raised(ItemEvent::ITEM_NEW);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].newIndex, 0);
    (void)empty;
}

// Overlapping layer with clips at 0, 2000 and 5000 ms: drops carry the index under the proxy's left edge and
// the start time there, or the snapped time the tracks view reports.
TEST_F(TrackDrop, OwnClipsOnAnOverlappingLayerCarryAStartTime)
{
    const auto type = "SVG_LAYER";
    auto track = addTrack(layer(type, true, {"content_sound"}),
        {mediaClip("sound", 0, 1000, type), mediaClip("sound", 2000, 1000, type), mediaClip("sound", 5000, 1000, type)});

    // The proxy is 100 px wide, centred on the pointer: its left edge lies 50 px left of it.
    input.press(50, 25).move(52, 25).move(350, 25);
    auto drags = raised(ItemEvent::ITEM_DRAG);
    ASSERT_FALSE(drags.empty());
    // Drag events give the position in pixels, while the move event below gives it in
    // milliseconds: 300 px become 3000 ms.
    EXPECT_EQ(drags.back().dragPos, 300);
    input.release(350, 25);
    auto moved = raised(ItemEvent::ITEM_MOVE);
    ASSERT_EQ(moved.size(), 1u);
    // Without the dragged clip, the others start at 2000 and 5000 ms. Only one of them starts
    // before 3000, so the index is 1.
    EXPECT_EQ(moved[0].newIndex, 1);
    EXPECT_EQ(moved[0].oldIndex, 0);
    EXPECT_EQ(moved[0].dragPos, 3000);

    // A snapped time replaces the 3000 ms under the proxy. At 30 and 20 the proxy's left edge
    // falls before the start of the track, so the time becomes 0, even with a snap set. Shift
    // copies to the plain time, and Ctrl raises a move without a time, shown as -1.
    const struct {
        std::optional<double> snap;
        double to;
        uint32_t modifiers;
        std::string type;
        double start;
    } cases[] = {{4000.0, 350, 0, ItemEvent::ITEM_MOVE, 4000}, {std::nullopt, 30, 0, ItemEvent::ITEM_MOVE, 0},
        {4000.0, 20, 0, ItemEvent::ITEM_MOVE, 0}, {std::nullopt, 350, SHIFT, ItemEvent::ITEM_COPY, 3000},
        {std::nullopt, 350, CTRL, ItemEvent::ITEM_MOVE, -1}};
    for (const auto& c : cases) {
        events.clear();
        tracksView->snap = c.snap;
        // The tracks only report drops here and the clips stay where they are, so each round can
        // pick up the same clip at 50 px.
        input.press(50, 25).move(52, 25).move(c.to, 25, c.modifiers).release(c.to, 25, c.modifiers);
        const auto out = raised(c.type);
        ASSERT_EQ(out.size(), 1u) << c.to;
        EXPECT_EQ(out[0].dragPos, c.start) << c.to;
    }
    (void)track;
}

// A clip of a video layer stays on its own track; a sound clip moves to another track that takes sound.
TEST_F(TrackDrop, ClipsFromOtherTracksFollowTheirLayerType)
{
    // Each layer also lists the other clip's content type. The refusal below therefore comes from
    // the video clip's layer type and not from the list of accepted media.
    addTrack(layer("VIDEO_LAYER", false, {"content_video", "content_sound"}), {mediaClip("video", 0, 1000, "VIDEO_LAYER")});
    addTrack(layer("AUDIO_LAYER", true, {"content_sound", "content_video"}), {mediaClip("sound", 0, 1000, "AUDIO_LAYER")}, 1);

    input.press(50, 25).move(52, 25).move(400, ROW + 25);
    EXPECT_EQ(DragManager::instance().getFeedback(), DragManager::NONE);
    input.release(400, ROW + 25);
    EXPECT_TRUE(raised(ItemEvent::ITEM_NEW).empty());

    input.press(50, ROW + 25).move(52, ROW + 25).move(400, 25);
    EXPECT_EQ(DragManager::instance().getFeedback(), DragManager::MOVE);
    input.release(400, 25);
    const auto dropped = raised(ItemEvent::ITEM_NEW);
    ASSERT_EQ(dropped.size(), 1u);
    // Row and new index belong to the receiving track, where 400 px lies behind its only clip; the
    // old index is the clip's place on the track it came from.
    EXPECT_EQ(dropped[0].row, 0);
    EXPECT_EQ(dropped[0].newIndex, 1);
    EXPECT_EQ(dropped[0].oldIndex, 0);
    EXPECT_EQ(dropped[0].dragPos, 0);
    // A clip dragged from a track arrives as a data item, whereas media from outside arrive as a
    // MediaInfo.
    EXPECT_TRUE(dropped[0].detail.asNative<kernel::dataModel::DataItem>());
}

// Drops of new media set the workspace's help flags by the kind of medium.
TEST_F(TrackDrop, DropsOfNewMediaSetTheHelpFlags)
{
    // Declared before the state that is built on it, so it is destroyed after it.
    services::rpc::RPCConnection connection;
    auto state = std::make_shared<applications::cms::models::DashboardState>(connection);
    context->setDashboardState(state);
    auto sound = addTrack(layer("AUDIO_LAYER", true, {"content_sound"}), {});
    // The clip gives the transition case a neighbour of 1000 ms; an empty track would refuse the
    // drop and the flag would stay unset.
    auto video = addTrack(videoLayer(), {mediaClip("video", 0, 1000, "VIDEO_LAYER")}, 1);
    // The order matters: the first video drop sets one flag and the second sets another. The check
    // before each drop shows that no earlier drop has already set the flag.
    const struct {
        std::string name;
        double y;
        std::string flag;
    } cases[] = {{"video", ROW + 25, "addVideoToTimeline"}, {"video", ROW + 25, "addAnotherVideoToTimeline"},
        {"sound", 25, "addAudioToTimeline"}, {"fade", ROW + 25, "addTransitionToTimeline"}};
    for (const auto& c : cases) {
        EXPECT_FALSE(state->getFlag(c.flag)) << c.flag;
        dragMedia(mediaInfo(c.name), 150, c.y);
        input.release(151, c.y);
        EXPECT_TRUE(state->getFlag(c.flag)) << c.flag;
    }
    // The context is shared through the fixture, so the state is taken off it before the local
    // connection goes away.
    context->setDashboardState(nullptr);
    (void)sound;
    (void)video;
}

// Press, double click, lock and the drag states on the workspace context.
TEST_F(TrackDrop, PressesSelectAndLockedClipsDoNotDrag)
{
    auto clip = mediaClip("video", 0, 1000, "VIDEO_LAYER");
    auto track = addTrack(videoLayer(), {clip, mediaClip("video", 1000, 1000, "VIDEO_LAYER")});
    // Collects the context's drag events in order. The listeners capture this local vector, so
    // they are removed at the end of the test.
    std::vector<std::string> states;
    auto listener = context->addEventListener(applications::cinefold::events::ContextEvent::STATE_DRAGGING_START,
        [&](applications::cinefold::events::ContextEvent& e) { states.push_back(e.type() + "/" + e.ownerType); });
    auto endListener = context->addEventListener(applications::cinefold::events::ContextEvent::STATE_DRAGGING_END,
        [&](applications::cinefold::events::ContextEvent& e) { states.push_back(e.type() + "/" + e.ownerType); });

    input.click(150, 25);
    auto clicks = raised(ItemEvent::ITEM_CLICK);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0].newIndex, 1);
    input.doubleClick(40, 25);
    ASSERT_FALSE(raised(ItemEvent::ITEM_DOUBLE_CLICK).empty());
    EXPECT_EQ(raised(ItemEvent::ITEM_DOUBLE_CLICK).back().newIndex, 0);

    clip->setIsLocked(true);
    events.clear();
    // A locked clip still answers the press with a click event, but no drag starts and the context
    // hears nothing.
    input.press(50, 25).move(52, 25).move(170, 25).release(170, 25);
    EXPECT_EQ(raised(ItemEvent::ITEM_CLICK).size(), 1u);
    EXPECT_TRUE(raised(ItemEvent::ITEM_START_DRAG).empty());
    EXPECT_TRUE(states.empty());

    clip->setIsLocked(false);
    input.press(50, 25).move(52, 25);
    EXPECT_TRUE(track->isDragging());
    input.move(170, 25).release(170, 25);
    EXPECT_FALSE(track->isDragging());
    // The list was empty up to this drag, so it holds exactly one start followed by one end.
    EXPECT_EQ(states, (std::vector<std::string>{"stateDraggingStart/timeline", "stateDraggignEnd/timeline"}));
    context->removeEventListener(applications::cinefold::events::ContextEvent::STATE_DRAGGING_START, listener);
    context->removeEventListener(applications::cinefold::events::ContextEvent::STATE_DRAGGING_END, endListener);
}

}  // namespace
}  // namespace tracktest
