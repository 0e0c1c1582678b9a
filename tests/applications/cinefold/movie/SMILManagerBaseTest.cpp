/*
 * Exercises the sequence manager on short clip lists: durations, layer filters, lookups, updates
 * and the loading event. The manager works on a MediaClipCollection handed over with
 * setDataProvider, and the tests keep their own pointer to that same collection. Filters are
 * installed on the collection itself, so its length and toArray show what the last call left
 * visible. Stub classes supply a factory and a slide manager, through which the graphics slide is
 * looked up.
 */
#include "applications/cinefold/events/SMILManagerEvent.h"
#include "applications/cinefold/managers/SMILManagerBase.h"
#include "applications/cinefold/managers/SMILManagerConstants.h"
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "applications/cinefold/timeline/IMovieSlideManager.h"
#include "foundation/utils/BasicEvent.h"
#include "platform/core/Variant.h"
#include "riaFramework/data/SlideData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using applications::cinefold::data::MediaClipCollection;
using applications::cinefold::events::SMILManagerEvent;
using applications::cinefold::managers::SMILManagerBase;
using C = applications::cinefold::managers::SMILManagerConstants;
using kernel::content::MediaClip;
using kernel::content::MediaClipPtr;

namespace {

// The length is passed as the out point, and the clip then ends at start + length: 2000 with 10000
// ends at 12000.
MediaClipPtr clip(const std::string& name, const std::string& layerType, const std::string& layerId, uint32_t start,
    uint32_t length)
{
    auto made = std::make_shared<MediaClip>(name);
    made->setLayerType(layerType);
    made->setLayerId(layerId);
    made->setStartTime(start);
    made->setOutPoint(length);
    return made;
}

class SMILManagerBaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The three end at 5000, 12000 and 8000, so the latest end is neither first nor last in
        // the list.
        video = clip("video", C::VIDEO_LAYER, "v", 0, 5000);
        sound = clip("sound", C::AUDIO_LAYER, "a", 2000, 10000);
        graphics = clip("drawing", C::SVG_LAYER, "g", 4000, 4000);
        clips = std::make_shared<MediaClipCollection>(MediaClipCollection::Clips{video, sound, graphics});
        sequence.setDataProvider(clips);
    }

    SMILManagerBase sequence;
    std::shared_ptr<MediaClipCollection> clips;
    MediaClipPtr video, sound, graphics;
};

}  // namespace

TEST_F(SMILManagerBaseTest, DurationsLeaveTheirFilterSet)
{
    ASSERT_EQ(sound->endTime(), 12000u);
    // Measures across all layers and leaves no clip filtered out, hence the length of 3 that
    // follows.
    EXPECT_EQ(sequence.sequenceDuration(), 12000);
    EXPECT_EQ(clips->length(), 3);
    // Installs a type filter and does not take it off: the collection goes on showing just the
    // video clip. A type that matches nothing gives 0 and leaves the list looking empty.
    EXPECT_EQ(sequence.getLayerDurationByType(C::VIDEO_LAYER), 5000u);
    EXPECT_EQ(clips->toArray(), MediaClipCollection::Clips{video});
    EXPECT_EQ(sequence.getLayerDurationByType("0"), 0u);
    EXPECT_EQ(clips->length(), 0);
}

TEST_F(SMILManagerBaseTest, VideoDurationIsTheEndOfTheLastVideoClip)
{
    auto early = clip("early", C::VIDEO_LAYER, "v", 0, 4000);
    auto late = clip("late", C::VIDEO_LAYER, "v", 0, 10000);
    // The clip with the later end is listed first. videoDuration takes the end of the video clip
    // listed last, 4000, while the layer duration takes the largest end, 10000.
    clips->setSource({late, sound, early});
    EXPECT_EQ(sequence.videoDuration(), 4000u);
    EXPECT_EQ(sequence.getLayerDurationByType(C::VIDEO_LAYER), 10000u);
    clips->setSource({sound});
    EXPECT_EQ(sequence.videoDuration(), 0u);
}

