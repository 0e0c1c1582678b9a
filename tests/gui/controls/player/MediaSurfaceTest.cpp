#include "gui/controls/MediaContainer.h"
#include "gui/controls/MediaPlayer.h"
#include "gui/controls/MediaPlayerContext.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "gui/controls/PreloadingAnimatedSprite.h"
#include "foundation/utils/TimeFormatter.h"
#include "foundation/utils/logging/CustomLogger.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/content/IContentVideo.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/syncronization/KeyframeManager.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/files/File.h"
#include "platform/logging/ILogTarget.h"
#include "platform/logging/LogEvent.h"
#include "platform/ui/Group.h"

#include "gui/controls/player/PlainControls.h"
#include "support/main/ManualClock.h"
#include "support/media/TestMedia.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using gui::controls::MediaContainer;
using gui::controls::MediaPlayerContext;
using test::media::TestMedia;

namespace {

uint32_t rgb(uint32_t pixel)
{
    return pixel & 0xFFFFFF;
}

std::shared_ptr<platform::display::BitmapData> render(const platform::display::DisplayObject& object, int w, int h)
{
    auto picture = platform::display::BitmapData::create(w, h, false, 0xFF00FF00);
    picture->draw(object);
    return picture;
}

struct Surface {
    std::shared_ptr<platform::display::Stage> stage;
    std::shared_ptr<MediaContainer> container = std::make_shared<MediaContainer>();
    std::shared_ptr<MediaPlayerContext> context = std::make_shared<MediaPlayerContext>();

    Surface(double w, double h) : stage(std::make_shared<platform::display::Stage>(w, h))
    {
        container->setContext(context);
        stage->addChild(container);
        container->setWidth(w);
        container->setHeight(h);
        container->validateNow();
    }
};

class PlainPlayer : public gui::controls::MediaPlayer {
protected:
    std::shared_ptr<gui::controls::IMediaContainer> createMediaContainer() override
    {
        return std::make_shared<MediaContainer>();
    }
    std::shared_ptr<gui::controls::IMediaControllerViewer> createMediaControllerViewer() override
    {
        return std::make_shared<test::PlainControls>();
    }
};

class RecordingTarget : public platform::logging::ILogTarget {
public:
    std::vector<std::string> lines;
    void logEvent(const platform::logging::LogEvent& event) override { lines.push_back(event.message); }
};

}  // namespace

TEST(MediaSurface, PictureAreaIsTheLargest16By9Rectangle)
{
    test::ManualClock clock;
    Surface wide(800, 300);
    auto area = wide.container->correctBounds();
    EXPECT_NEAR(area.x, 133.333, 0.001);
    EXPECT_NEAR(area.width, 533.333, 0.001);
    EXPECT_EQ(area.height, 300);
    Surface square(600, 600);
    area = square.container->correctBounds();
    EXPECT_EQ(area.width, 600);
    EXPECT_EQ(area.height, 337.5);
    EXPECT_EQ(area.y, 131.25);
}

TEST(MediaSurface, TheMarkerIsADashedLineAtItsShareOfTheWidth)
{
    test::ManualClock clock;
    Surface surface(800, 300);
    surface.container->previewSound();  // without a sound picture only the marker shows
    kernel::events::CustomMediaEvent position("mediaMarkerPosition", false, false, "sound", true, 30000, 60000);
    surface.container->onPositionChange(position);
    ASSERT_TRUE(surface.container->marker());
    EXPECT_EQ(surface.container->marker()->x(), 400);

    auto picture = render(*surface.stage, 800, 300);
    // 3 px dashes and 2 px gaps, white, down the whole height, on the black background. The 1 px line
    // centred on x 400 covers half of the pixel on each side.
    auto light = [&](int x, int y) { return static_cast<int>(picture->getPixel32(x, y) & 0xFF); };
    for (int y = 0; y < 20; ++y) {
        if (y % 5 < 3)
            EXPECT_GE(light(400, y), 0x70) << y;
        else
            EXPECT_LE(light(400, y), 0x30) << y;
        EXPECT_EQ(light(399, y), light(400, y)) << y;
    }
    EXPECT_GE(light(400, 296), 0x70);
    EXPECT_EQ(rgb(picture->getPixel32(402, 1)), 0x000000u);
    EXPECT_EQ(rgb(picture->getPixel32(300, 100)), 0x000000u);

    // A marker event without a duration leaves it where it is.
    kernel::events::CustomMediaEvent empty("mediaMarkerPosition", false, false, "sound", true, 100, 0);
    surface.container->onPositionChange(empty);
    EXPECT_EQ(surface.container->marker()->x(), 400);
}

