/*
 * Checks three helpers that follow what the timeline uses. UsedClipsManager counts uses by name
 * and raises an event when a name enters or leaves use; once given a factory it also counts the
 * media on the movie canvas. SvgUtil answers questions about a clip's layer and calls back when
 * that layer is filled, while AffectedClipsProvider finds clips at or after a time. The manager,
 * the provider and the buffer channels are shared instances, so the tests reset them to keep
 * counts and clips from reaching the next test.
 */
#include "applications/cinefold/timeline/bridge/BridgeFixture.h"

#include "applications/cinefold/events/TimelineEvent.h"
#include "applications/cinefold/timeline/UsedClipsManager.h"
#include "applications/cinefold/utils/AffectedClipsProvider.h"
#include "applications/cinefold/utils/SvgUtil.h"
#include "kernel/syncronization/BufferChannels.h"

namespace bridgetest {
namespace {

using applications::cinefold::timeline::UsedClipsManager;

class UsedClipsTest : public BridgeTest {
protected:
    UsedClipsTest()
    {
        // The reset comes before the listener is added, because a reset raises the event even when
        // nothing is counted.
        used.reset();
        handle = used.addEventListener(applications::cinefold::events::TimelineEvent::TIMELINE_CLIPS_UPDATED,
            [this](platform::core::Event&) { ++updates; });
        updates = 0;
    }
    ~UsedClipsTest() override
    {
        // The listener captures this, so it has to go before the reset raises one more event and
        // before the object ends.
        used.removeEventListener(applications::cinefold::events::TimelineEvent::TIMELINE_CLIPS_UPDATED, handle);
        used.reset();
    }

