// First: the player headers name the toolkit's gui::controls unqualified.
#include "applications/cinefold/views/CompositeMediaContainer.h"

#include "../../player/LayeredPlayer.h"

#include "CommandFixture.h"

#include "applications/cinefold/commands/timeline/ChangeFiltersCommand.h"
#include "applications/cinefold/commands/timeline/SplitItemCommand.h"
#include "applications/cinefold/commands/timeline/TrimClipCommand.h"
#include "foundation/riaFramework/commands/MacroCommand.h"
#include "kernel/content/ContentVideo.h"
#include "kernel/content/NewContentImage.h"
#include "kernel/content/Stream.h"
#include "net/StreamConnection.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/files/File.h"
#include "riaFramework/filters/ColorCorrectionFilter.h"

#include "support/media/TestMedia.h"

using namespace commandtest;
using namespace applications::cinefold::commands;

namespace {

// The layered player's surface showing a real video or a picture.
class PreviewThumbnails : public CommandTest {
protected:
    // Shows a real video on the surface and returns it, so that a test can switch its policy check
    // while it is showing.
    std::shared_ptr<kernel::content::ContentVideo> showVideo()
    {
        auto connection
            = std::make_shared<net::StreamConnection>(platform::files::File(test::media::TestMedia::mp4()).url());
        // Connected before the stream is built on it.
        connection->connect();
        auto video = std::make_shared<kernel::content::ContentVideo>(
            "vid_a", std::make_shared<kernel::content::Stream>(connection));
        surface->setVideo(video);
        return video;
    }
    // Shows a picture of one opaque colour in the given size; the thumbnail tests look only at
    // sizes and identity, not at pixels.
    void showPicture(int width, int height)
    {
        auto image = std::make_shared<kernel::content::NewContentImage>("pic_a");
        image->addChild(std::make_shared<platform::display::Bitmap>(
            platform::display::BitmapData::create(width, height, false, 0xFF3366CC)));
        surface->setImage(image);
    }

    // Declared before the surface, because members are initialised in order and the surface is
    // taken from this player.
    playertest::ShownPlayer shown{400, 300};
    std::shared_ptr<applications::cinefold::views::CompositeMediaContainer> surface = shown.surface();
};

}  // namespace

TEST_F(PreviewThumbnails, AnInPointTrimOfAVideoTakesItsThumbnailOnlyOnceTheVideoMayBeCaptured)
{
    auto clip = place(videoTrack, "vid_a", "content_video_h264", 0, 0, 8000);
    auto video = showVideo();
    // Forbids the capture before the trim runs, so the command meets a video it may not draw.
    video->setPolicyCheck(false);
    clock.advance(300);
    // The trim runs as the child of a macro, and its thumbnail has to arrive even though the
    // manager was given only the macro. The in point goes from 0 to 2000.
    manager().invokeCommand(std::make_shared<foundation::riaFramework::commands::MacroCommand>(
        std::vector<std::shared_ptr<CommandBase>>{
            std::make_shared<ChangeInPointCommand>(videoTrack, clip, 2000, 0, surface.get())}));
    EXPECT_EQ(clip->inPoint(), 2000u);
    // The trim itself is done at once; only the picture is held back.
    EXPECT_EQ(videoTrack->shownThumbnail(0), nullptr);

    video->setPolicyCheck(true);
    // No further command is sent: once the check passes, letting the clock run on by 250 is enough
    // for the pending thumbnail to be taken.
    clock.advance(250);
    const auto thumb = videoTrack->shownThumbnail(0);
    ASSERT_NE(thumb, nullptr);
    EXPECT_EQ(thumb->width(), 72);
    EXPECT_EQ(thumb->height(), 54);
}

TEST_F(PreviewThumbnails, AFilterChangeFitsThePreviewPictureAndAVideoSplitFillsTheThumbnail)
{
    auto picture = place(videoTrack, "pic_a", "content_image", 0, 0, 5000);
    // A wide picture is chosen so that fitting and filling give different heights: at a width of
    // 72 it is 90 * 72 / 160 = 40.5 high, not 54.
    showPicture(160, 90);
    auto colour = std::make_shared<riaFramework::filters::ColorCorrectionFilter>(10, -20, 0.75, 30);
    // The filters to set come first, and the ones to go back to, here none, after the surface.
    auto change = std::make_shared<ChangeFiltersCommand>(
        videoTrack, picture, kernel::filters::Filters{colour}, surface.get(), kernel::filters::Filters{});
    manager().invokeCommand(change);
    const auto fitted = videoTrack->shownThumbnail(0);
    ASSERT_NE(fitted, nullptr);
    EXPECT_EQ(fitted->width(), 72);
    // 40.5 may be rounded either way, so the height is given a bound of 41 instead of an exact
    // value.
    EXPECT_LE(fitted->height(), 41);

    // Re-applied outside the history with the thumbnail switch off: the preview is refreshed, nothing else.
    manager().invokeCommand(std::make_shared<ChangeFiltersCommand>(videoTrack, picture, picture->filters(),
                                surface.get(), kernel::filters::Filters{}, false),
        true, true, false);
    // The same object as before, so no new thumbnail was taken.
    EXPECT_EQ(videoTrack->shownThumbnail(0), fitted);
    // The second command left no entry, so an undo would still take back the first one.
    EXPECT_EQ(manager().getLastCommand(), change);
    EXPECT_EQ(picture->filters(), kernel::filters::Filters{colour});

    auto clip = place(videoTrack, "vid_a", "content_video_h264", 0, 0, 8000);
    // The surface still shows the 160 x 90 picture from above. A fitted thumbnail would be at most
    // 41 high, so the 54 below shows that splitting a video clip fills the whole 72 x 54.
    auto split = std::make_shared<SplitItemCommand>(videoTrack, clip, 3000, surface.get());
    manager().invokeCommand(split);
    // Both assertions guard the lines after them: back() needs a list that is not empty, and the
    // size needs a thumbnail that is not null.
    ASSERT_FALSE(videoTrack->thumbnails.empty());
    ASSERT_NE(videoTrack->thumbnails.back(), nullptr);
    EXPECT_EQ(videoTrack->thumbnails.back()->width(), 72);
    EXPECT_EQ(videoTrack->thumbnails.back()->height(), 54);
}
