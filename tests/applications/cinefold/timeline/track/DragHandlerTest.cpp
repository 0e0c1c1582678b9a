#include "TrackFixture.h"

#include "applications/cinefold/data/ModelLocator.h"
#include "kernel/syncronization/BufferChannels.h"

#include <gtest/gtest.h>

namespace tracktest {
namespace {

using applications::cinefold::timeline::SimpleDragHandler;

class DragHandler : public TrackFixture {
protected:
    void SetUp() override
    {
        TrackFixture::SetUp();
        graphics = addTrack(layer("SVG_LAYER", true, {"content_sound"}), {});
        video = addTrack(layer("VIDEO_LAYER", false, {"content_video"}), {}, 1);
        ModelLocator::getInstance().setMarkerPosition(0);
        for (auto* track : {&graphics, &video})
            (*track)->addEventListener(ItemEvent::ITEM_DRAG, [this](ItemEvent& e) { handler.onDragHandler(e); });
    }
    void TearDown() override
    {
        kernel::syncronization::BufferChannels::getInstance().clear();
        TrackFixture::TearDown();
    }

    // Raises a positioned drag event on the track for the time t in ms (0.1 px each at zoom 100).
    void dragTo(const std::shared_ptr<TimelineContainer>& track, double t)
    {
        track->dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_DRAG, 0, ItemEvent::NONE, t / 10));
    }
    void dragIndex(const std::shared_ptr<TimelineContainer>& track, double n, double o)
    {
        track->dispatchEvent(std::make_shared<ItemEvent>(ItemEvent::ITEM_DRAG, n, o));
    }
    int32_t playhead() const { return ModelLocator::getInstance().markerPosition(); }

    std::shared_ptr<TimelineContainer> graphics;
    std::shared_ptr<TimelineContainer> video;
    SimpleDragHandler handler{*tracksView};
};

// In video sync a drag on a graphics layer snaps to a video starting less than 500 ms away, found through the
// clips' one-second index.
TEST_F(DragHandler, SnapsToNearbyClipStartsInVideoSync)
{
    tracksView->sync = "videoSync";
    auto clip = mediaClip("video", 10000, 3000, "VIDEO_LAYER");
    clip->setContentType(std::string("content_video"));
    kernel::syncronization::BufferChannels::getInstance().rebuild({kernel::syncronization::ISyncronizedElementPtr(clip)}, 20000);
    const struct {
        double t;
        std::optional<double> snapped;
        int32_t playhead;
    } cases[] = {{10400, 10000.0, 10000}, {10499.9, 10000.0, 10000}, {10500, std::nullopt, 10500},
        {9600, std::nullopt, 9600}};
    for (const auto& c : cases) {
        dragTo(graphics, c.t);
        EXPECT_EQ(handler.snapping(), c.snapped) << c.t;
        EXPECT_EQ(playhead(), c.playhead) << c.t;
    }
    // A snapped time outlives the drop until the next positioned drag event; index events leave it.
    dragTo(graphics, 10100);
    dragIndex(video, 0, -1);
    EXPECT_EQ(handler.snapping(), 10000.0);

    // Never on a video layer, nor in time sync.
    dragTo(video, 10100);
    EXPECT_EQ(handler.snapping(), std::nullopt);
    EXPECT_EQ(playhead(), 10100);
    tracksView->sync = "timeSync";
    dragTo(graphics, 10100);
    EXPECT_EQ(handler.snapping(), std::nullopt);
    EXPECT_EQ(playhead(), 10100);
}

TEST_F(DragHandler, AVideoWinsOverANearerPicture)
{
    tracksView->sync = "videoSync";
    auto film = mediaClip("video", 10400, 2000, "VIDEO_LAYER");
    film->setContentType(std::string("content_video"));
    auto picture = mediaClip("picture", 10100, 2000, "SVG_LAYER");
    picture->setContentType(std::string("content_image"));
    kernel::syncronization::BufferChannels::getInstance().rebuild({kernel::syncronization::ISyncronizedElementPtr(picture), kernel::syncronization::ISyncronizedElementPtr(film)}, 20000);
    dragTo(graphics, 10000);
    EXPECT_EQ(handler.snapping(), 10400.0);
    EXPECT_EQ(playhead(), 10400);
}

