/*
 * Checks how the tracks view scrolls by itself when the pointer nears a side edge, and where drops
 * go that a track refuses. A call to autoScrollTheTimeline, or a drag move, picks a direction from
 * the pointer's place; after that each frame moves playhead and scroll position together until the
 * pointer leaves the band, is released, or the content ends. Times follow from pixels as (scroll +
 * x) / 0.1 at zoom 100. Zoom, playhead and layers sit in singletons, so tests that change the zoom
 * or the layers put them back.
 */
#include "TracksViewFixture.h"

#include "applications/cinefold/controls/timeline/ISimpleTimelineContainer.h"
#include "applications/cinefold/views/timeline/IBaseResourceViewer.h"
#include "applications/cinefold/views/timeline/ITimelineMarker.h"
#include "kernel/events/CustomMediaEvent.h"
#include "applications/cinefold/events/TimelineEvent.h"
#include "gui/controls/media/MediaInfo.h"
#include "platform/ui/DragEvent.h"
#include "platform/ui/DragSource.h"

namespace {

using namespace tracksviewtest;

// A video layer of 30 s (3000 px at zoom 100) in the 800 px view: the content scrolls up to 2200 px.
class TracksDragTest : public TracksViewFixture {
protected:
    void SetUp() override
    {
        TracksViewFixture::SetUp();
        video = layer("V", "VIDEO_LAYER");
        // The clips meet at 20000 ms without a gap and end at 30000 ms, which is 3000 px at zoom
        // 100.
        first = clip("beach", "content_video", video, 0, 20000);
        second = clip("waves", "content_video", video, 20000, 10000);
        show({video}, {first, second});
        view->updateItems(view->getTimeline("V").get());
        settleAll();
    }

    // The pointer at (x, y) of the view, without a drag.
    void pointAt(double x, double y) { viewInput.move(VIEW_X + x, stageY(y)); }
    int32_t playhead() const { return ModelLocator::getInstance().markerPosition(); }

