/*
 * Runs the trim, filter and envelope commands against real tracks and checks that execute, undo
 * and redo give the expected clip values and project document. Most tests place clips directly,
 * build one command and pass it to the fixture's round-trip check, which leaves the command
 * undone. A test that needs the executed state afterwards therefore calls redo itself. Trims are
 * wrapped in a macro command, while filter and envelope changes are invoked bare.
 */
#include "CommandFixture.h"

#include "applications/cinefold/commands/timeline/ChangeFiltersCommand.h"
#include "applications/cinefold/commands/timeline/TrimClipCommand.h"
#include "applications/cinefold/commands/timeline/UpdateGraphPointsCommand.h"
#include "foundation/riaFramework/commands/MacroCommand.h"
#include "kernel/contentModels/ImageModel.h"
#include "riaFramework/filters/ColorCorrectionFilter.h"

using namespace commandtest;
using namespace applications::cinefold::commands;
using foundation::riaFramework::commands::MacroCommand;
using kernel::content::PropertyGraph;

namespace {

class ClipChanges : public CommandTest {
protected:
    // Wrapped alone in a macro, as the tracks view invokes a trim.
    static std::shared_ptr<CommandBase> wrapped(std::shared_ptr<CommandBase> trim)
    {
        return std::make_shared<MacroCommand>(std::vector<std::shared_ptr<CommandBase>>{std::move(trim)});
    }
    static std::vector<std::pair<double, double>> pointsOf(const MediaClipPtr& clip)
    {
        // Coordinates are copied out instead of keeping the point objects, so a recorded list
        // stays as it was when a command later moves those points.
        std::vector<std::pair<double, double>> out;
        for (const auto& point : clip->graphPoints())
            out.emplace_back(point->x, point->y);
        return out;
    }
    static PropertyGraph::Points pointList(const std::vector<std::pair<double, double>>& values)
    {
        PropertyGraph::Points out;
        for (const auto& [x, y] : values)
            out.push_back(std::make_shared<PropertyGraph::Point>(x, y));
        return out;
    }
};

}  // namespace

// The duration follows the out point only upwards: a trim from 5000 to 6000 raises it to 6000, and
// a later trim to 4000 leaves it at 6000.
TEST_F(ClipChanges, LengtheningAPictureLengthensItsDurationAndShorteningLeavesIt)
{
    auto picture = place(videoTrack, "pic_a", "content_image", 0, 0, 5000);
    picture->setDuration(5000);
    // A second clip on the packed track has a start that depends on the picture's length, so the
    // document comparison covers that shift too.
    place(videoTrack, "vid_b", "content_video_h264", 0, 0, 3000);
    expectByteExact(wrapped(std::make_shared<ChangeOutPointCommand>(videoTrack, picture, 6000, nullptr)), [&] {
        EXPECT_EQ(picture->duration(), 6000);
        EXPECT_EQ(picture->outPoint(), 6000u);
    });
    EXPECT_EQ(picture->duration(), 5000);
    EXPECT_EQ(picture->outPoint(), 5000u);
    // The round trip ended with an undo, so this redo makes 6000 the starting length for the
    // second trim.
    manager().redo();
    EXPECT_EQ(picture->duration(), 6000);

    expectByteExact(wrapped(std::make_shared<ChangeOutPointCommand>(videoTrack, picture, 4000, nullptr)),
        [&] { EXPECT_EQ(picture->duration(), 6000); });
}

TEST_F(ClipChanges, AnInPointTrimReAnchorsTheEnvelopeOnceAndUndoAndRedoPutTheRecordedListsBack)
{
    auto music = place(soundTrack, "snd_a", "content_sound", 1000, 0, 10000);
    music->createPropertyGraph();
    const auto before = pointsOf(music);
    // The in point moves from 0 to 2000; the 1000 is the clip's start time before the trim.
    auto trim = std::make_shared<ChangeInPointCommand>(soundTrack, music, 2000, 1000, nullptr);
    std::vector<std::pair<double, double>> after;
    expectByteExact(wrapped(trim), [&] {
        after = pointsOf(music);
        ASSERT_FALSE(after.empty());
        // The first envelope point must sit on the new in point, in the clip's own media time and
        // not on the timeline.
        EXPECT_EQ(after.front().first, 2000);
        EXPECT_FALSE(music->updatePointsOnResize());
    });
    // The check above ended undone, so the list must be the recorded one again, and the redo below
    // must bring back the trimmed one.
    EXPECT_EQ(pointsOf(music), before);
    manager().redo();
    EXPECT_EQ(pointsOf(music), after);
    // The switch stays off: an in point set outside a trim leaves the envelope.
    music->setInPoint(3000);
    EXPECT_EQ(pointsOf(music), after);
}

