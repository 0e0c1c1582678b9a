/*
 * Checks the touch player from its command list down to the pixel positions of its controls,
 * mostly by injecting pointer input and reading back the context's state and events. The controls
 * fixture sets percentages on the context, lays the player out and looks at the skin, then drags
 * and compares the positions asked for. The keep-alive fixture runs the same player against a
 * loopback endpoint. Separate tests cover stream addresses, a host's factory and the base skin's
 * trim handles. Time is virtual, so fades and waits move on when a test advances the clock.
 */
#include "projects/player/TouchPlayer.h"

#include "applications/mobile/controls/MobileIconButton.h"
#include "applications/mobile/controls/PlayPauseMobileIconButton.h"
#include "applications/cinefold/managers/TransitionManager.h"
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "kernel/filters/IFilterManager.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/assets/AssetObject.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/support/RegistryScope.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/ui/Button.h"
#include "projects/cinefoldMobile/views/MobileMediaPlayerControllerViewer.h"
#include "projects/cinefoldMobile/views/skins/BaseMediaPlayerControllerViewerSkin.h"
#include "projects/cinefoldMobile/views/skins/MobileMediaPlayerControllerViewerSkin.h"
#include "services/rpc/RPCKeepAlive.h"
#include "services/rpc/RpcConnectionFixture.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using gui::controls::MediaPlayerConstants;
using gui::controls::MediaPlayerEvent;
using playertest::ShownTouchPlayer;
using projects::cinefoldMobile::views::skins::MobileMediaPlayerControllerViewerSkin;

