#include "gui/controls/MediaPlayer.h"
#include "gui/controls/MediaPlayerController.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/content/ContentGraphic.h"
#include "kernel/content/MediaController.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/events/CustomMediaEvent.h"
#include "kernel/syncronization/KeyframeManager.h"

#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using gui::controls::MediaPlayer;
using gui::controls::MediaPlayerController;
using kernel::content::ContentGraphic;
using kernel::content::MediaClip;
using kernel::syncronization::KeyframeManager;

namespace {

class ControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        MediaClip::CORRECT_POSITION = false;
        kernel::dataModel::ObjectFactory::clearAllObjects();
        kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());
        player->initializeController();
    }
    void TearDown() override
    {
        MediaClip::CORRECT_POSITION = true;
        KeyframeManager::times.reset();
        KeyframeManager::isLoopable = false;
        kernel::assets::AssetManager::setInstance(nullptr);
        kernel::dataModel::ObjectFactory::clearAllObjects();
    }

    MediaPlayerController& controller() { return dynamic_cast<MediaPlayerController&>(*player->controller()); }
    gui::controls::IMediaPlayerContext& context() { return *controller().context(); }

    // Loads the model with its clip and drives the clock stream in its place.
    std::shared_ptr<ContentGraphic> load(const std::shared_ptr<kernel::contentModels::AbstractMediaModel>& model,
        const std::shared_ptr<MediaClip>& clip)
    {
        controller().initPlayer(model, clip);
        auto stream = std::make_shared<ContentGraphic>(clip->logicalName());
        stream->updatePosition(0, 30000);
        controller().setController(std::make_shared<kernel::content::MediaController>(clip, stream));
        return stream;
    }

    std::shared_ptr<kernel::contentModels::VideoModel> videoModel(const std::string& name, uint32_t duration)
    {
        auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>(
            "", name, "", "", "content_video");
        model->setDuration(duration);
        model->setProxy(false);
        return model;
    }

    test::ManualClock clock;
    std::shared_ptr<MediaPlayer> player = std::make_shared<MediaPlayer>();
};

}  // namespace

TEST_F(ControllerTest, APauseOfAVideoSnapsToTheKeyframeAfterThePlayhead)
{
    auto model = videoModel("movie", 10000);
    model->setTimes({0, 2000, 4000, 6000, 8000, 10000});
    auto clip = std::make_shared<MediaClip>("movie");
    auto stream = load(model, clip);
    EXPECT_EQ(context().currentState(), "Advanced");
    ASSERT_TRUE(KeyframeManager::times);
    EXPECT_EQ(KeyframeManager::times->size(), 6u);

    context().setOldPlayhead(37);
    stream->pause();
    EXPECT_EQ(context().playState(), "State_Pause");
    EXPECT_EQ(stream->position(), 4000u);
}

TEST_F(ControllerTest, ImageClipsStepByTheMinimumDuration)
{
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>(
        "", "pic", "", "", "content_image");
    model->setProxy(false);
    auto clip = std::make_shared<MediaClip>("pic");
    auto stream = load(model, clip);
    ASSERT_EQ(context().duration(), 20000);
    auto& commands = context().commandManager();
    struct Step {
        const char* command;
        uint32_t from;
        uint32_t to;
    };
    for (const Step& step : {Step{"goToNextKeyframe", 19600, 20000}, Step{"goToNextKeyframe", 19700, 19700},
             Step{"goToPreviousKeyframe", 399, 399}, Step{"goToPreviousKeyframe", 400, 0}}) {
        stream->updatePosition(step.from, 30000);
        commands.execute(step.command);
        EXPECT_EQ(stream->position(), step.to) << step.command << " " << step.from;
    }
}

TEST_F(ControllerTest, PlayStopsAtTheOutPointOnATick)
{
    auto model = videoModel("movie", 10000);
    auto clip = std::make_shared<MediaClip>("movie");
    clip->setOutPoint(2000);
    clip->setInPoint(1000);
    auto stream = load(model, clip);
    context().commandManager().execute("play", "State_Play");
    EXPECT_EQ(context().playState(), "State_Play");
    EXPECT_EQ(stream->position(), 1000u);
    ASSERT_TRUE(controller().syncTimer());
    EXPECT_TRUE(controller().syncTimer()->running());
    clock.advance(1100);
    EXPECT_EQ(context().playState(), "State_Stop");
    EXPECT_FALSE(controller().syncTimer()->running());
    EXPECT_FALSE(stream->playing());
    EXPECT_EQ(context().percentageInPoint(), 10);
    EXPECT_EQ(context().percentageOutPoint(), 20);
}

TEST_F(ControllerTest, CommandsThatChangeNothing)
{
    auto model = videoModel("movie", 10000);
    auto clip = std::make_shared<MediaClip>("movie");
    auto stream = load(model, clip);

    context().commandManager().execute("playFullscreen", "State_Play");
    EXPECT_EQ(context().playState(), "State_Play");
    EXPECT_FALSE(stream->playing());

    context().setPlayState("State_Pause");
    context().setOverridePlay(true);
    context().commandManager().execute("play", "State_Play");
    EXPECT_EQ(context().playState(), "State_Pause");
    EXPECT_FALSE(stream->playing());
    context().setOverridePlay(false);

    int moved = 0;
    context().addEventListener("positionChanged", [&](platform::core::Event&) { ++moved; });
    context().commandManager().execute("changePlayhead", 3000);
    EXPECT_EQ(stream->position(), 3000u);
    EXPECT_EQ(moved, 1);
    context().commandManager().execute("changePlayhead", 3000);
    EXPECT_EQ(moved, 1);

    controller().clean();
    EXPECT_EQ(context().percentageOutPoint(), 0);
    EXPECT_EQ(context().currentState(), "Normal");
    EXPECT_FALSE(context().enabled());
}

TEST_F(ControllerTest, UnchangedPercentsDispatchNoProgressEvents)
{
    auto model = videoModel("movie", 10000);
    auto clip = std::make_shared<MediaClip>("movie");
    auto stream = load(model, clip);
    stream->updatePosition(5000, 30000);
    controller().onUpdate();
    int progress = 0;
    context().addEventListener("updateProgressPercentage", [&](platform::core::Event&) { ++progress; });
    context().addEventListener("mediaPosition", [&](platform::core::Event&) { ++progress; });
    platform::core::Event tick("tick");
    for (int i = 0; i < 10000; ++i)
        controller().onUpdate(&tick);
    EXPECT_EQ(progress, 0);
    stream->setPosition(6000);
    controller().onUpdate(&tick);
    EXPECT_EQ(progress, 2);
    EXPECT_EQ(context().oldPlayhead(), 60);
    EXPECT_EQ(context().time(), "00:06:00");
}
