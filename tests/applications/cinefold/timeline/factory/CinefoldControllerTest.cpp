/*
 * Tests how the movie editor's canvas controller answers the mouse, the keyboard, commands, drops
 * and media that join the canvas. The fixture puts a movie slide's canvas on a stage, so injected
 * presses travel through the display tree to the shape views and on to the controller. Tests then
 * look at the events the controller raises, its selection, or the state left in layers and movie
 * clips. Timeline facts reach the controller through two singletons, the model locator (marker and
 * active clip) and the buffer channels (clips by second), which a test must fill before the action
 * it checks.
 */
#include "applications/cinefold/timeline/factory/FactoryFixture.h"

#include "support/display/InputInjector.h"

#include "applications/cinefold/controllers/timeline/CinefoldController.h"
#include "foundation/riaFramework/commands/CommandBase.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "foundation/utils/BasicEvent.h"
#include "kernel/content/MediaClip.h"
#include "kernel/contentModels/ImageModel.h"
#include "kernel/contentModels/SVGModel.h"
#include "kernel/contentModels/SoundModel.h"
#include "kernel/contentModels/VideoModel.h"
#include "kernel/dataModel/ObjectFactory.h"
#include "platform/display/Stage.h"
#include "platform/media/MovieClip.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeImage.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeVideo.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/managers/DrawingManager.h"
#include "riaFramework/managers/SelectionManager.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace factorytest;
using applications::cinefold::controllers::CinefoldController;
using riaFramework::views::ArtCanvas;
using ViewPtr = ArtCanvas::ViewPtr;

// The movie slide's canvas on a stage, in selection mode, with one shown layer.
class CinefoldControllerTest : public MovieFactoryTest {
protected:
    // Order matters: the slide supplies both canvas and controller, the canvas must be on the
    // stage to receive input, and the deferred work runs last so that each test starts from a
    // settled canvas.
    void SetUp() override
    {
        MovieFactoryTest::SetUp();
        slide = buildWithSlide();
        canvas = slide->view();
        controller = std::dynamic_pointer_cast<CinefoldController>(slide->controller());
        // Presses are tested as selecting, so the drawing mode is fixed here for the whole suite.
        std::dynamic_pointer_cast<riaFramework::managers::DrawingManager>(factory->drawingManager())
            ->setCurrentDrawingMode("selection");
        stage->addChild(canvas);
        canvas->createLayer("clip-1");
        canvas->showLayer("clip-1");
        clock.runDeferred();
    }
    // Undoes the setup backwards: the canvas leaves the stage while the pointer is still held, and
    // the references are dropped before the base class tears down what they came from.
    void TearDown() override
    {
        stage->removeChild(canvas);
        controller.reset();
        canvas.reset();
        slide.reset();
        MovieFactoryTest::TearDown();
    }