namespace {

// A fade of 500 ms writes its end value on the first frame at or after its end.
constexpr double FADE_END = 540;

using Handles = std::vector<std::pair<std::string, platform::core::Listener>>;

// Records the types of the events of those types on the sender.
void record(platform::core::EventDispatcher& sender, const std::vector<std::string>& types, Handles& handles,
    std::shared_ptr<std::vector<std::string>> into)
{
    // The type is stored beside each handle because removal asks for both. The listener holds its
    // own share of the vector, so the vector lives as long as the listener does.
    for (const auto& type : types)
        handles.emplace_back(type, sender.addEventListener(type, [into](platform::core::Event& e) { into->push_back(e.type()); }));
}

// The sender has to be the one the handles came from. The list itself is left as it was, so it
// should not be used a second time.
void unlisten(platform::core::EventDispatcher& sender, const Handles& handles)
{
    for (const auto& [type, handle] : handles)
        sender.removeEventListener(type, handle);
}

// Compares the whole command list by name and order, then shows that the split command sends one
// event and leaves the clip alone.
TEST(TouchPlayer, RegistersItsTwentyTwoCommandsInOrderAndSplitOnlyAnnounces)
{
    test::ManualClock clock;
    ShownTouchPlayer shown(640, 360);
    std::vector<std::string> names;
    for (const auto& command : shown.controller().commands())
        names.push_back(command->name());
    EXPECT_EQ(names, (std::vector<std::string>{"play", "playFullscreen", "stop", "goToNextKeyframe",
                         "goToPreviousKeyframe", "mute", "changePlayhead", "changePan", "changeVolume", "changeInPoint",
                         "changeOutPoint", "bringForward", "sendBackward", "flipVertical", "flipHorizontal",
                         "updateBorder", "updateDropShadow", "snapToGrid", "gridLineType", "updateGridLine",
                         "enablePlay", "split"}));

    auto stream = shown.loadStill(20000);
    stream->setPosition(3000);
    auto events = std::make_shared<std::vector<std::string>>();
    Handles handles;
    // The events that a real cut might cause are recorded as well, so the comparison below proves
    // their absence too.
    record(shown.context(), {"split", "onInPointChanged", "onOutPointChanged", "update", "remove"}, handles, events);
    shown.context().commandManager().execute("split");
    EXPECT_EQ(*events, std::vector<std::string>{"split"});

    // The in and out requests wait for splitting to be offered.
    events->clear();
    // Splitting is not enabled yet, so both requests are dropped without an event.
    shown.player->changeInPoint();
    shown.player->changeOutPoint();
    EXPECT_TRUE(events->empty());
    EXPECT_EQ(shown.controller().mediaClipModel()->inPoint(), 0u);
    shown.context().setSplitEnabled(true);
    shown.player->changeInPoint();
    EXPECT_EQ(*events, std::vector<std::string>{"onInPointChanged"});
    // The clip itself is the host's to change.
    EXPECT_EQ(shown.controller().mediaClipModel()->inPoint(), 0u);
    unlisten(shown.context(), handles);
}

// Follows the button's alpha through a full round: 1 at first, 0.3 after its fade, 1 on pointer
// movement, and 0.3 again when the pointer rests.
TEST(TouchPlayer, TheOverlayButtonDimsAfterItsFirstAddAndBrightensOnMovement)
{
    test::ManualClock clock;
    ShownTouchPlayer shown(640, 360);
    test::InputInjector input(shown.stage);
    shown.loadStill(20000);
    auto button = shown.overlay()->button();
    ASSERT_TRUE(button);
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
    // Turning the image on adds the button and starts its first fade, which is over by FADE_END.
    shown.controller().playPauseImageController()->setUsePlayPauseImage(true);
    clock.advance(FADE_END);
    EXPECT_NEAR(button->alpha(), 0.3, 1e-9);
    // Centred in the media.
    EXPECT_DOUBLE_EQ(button->x(), (640 - button->width()) / 2);
    EXPECT_DOUBLE_EQ(button->y(), (360 - button->height()) / 2);

    // Any point on the player will do; this one is away from the button, so movement alone
    // brightens it, not a touch on it.
    input.move(100, 100);
    clock.advance(FADE_END);
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
    // Long enough for both the idle wait and the fade that follows it.
    clock.advance(2000);
    EXPECT_NEAR(button->alpha(), 0.3, 1e-9);
}

// The controls of a player 400 x 225.
class TouchControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        events = std::make_shared<std::vector<std::string>>();
        shown = std::make_unique<ShownTouchPlayer>(400, 225);
        input = std::make_unique<test::InputInjector>(shown->stage);
        auto viewer = std::dynamic_pointer_cast<projects::cinefoldMobile::views::MobileMediaPlayerControllerViewer>(
            shown->player->mediaControllerViewer());
        ASSERT_TRUE(viewer);
        // The skin exists because the player was laid out when it was made. The cast also checks
        // that the touch skin, and not another one, is in use.
        skin = std::dynamic_pointer_cast<MobileMediaPlayerControllerViewerSkin>(viewer->skin());
        ASSERT_TRUE(skin);
        // Keeps the positions as numbers in the order they were asked for, so a drag can be
        // compared step by step. Nothing here moves the playhead in reply.
        handles.emplace_back(MediaPlayerEvent::CHANGE_PLAYHEAD,
            shown->context().addEventListener(MediaPlayerEvent::CHANGE_PLAYHEAD, [this](platform::core::Event& e) {
                playheads.push_back(static_cast<MediaPlayerEvent&>(e).object.toNumber());
            }));
        record(shown->context(), {"split"}, handles, events);
    }
    void TearDown() override
    {
        // The playhead and split listeners share one handle list and one sender, so a single call
        // takes both off.
        unlisten(shown->context(), handles);
    }
    // Takes percentages from 0 to 100, so on this player 1 % is 4 pixels. The layout has to run
    // afterwards, because the skin's positions are read straight from its parts.
    void setPoints(double in, double out, double playhead)
    {
        auto& context = shown->context();
        context.setPercentageInPoint(in);
        context.setPercentageOutPoint(out);
        context.setOldPlayhead(playhead);
        shown->player->validateNow();
    }

    // Declared first, so the clock is there before the player is built and is still running while
    // it is torn down.
    test::ManualClock clock;
    std::unique_ptr<ShownTouchPlayer> shown;
    std::unique_ptr<test::InputInjector> input;
    std::shared_ptr<MobileMediaPlayerControllerViewerSkin> skin;
    std::vector<double> playheads;
    std::shared_ptr<std::vector<std::string>> events;
    Handles handles;
};

