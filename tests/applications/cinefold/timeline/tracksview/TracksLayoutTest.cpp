#include "TracksViewFixture.h"

#include "applications/cinefold/controls/layerSoundControl/ILayerSoundControl.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "applications/cinefold/views/timeline/ITimelineMarker.h"
#include "platform/core/Error.h"
#include "riaFramework/events/ScrollEvent.h"

#include <cmath>

namespace {

using namespace tracksviewtest;

class TracksLayoutTest : public TracksViewFixture {};

TEST_F(TracksLayoutTest, RebuildMakesOneTrackPerLayerInLayerOrderWithTheClipsHandedOverBefore)
{
    auto video = layer("V", "VIDEO_LAYER");
    auto sound = layer("A", "AUDIO_LAYER", true);
    auto graphics = layer("G", "SVG_LAYER", true);
    video->setIndex(7);
    sound->setIndex(0);
    graphics->setIndex(3);
    auto first = clip("beach", "content_video", video, 0, 3000);
    auto second = clip("waves", "content_video", video, 3000, 2000);
    auto music = clip("song", "content_sound", sound, 1000, 4000);
    auto stray = clip("lost", "content_video", layer("X", "VIDEO_LAYER"), 0, 1000);
    show({video, sound, graphics}, {first, music, second, stray});

    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(view->renderesCreated());
    EXPECT_EQ(column->bindings, 1);
    EXPECT_EQ(log->containing("Creating 3 timelines."), 1u);
    ASSERT_EQ(view->timelines().size(), 3u);
    const std::vector<std::shared_ptr<LayerData>> layers = {video, sound, graphics};
    for (std::size_t i = 0; i < layers.size(); ++i) {
        EXPECT_EQ(layers[i]->index(), i);
        EXPECT_EQ(view->timelines()[i]->layerData(), layers[i]);
        EXPECT_EQ(view->getTimeline(layers[i]->id()), view->timelines()[i]);
        // The track reaches the view through its owner's owner, as the commands and renderers do.
        EXPECT_EQ(view->timelines()[i]->resourceViewer(), view.get());
    }
    EXPECT_EQ(view->getTimeline("X"), nullptr);
    EXPECT_EQ(view->getTimelineClips("V"), (std::vector<MediaClipPtr>{first, second}));
    EXPECT_EQ(view->getTimelineClips("A"), (std::vector<MediaClipPtr>{music}));
    EXPECT_TRUE(view->getTimelineClips("G").empty());
    // The clip of a layer that does not exist is left out of the movie.
    EXPECT_EQ(view->dataProvider()->length(), 3);
    EXPECT_EQ(first->label(), "beach title");
    auto item = view->getTimeline("V")->dataProvider()->getItemAt(1).asNative<kernel::dataModel::DataItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->owner(), static_cast<platform::ui::Scroller*>(view.get()));
    EXPECT_NE(rendererOf("V", 1), nullptr);
    EXPECT_EQ(view->getClipAt(*view->timelines()[0], 1), second);
    EXPECT_EQ(view->getClipAt(*view->timelines()[0], 2), nullptr);
    EXPECT_EQ(view->getClipAt(*view->timelines()[0], -1), nullptr);

    // A second rebuild destroys the tracks and makes new ones over the same items.
    auto old = view->timelines()[0];
    view->invalidateData();
    EXPECT_FALSE(view->renderesCreated());
    settleAll();
    EXPECT_EQ(rebuilds, 2);
    EXPECT_NE(view->timelines()[0], old);
    EXPECT_EQ(old->dataProvider(), nullptr);
    EXPECT_EQ(view->getTimelineClips("V"), (std::vector<MediaClipPtr>{first, second}));
}