    // The visitor is shared and keeps the view it made, so the result is fetched right after the
    // visit, before another shape is visited.
    ViewPtr viewOf(const std::shared_ptr<riaFramework::data::IShape>& shape)
    {
        shape->accept(*riaFramework::factories::Visitor::instance());
        return riaFramework::factories::Visitor::instance()->view();
    }
    // Adding the view isn't enough for hit tests: the update event makes it draw its shape, and
    // the deferred work must have run before a click can land on it.
    ViewPtr added(const std::shared_ptr<riaFramework::data::IShape>& shape, const std::string& layer = "clip-1")
    {
        auto view = viewOf(shape);
        canvas->addShapeToLayer(layer, view, -1, true);
        auto update = std::make_shared<riaFramework::events::ShapeEvent>(riaFramework::events::ShapeEvent::SHAPE_UPDATED);
        update->shape = shape;
        update->quickDraw = true;
        shape->dispatchEvent(update);
        clock.runDeferred();
        return view;
    }
    // Filled, so that a press in the middle hits it, and without a stroke, so that nothing is
    // drawn outside the given size.
    std::shared_ptr<riaFramework::data::ShapeRectangle> box(double x, double y, double w, double h)
    {
        auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(x, y, w, h);
        shape->setFill(std::make_shared<platform::vector::SolidFill>(0x3366CC));
        shape->setStroke(nullptr);
        return shape;
    }
    std::shared_ptr<riaFramework::data::ShapeVideo> video(double x, double y, double w, double h)
    {
        auto shape = std::make_shared<riaFramework::data::ShapeVideo>();
        shape->setX(x);
        shape->setY(y);
        shape->setWidth(w);
        shape->setHeight(h);
        shape->setUseThumbnail(true);
        return shape;
    }
    // A drawing clip of the timeline, listed at its seconds.
    std::shared_ptr<kernel::content::MediaClip> drawingClip(const std::string& uid, uint32_t start, uint32_t in, uint32_t out)
    {
        // The clip's start is on the timeline, while in and out are positions within its source:
        // start 5200 with 1000 to 9000 lasts 8000 ms and ends at 13200.
        auto clip = std::make_shared<kernel::content::MediaClip>("drawing", uid, in, out, nullptr);
        clip->setContentType(std::string("content_drawing"));
        clip->setStartTime(start);
        // The channels are rebuilt from this one clip, so a lookup by second can find no other.
        kernel::syncronization::BufferChannels::getInstance().rebuild({clip}, 60000);
        return clip;
    }

    // Declared before the injector, which is initialised from it; members are built in order of
    // declaration.
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(1000, 800);
    test::InputInjector input{stage};
    std::shared_ptr<riaFramework::data::SlideData> slide;
    std::shared_ptr<ArtCanvas> canvas;
    std::shared_ptr<CinefoldController> controller;
};

TEST_F(CinefoldControllerTest, AStillClickOnTheOnlySelectedVideoRaisesVideoClickedOnce)
{
    auto clip = video(100, 100, 160, 90);
    auto view = added(clip);
    // Spans 400 to 500 across, well clear of the video at 100 to 260, so each click below hits one
    // shape only.
    auto other = added(box(400, 100, 100, 100));
    std::vector<std::shared_ptr<riaFramework::data::ShapeVideo>> clicked;
    auto listening = controller->addEventListener(CinefoldController::VIDEO_CLICKED, [&](platform::core::Event& event) {
        // The event's detail is the shape itself, not its view, which is why the result is
        // compared with the clip.
        clicked.push_back(static_cast<foundation::utils::BasicEvent&>(event).detail().asNative<riaFramework::data::ShapeVideo>());
    });

    // The press that selects it is no click on the selected video.
    input.click(150, 140);
    // Fatal, because the next click only means something if the video is already the sole
    // selection.
    ASSERT_EQ(controller->selection()->selectedShapeViews(), std::vector<ViewPtr>{view});
    EXPECT_TRUE(clicked.empty());
    input.click(150, 140);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], clip);

    // A move between press and release is a drag.
    input.press(150, 140).move(151, 140).release(151, 140);
    EXPECT_EQ(clicked.size(), 1u);

    // With two views selected the press is no video click.
    input.click(450, 150, platform::runtime::KeyboardEvent::SHIFT);
    // Shift adds the box to the selection and keeps the video, so the following press meets a
    // selected video that isn't alone.
    ASSERT_EQ(controller->selection()->selectedShapeViews().size(), 2u);
    input.press(150, 140).release(150, 140);
    EXPECT_EQ(clicked.size(), 1u);
    (void)other;
}

