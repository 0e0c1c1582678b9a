/*
 * Takes clips on and off a packed video track and a free sound track and checks that undo returns
 * the former document and redo the executed one. The fixture's clips are shared by the tests,
 * which run commands through the manager so that the history takes part. Beside the document, the
 * tests watch side effects in the recording viewer, tracker and tracks: preview elements, usage
 * events, waveforms and relayouts. A logging command shows the order in which a macro runs its
 * children and takes them back.
 */
#include "CommandFixture.h"

#include "applications/cinefold/commands/timeline/AdvancedMacroCommand.h"
#include "applications/cinefold/commands/timeline/CopyItemCommand.h"
#include "applications/cinefold/commands/timeline/DeleteItemCommand.h"
#include "applications/cinefold/commands/timeline/MoveItemCommand.h"
#include "applications/cinefold/commands/timeline/NewItemCommand.h"
#include "applications/cinefold/commands/timeline/RelocateItemCommand.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "platform/display/BitmapData.h"

#include <functional>

using namespace commandtest;
using namespace applications::cinefold::commands;
using applications::cinefold::data::ModelLocator;

namespace {

class PlacementCommands : public CommandTest {
protected:
    // The video track packs its clips in order: a lasts 4000 and starts at 0, b lasts 3000 - 1000
    // = 2000 and starts at 4000, c starts at 6000. The sound track keeps the start it is given, so
    // s stays at 2000.
    PlacementCommands()
    {
        a = place(videoTrack, "vid_a", "content_video_h264", 0, 0, 4000);
        b = place(videoTrack, "vid_b", "content_video_h264", 0, 1000, 3000);
        c = place(videoTrack, "pic_c", "content_image", 0, 0, 5000);
        s = place(soundTrack, "snd_s", "content_sound", 2000, 0, 6000);
    }