TEST_F(TracksLayoutTest, WithoutLayersTheRebuildRaisesRenderersCreatedAndNeedsNoRenderer)
{
    show({});
    EXPECT_EQ(rebuilds, 1);
    EXPECT_TRUE(view->timelines().empty());
    EXPECT_EQ(view->getTimeline("V"), nullptr);

    // The base view cannot show a layer.
    LayerManager::getInstance().setLayers({layer("V", "VIDEO_LAYER")});
    auto bare = std::make_shared<BareView>();
    bare->setWidth(400);
    bare->setHeight(100);
    viewStage->addChild(bare);
    bare->validateNow();
    bare->invalidateData();
    try {
        bare->validateNow();
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& error) {
        EXPECT_STREQ(error.what(), "This should be overriden!");
    }
    viewStage->removeChild(bare);
}

TEST_F(TracksLayoutTest, UpdateItemsLaysTheGivenSequenceTrackEndToEndAndRebuildsTheClipList)
{
    auto video = layer("V", "VIDEO_LAYER");
    auto sound = layer("A", "AUDIO_LAYER", true);
    auto a = clip("a", "content_video", video, 500, 3000, 1000);
    auto b = clip("b", "content_video", video, 0, 5000);
    auto c = clip("c", "content_image", video, 0, 2000);
    auto music = clip("song", "content_sound", sound, 12000, 4000);
    show({video, sound}, {a, b, c, music});
    changes.clear();

    view->updateItems(view->getTimeline("V").get());
    EXPECT_EQ(starts("V"), (std::vector<uint32_t>{0, 3000, 8000}));
    EXPECT_EQ(starts("A"), (std::vector<uint32_t>{12000}));  // another track keeps its start times
    EXPECT_EQ(view->totalTimelineDuration(), 16000u);
    EXPECT_EQ(a->rightClip(), b);
    EXPECT_EQ(b->leftClip(), a);
    EXPECT_EQ(c->rightClip(), nullptr);
    EXPECT_EQ(music->leftClip(), nullptr);  // only video layers are linked
    ASSERT_EQ(changes.size(), 1u);
    auto list = changes[0].get("dataProvider").asNative<applications::cinefold::data::MediaClipCollection>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list, view->dataProvider());
    EXPECT_EQ(list->toArray(), (std::vector<MediaClipPtr>{a, b, c, music}));
    EXPECT_EQ(changes[0].get("layerData").asNative<LayerData>(), video);
    EXPECT_EQ(log->containing("Items updated"), 1u);
    // The synchronisation channels hold the clips at their times.
    auto& channels = kernel::syncronization::BufferChannels::getInstance();
    auto at = channels.getClipsAtTime(9000, "content_image");
    ASSERT_NE(at, nullptr);
    ASSERT_EQ(at->size(), 1u);

    // Without a track and without an active track no start time changes, the links and the list do.
    b->setStartTime(40);
    view->updateItems(nullptr);
    EXPECT_EQ(starts("V"), (std::vector<uint32_t>{0, 40, 8000}));
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_TRUE(changes[1].get("layerData").isNull());
    EXPECT_NE(changes[1].get("dataProvider").asNative<applications::cinefold::data::MediaClipCollection>(), list);
}

TEST_F(TracksLayoutTest, ATransitionIsLinkedBeforeItsSequenceIsLaidEndToEnd)
{
    auto video = layer("V", "VIDEO_LAYER");
    auto a = clip("a", "content_video", video, 0, 4000);
    auto fade = clip("fade", "content_image_transition", video, 0, 1000);
    auto b = clip("b", "content_video", video, 0, 4000);
    show({video}, {a, fade, b});
    view->updateItems(view->getTimeline("V").get());
    EXPECT_EQ(a->totalDuration(), 3000u);
    EXPECT_EQ(b->inPoint(), 1000u);
    EXPECT_EQ(starts("V"), (std::vector<uint32_t>{0, 3000, 4000}));
    EXPECT_EQ(view->totalTimelineDuration(), 7000u);
}