TEST_F(ClipChanges, UndoingAnInPointTrimOnATrackPlacedByTimeRestoresTheStartOfThatInPoint)
{
    auto music = place(soundTrack, "snd_a", "content_sound", 1000, 0, 10000);
    // The gesture moved the start with the in point before the command is built.
    music->setStartTime(3000);
    // By now the clip's start is 3000, that is 1000 plus the 2000 trimmed off, so the old start of
    // 1000 reaches the command only as an argument. The sound track overlaps, so the re-layout
    // leaves these starts alone.
    auto trim = std::make_shared<ChangeInPointCommand>(soundTrack, music, 2000, 1000, nullptr);
    manager().invokeCommand(wrapped(trim));
    EXPECT_EQ(music->inPoint(), 2000u);
    EXPECT_EQ(music->startTime(), 3000u);
    manager().undo();
    EXPECT_EQ(music->inPoint(), 0u);
    EXPECT_EQ(music->startTime(), 1000u);
    manager().redo();
    EXPECT_EQ(music->inPoint(), 2000u);
    EXPECT_EQ(music->startTime(), 3000u);
}

TEST_F(ClipChanges, ATrimOfATransitionRecordsTheEnvelopesOfItsNeighboursLeftFirst)
{
    auto left = place(videoTrack, "vid_a", "content_video_h264", 0, 0, 6000);
    // The left clip has no envelope and the right one has, so records restored in swapped order
    // would show up in the checks at the end.
    left->setPropertyGraph(nullptr);
    auto fade = std::make_shared<kernel::transitions::TransitionMediaClip>("transition_fade", "fade-uid");
    fade->setContentType("content_image_transition");
    // Placing the transition between the two clips lets the re-layout link it to both as its left
    // and right neighbours.
    placeClip(videoTrack, fade, 0, 0, 1000);
    auto right = place(videoTrack, "vid_b", "content_video_h264", 0, 0, 4000);
    right->createPropertyGraph();
    const auto rightBefore = pointsOf(right);
    expectByteExact(wrapped(std::make_shared<ChangeOutPointCommand>(videoTrack, fade, 1600, nullptr)));
    EXPECT_EQ(pointsOf(right), rightBefore);
    EXPECT_EQ(left->propertyGraph(), nullptr);
    EXPECT_FALSE(right->updatePointsOnResize());
}

TEST_F(ClipChanges, AFilterChangeRefreshesThePreviewAndUndoSetsTheOldList)
{
    auto picture = place(videoTrack, "pic_a", "content_image", 0, 0, 5000);
    auto colour = std::make_shared<riaFramework::filters::ColorCorrectionFilter>(10, -20, 0.75, 30);
    colour->setPosition(0);
    colour->setDuration(2500);
    // Notes from placing the clip are cleared, so the count below covers the command alone.
    viewer->notes.clear();
    expectByteExact(std::make_shared<ChangeFiltersCommand>(videoTrack, picture, kernel::filters::Filters{colour}, nullptr,
        kernel::filters::Filters{}));
    EXPECT_TRUE(picture->filters().empty());
    // The round trip executes, undoes, redoes and undoes, and each of the four steps refreshes the
    // player once.
    EXPECT_EQ(std::count(viewer->notes.begin(), viewer->notes.end(), "refreshMediaPlayer pic_a-uid"), 4);
}

TEST_F(ClipChanges, AnEnvelopeEditIsInstalledAtOnceRecordedAndReportedOnlyOnRedo)
{
    auto music = place(soundTrack, "snd_a", "content_sound", 0, 0, 8000);
    music->createPropertyGraph();
    const auto old = music->graphPoints();
    const std::string before = document();
    auto edit = std::make_shared<UpdateGraphPointsCommand>(
        music, pointList({{0, 1}, {3000, 0.5}, {8000, 1}}), old);
    // The edit reaches the document without a usage event at this point; the events checked below
    // appear only after undo and redo.
    manager().invokeCommand(edit, true, false);
    const std::string edited = document();
    EXPECT_NE(before, edited);
    EXPECT_TRUE(tracker->events.empty());
    manager().undo();
    EXPECT_EQ(before, document());
    manager().redo();
    EXPECT_EQ(edited, document());
    // The edit's own event precedes the redo event, and its length of 3 matches the three points
    // in the new list.
    ASSERT_EQ(tracker->events.size(), 3u);
    EXPECT_EQ(tracker->events[2].first, "Timeline/Redo");
    EXPECT_EQ(tracker->events[1].first, "Timeline/AdjustAudio");
    EXPECT_EQ(tracker->events[1].second.get("length").asNumber(), 3);
    EXPECT_EQ(tracker->events[1].second.get("layer").asString(), "AUDIO_LAYER");
    EXPECT_NE(edit->toString().find("UpdateGraphPointsCommand: "), std::string::npos);

    // A clip without envelope: nothing happens and nothing is recorded.
    auto plain = place(videoTrack, "pic_a", "content_image", 0, 0, 5000);
    plain->setPropertyGraph(nullptr);
    const std::size_t events = tracker->events.size();
    manager().invokeCommand(std::make_shared<UpdateGraphPointsCommand>(plain, pointList({{0, 1}}), PropertyGraph::Points{}),
        true, false);
    // The earlier edit must still be the last command, which shows that the one for the clip
    // without envelope was not put on the stack.
    EXPECT_EQ(manager().getLastCommand(), edit);
    EXPECT_EQ(tracker->events.size(), events);
}