    MediaClipPtr a, b, c, s;
};

// Records the order in which it runs and is taken back.
class Step : public CommandBase {
public:
    // The log is held by reference, so it has to outlive the step and the history that keeps the
    // step.
    Step(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
    bool execute() override
    {
        m_log.push_back("do " + m_name);
        // The false result does not end a macro: the test below sees B and C run after A.
        return false;
    }
    bool unExecute() override
    {
        m_log.push_back("undo " + m_name);
        return false;
    }

private:
    std::string m_name;
    std::vector<std::string>& m_log;
};

}  // namespace

TEST_F(PlacementCommands, EachCommandGivesTheDocumentBackOnUndoAndTheExecutedOneOnRedo)
{
    auto newClip = std::make_shared<MediaClip>("vid_n", "vid_n-uid");
    newClip->setContentType("content_video_h264");
    newClip->setLayerId(videoTrack->resourceId());
    newClip->setLayerType("VIDEO_LAYER");
    newClip->setOutPoint(2500);
    // The clone has a uid of its own but still needs the layer id of the track it is meant for.
    auto copy = b->clone();
    copy->setLayerId(videoTrack->resourceId());

    // The cases hold factories, not finished commands, so a command is built only when its turn
    // comes and the one before it has been undone. The indices count on that state: the copy goes
    // to 3, behind a, b and c, and the relocation takes c from index 2 to index 0 of the sound
    // track at 9000.
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<CommandBase>()>>> cases = {
        {"new", [&] { return std::make_shared<NewItemCommand>(videoTrack, newClip, 1); }},
        {"delete", [&] { return std::make_shared<DeleteItemCommand>(videoTrack, a, 0); }},
        {"copy", [&] { return std::make_shared<CopyItemCommand>(videoTrack, copy, 3, b->uid()); }},
        {"relocate", [&] { return std::make_shared<RelocateItemCommand>(videoTrack, soundTrack, c, 2, 0, 9000); }},
        {"move", [&] { return std::make_shared<MoveItemCommand>(videoTrack, a, 0, 2); }},
        {"move by time", [&] { return std::make_shared<MoveItemCommand>(soundTrack, s, 0, 0, 7000); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // Beside the document text, the order of the uids is compared, and the next case relies on
        // it.
        const auto order = videoTrack->uids();
        expectByteExact(make());
        EXPECT_EQ(order, videoTrack->uids());
    }
    // Undo left the same clip objects in place.
    EXPECT_EQ(videoTrack->clipAt(0), a);
    EXPECT_EQ(videoTrack->clipAt(2), c);
    // The relocation gave c the sound track's layer; undo has to set the layer id back as well as
    // the place in the list.
    EXPECT_EQ(c->layerId(), videoTrack->resourceId());
    EXPECT_EQ(s->startTime(), 2000u);
}

TEST_F(PlacementCommands, DeletingDropsTheActiveClipAndThePreviewElementAndUndoTakesTheLockOfTheLayerAgain)
{
    // The active clip has to be the deleted one, otherwise there would be nothing for the command
    // to drop.
    ModelLocator::getInstance().setActiveClip(b);
    manager().invokeCommand(std::make_shared<DeleteItemCommand>(videoTrack, b, 1));
    EXPECT_EQ(ModelLocator::getInstance().activeClip(), nullptr);
    EXPECT_EQ(std::count(viewer->notes.begin(), viewer->notes.end(), "removeElement vid_b"), 1);
    EXPECT_EQ(c->startTime(), 4000u);  // packed again behind a

    // The layer is locked while b is off the track, so b can only come back locked if undo reads
    // the layer's present state rather than the one at the delete.
    video->setLock(true);
    manager().undo();
    EXPECT_EQ(videoTrack->clipAt(1), b);
    EXPECT_TRUE(b->isLocked());
    // With b back, c starts behind both: 4000 + 2000 = 6000.
    EXPECT_EQ(c->startTime(), 6000u);
}

TEST_F(PlacementCommands, ANewClipReportsItsUseAtEveryExecuteAndASoundLoadsItsWaveform)
{
    // The model is created under the same logical name as the clip below; the event's id 77 and
    // the waveform address come from it.
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SoundModel>("", "snd_w", "W", "", "content_sound");
    model->setWaveFormURL("http://cdn.test/waves/snd_w.png");
    model->setContentItemId(77);
    auto clip = std::make_shared<MediaClip>("snd_w", "snd_w-uid");
    clip->setContentType("content_sound");
    clip->setLayerId(soundTrack->resourceId());
    clip->setLayerType("AUDIO_LAYER");
    clip->setOutPoint(3000);

    manager().invokeCommand(std::make_shared<NewItemCommand>(soundTrack, clip, 1));
    manager().undo();
    manager().redo();
    ASSERT_EQ(tracker->events.size(), 4u);  // new, "Undo", new again, "Redo"
    EXPECT_EQ(tracker->events[0].first, "Timeline/AddToTimeline");
    EXPECT_EQ(tracker->events[1].first, "Timeline/Undo");
    EXPECT_EQ(tracker->events[2].first, "Timeline/AddToTimeline");
    // The third event is the one sent by the redo's execution, ahead of the "Redo" event, so these
    // fields show that a repeated execute reports in full.
    const auto& fields = tracker->events[2].second;
    EXPECT_TRUE(fields.get("success").asBoolean());
    EXPECT_EQ(fields.get("logicalName").asString(), "snd_w");
    EXPECT_EQ(fields.get("id").asNumber(), 77);
    EXPECT_EQ(fields.get("path").asString(), "");
    EXPECT_EQ(soundTrack->waveformURLs.back(), "http://cdn.test/waves/snd_w.png");
}

TEST_F(PlacementCommands, AMoveThatKeepsItsStartOrStaysAtItsIndexStillReLaysAndUndoRestoresTheStart)
{
    const int before = soundTrack->relayouts;
    // Without a start argument the clip keeps its 2000, and index 0 to 0 changes nothing either,
    // yet the track is laid out once more.
    manager().invokeCommand(std::make_shared<MoveItemCommand>(soundTrack, s, 0, 0));
    EXPECT_EQ(s->startTime(), 2000u);
    EXPECT_EQ(soundTrack->relayouts, before + 1);
    // The index is the same again and only the start differs, so undo has to restore the time by
    // itself: 8000 back to 2000.
    manager().invokeCommand(std::make_shared<MoveItemCommand>(soundTrack, s, 0, 0, 8000));
    EXPECT_EQ(s->startTime(), 8000u);
    manager().undo();
    EXPECT_EQ(s->startTime(), 2000u);
}

TEST_F(PlacementCommands, AMacroRunsItsChildrenInOrderAndTakesThemBackInReverseKeepingItsList)
{
    // Declared before the steps that refer to it.
    std::vector<std::string> log;
    std::vector<std::shared_ptr<CommandBase>> children{std::make_shared<Step>("A", log), std::make_shared<Step>("B", log),
        std::make_shared<Step>("C", log)};
    auto macro = std::make_shared<AdvancedMacroCommand>(children);
    macro->setResourceViewer(viewer.get());
    viewer->notes.clear();
    manager().invokeCommand(macro);
    // Three children ran but the viewer was told once, by the macro.
    EXPECT_EQ(viewer->notes, std::vector<std::string>{"updateItems"});
    manager().undo();
    // Taking the children back in reverse must not turn the stored list round, or the redo would
    // run C first.
    EXPECT_EQ(macro->commands(), children);
    manager().redo();
    EXPECT_EQ(log, (std::vector<std::string>{"do A", "do B", "do C", "undo C", "undo B", "undo A", "do A", "do B", "do C"}));
    EXPECT_EQ(viewer->notes, (std::vector<std::string>{"updateItems", "updateItems"}));  // none on undo

    // A clip deleted with its transition, as the tracks view composes it.
    auto fade = std::make_shared<kernel::transitions::TransitionMediaClip>("transition_fade", "fade-uid");
    fade->setContentType("content_image_transition");
    fade->setLayerId(videoTrack->resourceId());
    fade->setLayerType("VIDEO_LAYER");
    fade->setOutPoint(1000);
    // The transition is put between a and b directly, outside the history, so the macro below is
    // the only command that has to undo it.
    videoTrack->addItemAt(platform::core::Variant::native(std::make_shared<DataItem>(viewer.get(), fade)), 1);
    // The transition goes first, while it is still at index 1; with a deleted before it, it would
    // have moved to 0. Undo runs the other way, so a is back at 0 before the transition returns to
    // 1.
    auto both = std::make_shared<AdvancedMacroCommand>(std::vector<std::shared_ptr<CommandBase>>{
        std::make_shared<DeleteItemCommand>(videoTrack, fade, 1), std::make_shared<DeleteItemCommand>(videoTrack, a, 0)});
    expectByteExact(both);
    EXPECT_EQ(videoTrack->clipAt(1), fade);
    // The fade of 1000 takes its length from the end of a: 4000 - 1000 = 3000.
    EXPECT_EQ(a->outPoint(), 3000u);  // shortened by the transition again
}