TEST_F(CinefoldControllerTest, MediaJoiningTheCanvasStopAtThePlayheadsTimeInsideTheShownClip)
{
    drawingClip("clip-1", 5200, 1000, 9000);
    struct Case {
        std::string name;
        int32_t marker;
        int frame;  // of a 150-frame movie at 40 ms a frame
    };
    // The clip runs from 5200 with in point 1000. At 8200 that is 3000 + 1000 = 4000 ms, and 4000
    // / 40 = frame 100. At 5100 the clip hasn't begun, but second 5 lists it, so the time is held
    // at the in point: 1000 / 40 = frame 25. At 30000 no clip is listed and the movie goes to
    // frame 1.
    const std::vector<Case> cases = {
        {"3000 ms into the clip", 8200, 100},   // 3000 + in point 1000
        {"before its start in its first second", 5100, 25},
        {"no clip of the shown layer at that second", 30000, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        applications::cinefold::data::ModelLocator::getInstance().setMarkerPositionNoDispatch(c.marker);
        auto shape = std::make_shared<riaFramework::data::ShapeImage>(10, 10, 50, 50);
        shape->setTempContent(std::make_shared<platform::display::Sprite>());
        auto view = viewOf(shape);
        auto movie = std::make_shared<platform::media::MovieClip>(150);
        // Parked on the last frame, which none of the cases expects, so a movie the controller
        // didn't touch fails the check.
        movie->gotoAndStop(150);
        // The movie must sit inside the view before the view joins the layer, because joining is
        // the moment at which it is placed.
        static_cast<platform::display::DisplayObjectContainer*>(view->displayObject())->addChild(movie);
        canvas->addShapeToLayer("clip-1", view);
        EXPECT_EQ(movie->currentFrame(), c.frame);
    }

    // A shape whose asset is still coming is placed when it announces it.
    applications::cinefold::data::ModelLocator::getInstance().setMarkerPositionNoDispatch(8200);
    auto shape = std::make_shared<riaFramework::data::ShapeImage>(10, 10, 50, 50);
    shape->setTempContent(std::make_shared<platform::display::Sprite>());
    auto view = viewOf(shape);
    auto movie = std::make_shared<platform::media::MovieClip>(150);
    movie->gotoAndStop(150);
    static_cast<platform::display::DisplayObjectContainer*>(view->displayObject())->addChild(movie);
    // Set before the view joins, so the join itself leaves the movie at 150.
    shape->setIsLoadingAsset(true);
    canvas->addShapeToLayer("clip-1", view);
    EXPECT_EQ(movie->currentFrame(), 150);
    // Cleared before the announcement, so that the shape no longer counts as loading when the
    // controller handles it.
    shape->setIsLoadingAsset(false);
    auto announced = std::make_shared<riaFramework::events::ShapeEvent>(riaFramework::events::ShapeEvent::SHAPE_ASSET_ADDED);
    announced->shape = shape;
    shape->dispatchEvent(announced);
    // The marker is still at 8200, so the result equals the first case above.
    EXPECT_EQ(movie->currentFrame(), 100);

    // A view without media is left alone.
    auto plain = viewOf(box(0, 0, 10, 10));
    auto still = std::make_shared<platform::media::MovieClip>(150);
    still->gotoAndStop(150);
    static_cast<platform::display::DisplayObjectContainer*>(plain->displayObject())->addChild(still);
    canvas->addShapeToLayer("clip-1", plain);
    // This view does hold a movie clip, but its shape is a rectangle; the kind of shape decides,
    // not the content found inside.
    EXPECT_EQ(still->currentFrame(), 150);
}

TEST_F(CinefoldControllerTest, CommandsMarkTheFirstShownLayerChangedAndNoLockBadgeEverShows)
{
    canvas->createLayer("clip-2");
    // clip-1 has been shown since the setup, so two layers are visible and only the first may be
    // marked.
    canvas->showLayer("clip-2", true);
    // A bare command without any effect of its own: being invoked is enough to mark the layer.
    factory->commandManager()->invokeCommand(std::make_shared<foundation::riaFramework::commands::CommandBase>());
    EXPECT_TRUE(canvas->layers().at("clip-1")->hasChanged());
    EXPECT_FALSE(canvas->layers().at("clip-2")->hasChanged());
    // With no layer shown nothing is marked.
    canvas->hideAllLayers();
    // The first command left the flag set; it is cleared here, or the check below would see the
    // old mark.
    canvas->layers().at("clip-1")->setHasChanged(false);
    factory->commandManager()->invokeCommand(std::make_shared<foundation::riaFramework::commands::CommandBase>());
    EXPECT_FALSE(canvas->layers().at("clip-1")->hasChanged());

    auto locked = box(100, 100, 100, 100);
    // Locked before its view is made, so a badge would have had every chance to appear.
    locked->setIsLocked(true);
    auto view = added(locked);
    auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(view);
    ASSERT_TRUE(container);
    EXPECT_FALSE(container->getChildByName("lockImage"));
}

TEST_F(CinefoldControllerTest, PressesOnShapesAreRelayedAndKeysGoOnPastTheCanvas)
{
    auto view = added(box(100, 100, 100, 100));
    std::vector<ViewPtr> pressed;
    // Listens on the controller and not on the canvas, so an entry here proves that the press was
    // passed on.
    auto relay = controller->addEventListener(riaFramework::events::CanvasEvent::SHAPE_MOUSE_DOWN, [&](platform::core::Event& event) {
        pressed.push_back(static_cast<riaFramework::events::CanvasEvent&>(event).shapeView);
    });
    input.click(150, 150);
    EXPECT_EQ(pressed, std::vector<ViewPtr>{view});
    // Relaying doesn't use up the press: the same click also selects the shape.
    ASSERT_EQ(controller->selection()->selectedShapeViews().size(), 1u);

    int reached = 0;
    auto keys = stage->addEventListener(platform::runtime::KeyboardEvent::KEY_DOWN, [&](platform::core::Event&) { ++reached; });
    // Sent to the canvas while the listener sits on the stage above it; a count of exactly 1 rules
    // out both a swallowed and a doubled key.
    canvas->dispatchEvent(std::make_shared<platform::runtime::KeyboardEvent>(platform::runtime::KeyboardEvent::KEY_DOWN, 65, 0, 0));
    EXPECT_EQ(reached, 1);
}

TEST_F(CinefoldControllerTest, OnlyPicturesAndVideosMayBeDroppedWhileADrawingClipIsActiveAndALayerShown)
{
    using kernel::dataModel::ObjectFactory;
    // The second argument is the name that isDraggingAllowed() is later asked about; creating the
    // model is the only step here that makes the name known.
    auto picture = ObjectFactory::create<kernel::contentModels::ImageModel>("", "pic", "", "", "content_image");
    auto movie = ObjectFactory::create<kernel::contentModels::VideoModel>("", "vid", "", "", "content_video_h264");
    auto sound = ObjectFactory::create<kernel::contentModels::SoundModel>("", "snd", "", "", "content_sound");
    auto drawing = ObjectFactory::create<kernel::contentModels::SVGModel>("", "svg");
    auto graphics = drawingClip("clip-1", 0, 0, 4000);
    auto footage = std::make_shared<kernel::content::MediaClip>("vid", "video-clip", 0, 4000, nullptr);
    footage->setContentType(std::string("content_video_h264"));
    auto& locator = applications::cinefold::data::ModelLocator::getInstance();

    // Three things must hold together: a picture or video, an active drawing clip and a shown
    // layer. From here on the test breaks one of them at a time.
    locator.setActiveClip(graphics);
    EXPECT_TRUE(controller->isDraggingAllowed("pic"));
    EXPECT_TRUE(controller->isDraggingAllowed("vid"));
    // Covers two models of other kinds and a name for which no model was made; the last is refused
    // like the others.
    for (const std::string name : {"snd", "svg", "unknown"})
        EXPECT_FALSE(controller->isDraggingAllowed(name)) << name;
    locator.setActiveClip(footage);
    EXPECT_FALSE(controller->isDraggingAllowed("pic"));
    locator.setActiveClip(nullptr);
    EXPECT_FALSE(controller->isDraggingAllowed("pic"));
    // The drawing clip is made active again, so that the hidden layer alone accounts for the
    // refusal.
    locator.setActiveClip(graphics);
    canvas->hideAllLayers();
    EXPECT_FALSE(controller->isDraggingAllowed("pic"));
}

}  // namespace