TEST_F(TracksLayoutTest, ATrackCallsBackIntoTheViewAfterItsItemsChange)
{
    auto video = layer("V", "VIDEO_LAYER");
    auto a = clip("a", "content_video", video, 0, 2000);
    auto b = clip("b", "content_video", video, 2000, 3000);
    show({video}, {a, b});
    changes.clear();
    auto track = view->getTimeline("V");
    track->moveItem(1, 0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(view->getTimelineClips("V"), (std::vector<MediaClipPtr>{b, a}));
    EXPECT_EQ(starts("V"), (std::vector<uint32_t>{0, 3000}));
}

TEST_F(TracksLayoutTest, ClearEmptiesTheMovieButKeepsTheTracksUntilTheNextRebuild)
{
    auto video = layer("V", "VIDEO_LAYER");
    auto a = clip("a", "content_video", video, 0, 2000);
    show({video}, {a});
    view->updateItems(view->getTimeline("V").get());
    ModelLocator::getInstance().setMarkerPosition(1500);
    auto manager = factory->commandManager();
    manager->addToHistory(std::make_shared<foundation::riaFramework::commands::CommandBase>());
    ASSERT_TRUE(manager->isUndoable());

    view->clear();
    EXPECT_EQ(ModelLocator::getInstance().markerPosition(), 0);
    EXPECT_FALSE(manager->isUndoable());
    EXPECT_EQ(view->dataProvider()->length(), 0);
    EXPECT_EQ(view->totalTimelineDuration(), 0u);
    ASSERT_EQ(view->timelines().size(), 1u);
    EXPECT_EQ(view->getTimelineClips("V"), (std::vector<MediaClipPtr>{a}));

    // Clips handed over now wait for the next rebuild.
    auto b = clip("b", "content_video", video, 0, 1000);
    view->createInstances(b);
    EXPECT_EQ(view->getTimelineClips("V"), (std::vector<MediaClipPtr>{a}));
    view->invalidateData();
    settleAll();
    EXPECT_EQ(view->getTimelineClips("V"), (std::vector<MediaClipPtr>{b}));
}

// Clips handed over are filed by the layers there are then; when the layers change before the rebuild, the
// rebuild files them all again by the new ones, in the order they were handed over.
TEST_F(TracksLayoutTest, ClipsHandedOverBeforeTheLayersChangeAreFiledByTheNewLayers)
{
    auto video = layer("V", "VIDEO_LAYER");
    show({video});
    auto sound = layer("A", "AUDIO_LAYER", true);
    auto a = clip("a", "content_video", video, 0, 2000);
    auto music = clip("song", "content_sound", sound, 0, 3000);
    auto b = clip("b", "content_video", video, 2000, 1000);
    view->clear();
    for (const auto& handed : {a, music, b})
        view->createInstances(handed);
    EXPECT_EQ(log->containing("No layer A for a clip; left out."), 1u);
    EXPECT_EQ(view->dataProvider()->toArray(), (std::vector<MediaClipPtr>{a, b}));

    LayerManager::getInstance().setLayers({video, sound});
    view->invalidateData();
    settleAll();
    ASSERT_EQ(view->timelines().size(), 2u);
    EXPECT_EQ(view->getTimelineClips("V"), (std::vector<MediaClipPtr>{a, b}));
    EXPECT_EQ(view->getTimelineClips("A"), (std::vector<MediaClipPtr>{music}));
    EXPECT_EQ(b->index(), 1u);
    EXPECT_EQ(music->index(), 0u);
    EXPECT_EQ(view->dataProvider()->length(), 3);

    // With the layers unchanged, the lists made as the clips came are the tracks' lists.
    auto c = clip("c", "content_sound", sound, 3000, 1000);
    view->clear();
    for (const auto& handed : {music, c})
        view->createInstances(handed);
    view->invalidateData();
    settleAll();
    EXPECT_TRUE(view->getTimelineClips("V").empty());
    EXPECT_EQ(view->getTimelineClips("A"), (std::vector<MediaClipPtr>{music, c}));
    EXPECT_EQ(c->index(), 1u);
}

TEST_F(TracksLayoutTest, NewAndReturningTracksAreInsertedAndTheLayersRenumbered)
{
    auto video = layer("V", "VIDEO_LAYER");
    auto sound = layer("A", "AUDIO_LAYER", true);
    auto a = clip("a", "content_video", video, 0, 2000);
    auto music = clip("song", "content_sound", sound, 0, 3000);
    show({video, sound}, {a, music});

    auto graphics = layer("G", "SVG_LAYER", true);
    LayerManager::getInstance().addItemAt(graphics, 1);
    view->addNewTimelineAt(1);
    ASSERT_EQ(view->timelines().size(), 3u);
    EXPECT_EQ(view->timelines()[1]->layerData(), graphics);
    EXPECT_EQ(sound->index(), 2u);
    EXPECT_EQ(view->getTimeline("A"), view->timelines()[2]);
    EXPECT_EQ(view->timelines()[1]->resourceViewer(), view.get());

    // A layer removed by the header column takes its track with it; on undo the same track comes back, and
    // its media count as used again.
    auto& used = applications::cinefold::timeline::UsedClipsManager::getInstance();
    used.addClip("song");
    auto track = view->timelines()[2];
    LayerManager::getInstance().removeItemAt(2);
    view->removeTimeline("A");
    EXPECT_EQ(view->timelines().size(), 2u);
    EXPECT_EQ(view->getTimeline("A"), nullptr);
    EXPECT_EQ(track->parent(), nullptr);
    EXPECT_EQ(used.count("song"), 0);
    EXPECT_EQ(view->dataProvider()->toArray(), (std::vector<MediaClipPtr>{a}));

    LayerManager::getInstance().addItemAt(sound, 2);
    view->addTimeline(track);
    ASSERT_EQ(view->timelines().size(), 3u);
    EXPECT_EQ(view->timelines()[2], track);
    EXPECT_EQ(view->getTimeline("A"), track);
    EXPECT_EQ(track->parent(), view->content().get());
    EXPECT_EQ(used.count("song"), 1);
    EXPECT_EQ(view->dataProvider()->toArray(), (std::vector<MediaClipPtr>{a, music}));
    // The highlight shape stays above the tracks.
    EXPECT_EQ(view->content()->getChildIndex(view->timelineHighlight().get()), view->content()->numChildren() - 1);
}

TEST_F(TracksLayoutTest, ZoomAndWidthKeepClipsRulerAndPlayheadInStep)
{
    auto video = layer("V", "VIDEO_LAYER");
    auto a = clip("a", "content_video", video, 0, 12000);
    auto b = clip("b", "content_video", video, 12000, 8000);
    show({video}, {a, b});
    view->updateItems(view->getTimeline("V").get());
    settleAll();
    auto& model = ModelLocator::getInstance();
    EXPECT_EQ(model.numMiliSeconds(), 800000u);
    // 100 px a second at zoom 100, whatever the view's width.
    EXPECT_DOUBLE_EQ(rendererOf("V", 1)->x(), 1200);
    EXPECT_DOUBLE_EQ(view->getTimelineWidth(), 2000);
    EXPECT_DOUBLE_EQ(view->maxHorizontalScrollPosition(), 1200);
    EXPECT_EQ(model.totalInterval(), 20000u);
    EXPECT_DOUBLE_EQ(rulerViewer->width(), 2000);
    EXPECT_DOUBLE_EQ(rulerViewer->height(), VIEW_HEIGHT + 57);

    view->setWidth(600);
    settleAll();
    EXPECT_EQ(model.numMiliSeconds(), 600000u);
    EXPECT_DOUBLE_EQ(rendererOf("V", 1)->x(), 1200);
    EXPECT_DOUBLE_EQ(view->maxHorizontalScrollPosition(), 1400);

    model.setMarkerPosition(12000);
    auto* marker = view->timelineMarker();
    ASSERT_NE(marker, nullptr);
    EXPECT_DOUBLE_EQ(marker->x(), 1200);
    model.setZoom(50);
    view->onZoom();
    settleAll();
    clock.advance(3000);
    settleAll();
    EXPECT_DOUBLE_EQ(rendererOf("V", 1)->x(), 600);
    EXPECT_DOUBLE_EQ(view->getTimelineWidth(), 1000);
    EXPECT_EQ(model.totalInterval(), 20000u);
    EXPECT_DOUBLE_EQ(view->maxHorizontalScrollPosition(), 400);
    // The playhead stays on its time: still at the second clip's start.
    EXPECT_DOUBLE_EQ(marker->x(), 600);
    model.setZoom(100);
}

TEST_F(TracksLayoutTest, TheScrollPositionIsClampedAndMovesTheRulerAndTheHighlights)
{
    auto video = layer("V", "VIDEO_LAYER");
    show({video}, {clip("a", "content_video", video, 0, 20000)});
    view->updateItems(view->getTimeline("V").get());
    settleAll();
    int scrolls = 0;
    view->contentGroup()->addEventListener(
        riaFramework::events::ScrollEvent::UPDATE_SCROLL, [&](platform::core::Event&) { ++scrolls; });
    struct Case {
        double asked, scrolled;
        int raised;
    } cases[] = {{-50, 0, 0}, {300, 300, 1}, {300, 300, 1}, {5000, 1200, 2}, {1200, 1200, 2}};
    for (const auto& k : cases) {
        view->setHorizontalScrollPosition(k.asked);
        EXPECT_DOUBLE_EQ(view->horizontalScrollPosition(), k.scrolled) << k.asked;
        EXPECT_DOUBLE_EQ(view->timelineHighlight()->x(), k.scrolled) << k.asked;
        EXPECT_EQ(scrolls, k.raised) << k.asked;
    }
    // The ruler follows: its content is shifted by the scroll position.
    EXPECT_DOUBLE_EQ(rulerViewer->moveOffset(), -1200);

    // Scrolling to the playhead, 100 px from the left edge.
    ModelLocator::getInstance().setMarkerPosition(9000);
    view->updateViewAndScrollBar(true, 100);
    EXPECT_DOUBLE_EQ(view->horizontalScrollPosition(), 800);
}

// A movie longer than the view, shown as the editor shows it: with the virtual layout.
class VirtualTracksTest : public TracksViewFixture {
protected:
    // 40 clips of 1 to 3 s, alternately on a video and an overlapping sound layer: about 4,000 px a track.
    void showLongMovie(bool virtualLayout = true)
    {
        auto video = layer("V", "VIDEO_LAYER");
        auto sound = layer("A", "AUDIO_LAYER", true);
        std::vector<MediaClipPtr> clips;
        uint32_t ends[2] = {0, 0};
        for (int i = 0; i < 40; ++i) {
            const int row = i % 2;
            const uint32_t length = 1000 + static_cast<uint32_t>(i * 7 % 21) * 100;
            clips.push_back(clip((row ? "song" : "shot") + std::to_string(i), row ? "content_sound" : "content_video",
                row ? sound : video, ends[row], length));
            ends[row] += length;
        }
        show({video, sound}, clips);
        relayout(virtualLayout);
    }
    // A fresh layout of the same movie at the present zoom.
    void relayout(bool virtualLayout = true)
    {
        view->setUseVirtualLayout(virtualLayout);
        view->invalidateData();
        settleAll();
        placeTracks();
        settleAll();
    }
    void zoomTo(double zoom)
    {
        ModelLocator::getInstance().setZoom(zoom);
        view->onZoom();
        settleAll();
        clock.advance(3000);
        settleAll();
    }
    void scrollTo(double position)
    {
        view->setHorizontalScrollPosition(position);
        settleAll();
    }

    struct Placement {
        double x, width;
        bool shown;
        bool operator==(const Placement& o) const { return x == o.x && width == o.width && shown == o.shown; }
    };
    std::vector<Placement> placement() const
    {
        std::vector<Placement> out;
        for (const auto& track : view->timelines())
            for (int i = 0; i < track->numRenderers(); ++i) {
                const auto renderer = track->rendererForItem(i);
                out.push_back({renderer->x(), renderer->width(), renderer->parent() == track.get()});
            }
        return out;
    }
    applications::cinefold::itemRenderer::ClipItemRenderer* lastVideoRenderer() const
    {
        auto track = view->getTimeline("V");
        return dynamic_cast<applications::cinefold::itemRenderer::ClipItemRenderer*>(
            track->rendererForItem(track->numRenderers() - 1).get());
    }
    void TearDown() override
    {
        ModelLocator::getInstance().setZoom(100);
        TracksViewFixture::TearDown();
    }
};

TEST_F(VirtualTracksTest, AZoomPlacesTheRenderersAsAFreshLayoutAtTheNewScale)
{
    showLongMovie();
    scrollTo(1500);
    zoomTo(150);
    const auto zoomed = placement();
    const double scroll = view->horizontalScrollPosition();
    EXPECT_DOUBLE_EQ(scroll, 1500);
    // At 150 px a second, and only what meets the visible stretch on the display.
    int shown = 0;
    for (const auto& track : view->timelines())
        for (int i = 0; i < track->numRenderers(); ++i) {
            const auto renderer = track->rendererForItem(i);
            const auto* clip = rendererOf(track->resourceId(), i)->clip().get();
            EXPECT_DOUBLE_EQ(renderer->x(), clip->startTime() * 0.15) << track->resourceId() << i;
            EXPECT_DOUBLE_EQ(renderer->width(), clip->totalDuration() * 0.15) << track->resourceId() << i;
            const bool meets = renderer->x() + renderer->width() >= scroll && renderer->x() <= scroll + VIEW_WIDTH;
            EXPECT_EQ(renderer->parent() == track.get(), meets) << track->resourceId() << i;
            shown += meets;
        }
    EXPECT_GT(shown, 4);
    EXPECT_LT(shown, 30);

    relayout();
    scrollTo(scroll);
    EXPECT_EQ(placement(), zoomed);
    // And back: the zoom out ends where a fresh layout at 100 does.
    zoomTo(100);
    const auto back = placement();
    relayout();
    scrollTo(scroll);
    EXPECT_EQ(placement(), back);
}

TEST_F(VirtualTracksTest, RenderersOffTheDisplayAreDrawnWhenTheyShowAsAFullLayoutDrawsThem)
{
    showLongMovie();
    auto* far = lastVideoRenderer();
    ASSERT_NE(far, nullptr);
    const auto* track = view->getTimeline("V").get();
    ASSERT_NE(far->parent(), track);
    // Never on the display: its outline was never drawn, also not by a zoom.
    const auto outline = [&] { return far->clipMask() ? far->clipMask()->width() : 0.0; };
    EXPECT_EQ(outline(), 0);
    zoomTo(120);
    EXPECT_EQ(outline(), 0);
    zoomTo(100);
    // Asked for, the renderer stands where the present scale puts it.
    const auto scrollToFar = [&] {
        far = lastVideoRenderer();
        scrollTo(far->x() + far->width() - VIEW_WIDTH + 40);
    };
    scrollToFar();
    ASSERT_EQ(far->parent(), track);
    EXPECT_DOUBLE_EQ(outline(), far->width() - 1);

    // Off the display again, a zoom leaves it as it stands, while the track's width follows the zoom; asked for,
    // it takes its new place and size without being drawn; shown, it is drawn at its new size.
    scrollTo(0);
    ASSERT_NE(far->parent(), track);
    const double drawn = outline();
    const double x = far->x(), width = far->width();
    zoomTo(150);
    EXPECT_EQ(far->x(), x);
    EXPECT_EQ(far->width(), width);
    const double end = (far->clip()->startTime() + far->clip()->totalDuration()) * 0.15;
    EXPECT_DOUBLE_EQ(view->getTimeline("V")->finalWidth(), end);
    ASSERT_EQ(lastVideoRenderer(), far);
    EXPECT_DOUBLE_EQ(far->x(), far->clip()->startTime() * 0.15);
    EXPECT_NE(far->width() - 1, drawn);
    EXPECT_EQ(outline(), drawn);
    scrollToFar();
    ASSERT_EQ(far->parent(), track);
    EXPECT_DOUBLE_EQ(outline(), far->width() - 1);

    // The frame is the one the same movie laid out without the virtual layout shows.
    const double scroll = view->horizontalScrollPosition();
    const auto virtualFrame = viewStage->render()->clone();
    relayout(false);
    scrollTo(scroll);
    const auto full = viewStage->render();
    int differing = 0;
    for (int y = static_cast<int>(TOP); y < static_cast<int>(TOP + 2 * ROW); ++y)
        for (int x = static_cast<int>(VIEW_X); x < static_cast<int>(VIEW_X + VIEW_WIDTH); ++x)
            differing += virtualFrame->getPixel32(x, y) != full->getPixel32(x, y);
    EXPECT_EQ(differing, 0);
    // Something was drawn there: the far clip's own colour differs from the empty track beyond it.
    far = lastVideoRenderer();
    const int y = static_cast<int>(TOP + 40);
    const int inside = static_cast<int>(VIEW_X + far->x() + far->width() / 2 - scroll);
    const int beyond = static_cast<int>(VIEW_X + far->x() + far->width() + 20 - scroll);
    EXPECT_NE(full->getPixel32(inside, y), full->getPixel32(beyond, y));
}

// Only the clips that meet the visible stretch have renderers; the others get theirs when they come into sight
// or their renderer is asked for, each with its own clip, also after a removal before it.
TEST_F(VirtualTracksTest, AClipGetsItsRendererWhenItComesIntoSightOrIsAskedFor)
{
    showLongMovie();
    auto track = view->getTimeline("V");
    const int n = track->numRenderers();
    ASSERT_EQ(n, 20);
    const auto madeAndMeeting = [&] {
        int made = 0;
        const double scroll = view->horizontalScrollPosition();
        for (int i = 0; i < n; ++i) {
            const auto* clip = view->getClipAt(*track, i).get();
            const double x = clip->startTime() * 0.1, width = clip->totalDuration() * 0.1;
            const bool meets = x + width >= scroll && x <= scroll + VIEW_WIDTH;
            const auto renderer = track->madeRendererAt(i);
            if (meets) {
                EXPECT_TRUE(renderer && renderer->parent() == track.get()) << i;
                EXPECT_DOUBLE_EQ(renderer ? renderer->x() : -1, x) << i;
            }
            made += renderer != nullptr;
        }
        return made;
    };
    const int first = madeAndMeeting();
    EXPECT_GT(first, 2);
    EXPECT_LT(first, n / 2);
    EXPECT_EQ(track->madeRendererAt(n - 1), nullptr);

    // Scrolled to the end: the last clips are made and shown; those made before stay, off the display.
    scrollTo(view->maxHorizontalScrollPosition());
    const int both = madeAndMeeting();
    EXPECT_GT(both, first);
    EXPECT_LT(both, n);
    ASSERT_NE(track->madeRendererAt(0), nullptr);
    EXPECT_NE(track->madeRendererAt(0)->parent(), track.get());

    // Asked for, an unmade renderer is made with its clip at its place, off the display.
    scrollTo(0);
    int unmade = n / 2;
    while (unmade < n && track->madeRendererAt(unmade))
        ++unmade;
    ASSERT_LT(unmade + 1, n);
    const auto following = view->getClipAt(*track, unmade + 1);
    track->selectClip(view->getClipAt(*track, unmade), true);
    auto* selected = rendererOf("V", unmade);
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->clip(), view->getClipAt(*track, unmade));
    EXPECT_DOUBLE_EQ(selected->x(), selected->homeX());
    EXPECT_NE(selected->parent(), track.get());

    // A removal before an unmade slot keeps the slots with their clips.
    track->removeItemAt(unmade);
    settleAll();
    ASSERT_EQ(track->numRenderers(), n - 1);
    ASSERT_NE(rendererOf("V", unmade), nullptr);
    EXPECT_EQ(rendererOf("V", unmade)->clip(), following);
    EXPECT_EQ(placement().size(), static_cast<std::size_t>(2 * n - 1));
}