TEST_F(SMILManagerBaseTest, TheTwoFiltersShareOnePredicate)
{
    sequence.setDataProviderLayerIdFilter("a");
    EXPECT_EQ(clips->toArray(), MediaClipCollection::Clips{sound});
    // Replaces the id filter instead of adding to it: layer a and the SVG type have no clip in
    // common, so both together would show nothing.
    sequence.setDataProviderLayerTypeFilter(C::SVG_LAYER);
    EXPECT_EQ(clips->toArray(), MediaClipCollection::Clips{graphics});
    // The type filter stays installed; a new type is read at the refresh.
    sequence.setDataProviderLayerTypeFilter(C::VIDEO_LAYER);
    EXPECT_EQ(clips->toArray(), MediaClipCollection::Clips{video});
    sequence.setDataProviderLayerIdFilter("g");
    EXPECT_EQ(clips->toArray(), MediaClipCollection::Clips{graphics});
    // ALL_LAYERS lifts the filter through either setter. The id v is set in between so that the
    // second check starts from a narrowed list.
    sequence.setDataProviderLayerTypeFilter(C::ALL_LAYERS);
    EXPECT_EQ(clips->length(), 3);
    sequence.setDataProviderLayerIdFilter("v");
    sequence.setDataProviderLayerIdFilter(C::ALL_LAYERS);
    EXPECT_EQ(clips->length(), 3);
}

TEST(SMILManagerBase, LayerIdFilterMatchesWholeIds)
{
    // Ids of a layer's length that share their first bytes, or differ only there, or in length.
    const std::string id = "6F1C2A90-4B7E-4D21-9A3C-5E8F0B1D2C34";
    // Each pair is a clip's layer id and whether the filter for id keeps it. The full id has 36
    // characters; the other cases change the last or the first, drop one, add one, or leave just a
    // prefix or nothing.
    const std::pair<std::string, bool> cases[] = {{id, true}, {"6F1C2A90-4B7E-4D21-9A3C-5E8F0B1D2C35", false},
        {"7F1C2A90-4B7E-4D21-9A3C-5E8F0B1D2C34", false}, {id.substr(0, 35), false}, {id + "0", false},
        {"6F1C2A90", false}, {"", false}};
    SMILManagerBase sequence;
    auto clips = std::make_shared<MediaClipCollection>();
    sequence.setDataProvider(clips);
    for (const auto& [layerId, kept] : cases) {
        clips->setSource({clip("one", C::VIDEO_LAYER, layerId, 0, 1000)});
        sequence.setDataProviderLayerIdFilter(id);
        EXPECT_EQ(clips->length(), kept ? 1 : 0) << layerId;
    }
    // The list still holds the clip with the empty id from the last case, so nothing matches. The
    // filter stays in force for the next source, where the short id is equal in full.
    sequence.setDataProviderLayerIdFilter("6F1C2A90");
    EXPECT_EQ(clips->length(), 0);
    clips->setSource({clip("short", C::VIDEO_LAYER, "6F1C2A90", 0, 1000)});
    EXPECT_EQ(clips->length(), 1);
}

TEST_F(SMILManagerBaseTest, ContainsLooksAtEveryClip)
{
    // Hides the sound clip from the list; contains must find it all the same.
    sequence.setDataProviderLayerTypeFilter(C::VIDEO_LAYER);
    EXPECT_TRUE(sequence.contains("sound"));
    EXPECT_FALSE(sequence.contains("missing"));
    EXPECT_FALSE(sequence.isTimelineEmpty());
    clips->setSource({});
    EXPECT_TRUE(sequence.isTimelineEmpty());
}

TEST(SMILManagerBase, WithoutAClipList)
{
    SMILManagerBase sequence;
    // There is no collection to hold the filter, so it is dropped. The queries below must cope
    // with the null list too: durations are 0 and the timeline counts as empty.
    sequence.setDataProviderLayerTypeFilter(C::VIDEO_LAYER);
    EXPECT_EQ(sequence.dataProvider(), nullptr);
    EXPECT_FALSE(sequence.contains("x"));
    EXPECT_EQ(sequence.sequenceDuration(), 0);
    EXPECT_EQ(sequence.videoDuration(), 0u);
    EXPECT_TRUE(sequence.isTimelineEmpty());
    EXPECT_EQ(sequence.graphicsSlide(), nullptr);
    EXPECT_FALSE(sequence.isPlaying());
    EXPECT_FALSE(sequence.isPausedForScrub());
    EXPECT_TRUE(sequence.syncType().empty());

    // A filter set before the list arrived was not stored.
    auto video = clip("video", C::VIDEO_LAYER, "v", 0, 1000);
    auto sound = clip("sound", C::AUDIO_LAYER, "a", 0, 1000);
    auto clips = std::make_shared<MediaClipCollection>(MediaClipCollection::Clips{video, sound});
    sequence.setDataProvider(clips);
    EXPECT_EQ(clips->length(), 2);
}

TEST(SMILManagerBase, TakesTheClipListOfAnUpdate)
{
    SMILManagerBase sequence;
    auto clips = std::make_shared<MediaClipCollection>();
    foundation::utils::BasicEvent update("update",
        platform::core::Variant::object({{"dataProvider", platform::core::Variant::native(clips)}}));
    sequence.onUpdate(update);
    EXPECT_EQ(sequence.dataProvider(), clips);

    // The entry is a string, not a collection. The update is not ignored: the list taken from the
    // first one gives way to null.
    foundation::utils::BasicEvent wrong("update", platform::core::Variant::object({{"dataProvider", "clips"}}));
    sequence.onUpdate(wrong);
    EXPECT_EQ(sequence.dataProvider(), nullptr);
}

