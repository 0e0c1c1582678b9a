#include "TracksViewFixture.h"

#include "applications/cinefold/views/timeline/ITimelineMarker.h"
#include "support/display/ImageCompare.h"

namespace {

using namespace tracksviewtest;

class TracksRenderTest : public TracksViewFixture {};

// Whether the pixel is lighter than the other in each of red, green and blue by at least 0x30.
bool lighter(uint32_t pixel, uint32_t other)
{
    for (int shift : {16, 8, 0})
        if (static_cast<int>((pixel >> shift) & 0xFF) < static_cast<int>((other >> shift) & 0xFF) + 0x30)
            return false;
    return true;
}

TEST_F(TracksRenderTest, TheDashedPlayheadIsDrawnOverTheTracks)
{
    viewStage->setColor(0x000000);
    auto video = layer("V", "VIDEO_LAYER");
    auto sound = layer("A", "AUDIO_LAYER", true);
    show({video, sound}, {clip("beach", "content_video", video, 0, 6000), clip("song", "content_sound", sound, 0, 6000)});
    view->updateItems(view->getTimeline("V").get());
    settleAll();
    ModelLocator::getInstance().setMarkerPosition(1500);
    auto* marker = view->timelineMarker();
    ASSERT_NE(marker, nullptr);
    // The column draws the line from the top of the ruler viewer down to the bottom of the tracks.
    rulerViewer->drawMarker(0, rulerViewer->height());
    settleAll();
    auto frame = viewStage->render();
    // The 1 px line at x 150 of the content covers half of the columns 349 and 350 of the stage.
    const int x = static_cast<int>(VIEW_X + 150) - 1;
    // Over both tracks the line shows in dashes: rows lit over the clip's own colour (20 px aside)
    // and the gaps between them, only partly covered by the dashes' round ends.
    for (const auto& track : view->timelines()) {
        int lit = 0, gaps = 0;
        const int top = static_cast<int>(TOP + track->y()) + 4;
        const int bottom = static_cast<int>(TOP + track->y() + track->height()) - 4;
        for (int y = top; y < bottom; ++y) {
            if (lighter(frame->getPixel32(x, y), frame->getPixel32(x + 20, y)))
                ++lit;
            else
                ++gaps;
        }
        EXPECT_GT(lit, (bottom - top) / 3) << track->resourceId();
        EXPECT_GT(gaps, (bottom - top) / 5) << track->resourceId();
    }
    // Without the line the same column shows the clip alone.
    marker->setVisible(false);
    auto bare = viewStage->render();
    const int y = static_cast<int>(TOP + view->timelines()[0]->y()) + 20;
    EXPECT_EQ(bare->getPixel32(x, y), bare->getPixel32(x + 20, y));
}

}  // namespace
