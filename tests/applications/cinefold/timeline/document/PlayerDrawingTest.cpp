// The layered player's drawing path on the movie editor's real factory and canvas.
#include "../bridge/BridgeFixture.h"

#include "applications/cinefold/data/ModelLocator.h"
#include "applications/cinefold/factory/CinefoldFactory.h"
#include "applications/cinefold/managers/ImageManager.h"
#include "applications/cinefold/timeline/ICinefoldController.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "applications/cinefold/views/CompositeMediaPlayerContext.h"
#include "applications/cinefold/views/CompositeMediaPlayerController.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/utils/BasicEvent.h"
#include "gui/controls/MediaPlayer.h"
#include "gui/controls/MediaPlayerCommands.h"
#include "gui/controls/MediaPlayerEvent.h"
#include "kernel/assets/AssetManager.h"
#include "kernel/content/ContentGraphic.h"
#include "kernel/contentModels/VideoModel.h"
#include "platform/display/Stage.h"
#include "riaFramework/data/ShapeBasic.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/serialization/Serializer.h"
#include "riaFramework/views/shapes/ShapeViewImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using applications::cinefold::views::CompositeMediaPlayerController;
using gui::controls::MediaPlayerCommands;
using gui::controls::MediaPlayerEvent;

// Swaps in the composite controller and container through the two creation hooks, so the tests run
// the real drawing path inside an otherwise ordinary player.
class LayeredCompositePlayer : public gui::controls::MediaPlayer {
protected:
    std::shared_ptr<gui::controls::MediaPlayerController> createController() override
    {
        // The controller receives the player as a plain pointer and does not own it, so it must
        // not be used once the player is gone.
        return std::make_shared<CompositeMediaPlayerController>(this);
    }
    std::shared_ptr<gui::controls::IMediaContainer> createMediaContainer() override
    {
        return std::make_shared<applications::cinefold::views::CompositeMediaContainer>();
    }
};

// The layered player handed the movie editor's factory, as a timeline host does.
class PlayerDrawingTest : public bridgetest::BridgeTest {
protected:
    // The asset and image managers are replaced before the player is laid out, so nothing it does
    // on the stage touches instances from an earlier test. The factory is handed over last, to a
    // player that already has its size.
    PlayerDrawingTest()
    {
        kernel::assets::AssetManager::setInstance(std::make_shared<kernel::assets::AssetManager>());
        applications::cinefold::managers::ImageManager::setInstance(
            std::make_shared<applications::cinefold::managers::ImageManager>());
        stage->addChild(player);
        player->setWidth(640);
        player->setHeight(360);
        player->validateNow();
        controller().setFactory(factory);
        canvas = bridge->currentSlide()->view();
        // Counts the announcements that the drawing has changed. The count runs through the whole
        // test, so a check compares it with a value taken just before the step of interest.
        controller().context()->addEventListener(MediaPlayerEvent::UPDATE_SVG, [this](platform::core::Event&) { ++updates; });
    }
    // The order matters: the controller is cleaned while the player and both managers still exist,
    // then the player goes, and only then are the shared instances dropped. Clearing them first
    // would leave the cleanup without its managers.
    ~PlayerDrawingTest() override
    {
        controller().clean();
        stage->removeChild(player);
        player.reset();
        applications::cinefold::managers::ImageManager::setInstance(nullptr);
        kernel::assets::AssetManager::setInstance(nullptr);
        applications::cinefold::data::ModelLocator::getInstance().setActiveClip(nullptr);
    }
    CompositeMediaPlayerController& controller() const
    {
        // Casting to a reference throws when the player was given another kind of controller, so a
        // wrong setup fails here and not later on a null pointer.
        return dynamic_cast<CompositeMediaPlayerController&>(*player->controller());
    }
    void run(const std::string& command, const platform::core::Variant& value = nullptr)
    {
        // Runs a command by its name through the context's command manager, the way a control of
        // the player would, rather than calling the controller's method.
        player->controller()->context()->commandManager().execute(command, value);
    }
    // Selects the views of a layer on the movie canvas.
    void select(const riaFramework::views::ArtCanvas::ShapeViews& views)
    {
        // The cast gives null if the slide uses another selection manager. The assertion below
        // then leaves this helper only; the calling test goes on.
        auto selection = std::dynamic_pointer_cast<riaFramework::managers::SelectionManager>(
            bridge->currentSlide()->controller()->selectionManager());
        ASSERT_TRUE(selection);
        selection->processSelection(views);
    }

    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(800, 500);
    std::shared_ptr<LayeredCompositePlayer> player = std::make_shared<LayeredCompositePlayer>();
    int updates = 0;
};