TEST(SMILManagerBase, AnnouncesLoadingOnItsTarget)
{
    platform::core::EventDispatcher host;
    // The manager dispatches on behalf of host: the listener is added through sequence, yet the
    // event's target is host. Declared first, host outlives the manager that points to it.
    SMILManagerBase sequence(&host);
    int loading = 0;
    platform::core::IEventDispatcher* target = nullptr;
    auto handle = sequence.addEventListener(SMILManagerEvent::SEQUENCE_LOADING, [&](platform::core::Event& event) {
        ++loading;
        target = event.target();
    });
    sequence.onSequenceLoading();
    EXPECT_EQ(loading, 1);
    EXPECT_EQ(target, &host);

    auto quiet = clip("c", C::AUDIO_LAYER, "a", 0, 1000);
    quiet->setVolume(0.25);
    quiet->setPan(-0.5);
    EXPECT_EQ(sequence.getSoundTransform(quiet, 500), (platform::media::SoundTransform{0.25, -0.5}));
}

namespace {

class MovieSlide : public riaFramework::data::SlideData {
public:
    // The slide is just compared by pointer, so a null view and controller and empty mode switches
    // are enough.
    std::shared_ptr<riaFramework::views::ArtCanvas> view() const override { return nullptr; }
    std::shared_ptr<riaFramework::controllers::IEditorController> controller() const override { return nullptr; }
    void switchToPlayerMode() override {}
    void switchFromPlayerMode() override {}
};

// The editor's factory and slide manager, which only a host that embeds the editor supplies.
class Slides : public applications::cinefold::timeline::IMovieSlideManager {
public:
    // Until this has run, currentSlide returns null. Each call puts a fresh slide in place of the
    // last.
    void createNewSlide() override { m_slide = std::make_shared<MovieSlide>(); }
    std::shared_ptr<riaFramework::data::SlideData> currentSlide() const override { return m_slide; }
    void addLayerOwnerToHierarchy(const std::string&, int) override {}
    void createLayer(const std::string&, const std::string&, const std::string&, bool) override {}

private:
    std::shared_ptr<MovieSlide> m_slide;
};

}  // namespace

namespace {

class Factory : public applications::cinefold::timeline::ICinefoldFactory {
public:
    // m_slides has a default initialiser, so it exists before this body runs. Making a slide here
    // gives currentSlide something to return.
    Factory() { m_slides->createNewSlide(); }
    std::shared_ptr<riaFramework::controllers::Controller> createController(
        const std::shared_ptr<riaFramework::views::ArtCanvas>&, const std::shared_ptr<FrameworkFactory>&) override
    {
        return nullptr;
    }
    std::shared_ptr<riaFramework::data::SlideData> createSlideData(const std::string&, const std::string&,
        const std::string&) override
    {
        return nullptr;
    }
    std::shared_ptr<riaFramework::managers::SlideManager> slideManager() const override { return m_slides; }
    std::shared_ptr<riaFramework::loaders::ContentDrawingLoader> slideLoader() const override { return nullptr; }
    std::shared_ptr<riaFramework::serialization::Deserializer> deserializer() const override { return nullptr; }
    std::shared_ptr<riaFramework::serialization::Serializer> serializer() const override { return nullptr; }
    std::shared_ptr<kernel::filters::IFilterManager> filterManager() const override { return nullptr; }
    std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const override { return nullptr; }
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager() const override
    {
        return nullptr;
    }
    double canvasWidth() const override { return 640; }
    double canvasHeight() const override { return 360; }

    std::shared_ptr<Slides> m_slides = std::make_shared<Slides>();

protected:
    std::shared_ptr<kernel::filters::IFilterManager> createFilterManager() override { return nullptr; }
    std::shared_ptr<kernel::transitions::ITransitionManager> createTransitionManager() override { return nullptr; }
};

}  // namespace

TEST(SMILManagerBase, TheGraphicsSlideIsTheFactorysCurrentSlide)
{
    SMILManagerBase sequence;
    EXPECT_EQ(sequence.graphicsSlide(), nullptr);
    auto factory = std::make_shared<Factory>();
    sequence.setFactory(factory);
    // Guards the comparison below, which two null pointers would pass as well.
    ASSERT_NE(factory->m_slides->currentSlide(), nullptr);
    EXPECT_EQ(sequence.graphicsSlide(), factory->m_slides->currentSlide());
}
