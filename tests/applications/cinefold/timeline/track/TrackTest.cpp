/*
 * Checks what a track does with its items: it makes a renderer for each, places it by the clip's
 * times, takes it off the display when it lies outside the scrolled range, and passes selection on
 * to the menus. Tracks come from addTrack, which settles the layout before it returns, so each
 * test starts from a finished track. Expected pixels follow from zoom 100, where 1 ms is 0.1 px.
 * The last test stands apart and checks only the volume event, without a stage.
 */
#include "TrackFixture.h"

#include "applications/cinefold/controls/layerSoundControl/LayerSoundEvent.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/ContextMenuItem.h"
#include "platform/ui/ContextMenuManager.h"

#include <gtest/gtest.h>

namespace tracktest {
namespace {

using applications::cinefold::controls::LayerSoundEvent;
using applications::cinefold::timeline::UsedClipsManager;

class Track : public TrackFixture {
protected:
    void TearDown() override
    {
        // The register and the context menus are singletons; counts and menus left by one test
        // would show up in the next.
        UsedClipsManager::getInstance().reset();
        UsedClipsManager::getInstance().setInitialized(false);
        platform::ui::ContextMenuManager::instance().reset();
        TrackFixture::TearDown();
    }
    platform::core::Variant itemOf(const MediaClipPtr& clip)
    {
        return platform::core::Variant::native(std::make_shared<kernel::dataModel::DataItem>(tracksView->eventSource(), clip));
    }
};

// Renderers follow the items: placed and sized from their clips, counted in the used-clips register, logged.
TEST_F(Track, AddsAndRemovesRenderersAndCountsTheirMedia)
{
    UsedClipsManager::getInstance().initialize();
    int updates = 0;
    auto track = addTrack(layer("AUDIO_LAYER", true, {"content_sound"}, 0x123456), {});
    // Set after addTrack, so the count starts with the first item added below.
    track->updateItems = [&](gui::controls::containers::SequenceContainer&) { ++updates; };
    EXPECT_EQ(track->finalWidth(), 0);

    auto clip = mediaClip("sound", 3000, 2000, "AUDIO_LAYER");
    track->addItemAt(itemOf(clip), 0);
    settleAll();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(log->containing("Adding item sound"), 1u);
    EXPECT_EQ(UsedClipsManager::getInstance().count("sound"), 1);
    auto renderer = std::dynamic_pointer_cast<renderertest::TrimRenderer>(track->rendererForItem(0));
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->height(), 50);
    track->updateTotalSize();
    // The end of the clip, not its length: (3000 + 2000) ms * 0.1 = 500 px.
    EXPECT_DOUBLE_EQ(track->finalWidth(), 500);
    // The highlighter stays the topmost child.
    EXPECT_EQ(track->getChildIndex(track->highlighter().get()), track->numChildren() - 1);

    // A trim step places the renderer at once.
    clip->setStartTime(4000);
    // Start 4000 and out point 1000 give x = 400 and width = 100. No settling follows updateSize,
    // so a placement that waited for the next layout would fail here.
    clip->setOutPoint(1000);
    track->updateSize(0);
    EXPECT_DOUBLE_EQ(renderer->x(), 400);
    EXPECT_DOUBLE_EQ(renderer->width(), 100);