// A clip out of sight whose start moves into the visible stretch shows there at the next scroll, whether its
// renderer was never made or was left off the display by a zoom.
TEST_F(VirtualTracksTest, AnOffScreenClipMovedIntoSightShowsAtTheNextScroll)
{
    showLongMovie();
    auto track = view->getTimeline("V");
    const int n = track->numRenderers();
    const auto movedIntoSight = [&](int index, uint32_t start) {
        const auto clip = view->getClipAt(*track, index);
        clip->setStartTime(start);
        scrollTo(10);
        const auto renderer = track->madeRendererAt(index);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->parent(), track.get());
        EXPECT_DOUBLE_EQ(renderer->x(), clip->startTime() * 0.1);
        EXPECT_DOUBLE_EQ(renderer->width(), clip->totalDuration() * 0.1);
    };
    ASSERT_EQ(track->madeRendererAt(n - 1), nullptr);
    movedIntoSight(n - 1, 200);

    scrollTo(view->maxHorizontalScrollPosition());
    scrollTo(0);
    zoomTo(150);
    zoomTo(100);
    ASSERT_NE(track->madeRendererAt(n - 2), nullptr);
    ASSERT_NE(track->madeRendererAt(n - 2)->parent(), track.get());
    movedIntoSight(n - 2, 400);
}