    std::shared_ptr<LayerData> video;
    MediaClipPtr first, second;
};

TEST_F(TracksDragTest, TheEdgeBandsOfSixtyPixelsSetTheScrollDirection)
{
    // Both bands include their inner border: 740 and 60 scroll, 739 and 61 do not. A y above or
    // below the view gives 0 even where x lies in a band.
    const struct {
        double x, y;
        int32_t direction;
    } cases[] = {{740, 30, 1}, {800, 30, 1}, {739, 30, 0}, {60, 30, -1}, {0, 30, -1}, {61, 30, 0},
        {400, 30, 0}, {780, -1, 0}, {20, VIEW_HEIGHT + 1, 0}};
    for (const auto& k : cases) {
        // Both values are set again for every case, as a left-band case moves the playhead to the
        // time under the pointer. A scroll position of 100 leaves room in both directions.
        ModelLocator::getInstance().setMarkerPosition(29000);
        view->setHorizontalScrollPosition(100);
        pointAt(k.x, k.y);
        view->autoScrollTheTimeline(nullptr);
        EXPECT_EQ(view->scrollDirection(), k.direction) << k.x << " " << k.y;
    }
}

TEST_F(TracksDragTest, EachFrameStepsThePlayheadByTheZoomsStepAndScrollsByItsPixels)
{
    // The pixels are the step in ms at the zoom's scale: at 400 it is 40 * 0.4 = 16, at 250 it is
    // 40 * 0.25 = 10, at 50 it is 320 * 0.05 = 16.
    const struct {
        double zoom;
        int32_t stepMs;
        double stepPx;
    } cases[] = {{400, 40, 16}, {250, 40, 10}, {100, 160, 16}, {50, 320, 16}};
    for (const auto& k : cases) {
        auto& model = ModelLocator::getInstance();
        model.setZoom(k.zoom);
        view->onZoom();
        // Gives the zoom change time to finish, since the scroll limit read next depends on the
        // new content width.
        clock.advance(3000);
        settleAll();
        ASSERT_GT(view->maxHorizontalScrollPosition(), 40) << k.zoom;
        view->setHorizontalScrollPosition(20);
        // Later than the time under the pointer at each zoom, so entering the right band does not
        // pull the playhead. At zoom 100 the pointer is at (20 + 790) / 0.1 = 8100 ms.
        model.setMarkerPosition(static_cast<int32_t>(30000));
        pointAt(790, 30);
        view->autoScrollTheTimeline(nullptr);
        ASSERT_EQ(view->scrollDirection(), 1) << k.zoom;
        // Read after the scroll has been started, so that only the frame's own step is measured.
        const double scrolled = view->horizontalScrollPosition();
        const int32_t before = playhead();
        clock.advanceFrames(1);
        EXPECT_EQ(playhead() - before, k.stepMs) << k.zoom;
        EXPECT_NEAR(view->horizontalScrollPosition() - scrolled, k.stepPx, 1) << k.zoom;
        // The pointer is still in the band, so it is the release that ends the scroll; the further
        // frame must leave the playhead alone.
        viewInput.release(VIEW_X + 790, stageY(30));
        EXPECT_EQ(view->scrollDirection(), 0) << k.zoom;
        clock.advanceFrames(1);
        EXPECT_EQ(playhead() - before, k.stepMs) << k.zoom;
    }
    // The zoom lives in the shared model and would change the scale of later tests.
    ModelLocator::getInstance().setZoom(100);
}

TEST_F(TracksDragTest, ScrollingStopsAtEitherEndOfTheContent)
{
    view->setHorizontalScrollPosition(view->maxHorizontalScrollPosition());
    ModelLocator::getInstance().setMarkerPosition(29500);
    pointAt(790, 30);
    view->autoScrollTheTimeline(nullptr);
    // The direction is set even though the content is already at its end; the first frame finds no
    // room left and clears it.
    ASSERT_EQ(view->scrollDirection(), 1);
    clock.advanceFrames(1);
    EXPECT_DOUBLE_EQ(view->horizontalScrollPosition(), 2200);
    EXPECT_EQ(view->scrollDirection(), 0);
    // (2200 + 790) px / 0.1 = 29900 ms. This is later than the 29500 set above, so the playhead
    // moved there when the right band was entered.
    EXPECT_EQ(playhead(), 29900);  // the time under the pointer

    // A frame's step at zoom 100 is 16 px, more than the 8 px left, so the position has to stop at
    // 0 and not go below.
    view->setHorizontalScrollPosition(8);
    pointAt(10, 30);
    view->autoScrollTheTimeline(nullptr);
    ASSERT_EQ(view->scrollDirection(), -1);
    // The time under the pointer lies before the playhead: the playhead goes there at once.
    EXPECT_EQ(playhead(), 180);
    clock.advanceFrames(1);
    EXPECT_DOUBLE_EQ(view->horizontalScrollPosition(), 0);
    EXPECT_EQ(view->scrollDirection(), 0);
}

TEST_F(TracksDragTest, DraggingAClipToTheRightEdgeScrollsUnderThePlayheadUntilTheDrop)
{
    // Pressing the clip and pulling it along its track starts the drag.
    viewInput.press(stageX(100), stageY(30));
    viewInput.move(stageX(110), stageY(30));
    viewInput.move(stageX(130), stageY(30));
    EXPECT_EQ(log->containing("Drag started"), 1u);
    ASSERT_TRUE(platform::ui::DragManager::instance().isDragging());

    // In the right band the time under the pointer, after the playhead, becomes the playhead, once the
    // track's drag feedback has stopped moving.
    viewInput.move(VIEW_X + 765, stageY(30));
    clock.advance(1000);
    settleAll();
    viewInput.move(VIEW_X + 770, stageY(30));
    EXPECT_EQ(view->scrollDirection(), 1);
    const int32_t entered = playhead();
    // 770 px is 7700 ms with the tracks not yet scrolled. Only a lower limit is checked; the exact
    // value is kept for the comparisons below.
    EXPECT_GE(entered, 7700);
    clock.advanceFrames(3);
    // Three frames of 160 ms make 480 ms, or 48 px, the same distance the tracks scroll below.
    EXPECT_EQ(playhead(), entered + 3 * 160);
    EXPECT_DOUBLE_EQ(view->horizontalScrollPosition(), 48);
    // The playhead keeps its place on the screen while the tracks move under it.
    auto* marker = view->timelineMarker();
    ASSERT_NE(marker, nullptr);
    // The playhead gained 48 px in time and the scroll took 48 px away, so its place on the screen
    // is still the one it had on entering the band.
    EXPECT_NEAR(marker->x() + rulerViewer->moveOffset(), entered / 10.0, 1);

    // Back out of the band the scroll stops at the next move.
    viewInput.move(VIEW_X + 400, stageY(30));
    EXPECT_EQ(view->scrollDirection(), 0);
    clock.advanceFrames(2);
    EXPECT_DOUBLE_EQ(view->horizontalScrollPosition(), 48);

    viewInput.release(VIEW_X + 400, stageY(30));
    settleAll();
    EXPECT_EQ(log->containing("Drag ended"), 1u);
    EXPECT_FALSE(platform::ui::DragManager::instance().isDragging());
    // No clip was created by the drag.
    std::size_t failed = 0;
    // Picks out add events whose details contain "false" by searching the text; the drag of an
    // existing clip is expected to report exactly one.
    for (const auto& e : usage->events)
        if (e.find("Timeline/AddToTimeline") != std::string::npos && e.find("false") != std::string::npos)
            ++failed;
    EXPECT_EQ(failed, 1u);
}

TEST_F(TracksDragTest, APlayerPositionReportDuringADragLeavesThePlayhead)
{
    viewInput.press(stageX(100), stageY(30));
    viewInput.move(stageX(110), stageY(30));
    viewInput.move(stageX(130), stageY(30));
    ASSERT_TRUE(platform::ui::DragManager::instance().isDragging());
    // Read once the drag runs; x = 130 is outside both bands, so nothing but the report could move
    // the playhead.
    const int32_t before = playhead();
    auto report = kernel::events::CustomMediaEvent::make(
        kernel::events::CustomMediaEvent::MEDIA_POSITION, "beach", true, 5000);
    view->onPositionChange(*report);
    EXPECT_EQ(playhead(), before);
    // Ends the drag, which the shared DragManager would otherwise still hold.
    viewInput.release(stageX(130), stageY(30));
}

// The drag handler's contract reads the view itself: its sizes, tracks and stage, and its events.
TEST_F(TracksDragTest, TheViewServesItsDragHandlerThroughTheContract)
{
    view->setHorizontalScrollPosition(300);
    // The calls go through the base type on purpose, so that they test the overrides the drag
    // handler uses and not similar methods of the view.
    applications::cinefold::views::IBaseResourceViewer& tracks = *view;
    EXPECT_DOUBLE_EQ(tracks.width(), VIEW_WIDTH);
    EXPECT_DOUBLE_EQ(tracks.horizontalScrollPosition(), 300);
    // The full width of the content, 30000 ms * 0.1, and not the 800 px of the view checked above.
    EXPECT_DOUBLE_EQ(tracks.getTimelineWidth(), 3000);
    EXPECT_EQ(tracks.totalTimelineDuration(), 30000u);
    EXPECT_EQ(tracks.stage(), viewStage.get());
    EXPECT_EQ(tracks.timelines(), view->timelines());
    EXPECT_EQ(tracks.getClipAt(*tracks.timelines()[0], 1), second);
    EXPECT_NE(tracks.timelineMarker(), nullptr);

    // One event source: what is heard through the contract is the view's own events.
    int heard = 0;
    // The returned handle is what removes the listener later, since a lambda has no name to pass
    // again.
    auto listener = tracks.addEventListener("dataChange", [&](platform::core::Event&) { ++heard; });
    view->updateItems(nullptr);
    EXPECT_EQ(heard, 1);
    tracks.removeEventListener("dataChange", listener);
    view->updateItems(nullptr);
    EXPECT_EQ(heard, 1);

    // A pointer move in the edge band during a drag scrolls the view through the contract.
    pointAt(790, 30);
    tracks.autoScrollTheTimeline(nullptr);
    EXPECT_EQ(view->scrollDirection(), 1);
    viewInput.release(VIEW_X + 790, stageY(30));
}

// A track that takes over drops another track refused.
class RedirectingTrack : public TimelineContainer, public applications::cinefold::timeline::ISimpleTimelineContainer {
public:
    // The interface asks for the layer and the cleanup under the same names as the container, so
    // both calls are passed on to it.
    const std::shared_ptr<LayerData>& layerData() const override { return TimelineContainer::layerData(); }
    void cleanup() override { TimelineContainer::cleanup(); }
    // Only notes the call and adds no clip, so the list shows what was handed over and in which
    // order.
    void acceptDrop(platform::ui::DragEvent&) override { taken.push_back("drop"); }
    void acceptDropOver(platform::ui::DragEvent&) override { taken.push_back("over"); }
    bool usePreciseDrop() const override { return precise; }
    void setUsePreciseDrop(bool value) override { precise = value; }