TEST(MediaSurface, TheMessageShowsWithoutMediaAndTheSpinnerCountsAsMedia)
{
    test::ManualClock clock;
    Surface surface(400, 300);
    ASSERT_TRUE(surface.container->message());
    EXPECT_TRUE(surface.container->message()->visible());
    surface.context->setUsePreloader(true);
    EXPECT_FALSE(surface.container->message()->visible());
    ASSERT_TRUE(surface.container->spinner());
    EXPECT_EQ(surface.container->spinner()->parent(), surface.container.get());
    EXPECT_EQ(surface.container->spinner()->slices(), 24);
    surface.context->setUsePreloader(false);
    EXPECT_TRUE(surface.container->message()->visible());
    EXPECT_EQ(surface.container->spinner()->parent(), nullptr);

    surface.container->setAddCheckForNoMedia(false);
    EXPECT_FALSE(surface.container->message());
    surface.container->setAddCheckForNoMedia(true);
    EXPECT_FALSE(surface.container->message());
}

class RealPlayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        platform::files::File::setApplicationStorageDirectory(TestMedia::storageFolder("player-store"));
        kernel::dataModel::ObjectFactory::clearAllObjects();
        manager = std::make_shared<kernel::assets::AssetManager>();
        kernel::assets::AssetManager::setInstance(manager);
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        foundation::utils::logging::CustomLogger::getInstance().addTarget(log);
        foundation::utils::logging::CustomLogger::getInstance().setLogLevel(
            foundation::utils::logging::CustomLogger::DEBUG);
    }
    void TearDown() override
    {
        manager->clearAllAssets();
        kernel::assets::AssetManager::setInstance(nullptr);
        kernel::dataModel::ObjectFactory::clearAllObjects();
        kernel::syncronization::KeyframeManager::times.reset();
        foundation::utils::logging::CustomLogger::setInstance(nullptr);
        platform::files::File::setApplicationStorageDirectory("");
    }

    test::ManualClock clock;
    std::shared_ptr<kernel::assets::AssetManager> manager;
    std::shared_ptr<RecordingTarget> log = std::make_shared<RecordingTarget>();
};