TEST_F(PlayerDrawingTest, PreviewingADrawingClipTwiceMakesItsLayerOnceAndShowsItEachTime)
{
    auto model = drawing("red", {{0, 0, 400, 300, "#ff0000"}});
    auto drawn = clip("red", "L1", 0, 3000);
    controller().initPlayer(model, drawn);
    // The layer is filled some time after `initPlayer` returns, so the clock runs until its name
    // is reported, for 2000 ms at most.
    clock.runUntil([&] { return !populated.empty(); }, 2000);
    ASSERT_EQ(populated, std::vector<std::string>{drawn->uid()});
    EXPECT_EQ(canvas->currentLayers(), std::vector<std::string>{drawn->uid()});
    // The layer is named after the clip's uid, while its owner is the timeline layer the clip lies
    // on. Two clips on L1 therefore get two layers with one owner.
    EXPECT_EQ(canvas->layers().at(drawn->uid())->owner(), "L1");
    EXPECT_TRUE(std::dynamic_pointer_cast<kernel::content::ContentGraphic>(controller().previewGraphic()));
    EXPECT_EQ(controller().getGraphicLayerName(drawn), drawn->uid());

    // Another preview hides it; the same clip again shows the layer without making it anew.
    controller().initPlayer(drawing("blue", {{0, 0, 10, 10, "#0000ff"}}));
    // The empty list is tested first because `front()` may not be called on an empty vector.
    EXPECT_TRUE(canvas->currentLayers().empty() || canvas->currentLayers().front() != drawn->uid());
    controller().initPlayer(model, drawn);
    // The condition is never true, so the full 100 ms pass. That gives a wrongly repeated creation
    // time to appear in `populated` before the count below.
    clock.runUntil([] { return false; }, 100);
    EXPECT_EQ(std::count(populated.begin(), populated.end(), drawn->uid()), 1);
    EXPECT_EQ(canvas->layersMap().count(drawn->uid()), 1u);
    EXPECT_NE(std::find(canvas->currentLayers().begin(), canvas->currentLayers().end(), drawn->uid()),
        canvas->currentLayers().end());
}

TEST_F(PlayerDrawingTest, ADrawingWithoutAClipIsShownUnderItsModelsUidInPlayerMode)
{
    auto model = drawing("solo", {{0, 0, 100, 100, "#00ff00"}});
    controller().initPlayer(model);
    clock.runUntil([&] { return !populated.empty(); }, 2000);
    // With no clip to take a name from, the model's own uid becomes the name of the layer.
    EXPECT_EQ(populated, std::vector<std::string>{model->uid()});
    EXPECT_EQ(canvas->layersMap().count(model->uid()), 1u);
    EXPECT_TRUE(bridge->currentSlide()->controller()->selectionManager()->selectedViews().empty());
}

TEST_F(PlayerDrawingTest, AClickedVideoShapePreviewsItsClipAndGetsItsChangedVolumeBack)
{
    auto video = kernel::dataModel::ObjectFactory::create<kernel::contentModels::VideoModel>("", "clicked_video");
    // The clicked shape carries only a logical name, so the video has to be registered before the
    // event; the last part of this test shows what happens without it.
    models.push_back(video);
    auto shape = std::make_shared<riaFramework::data::ShapeVideo>();
    shape->setLogicalName("clicked_video");
    shape->setOutPoint(6000);
    shape->setInPoint(1000);
    shape->setVolume(0.5);
    // The click is raised on the slide's controller, as if it came from the canvas. The player's
    // controller hears it through the factory it was given.
    auto editor = std::dynamic_pointer_cast<platform::core::IEventDispatcher>(bridge->currentSlide()->controller());
    ASSERT_TRUE(editor);
    editor->dispatchEvent(foundation::utils::BasicEvent::make(
        applications::cinefold::timeline::ICinefoldController::VIDEO_CLICKED, platform::core::Variant::native(shape)));

    ASSERT_TRUE(controller().hasSVGVideo());
    // The preview works on a clip built from the shape, with the in point, out point and volume
    // copied over. Changes the user makes in the player go to this clip first.
    auto previewed = controller().mediaClipModel();
    ASSERT_TRUE(previewed);
    EXPECT_EQ(previewed->logicalName(), "clicked_video");
    EXPECT_EQ(previewed->inPoint(), 1000u);
    EXPECT_EQ(previewed->outPoint(), 6000u);
    EXPECT_DOUBLE_EQ(previewed->volume(), 0.5);

    previewed->setVolume(0.25);
    previewed->setMute(true);
    // Starting another preview ends the one of the shape, and this is when the clip's volume of
    // 0.25 and its mute setting are written back to the shape.
    controller().initPlayer(drawing("after", {{0, 0, 10, 10, "#000000"}}));
    EXPECT_FALSE(controller().hasSVGVideo());
    EXPECT_DOUBLE_EQ(shape->volume(), 0.25);
    EXPECT_TRUE(shape->mute());

    // A shape whose video the registry does not know is ignored.
    auto stranger = std::make_shared<riaFramework::data::ShapeVideo>();
    stranger->setLogicalName("nobody");
    editor->dispatchEvent(foundation::utils::BasicEvent::make(
        applications::cinefold::timeline::ICinefoldController::VIDEO_CLICKED, platform::core::Variant::native(stranger)));
    EXPECT_FALSE(controller().hasSVGVideo());
}

