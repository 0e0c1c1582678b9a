/*
 * Drives the composite media player's controller through a real player on a stage, without a
 * factory, and checks trimming limits, trim switches and previews. The fixture installs fresh
 * asset and image managers, sizes the player and resets the shared model locator before each test.
 * Tests give the controller a clip or a model, run a command or a preview, and read the outcome
 * from the context that the controller shares with the player's surface. The marker position comes
 * from the locator, so it has to be set before a command that depends on it.
 */
#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/managers/ImageManager.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "applications/cinefold/views/CompositeMediaPlayerContext.h"
#include "applications/cinefold/views/CompositeMediaPlayerController.h"
#include "gui/controls/MediaPlayer.h"
#include "gui/controls/MediaPlayerConstants.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "gui/controls/MediaPlayerCommands.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "kernel/transitions/TransitionMediaClip.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/ui/ClassFactory.h"
#include "applications/cinefold/gui/Settings.h"

#include "kernel/support/RegistryScope.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using applications::cinefold::views::CompositeMediaPlayerContext;
using applications::cinefold::views::CompositeMediaPlayerController;
using gui::controls::MediaPlayerConstants;
using kernel::content::MediaClip;
using kernel::transitions::TransitionMediaClip;

namespace {

// Swaps in the composite controller and container through the player's two creation hooks. The
// fixture's casts rely on these types.
class LayeredCompositePlayer : public gui::controls::MediaPlayer {
protected:
    std::shared_ptr<gui::controls::MediaPlayerController> createController() override
    {
        // The controller gets a plain pointer, which gives it no share in owning the player.
        return std::make_shared<CompositeMediaPlayerController>(this);
    }
    std::shared_ptr<gui::controls::IMediaContainer> createMediaContainer() override
    {
        return std::make_shared<applications::cinefold::views::CompositeMediaContainer>();
    }
};

// Managers, the fallback picture and the model locator are process-wide, so each test installs or
// resets them first and puts them back afterwards.
class CompositeControllerTest : public testing::Test {
protected:
    void SetUp() override
    {
        kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());
        // Pictures that cannot be had show this one.
        applications::cinefold::gui::Settings::IMAGE_NOT_AVAILABLE = platform::ui::ClassFactory::picture(
            "notAvailable", platform::display::BitmapData::create(200, 150, false, 0xFF808080));
        applications::cinefold::managers::ImageManager::setInstance(
            std::make_shared<applications::cinefold::managers::ImageManager>());
        stage->addChild(player);
        player->setWidth(640);
        player->setHeight(360);
        player->validateNow();
        locator.setMarkerPositionNoDispatch(0);
        locator.setCurrentVideo(nullptr);
    }
    void TearDown() override
    {
        locator.setMarkerPositionNoDispatch(0);
        // The fixture lets go of the player while the managers and the fallback picture are still
        // installed.
        player.reset();
        applications::cinefold::managers::ImageManager::setInstance(nullptr);
        applications::cinefold::gui::Settings::IMAGE_NOT_AVAILABLE.reset();
        kernel::assets::AssetManager::setInstance(nullptr);
    }
    CompositeMediaPlayerController& controller() const
    {
        // A cast to a reference throws std::bad_cast on a wrong type, so a player with another
        // controller fails at once and not through a null pointer.
        return dynamic_cast<CompositeMediaPlayerController&>(*player->controller());
    }
    CompositeMediaPlayerContext& context() const
    {
        return dynamic_cast<CompositeMediaPlayerContext&>(*player->controller()->context());
    }
    // Times are in milliseconds. The default duration of 20000 leaves material beyond an out point
    // such as 5000.
    static std::shared_ptr<MediaClip> clip(uint32_t in, uint32_t out, uint32_t duration = 20000)
    {
        auto made = std::make_shared<MediaClip>("c");
        made->setDuration(duration);
        made->setOutPoint(out);
        made->setInPoint(in);
        return made;
    }

    // Members are built in this order and destroyed in reverse, so the clock and the registry
    // exist before the stage and the player and outlast them.
    test::ManualClock clock;
    test::RegistryScope registry;
    applications::cinefold::data::ModelLocator& locator = applications::cinefold::data::ModelLocator::getInstance();
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 500);
    std::shared_ptr<LayeredCompositePlayer> player = std::make_shared<LayeredCompositePlayer>();
};