// Index events put the playhead at the end of the clip that will precede the drop.
TEST_F(DragHandler, IndexDragsFollowTheClipBeforeTheDrop)
{
    std::vector<MediaClipPtr> clips;
    for (uint32_t i = 0; i < 4; ++i)
        clips.push_back(mediaClip("video", i * 1000, 1000, "VIDEO_LAYER"));
    auto sequence = addTrack(layer("VIDEO_LAYER", false, {"content_video"}), clips, 1);
    sequence->addEventListener(ItemEvent::ITEM_DRAG, [this](ItemEvent& e) { handler.onDragHandler(e); });
    const struct {
        double n, o;
        int32_t playhead;
    } cases[] = {{2, 0, 3000}, {0, 1, 0}, {0, -1, 0}, {4, -1, 4000}, {9, 2, 0}};
    for (const auto& c : cases) {
        ModelLocator::getInstance().setMarkerPosition(777);
        dragIndex(sequence, c.n, c.o);
        EXPECT_EQ(playhead(), c.playhead) << c.n << "," << c.o;
    }
    // Left of the start the playhead stays.
    dragTo(graphics, -300);
    EXPECT_EQ(playhead(), 0);
}

// A sound dragged in from outside tints the tracks that take it and flags their layers, without a tip; a
// video dragged from a track shows the tip and leaves the flag off. The end clears all of it.
TEST_F(DragHandler, HighlightsTheLayersThatTakeTheMedium)
{
    model<kernel::contentModels::SoundModel>("sound", "content_sound");
    model<kernel::contentModels::VideoModel>("video", "content_video");
    ItemEvent outside(ItemEvent::ITEM_START_DRAG, 0, ItemEvent::NONE, ItemEvent::NONE, platform::core::Variant("sound"));
    handler.onStartDragHandler(outside);
    EXPECT_TRUE(handler.isDragging());
    EXPECT_TRUE(graphics->layerData()->highlight());
    EXPECT_FALSE(graphics->layerData()->highlightTip().has_value());
    EXPECT_FALSE(video->layerData()->highlight());
    EXPECT_EQ(tracksView->highlight->blendMode(), "hardlight");

    // Tints: the graphics track in its colour at 0.4, the video track white at 0.7, drawn over the tracks.
    auto pixels = platform::display::BitmapData::create(800, 120, false, 0x000000);
    pixels->draw(*tracksView->highlight);
    EXPECT_NE(pixels->getPixel(10, 10), 0u);
    EXPECT_NE(pixels->getPixel(10, 10), pixels->getPixel(10, ROW + 10));

    ItemEvent end(ItemEvent::ITEM_END_DRAG);
    handler.onEndDragHandler(end);
    EXPECT_FALSE(handler.isDragging());
    EXPECT_FALSE(graphics->layerData()->highlight());
    EXPECT_EQ(tracksView->highlight->blendMode(), "normal");

    // Through a track the flag stays off and a video gets its tip.
    auto videoClip = mediaClip("video", 0, 1000, "VIDEO_LAYER");
    auto item = std::make_shared<kernel::dataModel::DataItem>(tracksView->eventSource(), videoClip);
    video->addEventListener(ItemEvent::ITEM_START_DRAG, [this](ItemEvent& e) { handler.onStartDragHandler(e); });
    video->dispatchEvent(std::make_shared<ItemEvent>(
        ItemEvent::ITEM_START_DRAG, 0, ItemEvent::NONE, ItemEvent::NONE, platform::core::Variant::native(item)));
    EXPECT_FALSE(video->layerData()->highlight());
    ASSERT_TRUE(video->layerData()->highlightTip().has_value());
    EXPECT_NE(video->layerData()->highlightTip()->find("TipVideos"), std::string::npos);
    handler.hideAllLayerHighlights(false);
    EXPECT_FALSE(video->layerData()->highlightTip().has_value());
    EXPECT_TRUE(video->layerData()->highlightWithAnimation());
}

// Every pointer move over the stage during the drag keeps the tracks view's autoscroll going, until the end.
TEST_F(DragHandler, PointerMovesDriveTheAutoscrollUntilTheEnd)
{
    model<kernel::contentModels::SoundModel>("sound", "content_sound");
    ItemEvent start(ItemEvent::ITEM_START_DRAG, 0, ItemEvent::NONE, ItemEvent::NONE, platform::core::Variant("sound"));
    handler.onStartDragHandler(start);
    input.move(790, 25).move(795, 25).move(10, 60);
    EXPECT_EQ(tracksView->autoScrolls, 3);
    ItemEvent end(ItemEvent::ITEM_END_DRAG);
    handler.onEndDragHandler(end);
    input.move(700, 25);
    EXPECT_EQ(tracksView->autoScrolls, 3);
}

}  // namespace
}  // namespace tracktest