TEST(ViewportGroup, RaisesUpdateScrollOnlyWhenTheHorizontalPositionChanges)
{
    auto group = std::make_shared<applications::cinefold::views::ViewportGroup>();
    std::vector<std::pair<double, double>> raised;
    bool bubbles = true;
    group->addEventListener(riaFramework::events::ScrollEvent::UPDATE_SCROLL, [&](platform::core::Event& event) {
        auto& scroll = static_cast<riaFramework::events::ScrollEvent&>(event);
        raised.emplace_back(scroll.minValue, scroll.maxValue);
        bubbles = event.bubbles();
    });
    group->setHorizontalScrollPosition(120);
    group->setHorizontalScrollPosition(120);
    group->setVerticalScrollPosition(40);
    EXPECT_EQ(raised, (std::vector<std::pair<double, double>>{{0, 0}}));
    EXPECT_FALSE(bubbles);
    group->setHorizontalScrollPosition(0);
    EXPECT_EQ(raised.size(), 2u);
}

}  // namespace

namespace {

using namespace tracksviewtest;

// A layer header as the column hands it over: its component id is its layer's id.
class Header : public applications::cinefold::controls::ILayerSoundControl {
public:
    int32_t index() const override { return 0; }
    void setIndex(int32_t) override {}
    void setIsCollapsedOnHorizontal(bool) override {}
    std::shared_ptr<TimelineContainer> timelineContainer() const override { return nullptr; }
    void setTimelineContainer(std::shared_ptr<TimelineContainer>) override {}
    std::shared_ptr<LayerData> layerData() const override { return nullptr; }
    void setLayerData(std::shared_ptr<LayerData>) override {}
    std::string title() const override { return {}; }
    void setTitle(const std::string&) override {}
    uint32_t layerColor() const override { return 0; }
    void setLayerColor(uint32_t) override {}
    bool selected() const override { return false; }
    void setSelected(bool) override {}
    void cleanup() override {}
};

class TrackHeightTest : public TracksViewFixture {};

TEST_F(TrackHeightTest, EachTrackTakesTheHeightAndPlaceOfItsLayersHeader)
{
    auto video = layer("V", "VIDEO_LAYER");
    auto sound = layer("A", "AUDIO_LAYER", true);
    show({video, sound}, {clip("a", "content_video", video, 0, 2000)});
    auto header = [](const std::string& id, double y, double height) {
        auto made = std::make_shared<Header>();
        made->setId(id);
        made->setY(y);
        made->setHeight(height);
        return std::static_pointer_cast<applications::cinefold::controls::ILayerSoundControl>(made);
    };
    view->changeTimelineHeight({header("A", 0, 40), header("X", 10, 10), header("V", 41, 90)});
    EXPECT_DOUBLE_EQ(view->getTimeline("A")->y(), 0);
    EXPECT_DOUBLE_EQ(view->getTimeline("A")->height(), 40);
    EXPECT_DOUBLE_EQ(view->getTimeline("V")->y(), 41);
    EXPECT_DOUBLE_EQ(view->getTimeline("V")->height(), 90);
    // A renderer of the track follows its height.
    settleAll();
    ASSERT_NE(rendererOf("V", 0), nullptr);
    EXPECT_DOUBLE_EQ(rendererOf("V", 0)->height(), 90);
}

}  // namespace