// Sets the three percentages and checks where each bar begins and ends, then repeats it with
// everything at zero.
TEST_F(TouchControlsTest, TrackBarsAndPlayheadFollowTheContextsPercentages)
{
    setPoints(20, 90, 50);
    // The playhead, 30 x 30, centred on 50 % and 2 above the bottom edge; the track shares its middle.
    EXPECT_DOUBLE_EQ(skin->playhead()->x(), 185);
    EXPECT_DOUBLE_EQ(skin->playhead()->y(), 225 - 32);
    EXPECT_DOUBLE_EQ(skin->playhead()->width(), 30);
    EXPECT_DOUBLE_EQ(skin->trackBackground()->scaleX(), 400);
    EXPECT_DOUBLE_EQ(skin->trackBackground()->y(), 193);
    // Played part from x 80 to 200, the rest to x 360; both 4 high on the track's middle.
    EXPECT_DOUBLE_EQ(skin->inBackground()->x(), 80);
    // The played bar ends at the playhead's centre, 200, and not at its left edge, so the two bars
    // meet beneath it.
    EXPECT_DOUBLE_EQ(skin->inBackground()->width(), 120);
    EXPECT_DOUBLE_EQ(skin->outBackground()->x(), 200);
    EXPECT_DOUBLE_EQ(skin->outBackground()->width(), 160);
    for (const auto& bar : {skin->inBackground(), skin->outBackground()}) {
        EXPECT_DOUBLE_EQ(bar->height(), 4);
        // The track starts at 193 and its middle is 15 lower at 208; half of the bar's height of 4
        // above that is 206.
        EXPECT_DOUBLE_EQ(bar->y(), 193 + 15 - 2);
    }
    // The trim handles exist but are not shown.
    EXPECT_EQ(skin->inButton()->parent(), nullptr);
    EXPECT_EQ(skin->outButton()->parent(), nullptr);

    // Emptied: no bar has a width.
    setPoints(0, 0, 0);
    // With both points and the playhead at 0 the bars shrink to nothing and do not take on
    // negative widths.
    EXPECT_DOUBLE_EQ(skin->inBackground()->width(), 0);
    EXPECT_DOUBLE_EQ(skin->outBackground()->width(), 0);
}

// Turns the two conditions on one after the other, so the button is seen to stay hidden with just
// the first, and then takes the mode away again.
TEST_F(TouchControlsTest, TheSplitButtonShowsAbovethePlayheadOnlyInAdvancedModeWithSplittingOn)
{
    setPoints(20, 90, 50);
    auto split = skin->splitButton();
    EXPECT_FALSE(split->visible());
    shown->context().setCurrentState(MediaPlayerConstants::ADVANCED);
    EXPECT_FALSE(split->visible());
    shown->context().setSplitEnabled(true);
    // The button's place is worked out in layout, so this has to come before the position checks.
    shown->player->validateNow();
    ASSERT_TRUE(split->visible());
    EXPECT_DOUBLE_EQ(split->x(), 200 - 20);
    // The picture is 40 x 20: centred on the playhead at 200 it starts at x 180, and it ends 2
    // above the playhead's top, which puts it at y 171.
    EXPECT_DOUBLE_EQ(split->y(), 193 - 20 - 2);

    // The middle of the button, ten below its top at 171.
    input->click(200, 171 + 10);
    EXPECT_EQ(*events, std::vector<std::string>{"split"});

    shown->context().setCurrentState(MediaPlayerConstants::NORMAL);
    EXPECT_FALSE(split->visible());
}

// A position is the pointer's x as a percentage of 400, held between the in point 20 and the out
// point 90; y plays no part once the drag has begun.
TEST_F(TouchControlsTest, DraggingThePlayheadAsksForPositionsInsideTheTrimPoints)
{
    setPoints(20, 90, 50);
    const double trackY = 193 + 15;
    // A press on the track grabs the playhead there.
    input->press(300, trackY);
    // 380 would be 95 % and is held at 90; the next move, left of the controls, is held at 20 in
    // the same way.
    input->move(380, trackY);   // beyond the out point
    input->move(-50, trackY);   // left of the controls
    input->move(120, 10);       // anywhere on the stage
    input->release(500, 500);   // outside: the drag ends
    // Comes after the release and must not add a fifth position to the list.
    input->move(300, trackY);
    EXPECT_EQ(playheads, (std::vector<double>{75, 90, 20, 30}));

    // The playhead itself starts a drag as well; a position equal to the playhead asks nothing.
    playheads.clear();
    // The playhead still stands at 50 % and x 200 is exactly that, so the press asks nothing. The
    // move to 240 asks for 60, and the release at the same place adds nothing.
    input->press(200, trackY);
    input->move(240, trackY);
    input->release(240, trackY);
    EXPECT_EQ(playheads, std::vector<double>{60});
}

