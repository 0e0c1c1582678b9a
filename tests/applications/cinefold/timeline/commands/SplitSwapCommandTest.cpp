/*
 * Splits and swaps clips and checks the in points, out points and starts that result, together
 * with the neighbouring transitions. Some tests run execute, undo and redo through the manager and
 * compare the document text themselves; the others leave that to expectByteExact, which ends with
 * the command undone, so they call redo before looking at the split result. The commands keep hold
 * of the clip they made, which lets a test check that redo brings back the same object and not an
 * equal one.
 */
#include "CommandFixture.h"

#include "applications/cinefold/commands/timeline/SplitItemCommand.h"
#include "applications/cinefold/commands/timeline/SwapCommand.h"
#include "kernel/contentModels/ImageModel.h"

using namespace commandtest;
using namespace applications::cinefold::commands;
using kernel::transitions::TransitionMediaClip;

namespace {

class SplitSwap : public CommandTest {
protected:
    // Makes a transition clip for the video track's layer without placing it. Its length is given
    // by the out point alone, so it runs from 0 to that value.
    std::shared_ptr<TransitionMediaClip> transition(const std::string& name, const std::string& uid, uint32_t length)
    {
        auto made = std::make_shared<TransitionMediaClip>(name, uid);
        made->setContentType("content_image_transition");
        made->setLayerId(videoTrack->resourceId());
        made->setLayerType("VIDEO_LAYER");
        made->setOutPoint(length);
        return made;
    }
    // The null is the preview surface: these tests are about times and order, not thumbnails.
    std::shared_ptr<SplitItemCommand> split(const std::shared_ptr<Track>& track, const MediaClipPtr& clip, int32_t at)
    {
        return std::make_shared<SplitItemCommand>(track, clip, at, nullptr);
    }
};

}  // namespace

TEST_F(SplitSwap, ASplitCutsTheClipAndItsRedoPutsTheSameCloneBack)
{
    auto first = place(videoTrack, "vid_a", "content_video_h264", 0, 0, 3000);
    auto clip = place(videoTrack, "vid_b", "content_video_h264", 0, 2000, 12000);
    // The cut is given in the clip's own source time, not as a distance from its start: 5000 lies
    // within 2000 to 12000 and gives the halves 2000 to 5000 and 5000 to 12000.
    auto command = split(videoTrack, clip, 5000);
    const std::string before = document();
    manager().invokeCommand(command);
    const std::string executed = document();
    const auto clone = command->newMediaClip();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone->uid(), clip->uid());
    EXPECT_EQ(videoTrack->clipAt(2), clone);
    EXPECT_EQ(clip->inPoint(), 2000u);
    EXPECT_EQ(clip->outPoint(), 5000u);
    EXPECT_EQ(clone->inPoint(), 5000u);
    EXPECT_EQ(clone->outPoint(), 12000u);
    // The first clip lasts 3000 and the shortened one 5000 - 2000 = 3000, so the clone is packed
    // in at 6000.
    EXPECT_EQ(clone->startTime(), 6000u);

    manager().undo();
    EXPECT_EQ(before, document());
    EXPECT_EQ(clip->outPoint(), 12000u);
    EXPECT_EQ(videoTrack->size(), 2u);
    manager().redo();
    EXPECT_EQ(executed, document());
    // Compared as pointers: a redo that cloned afresh would put another object here.
    EXPECT_EQ(videoTrack->clipAt(2), clone);
    EXPECT_EQ(first->outPoint(), 3000u);
}

TEST_F(SplitSwap, APictureRunsOnFromZeroAndAnOverlappingTrackPlacesTheCloneByTime)
{
    auto picture = place(videoTrack, "pic_a", "content_image", 0, 0, 5000);
    // A picture has no source time to go on from, so the clone starts again at 0 and gets the rest
    // as its length: 5000 - 2000 = 3000.
    auto pictureSplit = split(videoTrack, picture, 2000);
    expectByteExact(pictureSplit);
    manager().redo();
    EXPECT_EQ(picture->outPoint(), 2000u);
    EXPECT_EQ(pictureSplit->newMediaClip()->inPoint(), 0u);
    EXPECT_EQ(pictureSplit->newMediaClip()->outPoint(), 3000u);
    manager().undo();
    EXPECT_EQ(picture->outPoint(), 5000u);

    auto music = place(soundTrack, "snd_a", "content_sound", 10000, 0, 8000);
    auto soundSplit = split(soundTrack, music, 3000);
    expectByteExact(soundSplit);
    manager().redo();
    // The sound track does not pack its clips, so the clone's start comes from the cut: 10000 +
    // 3000 = 13000.
    EXPECT_EQ(soundSplit->newMediaClip()->startTime(), 13000u);
}