TEST_F(CompositeControllerTest, TrimCandidatesAreHeldToLegalPoints)
{
    // Exact times, off the frame grid.
    MediaClip::CORRECT_POSITION = false;
    // With in point 1000 and out point 5000, the plain cases show that 400 ms of the clip must
    // remain. Direction -1 moves the in point, at most to 5000 - 400 = 4600; direction 1 moves the
    // out point, at least to 1000 + 400 = 1400. A candidate of 3000 is legal both ways and comes
    // back unchanged.
    auto plain = clip(1000, 5000);
    auto leftOfTransition = clip(0, 5000);
    auto leftTransition = std::make_shared<TransitionMediaClip>("t", "t1");
    leftTransition->setDuration(10000);
    leftTransition->setOutPoint(1000);
    leftOfTransition->setLeftClip(leftTransition);
    auto rightOfTransition = clip(0, 20000);
    auto rightTransition = std::make_shared<TransitionMediaClip>("t", "t2");
    rightTransition->setDuration(10000);
    rightTransition->setOutPoint(1000);
    rightOfTransition->setRightClip(rightTransition);
    // The cases with a transition beside the clip keep its 1000 ms free: an in point of 300 is
    // raised to 1000, and an out point of 19500 is lowered to 20000 - 1000 = 19000.
    auto transition = std::make_shared<TransitionMediaClip>("t", "t3");
    transition->setDuration(10000);
    // The transition shortens its left neighbour to 900 ms, of which 500 ms may still go to it.
    auto leftNeighbour = clip(0, 1900);
    transition->setLeftClip(leftNeighbour);
    transition->setOutPoint(1000);
    // The neighbour has 1900 - 1000 = 900 ms left and must keep 400, which leaves 500. The
    // transition can thus grow from 1000 to 1500 at most, so its candidate of 2000 is cut to 1500.
    ASSERT_EQ(transition->availableTrimTime(), 500);

    struct Case {
        std::shared_ptr<MediaClip> clip;
        int64_t candidate;
        int direction;
        int64_t expected;
    };
    const std::vector<Case> cases{
        {plain, 4800, -1, 4600},
        {plain, 1200, 1, 1400},
        {plain, 3000, -1, 3000},
        {plain, 3000, 1, 3000},
        {leftOfTransition, 300, -1, 1000},
        {rightOfTransition, 19500, 1, 19000},
        {transition, 2000, 1, 1500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(controller().correctPosition(c.clip, c.candidate, c.direction, false), c.expected)
            << c.candidate << " direction " << c.direction;
    // The flag is static and shared by the whole process, so leaving it false would change the
    // results of later tests.
    MediaClip::CORRECT_POSITION = true;
}

TEST_F(CompositeControllerTest, TrimSwitchesFollowTheMarkerAndTheLock)
{
    // The clip lasts 5000 and starts at 1000, so it covers 1000 to 6000 on the timeline that the
    // marker moves along.
    auto shown = clip(0, 5000);
    shown->setStartTime(1000);
    controller().setMediaClipModel(shown);
    context().setCurrentState(MediaPlayerConstants::ADVANCED);

    locator.setMarkerPositionNoDispatch(800);
    // The marker was written without a dispatch, so the command is run by hand to work out both
    // switches again. At 800 the marker is before the clip and neither point can be set.
    context().commandManager().execute("enablePlay");
    EXPECT_FALSE(context().inPointEnabled());
    EXPECT_FALSE(context().outPointEnabled());

    locator.setMarkerPositionNoDispatch(1100);
    context().commandManager().execute("enablePlay");
    // At 1100 the marker is 100 ms into the clip. An in point there leaves 4900 ms, but an out
    // point there would leave 100, under the 400 ms that the trimming cases require.
    EXPECT_TRUE(context().inPointEnabled());
    EXPECT_FALSE(context().outPointEnabled());

    locator.setMarkerPositionNoDispatch(3000);
    context().commandManager().execute("enablePlay");
    // At 3000 the marker is 2000 ms into the clip, with 3000 ms after it, so either point can be
    // set.
    EXPECT_TRUE(context().inPointEnabled());
    EXPECT_TRUE(context().outPointEnabled());
}

TEST_F(CompositeControllerTest, AnImagePreviewedTwiceKeepsItsSequenceElementAndAnnouncesUpdateTwice)
{
    auto model = kernel::dataModel::ObjectFactory::create<kernel::contentModels::ImageModel>(
        "", "pic", "pic", "", "content_image");
    // The content is marked as loaded up front, so the preview is ready at once and nothing is
    // left waiting for "pic" in the image manager.
    model->setContentLoaded(true);
    int updates = 0;
    auto counted = context().addEventListener(gui::controls::MediaPlayerEvent::UPDATE, [&](platform::core::Event&) { ++updates; });
    auto picture = clip(0, 10000, 10000);
    controller().initPlayer(model, picture);
    // One initPlayer call announces UPDATE twice; the second call below brings the total to 4.
    EXPECT_EQ(updates, 2);
    auto first = controller().previewImage();
    ASSERT_TRUE(first);
    auto surface = std::dynamic_pointer_cast<applications::cinefold::views::CompositeMediaContainer>(player->mediaContainer());
    // The previewed image is the very object the surface holds under the model's name, and the
    // context points to it as well.
    EXPECT_EQ(surface->getSeqElement("pic"), first);
    EXPECT_EQ(context().image(), first);
    EXPECT_EQ(context().currentState(), MediaPlayerConstants::ADVANCED);
    EXPECT_EQ(context().oldStreamLogicalName(), "pic");
    EXPECT_TRUE(first->isInitialized());

    controller().stopPreview();
    controller().clean();
    // Cleaning empties the context's image and model but leaves the surface's sequence element in
    // place, which is why the second preview returns the same object.
    EXPECT_EQ(context().image(), nullptr);
    EXPECT_EQ(context().model(), nullptr);
    controller().initPlayer(model, picture, false, false);
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(controller().previewImage(), first);
    EXPECT_FALSE(context().usePreloader());
    EXPECT_EQ(applications::cinefold::managers::ImageManager::getInstance().waitingFor("pic"), 0u);

    // A locked clip turns both switches and mute off.
    context().setMuteEnabled(true);
    locator.setMarkerPositionNoDispatch(100);
    // No command is run after this: setting the lock is enough to switch mute off, which was
    // turned on just before.
    picture->setIsLocked(true);
    EXPECT_FALSE(context().inPointEnabled());
    EXPECT_FALSE(context().outPointEnabled());
    EXPECT_FALSE(context().muteEnabled());
    // The listener refers to a local counter, and the context outlives the test body, so it is
    // removed before the counter goes out of scope.
    context().removeEventListener(gui::controls::MediaPlayerEvent::UPDATE, counted);
}

}  // namespace

// The application hands no factory: a drawing shows nothing and the canvas commands do nothing.
TEST_F(CompositeControllerTest, WithoutAFactoryDrawingsAndCanvasCommandsDoNothing)
{
    // Counts drawing updates: neither the preview nor a canvas command may announce one.
    int updates = 0;
    auto heard = context().addEventListener(
        gui::controls::MediaPlayerEvent::UPDATE_SVG, [&](platform::core::Event&) { ++updates; });
    auto drawing = kernel::dataModel::ObjectFactory::create<kernel::contentModels::SVGModel>("", "sketch");
    controller().initPlayer(drawing);
    EXPECT_FALSE(controller().previewGraphic());
    EXPECT_FALSE(controller().hasSVGVideo());
    using Commands = gui::controls::MediaPlayerCommands;
    auto& commands = context().commandManager();
    // The commands are grouped by what they carry: these four take no argument, the next four a
    // bool, and the grid line type a string.
    for (const auto* name : {&Commands::BRING_FORWARD, &Commands::SEND_BACKWARD, &Commands::FLIP_VERTICAL,
             &Commands::FLIP_HORIZONTAL})
        commands.execute(*name);
    for (const auto* name : {&Commands::UPDATE_BORDER, &Commands::UPDATE_DROP_SHADOW, &Commands::SNAP_TO_GRID,
             &Commands::UPDATE_GRID_LINE})
        commands.execute(*name, true);
    commands.execute(Commands::GRID_LINE_TYPE, std::string("default"));
    EXPECT_EQ(updates, 0);
    context().removeEventListener(gui::controls::MediaPlayerEvent::UPDATE_SVG, heard);
}