TEST_F(PlayerDrawingTest, AFlipTurnsOnlyTheImageViewAndUndoGivesBackTheDocument)
{
    // A rectangle on one layer, a picture on another, both shown and selected.
    drawing("boxed", {{0, 0, 100, 100, "#ff00ff"}});
    pictureDrawing("framed", "framed_picture", 200, 100);
    auto boxed = clip("boxed", "L1", 0, 3000);
    auto framed = clip("framed", "L1", 0, 3000);
    bridge->createLayer("boxed", boxed->uid(), "L1", false);
    bridge->createLayer("framed", framed->uid(), "L1", false);
    // The two layers fill independently, so both names must have been reported before their shapes
    // can be looked up.
    clock.runUntil([&] { return populated.size() == 2; }, 2000);
    canvas->showLayer(boxed->uid());
    // The second argument adds this layer to the one already on show. Both must be visible for the
    // selection to span them.
    canvas->showLayer(framed->uid(), true);
    auto rectangle = canvas->layers().at(boxed->uid())->shapes().at(0);
    std::shared_ptr<riaFramework::views::shapes::IShapeView> picture;
    // The view is searched by its class, not taken by position, so the test does not depend on
    // what else the drawing holds or in which order.
    for (const auto& view : canvas->layers().at(framed->uid())->shapes())
        if (std::dynamic_pointer_cast<riaFramework::views::shapes::ShapeViewImage>(view))
            picture = view;
    ASSERT_TRUE(picture);
    auto writer = factory->serializer();
    // Joins the serialized text of both layers. Comparing it before and after catches any change
    // in either document, not only in the flip flags.
    const auto documents = [&] {
        return writer->serialize(bridge->currentSlide(), boxed->uid()) + writer->serialize(bridge->currentSlide(), framed->uid());
    };
    const std::string before = documents();
    // The rectangle is selected along with the picture so that the command has a chance to turn
    // it; that it stays unturned is the point of the test.
    select({rectangle, picture});
    ASSERT_EQ(bridge->currentSlide()->controller()->selectionManager()->selectedViews().size(), 2u);

    run(MediaPlayerCommands::FLIP_HORIZONTAL);
    auto image = std::dynamic_pointer_cast<riaFramework::data::ShapeBasic>(picture->shape());
    auto other = std::dynamic_pointer_cast<riaFramework::data::ShapeBasic>(rectangle->shape());
    ASSERT_TRUE(image && other);
    EXPECT_TRUE(image->isHorizontalFlip());
    EXPECT_FALSE(other->isHorizontalFlip());
    EXPECT_NE(documents(), before);

    // One undo is enough to bring back the exact text, so the flip of a mixed selection is a
    // single step in the history.
    EXPECT_TRUE(factory->commandManager()->undo());
    EXPECT_FALSE(image->isHorizontalFlip());
    EXPECT_EQ(documents(), before);
}

TEST_F(PlayerDrawingTest, AnEmptyGridTypeHidesTheGrid)
{
    // The canvas on show, as the player's canvas holder shows it.
    stage->addChild(canvas);
    // Layout is forced here so that the canvas has its grid child before the commands below change
    // it.
    canvas->validateNow();
    ASSERT_TRUE(canvas->gridChild());
    // Choosing a type also switches the grid on, with no separate command for showing it. The
    // empty type below is stored as it is and switches the grid off.
    run(MediaPlayerCommands::GRID_LINE_TYPE, std::string("default"));
    EXPECT_EQ(canvas->gridType(), "default");
    EXPECT_TRUE(canvas->isShowGrid());
    run(MediaPlayerCommands::GRID_LINE_TYPE, std::string());
    EXPECT_EQ(canvas->gridType(), "");
    EXPECT_FALSE(canvas->isShowGrid());
    // The stage and the canvas are both shared with the fixture, so the canvas is taken off again
    // before the teardown.
    stage->removeChild(canvas);
}