// The touch player against the loopback AMF endpoint: a signed-in connection whose keep-alive runs.
class TouchPlayerKeepAliveTest : public rpctest::RpcConnectionFixture {
protected:
    void SetUp() override
    {
        RpcConnectionFixture::SetUp();
        // The keep-alive is one shared instance; dropping it gives the test a timer with no
        // earlier history. TearDown drops it again after the player is gone.
        services::rpc::RPCKeepAlive::setInstance(nullptr);
        open();
        setContext(8);
        // The answer is in place before a timer runs, so a keep-alive call gets a reply and pass
        // does not wait for one in vain.
        endpoint().answer("keepAlive", test::AmfAnswer::result(true));
        shown = std::make_unique<ShownTouchPlayer>(640, 360);
        input = std::make_unique<test::InputInjector>(shown->stage);
    }
    void TearDown() override
    {
        shown.reset();
        services::rpc::RPCKeepAlive::setInstance(nullptr);
        RpcConnectionFixture::TearDown();
    }
    // Counts from the endpoint's record of calls, so it covers what arrived there and not what was
    // merely sent.
    std::size_t keepAlives() const
    {
        std::size_t n = 0;
        for (const auto& call : endpoint().calls())
            n += call.operation == "keepAlive";
        return n;
    }
    // Lets `ms` of virtual time pass in steps, each time until what was sent has arrived.
    void pass(double ms)
    {
        // The last step takes what is left over: 25000 ms goes by as 10000, 10000 and 5000. One
        // big leap would move the timers on before the replies to earlier calls had come in.
        for (double done = 0; done < ms; done += 10000) {
            clock.advance(std::min(10000.0, ms - done));
            runUntil([&] { return connection().unfinishedCalls().empty(); });
        }
    }
    // The overlay button sits in the middle of the player, 640 x 360.
    void tapButton() { input->click(320, 180); }

    std::unique_ptr<ShownTouchPlayer> shown;
    std::unique_ptr<test::InputInjector> input;
};

// The wait between keep-alives is 300000 ms. Each phase passes an amount of time chosen to show
// whether that wait is held off, running, or started afresh.
TEST_F(TouchPlayerKeepAliveTest, PlayingHoldsTheKeepAliveOffAndPauseAndStopStartItAgain)
{
    auto& keepAlive = services::rpc::RPCKeepAlive::getInstance();
    // The first call after one full wait proves that the timer works, so the later silence really
    // is due to playing.
    keepAlive.start();
    pass(300000);
    ASSERT_EQ(keepAlives(), 1u);

    // Longer than all the time that passes while playing, so the still cannot run out and end
    // playback by itself.
    shown->loadStill(2000000);
    shown->controller().playPauseImageController()->setUsePlayPauseImage(true);
    tapButton();
    ASSERT_EQ(shown->context().playState(), MediaPlayerConstants::STATE_PLAY);
    EXPECT_FALSE(keepAlive.running());
    // Two full waits go by without a call, which shows that the timer is held off and not just
    // late.
    pass(600000);
    EXPECT_EQ(keepAlives(), 1u);
    EXPECT_EQ(shown->context().playState(), MediaPlayerConstants::STATE_PLAY);

    // Pause starts it with the full wait.
    tapButton();
    ASSERT_EQ(shown->context().playState(), MediaPlayerConstants::STATE_PAUSE);
    EXPECT_TRUE(keepAlive.running());
    // Shorter than a full wait counted from the pause, so no call is due yet.
    pass(200000);
    EXPECT_EQ(keepAlives(), 1u);
    // A stop while paused starts the wait once more.
    shown->context().commandManager().execute("stop");
    ASSERT_EQ(shown->context().playState(), MediaPlayerConstants::STATE_STOP);
    // Counted from the pause this makes 490000 ms, well past one wait. The missing call shows that
    // the stop began the wait again.
    pass(290000);
    EXPECT_EQ(keepAlives(), 1u);
    // Completes 300000 ms since the stop, and the call comes.
    pass(10000);
    EXPECT_EQ(keepAlives(), 2u);
}