TEST_F(SplitSwap, AnEnvelopeComesBackExactlyAndATransitionAfterTheClipFollowsTheClone)
{
    auto music = place(soundTrack, "snd_a", "content_sound", 0, 0, 10000);
    music->createPropertyGraph();
    auto points = music->graphPoints();
    // The extra point at 6000 lies behind the cut at 4000, so the envelope has points on both
    // sides of it for undo to join again.
    points.insert(points.begin() + 1, std::make_shared<kernel::content::PropertyGraph::Point>(6000, 0.25));
    music->setGraphPoints(points);
    expectByteExact(split(soundTrack, music, 4000));

    auto left = place(videoTrack, "vid_a", "content_video_h264", 0, 0, 6000);
    auto fade = transition("transition_fade", "fade-uid", 1000);
    placeClip(videoTrack, fade, 0, 0, 1000);
    auto right = place(videoTrack, "vid_b", "content_video_h264", 0, 0, 4000);
    // The fade of 1000 is taken from both neighbours: the left clip ends at 5000 instead of 6000,
    // and the right one begins at 1000 instead of 0.
    ASSERT_EQ(left->outPoint(), 5000u);
    auto command = split(videoTrack, left, 2000);
    expectByteExact(command);
    manager().redo();
    // The clone now stands next to the transition, so it becomes the left clip and keeps the
    // shortened end of 5000; undo has to hand that place back to the source clip.
    EXPECT_EQ(fade->leftClip(), command->newMediaClip());
    EXPECT_EQ(command->newMediaClip()->outPoint(), 5000u);
    manager().undo();
    EXPECT_EQ(fade->leftClip(), left);
    EXPECT_EQ(left->outPoint(), 5000u);
    EXPECT_EQ(right->inPoint(), 1000u);
}

TEST_F(SplitSwap, ASwapReplacesATransitionKeepingItsTimesAndUndoPutsTheSameObjectBack)
{
    // The swap below is given only a name, so a model is registered under it beforehand.
    kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>(
        "", "transition_wipe", "Wipe", "", "content_image_transition");
    place(videoTrack, "vid_a", "content_video_h264", 0, 0, 6000);
    auto fade = transition("transition_fade", "fade-uid", 1600);
    placeClip(videoTrack, fade, 0, 0, 1600);
    place(videoTrack, "vid_b", "content_video_h264", 0, 0, 4000);
    // Made active so that the callback can see the swap drop a selection that points at the clip
    // it replaces.
    applications::cinefold::data::ModelLocator::getInstance().setActiveClip(fade);

    auto swap = std::make_shared<SwapCommand>(videoTrack, fade, "transition_wipe");
    expectByteExact(swap, [&] {
        const auto wipe = swap->newClip();
        ASSERT_NE(wipe, nullptr);
        EXPECT_EQ(wipe->logicalName(), "transition_wipe");
        EXPECT_EQ(videoTrack->clipAt(1), wipe);
        EXPECT_EQ(wipe->inPoint(), 0u);
        // The length of 1600 is taken over from the old transition.
        EXPECT_EQ(wipe->outPoint(), 1600u);
        EXPECT_EQ(wipe->startTime(), fade->startTime());
        EXPECT_EQ(applications::cinefold::data::ModelLocator::getInstance().activeClip(), nullptr);
    });
    EXPECT_EQ(videoTrack->clipAt(1), fade);
    EXPECT_EQ(manager().isRedoable(), true);
}

TEST_F(SplitSwap, ASwappedClipHandsOnItsFiltersAndTheTransitionAfterItComesBackOnUndo)
{
    kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>("", "pic_new", "New", "", "content_image");
    auto picture = place(videoTrack, "pic_a", "content_image", 0, 0, 5000);
    // Switched off on the old clip, so that the callback can see the flag arrive at its
    // replacement.
    picture->setApplyFilters(false);
    auto fade = transition("transition_fade", "fade-uid", 1000);
    placeClip(videoTrack, fade, 0, 0, 1000);
    place(videoTrack, "vid_b", "content_video_h264", 0, 0, 4000);

    auto swap = std::make_shared<SwapCommand>(videoTrack, picture, "pic_new");
    expectByteExact(swap, [&] {
        EXPECT_FALSE(swap->newClip()->applyFilters());
        EXPECT_TRUE(swap->newClip()->filters().empty());
    });
    EXPECT_EQ(videoTrack->clipAt(0), picture);
    EXPECT_EQ(videoTrack->clipAt(1), fade);
    // Undo brings back the picture, the transition and the video, with no replacement left among
    // them.
    EXPECT_EQ(videoTrack->size(), 3u);
}
