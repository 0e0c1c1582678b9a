/*
 * Runs the split command directly, without view or playhead, so the cut is given in media time; a
 * refused cut must leave track, clip and undo history as they were, and an accepted one must be
 * undone completely.
 */
#include "../commands/CommandFixture.h"

#include "applications/cinefold/commands/timeline/SplitItemCommand.h"

using namespace commandtest;
using applications::cinefold::commands::SplitItemCommand;

namespace {

using SplitRefusal = CommandTest;

// A clip of media 2000 .. 12000: cuts closer than 400 ms to either point are refused and leave nothing behind.
TEST_F(SplitRefusal, ACutCloserThan400MsToEitherEndIsRefused)
{
    struct Case {
        int32_t at;
        bool cut;
    };
    // 2000 + 400 and 12000 - 400 make 2400 and 11600 the outermost cuts allowed; 1000 and 13000
    // lie outside the clip altogether.
    for (const Case& c : {Case{2399, false}, Case{2400, true}, Case{11601, false}, Case{11600, true},
             Case{1000, false}, Case{13000, false}}) {
        SCOPED_TRACE(c.at);
        auto clip = place(videoTrack, "vid_a", "content_video_h264", 0, 2000, 12000);
        const std::string before = document();
        auto command = std::make_shared<SplitItemCommand>(videoTrack, clip, c.at, nullptr);
        manager().invokeCommand(command);
        EXPECT_EQ(manager().isUndoable(), c.cut);
        EXPECT_EQ(videoTrack->size(), c.cut ? 2u : 1u);
        if (c.cut) {
            EXPECT_EQ(clip->outPoint(), static_cast<uint32_t>(c.at));
            EXPECT_EQ(command->newMediaClip()->inPoint(), static_cast<uint32_t>(c.at));
            ASSERT_TRUE(manager().undo());
        } else {
            EXPECT_EQ(command->newMediaClip(), nullptr);
            EXPECT_EQ(clip->outPoint(), 12000u);
        }
        EXPECT_EQ(before, document());
        manager().reset();
        // Refused or undone, the case leaves one clip on the track; it is removed so the next case
        // starts empty.
        videoTrack->removeItemAt(0);
    }
}

}  // namespace