// Runs clearOldStream on cached videos whose addresses do or don't carry a time range, and
// compares the address, the removal event and the video's in and out points.
TEST(TouchPlayer, ADroppedPseudoStreamRangeSendsTheVideoFromItsWholeAddress)
{
    test::ManualClock clock;
    test::RegistryScope registry;
    // A new asset manager keeps records from other tests out; it is emptied and dropped again at
    // the end.
    kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());
    ShownTouchPlayer shown(640, 360);
    auto removed = std::make_shared<std::vector<std::string>>();
    auto handle = shown.context().addEventListener(MediaPlayerEvent::REMOVE, [removed](platform::core::Event& e) {
        removed->push_back(static_cast<MediaPlayerEvent&>(e).object.toString());
    });
    auto& assets = kernel::assets::AssetManager::getInstance();
    // One address and what should become of it; cut says whether a range is dropped, and so
    // whether the other effects are expected too.
    struct Case {
        std::string address;
        std::string expected;
        bool cut;
    };
    // The cases are a full range, an end alone, and a query without a range, which has to stay as
    // it is.
    const std::vector<Case> cases{
        {"http://cdn.test/v.mp4?startTime=5000&endTime=7000", "http://cdn.test/v.mp4", true},
        {"http://cdn.test/v.mp4?endTime=7000", "http://cdn.test/v.mp4", true},
        {"http://cdn.test/v.mp4?quality=hd", "http://cdn.test/v.mp4?quality=hd", false},
    };
    int serial = 0;
    for (const auto& c : cases) {
        // Each case gets its own name, so no lookup can find the record of the case before.
        const std::string name = "vid" + std::to_string(++serial);
        auto video = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", name, name, "", "content_video");
        video->setDuration(8000);
        // The points match the range in the address. When the range is dropped they open up to the
        // whole video, from 0 to its duration of 8000.
        video->setGlobalInPoint(5000);
        video->setGlobalOutPoint(7000);
        assets.addAssetWithParams(name, c.address, "content_video");
        // Events are judged case by case, so the list starts empty each time.
        removed->clear();
        shown.controller().clearOldStream(video);
        EXPECT_EQ(assets.getAssetFromCache(name)->href(), c.expected);
        EXPECT_EQ(*removed, c.cut ? std::vector<std::string>{name} : std::vector<std::string>{}) << c.address;
        EXPECT_EQ(video->globalInPoint(), c.cut ? 0 : 5000);
        EXPECT_EQ(video->globalOutPoint(), c.cut ? 8000 : 7000);
    }
    // Without a cached record nothing changes.
    auto uncached = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", "none", "none", "", "content_video");
    removed->clear();
    shown.controller().clearOldStream(uncached);
    EXPECT_TRUE(removed->empty());
    shown.context().removeEventListener(MediaPlayerEvent::REMOVE, handle);
    assets.clearAllAssets();
    kernel::assets::AssetManager::setInstance(nullptr);
}

// A host's movie editor factory without a slide canvas: its filter manager and the layered transition player.
class EditorFactory : public applications::cinefold::timeline::ICinefoldFactory {
public:
    // Returns empty filter lists for any clip; the test compares which manager is in use, not what
    // it does.
    class Filters : public kernel::filters::IFilterManager {
    public:
        kernel::filters::DisplayFilters getActiveFiltersFor(const std::shared_ptr<kernel::content::MediaClip>&, double, double, double) override
        {
            return {};
        }
        kernel::filters::DisplayFilters getFiltersFor(const std::shared_ptr<kernel::content::MediaClip>&, double, double, double) override
        {
            return {};
        }
        bool hasRealtimeUpdateableFilter(const std::shared_ptr<kernel::content::MediaClip>&) override { return false; }
    };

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
    std::shared_ptr<riaFramework::managers::SlideManager> slideManager() const override { return nullptr; }
    std::shared_ptr<riaFramework::loaders::ContentDrawingLoader> slideLoader() const override { return nullptr; }
    std::shared_ptr<riaFramework::serialization::Deserializer> deserializer() const override { return nullptr; }
    std::shared_ptr<riaFramework::serialization::Serializer> serializer() const override { return nullptr; }
    std::shared_ptr<kernel::filters::IFilterManager> filterManager() const override { return filters; }
    std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const override { return transitions; }
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager() const override { return nullptr; }
    double canvasWidth() const override { return 800; }
    double canvasHeight() const override { return 600; }

    // Both are held under their concrete types, so the test can call setMediaContainer, and under
    // one pointer each, so identity can be compared.
    std::shared_ptr<Filters> filters = std::make_shared<Filters>();
    std::shared_ptr<applications::cinefold::managers::TransitionManager> transitions =
        std::make_shared<applications::cinefold::managers::TransitionManager>();

protected:
    // The create methods hand out the same objects as the getters, so the player ends up with the
    // same manager whichever way it asks.
    std::shared_ptr<kernel::filters::IFilterManager> createFilterManager() override { return filters; }
    std::shared_ptr<kernel::transitions::ITransitionManager> createTransitionManager() override { return transitions; }
};