    UsedClipsManager& used = UsedClipsManager::getInstance();
    platform::core::Listener handle;
    int updates = 0;
};

TEST_F(UsedClipsTest, ANameAnnouncesWhenItStartsOrStopsBeingUsedOnceABatch)
{
    // Three entries make one event for the batch. A repeated name raises its count but is listed
    // once, at the place of its first use.
    used.addClips({"a", "b", "a"});
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(used.usedClips(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(used.getNumberOfUsage("a"), 2);
    EXPECT_EQ(used.getNumberOfUsage("b"), 1);

    struct Step {
        std::string what;
        std::function<void()> act;
        int updatesAfter;
        std::vector<std::string> usedAfter;
    };
    // The steps build on each other and updatesAfter is a running total that starts at the 1 from
    // above. The count of a goes 2, 1, 0 and only the last change raises an event; b is raised to
    // 2 midway, so the batch must release it twice.
    const std::vector<Step> steps{
        {"release a once: counts only", [&] { used.deleteClip("a"); }, 1, {"a", "b"}},
        {"release a again: gone", [&] { used.deleteClip("a"); }, 2, {"b"}},
        {"release a name never used", [&] { used.deleteClips({"zzz", "a"}); }, 2, {"b"}},
        {"count an empty name", [&] { used.addClip(""); }, 2, {"b"}},
        {"count b once more", [&] { used.addClip("b"); }, 2, {"b"}},
        {"a new name", [&] { used.addClip("c"); }, 3, {"b", "c"}},
        {"a batch that releases both", [&] { used.deleteClips({"b", "b", "c"}); }, 4, {}},
        {"reset of an empty register", [&] { used.reset(); }, 5, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(updates, step.updatesAfter);
        EXPECT_EQ(used.usedClips(), step.usedAfter);
    }
    EXPECT_EQ(used.getNumberOfUsage("never"), 0);
    EXPECT_EQ(used.getNumberOfUsage("b"), 0);
}

TEST_F(UsedClipsTest, MediaShapesOnTheMovieCanvasCountWhileTheFactoryIsSet)
{
    pictureDrawing("drawing", "picture", 100, 50);
    used.setFactory(factory);
    auto drawn = clip("drawing", "L1");
    bridge->createLayer("drawing", drawn->uid(), "L1", false);
    // The name counted is that of the picture on the canvas, not that of the drawing. The
    // background adds nothing, so one event is raised.
    EXPECT_EQ(used.getNumberOfUsage("picture"), 1);
    EXPECT_EQ(updates, 1);
    bridge->removeLayer(drawn->uid(), canvas->layers().at(drawn->uid())->shapes());
    EXPECT_EQ(used.getNumberOfUsage("picture"), 0);
    EXPECT_EQ(updates, 2);

    // Without a factory the canvas is no longer followed, so the same layer made again leaves the
    // count at 0.
    used.setFactory(nullptr);
    bridge->createLayer("drawing", drawn->uid(), "L1", false);
    EXPECT_EQ(used.getNumberOfUsage("picture"), 0);
}

TEST_F(BridgeTest, TheDrawingUtilityAnswersForAClipsLayerAndCallsBackOnceWhenItIsFilled)
{
    applications::cinefold::utils::SvgUtil util(factory);
    drawing("boxes", {{10, 10, 50, 50, "#ff0000"}});
    auto drawn = clip("boxes", "L1");
    // A second clip of the same drawing shows that callbacks belong to a clip and not to its
    // content.
    auto other = clip("boxes", "L1");
    EXPECT_TRUE(applications::cinefold::utils::SvgUtil::isClipSvg(drawn));
    EXPECT_FALSE(util.isSvgClipPopulated(drawn));
    EXPECT_TRUE(util.getTextViews(drawn).empty());

    std::vector<std::string> calls;
    util.addPopulatedCallBack(drawn, [&](const MediaClipPtr&) { calls.push_back("first"); });
    // A second callback for the same clip replaces the first, and one for a null clip is dropped.
    util.addPopulatedCallBack(drawn, [&](const MediaClipPtr& c) { calls.push_back("second " + c->uid()); });
    util.addPopulatedCallBack(nullptr, [&](const MediaClipPtr&) { calls.push_back("none"); });
    bridge->createLayer("boxes", other->uid(), "L1", false);
    EXPECT_TRUE(calls.empty());
    bridge->createLayer("boxes", drawn->uid(), "L1", false);
    EXPECT_EQ(calls, std::vector<std::string>{"second " + drawn->uid()});
    EXPECT_TRUE(util.isSvgClipPopulated(drawn));
    EXPECT_FALSE(util.isTextGraphic(drawn));
    // The callback was used up by the first filling, so another createLayer for the clip does not
    // call it again.
    bridge->createLayer("boxes", drawn->uid(), "L1", false);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(BridgeTest, AffectedClipsComeFromTheIndexByTypeAndFromTheWholeListAfterATime)
{
    applications::cinefold::utils::AffectedClipsProvider::resetInstance();
    auto& provider = applications::cinefold::utils::AffectedClipsProvider::getInstance();
    auto drawn = clip("d", "L1", 1920, 200);  // 1920 to 2120 ms
    auto sound = std::make_shared<MediaClip>("s");
    sound->setContentType(services::rpc::enums::ContentTypeConstants::SOUND);
    sound->setLayerType("AUDIO_LAYER");
    sound->setStartTime(1000);
    sound->setOutPoint(4000);
    smil->dataProvider()->addItem(sound);
    auto video = std::make_shared<MediaClip>("v");
    video->setContentType(services::rpc::enums::ContentTypeConstants::VIDEO);
    video->setLayerType("VIDEO_LAYER");
    video->setStartTime(1920);
    video->setOutPoint(4000);
    smil->dataProvider()->addItem(video);
    auto& channels = kernel::syncronization::BufferChannels::getInstance();
    // clipsAtTime reads this index, so it has to be built before the first lookup.
    channels.rebuild({drawn, sound, video}, 6000);

    using Clips = std::vector<MediaClipPtr>;
    // The index works in whole seconds: 1920 to 2120 touches the seconds from 1000 and from 2000,
    // so the drawing is found from 1000 through 2999. The video is in the index too but is left
    // out because of its type.
    EXPECT_EQ(provider.clipsAtTime(1000), (Clips{drawn, sound}));
    EXPECT_EQ(provider.clipsAtTime(2999), (Clips{drawn, sound}));
    EXPECT_EQ(provider.clipsAtTime(3000), (Clips{sound}));

    // The sequence manager shows videos only; the lookup reads every layer and leaves that filter in place.
    smil->setDataProviderLayerTypeFilter("VIDEO_LAYER");
    // A clip counts when it starts strictly after the time, so 1920 finds neither of the two that
    // start there. The result runs from the end of the list to its front.
    EXPECT_EQ(provider.clipsToTheRight(1919), (Clips{video, drawn}));
    EXPECT_EQ(provider.clipsToTheRight(1920), Clips{});
    EXPECT_EQ(provider.clipsToTheRight(999), (Clips{video, sound, drawn}));
    EXPECT_EQ(smil->shown(), std::vector<std::string>{"v"});
    EXPECT_EQ(smil->filters, std::vector<std::string>{"type VIDEO_LAYER"});
    channels.clear();
    applications::cinefold::utils::AffectedClipsProvider::resetInstance();
}

}  // namespace
}  // namespace bridgetest