TEST_F(RealPlayerTest, PlaysAClipBetweenItsPointsOnRealMedia)
{
    manager->addAssetWithParams("clip", platform::files::File(TestMedia::mp4()).url(), "content_video");
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>(
        "", "clip", "", "", "content_video");
    model->setDuration(TestMedia::DURATION_MS);
    model->setTimes({0, 1000, 2000, 3000, 4000});
    model->setProxy(false);
    auto clip = std::make_shared<kernel::content::MediaClip>("clip");
    clip->setOutPoint(3000);
    clip->setInPoint(1000);

    auto stage = std::make_shared<platform::display::Stage>(640, 360);
    auto player = std::make_shared<PlainPlayer>();
    player->initializeController();
    stage->addChild(player);
    player->setWidth(640);
    player->setHeight(360);
    player->validateNow();
    auto surface = std::dynamic_pointer_cast<MediaContainer>(player->mediaContainer());
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->width(), 640);
    EXPECT_EQ(surface->height(), 360);

    auto& controller = dynamic_cast<gui::controls::MediaPlayerController&>(*player->controller());
    auto& context = *controller.context();
    controller.initPlayer(model, clip);
    auto video = controller.previewVideo();
    ASSERT_TRUE(video);
    EXPECT_EQ(surface->video(), video);
    ASSERT_TRUE(clock.runUntil([&] { return video->isInitialized() && !context.usePreloader(); }, 20000));

    std::vector<uint32_t> positions;
    context.addEventListener("mediaPosition", [&](platform::core::Event& event) {
        positions.push_back(static_cast<uint32_t>(dynamic_cast<kernel::events::CustomMediaEvent&>(event).position));
    });
    std::vector<std::pair<uint32_t, std::string>> times;
    context.addEventListener("timeChanged", [&](platform::core::Event&) {
        times.emplace_back(video->position(), context.time());
    });
    context.commandManager().execute("play", "State_Play");
    EXPECT_EQ(video->getPosition(), 1000u);
    ASSERT_TRUE(clock.runUntil([&] { return context.playState() == "State_Play"; }, 10000));

    // The video fills the picture area's height at its own ratio.
    auto shown = std::dynamic_pointer_cast<platform::display::DisplayObject>(video);
    EXPECT_EQ(shown->x(), 80);
    EXPECT_EQ(shown->width(), 480);
    EXPECT_EQ(shown->height(), 360);
    bool checkedPicture = false;
    for (int i = 0; i < 200 && context.playState() == "State_Play"; ++i) {
        clock.advance(40);
        clock.runUntil([] { return false; }, 5);
        if (checkedPicture || video->position() < 1500)
            continue;
        checkedPicture = true;
        auto picture = render(*stage, 640, 360);
        EXPECT_EQ(rgb(picture->getPixel32(40, 200)), 0x000000u);
        EXPECT_EQ(rgb(picture->getPixel32(600, 200)), 0x000000u);
        EXPECT_NEAR(static_cast<int>(picture->getPixel32(320, 250) & 0xFF), 128, 24);
        auto frame = platform::display::BitmapData::create(480, 360, false, 0xFF00FF00);
        frame->copyPixels(*picture, {80, 0, 480, 360}, {0, 0});
        const int index = TestMedia::frameIndex(*frame);
        EXPECT_GE(index, 25);  // a frame of the clip's window, not the first
        EXPECT_LE(index, 75);
    }
    EXPECT_TRUE(checkedPicture);
    ASSERT_FALSE(positions.empty());
    EXPECT_GE(positions.front(), 1000u);
    EXPECT_LE(positions.back(), 3000u);
    EXPECT_EQ(context.playState(), "State_Stop");
    bool logged = false;
    for (const auto& line : log->lines)
        logged = logged || line.find("Stopping video since position ") != std::string::npos &&
                               line.find(" is greater than 3000") != std::string::npos;
    EXPECT_TRUE(logged);
    // The time text is the frame text of the position it was shown at, also after the rewind.
    ASSERT_FALSE(times.empty());
    for (const auto& [position, text] : times)
        EXPECT_EQ(text, foundation::utils::TimeFormatter::frameFormater(position, 25)) << position;
    EXPECT_EQ(context.time(), "00:01:00");
    EXPECT_EQ(video->position(), 1000u);
}

TEST_F(RealPlayerTest, KeyframeStepsStartOnlyFromKeyframes)
{
    manager->addAssetWithParams("clip", platform::files::File(TestMedia::mp4()).url(), "content_video");
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>(
        "", "clip", "", "", "content_video");
    model->setDuration(TestMedia::DURATION_MS);
    model->setTimes({0, 2000, 4000});
    model->setProxy(false);
    auto clip = std::make_shared<kernel::content::MediaClip>("clip");
    auto player = std::make_shared<PlainPlayer>();
    player->initializeController();
    auto& controller = dynamic_cast<gui::controls::MediaPlayerController&>(*player->controller());
    controller.initPlayer(model, clip);
    auto video = controller.previewVideo();
    ASSERT_TRUE(video);
    ASSERT_TRUE(clock.runUntil([&] { return video->isInitialized(); }, 20000));
    auto& commands = controller.context()->commandManager();

    // 3000 is no keyframe: the next step would be the second keyframe, 2000, which is not ahead.
    controller.seek(3000);
    commands.execute("goToNextKeyframe");
    EXPECT_EQ(video->getPosition(), 3000u);
    commands.execute("goToPreviousKeyframe");
    EXPECT_EQ(video->getPosition(), 3000u);

    controller.seek(2000);
    commands.execute("goToNextKeyframe");
    EXPECT_EQ(video->getPosition(), 4000u);
    controller.seek(2000);
    commands.execute("goToPreviousKeyframe");
    EXPECT_EQ(video->getPosition(), 0u);
    commands.execute("goToPreviousKeyframe");
    EXPECT_EQ(video->getPosition(), 0u);
}