    std::vector<std::string> taken;
    bool precise = true;
};

class RedirectingView : public TracksView {
protected:
    // The view makes its tracks through this method, which lets the test find recording tracks
    // behind timelines().
    TimelineContainerPtr createTimelineContainer() override { return std::make_shared<RedirectingTrack>(); }
};

TEST_F(TracksDragTest, ARefusedDropGoesToTheFirstTrackOfTheMediasLayerTypeOnlyWithoutPreciseDrops)
{
    // The fixture's view would react to the layers set below as well, so it leaves the column
    // until the end.
    column->removeChild(view);
    // Two tracks of the same layer type show that the first one in layer order gets the drop and
    // the second nothing.
    auto sound = layer("A", "AUDIO_LAYER", true);
    auto other = layer("B", "AUDIO_LAYER", true);
    auto music = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SoundModel>("", "tune");
    music->setContentType("content_sound");
    // Builds a refusal as a track would send it: the drag event travels as the detail, and its
    // source names the medium under "items".
    auto rejected = [&](const std::string& type, const std::string& name) {
        auto drag = std::make_shared<platform::ui::DragEvent>("dragDrop");
        auto source = std::make_shared<platform::ui::DragSource>();
        source->addData(platform::core::Variant::array({platform::core::Variant::native(
                            std::make_shared<gui::controls::media::MediaInfo>(name, name))}),
            "items");
        drag->setDragSource(source);
        return std::make_shared<foundation::utils::BasicEvent>(type, platform::core::Variant::native(drag));
    };
    using applications::cinefold::events::TimelineEvent;
    for (const bool precise : {true, false}) {
        LayerManager::getInstance().setLayers({video, sound, other});
        auto redirecting = std::make_shared<RedirectingView>();
        // Set before the view builds its tracks, as a track takes the switch over when it is made.
        redirecting->setUsePreciseDrop(precise);
        column->addChild(redirecting);
        redirecting->setWidth(VIEW_WIDTH);
        redirecting->setHeight(VIEW_HEIGHT);
        redirecting->invalidateData();
        settleAll();
        ASSERT_EQ(redirecting->timelines().size(), 3u);
        auto* soundTrack = dynamic_cast<RedirectingTrack*>(redirecting->timelines()[1].get());
        auto* otherTrack = dynamic_cast<RedirectingTrack*>(redirecting->timelines()[2].get());
        ASSERT_NE(soundTrack, nullptr);
        // Each track takes the view's switch when it is made.
        EXPECT_EQ(soundTrack->precise, precise);

        redirecting->timelines()[0]->dispatchEvent(rejected(TimelineEvent::DROP_REJECTED, "tune"));
        redirecting->timelines()[0]->dispatchEvent(rejected(TimelineEvent::DROP_OVER_REJECTED, "tune"));
        // No model of this name is made here, so there is no layer type to look for and no track
        // gets the drop.
        redirecting->timelines()[0]->dispatchEvent(rejected(TimelineEvent::DROP_REJECTED, "unknown"));
        // The sound track does not get its own refusal back.
        redirecting->timelines()[1]->dispatchEvent(rejected(TimelineEvent::DROP_REJECTED, "tune"));
        // Of the four refusals sent, only the first two are passed on without precise drops,
        // giving "drop" then "over". With precise drops none is.
        EXPECT_EQ(soundTrack->taken, (precise ? std::vector<std::string>{} : std::vector<std::string>{"drop", "over"}));
        EXPECT_TRUE(otherTrack->taken.empty());
        column->removeChild(redirecting);
        settleAll();
    }
    // Puts back the single layer and the fixture's view, so that TearDown finds what SetUp built.
    LayerManager::getInstance().setLayers({video});
    column->addChild(view);
}

}  // namespace