// Starts without managers, sets the factory on the player, and expects it to reach the controller
// and the surface in the same call.
TEST(TouchPlayer, AMovieEditorFactoryBringsItsFilterAndTransitionManagers)
{
    test::ManualClock clock;
    ShownTouchPlayer shown(640, 360);
    // Null at first, so the managers found later can only have come from the factory.
    EXPECT_EQ(shown.controller().filterManager(), nullptr);
    EXPECT_EQ(shown.controller().transitionManager(), nullptr);
    auto factory = std::make_shared<EditorFactory>();
    shown.player->setFactory(factory);
    EXPECT_EQ(shown.controller().factory(), factory);
    EXPECT_EQ(shown.controller().filterManager(), factory->filters);
    EXPECT_EQ(shown.controller().transitionManager(), factory->transitions);
    EXPECT_EQ(shown.surface()->factory(), factory);
    // The host lets go of the surface (the transition player holds it, the surface the factory).
    factory->transitions->setMediaContainer(nullptr);
}

// Uses the base skin, whose trim handles are on display, and drags each one both within its range
// and past the other.
TEST(BaseControlsSkin, TrimHandlesDragTheInAndOutPercentagesWithoutPassingEachOther)
{
    test::ManualClock clock;
    auto& styles = platform::ui::StyleManager::instance();
    auto handles = styles.declaration(".inButton");
    // The size matters below: half of 20 is the 10 taken off wherever a handle is centred on its
    // percentage.
    handles->setStyle("upIcon", playertest::picture("in", 20, 20, 0xFF00FFFF));
    auto outHandles = styles.declaration(".outButton");
    outHandles->setStyle("upIcon", playertest::picture("out", 20, 20, 0xFFFF00FF));
    auto player = std::make_shared<projects::cinefoldMobile::views::MobileMediaPlayer>();
    // Called by hand because the context is needed through the controller, and this player has no
    // ShownTouchPlayer to set it up.
    player->initializeController();
    auto viewer = std::make_shared<projects::cinefoldMobile::views::MobileMediaPlayerControllerViewer>();
    // The skin class is set on the viewer, and the viewer on the player, before the first layout,
    // which is when the skin is made.
    viewer->setStyle("skinClass", platform::ui::StyleValue(std::make_shared<platform::ui::ClassFactory>(
        "base", [] { return std::make_shared<projects::cinefoldMobile::views::skins::BaseMediaPlayerControllerViewerSkin>(); })));
    player->setMediaControllerViewer(viewer);
    auto stage = std::make_shared<platform::display::Stage>(400, 225);
    stage->addChild(player);
    player->setWidth(400);
    player->setHeight(225);
    player->validateNow();
    auto skin = std::dynamic_pointer_cast<projects::cinefoldMobile::views::skins::BaseMediaPlayerControllerViewerSkin>(viewer->skin());
    ASSERT_TRUE(skin);
    auto& context = *player->controller()->context();
    context.setPercentageInPoint(20);
    context.setPercentageOutPoint(60);
    player->validateNow();
    // Centred on their percentages, 65 above the bottom edge.
    EXPECT_DOUBLE_EQ(skin->inButton()->x(), 80 - 10);
    // The handle's top is at 150 and its centre at 160, so the presses below use y 160.
    EXPECT_DOUBLE_EQ(skin->inButton()->y(), 225 - 65 - 10);
    EXPECT_DOUBLE_EQ(skin->outButton()->x(), 240 - 10);

    test::InputInjector input(stage);
    // Grabbed 5 left of its centre, the in handle keeps that distance to the finger.
    input.press(75, 160).move(115, 160);
    EXPECT_DOUBLE_EQ(context.percentageInPoint(), 30);
    // With the grip of 5 the centre would be at 305, or 76.25 %, beyond the out point of 60. The
    // move is ignored and not cut back to 60.
    input.move(300, 160);  // past the out handle: held where it was
    EXPECT_DOUBLE_EQ(context.percentageInPoint(), 30);
    input.release(300, 160);
    player->validateNow();
    EXPECT_DOUBLE_EQ(skin->inButton()->x(), 120 - 10);

    // Pressed exactly at its centre, so there is no grip distance here; x 60 would be 15 %, below
    // the in point of 30.
    input.press(240, 160).move(60, 160);  // before the in handle: held
    EXPECT_DOUBLE_EQ(context.percentageOutPoint(), 60);
    // The same drag goes on after a refused move, and the out handle may go as far as the right
    // edge.
    input.move(400, 160);
    EXPECT_DOUBLE_EQ(context.percentageOutPoint(), 100);
    input.release(400, 160);
    // These declarations are not covered by TouchStyles, so the test clears them itself.
    styles.clearStyleDeclaration(".inButton");
    styles.clearStyleDeclaration(".outButton");
}

}  // namespace
