/*
 * Puts a real ArtCanvas on the composite surface of a shown player and checks what reaches the
 * screen and what counts as media. The factory supplies an 800 by 600 design size and null for its
 * managers and loaders; it is set before the canvas is added. DrawingLayer builds the one layer,
 * and the test then hides, shows, seeks and resets it. After each change of visibility
 * checkForNoMedia has to be called before the surface's message is read.
 */
#include "applications/cinefold/timeline/ICinefoldFactory.h"
#include "applications/cinefold/views/CompositeMediaContainer.h"
#include "foundation/riaFramework/commands/CommandManager.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/media/MovieClip.h"
#include "platform/ui/Group.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/data/LayerObject.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/Visitor.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include "applications/cinefold/player/LayeredPlayer.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using playertest::ShownPlayer;

namespace {

// A movie design of 800 by 600 without managers of its own.
class CanvasDesignFactory : public applications::cinefold::timeline::ICinefoldFactory {
public:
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
    std::shared_ptr<kernel::filters::IFilterManager> filterManager() const override { return nullptr; }
    std::shared_ptr<kernel::transitions::ITransitionManager> transitionManager() const override { return nullptr; }
    std::shared_ptr<foundation::riaFramework::commands::CommandManager> commandManager() const override
    {
        return nullptr;
    }
    // These two sizes are the only values the factory gives; they match the ArtCanvas(800, 600)
    // built in the test.
    double canvasWidth() const override { return 800; }
    double canvasHeight() const override { return 600; }

protected:
    std::shared_ptr<kernel::filters::IFilterManager> createFilterManager() override { return nullptr; }
    std::shared_ptr<kernel::transitions::ITransitionManager> createTransitionManager() override { return nullptr; }
};

// A blue box on the canvas's "drawing" layer, with a 10-frame movie inside its view.
struct DrawingLayer {
    explicit DrawingLayer(riaFramework::views::ArtCanvas& canvas)
    {
        auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(0, 0, 400, 300);
        shape->setFill(std::make_shared<platform::vector::SolidFill>(0x0000FF));
        shape->setStroke(nullptr);
        // The visitor is a shared instance that keeps the view it built for the last shape, so the
        // view is fetched straight after accept.
        shape->accept(*riaFramework::factories::Visitor::instance());
        view = riaFramework::factories::Visitor::instance()->view();
        static_cast<platform::display::DisplayObjectContainer*>(view->displayObject())->addChild(movie);
        canvas.createLayer("drawing");
        canvas.addShapeToLayer("drawing", view);
        // The shape's setters all ran before it had a view, so the update is sent by hand once the
        // view exists and sits in its layer.
        auto update = std::make_shared<riaFramework::events::ShapeEvent>(riaFramework::events::ShapeEvent::SHAPE_UPDATED);
        update->shape = shape;
        update->quickDraw = true;
        shape->dispatchEvent(update);
    }

    riaFramework::views::ArtCanvas::ViewPtr view;
    // The initializer runs before the constructor body, so the movie already exists when it is
    // added to the view.
    std::shared_ptr<platform::media::MovieClip> movie = std::make_shared<platform::media::MovieClip>(10);
};

}  // namespace

TEST(ArtCanvasSurface, TheSlideCanvasIsShownScaledAndItsLayersCountAsMedia)
{
    test::ManualClock clock;
    ShownPlayer shown(1000, 500, 1000, 500);
    auto surface = shown.surface();
    surface->setFactory(std::make_shared<CanvasDesignFactory>());
    auto canvas = std::make_shared<riaFramework::views::ArtCanvas>(800, 600);
    DrawingLayer layer(*canvas);
    canvas->hideAllLayers();
    surface->addCanvasItem(canvas);
    EXPECT_EQ(canvas->parent(), surface->canvasSequenceHolder().get());
    // The smaller ratio wins: 500 / 600 = 0.8333 against 1000 / 800 = 1.25. The page is then 800 *
    // 0.8333 = 666.67 wide, and half of the rest, (1000 - 666.67) / 2 = 166.67, lies to its left.
    EXPECT_NEAR(canvas->scaleX(), 0.833333, 1e-5);
    EXPECT_NEAR(canvas->x(), 166.6667, 1e-4);

    // The white page is shown scaled and centred, the hidden layer's box not.
    auto frame = shown.stage->render();
    EXPECT_EQ(frame->getPixel32(500, 400) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(frame->getPixel32(200, 50) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_NE(frame->getPixel32(160, 250) & 0xFFFFFF, 0xFFFFFFu);
    surface->checkForNoMedia();
    EXPECT_TRUE(surface->message()->visible());

    canvas->showLayer("drawing");
    surface->checkForNoMedia();
    EXPECT_FALSE(surface->message()->visible());
    frame = shown.stage->render();
    // Scaled, the 400 by 300 box covers x 166.7 to 500 and y 0 to 250. The pixel at (200, 50)
    // therefore turns blue, while (500, 400) is below the box and keeps the white page.
    EXPECT_EQ(frame->getPixel32(200, 50) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(frame->getPixel32(500, 400) & 0xFFFFFF, 0xFFFFFFu);

    // The player seeks the layer as it seeks the image stream.
    canvas->updateClipPosition("drawing", 360);
    // Position 360 lands on frame 9, inside the movie's 10 frames.
    EXPECT_EQ(layer.movie->currentFrame(), 9);

    // Starting a sequence hides the layer again, both in the canvas's list and on the view itself,
    // so the message returns.
    surface->initSequence();
    EXPECT_TRUE(canvas->currentLayers().empty());
    EXPECT_FALSE(layer.view->displayObject()->visible());
    surface->checkForNoMedia();
    EXPECT_TRUE(surface->message()->visible());
}