TEST_F(PlayerDrawingTest, ABorderChangeRunsThroughTheHistoryAndAnnouncesTheDrawing)
{
    drawing("boxed", {{0, 0, 100, 100, "#ff00ff"}});
    auto drawn = clip("boxed", "L1", 0, 3000);
    bridge->createLayer("boxed", drawn->uid(), "L1", false);
    clock.runUntil([&] { return !populated.empty(); }, 2000);
    auto views = canvas->layers().at(drawn->uid())->shapes();
    ASSERT_FALSE(views.empty());
    select(views);
    // Selecting may already have raised updates, so the count is read after it. The check asks for
    // more than before and not for an exact number.
    const int before = updates;
    run(MediaPlayerCommands::UPDATE_BORDER, true);
    EXPECT_GT(updates, before);
    // Undo returns true only if the border change was recorded as a step; a change made directly
    // on the shapes would leave nothing to take back.
    EXPECT_TRUE(factory->commandManager()->undo());
}

// A movie canvas that notes where its layers are sought to.
class SeekingCanvas : public riaFramework::views::ArtCanvas {
public:
    using ArtCanvas::ArtCanvas;
    void updateClipPosition(const std::string& layer, double time) override
    {
        // The call is noted and then passed on to the base class, so the canvas behaves as usual
        // while being watched.
        seeks.emplace_back(layer, time);
        ArtCanvas::updateClipPosition(layer, time);
    }
    void startClipPlayback(const std::string& layer) override
    {
        started.push_back(layer);
        ArtCanvas::startClipPlayback(layer);
    }
    std::vector<std::pair<std::string, double>> seeks;
    std::vector<std::string> started;
};

class SeekingFactory : public applications::cinefold::factory::CinefoldFactory {
public:
    // The factory is the place where the slide's canvas is made, so overriding this one method is
    // enough to get the noting canvas into the real setup.
    std::shared_ptr<riaFramework::views::ArtCanvas> createArtCanvas(double width, double height) override
    {
        return std::make_shared<SeekingCanvas>(width, height);
    }
};

TEST_F(PlayerDrawingTest, WhileTheDrawingStreamPausesItsLayerIsSoughtToThePositionInTheClip)
{
    // A player of its own on a factory whose canvas notes the seeks.
    auto seekingFactory = riaFramework::factories::FrameworkFactory::create<SeekingFactory>();
    auto own = std::make_shared<LayeredCompositePlayer>();
    stage->addChild(own);
    own->validateNow();
    auto& seeking = dynamic_cast<CompositeMediaPlayerController&>(*own->controller());
    seeking.setFactory(seekingFactory);
    auto slides = std::dynamic_pointer_cast<applications::cinefold::managers::MovieSlideManager>(seekingFactory->slideManager());
    // The cast proves that the slide really got the noting canvas; without it the lists below
    // could not be read.
    auto art = std::dynamic_pointer_cast<SeekingCanvas>(slides->currentSlide()->view());
    ASSERT_TRUE(art);

    auto model = drawing("seek", {{0, 0, 100, 100, "#ff0000"}});
    auto drawn = clip("seek", "L1", 0, 6000);
    drawn->setDuration(10000);
    // The in point of 2000 is what separates a position in the stream from a position in the clip.
    // With 0 the two would be equal and the subtraction would go unnoticed.
    drawn->setInPoint(2000);
    seeking.initPlayer(model, drawn);
    auto graphic = seeking.previewGraphic();
    ASSERT_TRUE(graphic);
    ASSERT_EQ(art->seeks.back(), (std::pair<std::string, double>{drawn->uid(), 0}));  // shown at 0 ms

    art->seeks.clear();
    graphic->setPosition(3500);  // paused: 1500 ms into the clip
    graphic->setPosition(1000);  // before the in point: never below 0
    // Position 3500 gives 3500 - 2000 = 1500. Position 1000 would give -1000, which is raised to
    // 0. Both seeks name the layer by the clip's uid.
    EXPECT_EQ(art->seeks, (std::vector<std::pair<std::string, double>>{{drawn->uid(), 1500}, {drawn->uid(), 0}}));

    art->seeks.clear();
    // Playing starts the layer once, and from then on its views keep their own time. Seeking them
    // at each new position as well would work against that, so none is expected.
    graphic->play(2500);
    EXPECT_EQ(art->started, std::vector<std::string>{drawn->uid()});
    graphic->setPosition(3000);  // playing: the views run on their own
    EXPECT_TRUE(art->seeks.empty());

    // This player and factory are not the fixture's, so they are taken down here. The player goes
    // first, while the canvas it draws on still exists, then the layers and slides, and the
    // factory last.
    seeking.clean();
    stage->removeChild(own);
    own.reset();
    slides->removeAllLayers();
    slides->clear();
    seekingFactory->dispose();
}

}  // namespace