    // The callback, the renderer count and the register are read straight after the call, so the
    // removal has to update all three at once.
    track->removeItemAt(0);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(track->numRenderers(), 0);
    EXPECT_EQ(UsedClipsManager::getInstance().count("sound"), 0);
}

// The menu entries follow the selection: edit only for video clips, delete for every selected clip.
TEST_F(Track, SelectionEnablesTheMenuEntries)
{
    auto clip = mediaClip("video", 0, 1000, "VIDEO_LAYER");
    auto sound = mediaClip("sound", 0, 1000, "AUDIO_LAYER");
    auto videoTrack = addTrack(layer("VIDEO_LAYER", false, {"content_video"}), {clip});
    auto soundTrack = addTrack(layer("AUDIO_LAYER", true, {"content_sound"}), {sound}, 1);
    std::vector<std::shared_ptr<platform::ui::ContextMenuItem>> items;
    // Each renderer gets its own menu, with both entries disabled at first. The collected items
    // are 0 and 1 for the video's edit and delete, 2 and 3 for the sound's.
    for (auto* track : {&videoTrack, &soundTrack}) {
        auto menu = std::make_shared<platform::ui::ContextMenu>();
        menu->setCustomItems({std::make_shared<platform::ui::ContextMenuItem>("edit", false),
            std::make_shared<platform::ui::ContextMenuItem>("delete", false)});
        auto renderer = (*track)->rendererForItem(0);
        platform::ui::ContextMenuManager::instance().setContextMenu(
            std::static_pointer_cast<platform::display::InteractiveObject>(renderer), menu);
        items.insert(items.end(), menu->customItems().begin(), menu->customItems().end());
    }
    // The menus must be attached before this, as selecting is what enables their entries.
    videoTrack->selectClip(clip, true);
    soundTrack->selectClip(sound, true);
    EXPECT_TRUE(items[0]->enabled());
    EXPECT_TRUE(items[1]->enabled());
    EXPECT_FALSE(items[2]->enabled());
    EXPECT_TRUE(items[3]->enabled());
    EXPECT_TRUE(std::dynamic_pointer_cast<renderertest::TrimRenderer>(videoTrack->rendererForItem(0))->selected());
    // Only the video clip is deselected, so just its own two entries are checked.
    videoTrack->selectClip(clip, false);
    EXPECT_FALSE(items[0]->enabled());
    EXPECT_FALSE(items[1]->enabled());

    // The renderers' menu events come out of the track under the track's names.
    int edits = 0;
    videoTrack->addEventListener(TimelineContainer::EDIT_TimelineCLIP_CONTEXT_MENU, [&](platform::core::Event&) { ++edits; });
    // The renderer sends one event type and the listener above waits for another, so the count
    // reaches 1 only if the track translates it.
    videoTrack->rendererForItem(0)->dispatchEvent(platform::core::Event::make(TimelineContainer::EDIT_SMILCLIP_CONTEXT_MENU));
    EXPECT_EQ(edits, 1);
}

// Only the renderers that meet the scrolled range stay on the display; placeholders keep the child order.
TEST_F(Track, VirtualLayoutKeepsTheVisibleRenderers)
{
    std::vector<MediaClipPtr> clips;
    for (uint32_t i = 0; i < 4; ++i)
        clips.push_back(mediaClip("video", i * 3000, 3000, "VIDEO_LAYER"));  // 300 px each
    auto track = addTrack(layer("VIDEO_LAYER", false, {"content_video"}), clips);
    track->updateTotalSize();
    const auto shown = [&] {
        std::vector<bool> out;
        for (int i = 0; i < track->numRenderers(); ++i)
            out.push_back(track->rendererForItem(i)->parent() == track.get());
        return out;
    };
    // The arguments are a left edge and a width. The clips start at 0, 300, 600 and 900 px, and
    // the range 650 to 850 meets only the third, 600 to 900.
    track->adjustVirtualLayout(650, 200);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
    // Index 2 although two renderers before it are off the display: placeholders hold their
    // places.
    EXPECT_EQ(track->getChildIndex(track->rendererForItem(2).get()), 2);
    // The range 0 to 350 reaches 50 px into the second clip, 300 to 600, and a partial overlap is
    // enough to show it.
    track->adjustVirtualLayout(0, 350);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(track->getChildIndex(track->rendererForItem(1).get()), 1);
    EXPECT_EQ(track->getChildIndex(track->highlighter().get()), track->numChildren() - 1);
}

// Items taken away or added while some renderers are off the display leave no placeholder behind: once
// everything shows again the children are the renderers in item order and the highlighter.
TEST_F(Track, VirtualLayoutKeepsTheChildOrderAcrossRemovalsAndInsertions)
{
    std::vector<MediaClipPtr> clips;
    for (uint32_t i = 0; i < 5; ++i)
        clips.push_back(mediaClip("video", i * 3000, 3000, "VIDEO_LAYER"));
    auto track = addTrack(layer("VIDEO_LAYER", false, {"content_video"}), clips);
    track->updateTotalSize();
    // The range 950 to 1050 lies inside the fourth clip, 900 to 1200. The removal and the
    // insertion below therefore both happen among renderers that are off the display.
    track->adjustVirtualLayout(950, 100);  // only the fourth shows
    track->removeItemAt(0);
    track->addItemAt(platform::core::Variant::native(
                         std::make_shared<kernel::dataModel::DataItem>(tracksView->eventSource(), mediaClip("video", 0, 3000, "VIDEO_LAYER"))),
        1);
    settleAll();
    track->updateTotalSize();
    // Five clips of 300 px fit well within 5000 px, so no renderer has a reason to stay hidden.
    track->adjustVirtualLayout(0, 5000);
    // The one extra child is the highlighter; a placeholder left behind would raise the count. An
    // ASSERT, because the loop below relies on these indexes.
    ASSERT_EQ(track->numChildren(), track->numRenderers() + 1);
    for (int i = 0; i < track->numRenderers(); ++i)
        EXPECT_EQ(track->getChildAt(i), track->rendererForItem(i)) << i;
    EXPECT_EQ(track->getChildAt(track->numRenderers()), track->highlighter());
}

TEST_F(Track, CleanupLeavesNoListenerOnTheLayer)
{
    auto data = layer("VIDEO_LAYER", false, {"content_video"});
    auto track = addTrack(data, {});
    EXPECT_TRUE(data->hasEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE));
    // The layer can outlive its track, so a listener left on it would still be called for a track
    // that is done. The fixture's TearDown calls cleanup on this track again.
    track->cleanup();
    EXPECT_FALSE(data->hasEventListener(platform::core::PropertyChangeEvent::PROPERTY_CHANGE));
}

TEST(LayerSoundEventTest, KeepsItsVolumeAndCopiesWithoutBubbling)
{
    // A volume of 0 must be kept as a value and not be replaced by the default of 100.
    EXPECT_EQ(LayerSoundEvent(LayerSoundEvent::VOLUME_CHANGE, false, false, 0).volume, 0);
    EXPECT_EQ(LayerSoundEvent(LayerSoundEvent::VOLUME_CHANGE).volume, 100);
    // Bubbling and cancelable are switched on here so that the copy's false values show they are
    // dropped, while volume and isSelected carry over.
    LayerSoundEvent event(LayerSoundEvent::VOLUME_MUTE, true, true, 40);
    event.isSelected = true;
    auto copy = std::dynamic_pointer_cast<LayerSoundEvent>(event.clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->type(), "volumeMute");
    EXPECT_FALSE(copy->bubbles());
    EXPECT_FALSE(copy->cancelable());
    EXPECT_EQ(copy->volume, 40);
    EXPECT_TRUE(copy->isSelected);
}

}  // namespace
}  // namespace tracktest
