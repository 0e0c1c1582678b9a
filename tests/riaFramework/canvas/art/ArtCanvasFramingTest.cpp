/*
 * Checks how an ArtCanvas frames its content: the aspect-ratio mask, the grid and its snap model,
 * thumbnails, and the grid styles read from a style sheet. Expected values are checked through the
 * canvas's getters and events and, where drawing matters, through single pixels of a rendered
 * stage. shown() must run before render(), because it creates the stage that render() draws, and
 * runDeferred() must run again when later changes have to reach the picture. The style manager and
 * the player-mode flag are global, so each test that alters them relies on their being put back.
 */
#include "riaFramework/common/gui/controls/animation/control/AnimationManager.h"
#include "riaFramework/views/ArtCanvas.h"

#include "support/display/ImageCompare.h"
#include "support/main/ManualClock.h"
#include "TransformTool/Events/TransformContextEvent.h"
#include "TransformTool/GridModel.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/StyleSheet.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/Visitor.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using riaFramework::events::CanvasEvent;
using riaFramework::views::ArtCanvas;
using test::pixelIs;
using Rectangle = platform::display::geom::Rectangle;

// Pixels are compared as ARGB with full alpha, whereas the stage colour and the fills below are
// given as plain RGB.
constexpr uint32_t BLACK = 0xFF000000;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t RED = 0xFFFF0000;

class ArtCanvasFramingTest : public testing::Test {
protected:
    // The style manager is one instance for the whole process. Clearing it on both sides keeps
    // styles left by another test out of this one, and this one's styles out of the next.
    ArtCanvasFramingTest() { platform::ui::StyleManager::instance().clear(); }
    ~ArtCanvasFramingTest() override { platform::ui::StyleManager::instance().clear(); }

    // The canvas on a stage of its size, created and laid out.
    std::shared_ptr<ArtCanvas> shown(double width = 800, double height = 600)
    {
        stage = std::make_shared<platform::display::Stage>(static_cast<int>(width), static_cast<int>(height));
        // A black stage makes the parts cut off by the mask distinguishable from the canvas's
        // white background.
        stage->setColor(0x000000);
        auto canvas = std::make_shared<ArtCanvas>(width, height);
        stage->addChild(canvas);
        clock.runDeferred();
        return canvas;
    }

    // The stage drawn into an image; with CANVAS_DUMP_DIR set, also written there to look at.
    std::shared_ptr<platform::display::BitmapData> render(const std::string& name)
    {
        // The image is opaque and starts black at the stage's size, so image coordinates equal
        // stage coordinates.
        auto image = platform::display::BitmapData::create(stage->stageWidth(), stage->stageHeight(), false, BLACK);
        image->draw(*stage);
        dump(*image, name);
        return image;
    }

    static void dump(platform::display::BitmapData& image, const std::string& name)
    {
        // Without the variable nothing is encoded or written, and a file that cannot be opened is
        // skipped silently, so dumping never decides a test's result.
        if (const char* dir = std::getenv("CANVAS_DUMP_DIR")) {
            const auto png = image.encodePNG();
            if (std::FILE* file = std::fopen((std::string(dir) + "/" + name + ".png").c_str(), "wb")) {
                std::fwrite(png.data(), 1, png.size(), file);
                std::fclose(file);
            }
        }
    }

    // A red rectangle's view as the visitor makes it, put on the canvas and drawn.
    static ArtCanvas::ViewPtr addRedRectangle(ArtCanvas& canvas, double x, double y, double w, double h)
    {
        auto shape = std::make_shared<riaFramework::data::ShapeRectangle>(x, y, w, h);
        shape->setFill(std::make_shared<platform::vector::SolidFill>(0xFF0000));
        // Without a stroke only the fill gives the shape its colour, so the pixels sampled near it
        // depend on the red alone.
        shape->setStroke(nullptr);
        shape->accept(*riaFramework::factories::Visitor::instance());
        // The visitor is a shared instance, so the view is fetched straight after accept(), before
        // another shape is passed through it.
        auto view = riaFramework::factories::Visitor::instance()->view();
        canvas.addShape(view);
        auto update = std::make_shared<riaFramework::events::ShapeEvent>(riaFramework::events::ShapeEvent::SHAPE_UPDATED);
        update->shape = shape;
        update->quickDraw = true;
        // The update goes out on the shape after its view has joined the canvas; the view gets its
        // picture from this notice.
        shape->dispatchEvent(update);
        return view;
    }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage;
};

// In a player the mask's width and height are the canvas's divided by its scale factors: an 800x600 canvas at
// half scale takes a 1600x1200 area, and its wide band 1600x900.
TEST_F(ArtCanvasFramingTest, InAPlayerTheMaskTakesTheCanvasSizeDividedByItsScale)
{
    using applications::common::gui::controls::animation::control::AnimationManager;
    auto canvas = shown();
    canvas->setScaleX(0.5);
    canvas->setScaleY(0.5);
    Rectangle reported;
    auto onChange = canvas->addEventListener(TransformTool::Events::TransformContextEvent::ASPECT_RATIO_CHANGE,
        [&](platform::core::Event& e) { reported = static_cast<TransformTool::Events::TransformContextEvent&>(e).maskRectangle; });
    // The flag is static and applies to every canvas, so it is on only for this one call; the
    // other tests expect the mask in unscaled canvas units. Here 800 / 0.5 = 1600 and 600 / 0.5 =
    // 1200; a 16:9 band is 1600 / (16 / 9) = 900 high and starts at (1200 - 900) / 2 = 150.
    AnimationManager::PLAYER_MODE = true;
    canvas->setAspectRatio("wide");
    AnimationManager::PLAYER_MODE = false;
    EXPECT_EQ(reported, (Rectangle{0, 150, 1600, 900}));
}

TEST_F(ArtCanvasFramingTest, AWideCanvasShowsItsBandAndTheDefaultGridAtItsCrossings)
{
    auto canvas = shown();
    int changes = 0;
    Rectangle reported;
    auto onChange = canvas->addEventListener(
        TransformTool::Events::TransformContextEvent::ASPECT_RATIO_CHANGE, [&](platform::core::Event& e) {
            ++changes;
            reported = static_cast<TransformTool::Events::TransformContextEvent&>(e).maskRectangle;
        });
    canvas->setAspectRatio("wide");
    // Setting the ratio it already has raises no second event, which is why the count stays at 1.
    // The band is 800 / (16 / 9) = 450 high and starts at (600 - 450) / 2 = 75.
    canvas->setAspectRatio("wide");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(reported, (Rectangle{0, 75, 800, 450}));
    EXPECT_EQ(canvas->correctBounds(), (Rectangle{0, 75, 800, 450}));

    canvas->setGridType("default");
    ASSERT_TRUE(canvas->gridModel());
    // The grid is laid over the band, not the whole canvas: 80 columns over 800 make cells 10
    // wide, and 60 rows over 450 make them 7.5 high.
    EXPECT_EQ(canvas->gridModel()->rowsCount(), 60);
    EXPECT_EQ(canvas->gridModel()->columnsCount(), 80);
    EXPECT_EQ(canvas->gridModel()->gridBounds(), (Rectangle{0, 75, 800, 450}));
    canvas->setIsPlaying(false);  // the grid shows: not playing, a current layer, a grid type
    EXPECT_TRUE(canvas->isShowGrid());
    // Lets the deferred work caused by the ratio and grid changes finish before the stage is
    // drawn.
    clock.runDeferred();
    auto image = render("wide-default-grid");

    // Outside the band the mask leaves the stage black; inside, the white background.
    EXPECT_TRUE(pixelIs(*image, 400, 30, BLACK));
    EXPECT_TRUE(pixelIs(*image, 400, 570, BLACK));
    // The band covers rows 75 to 524, so 74 and 525 are the nearest rows outside it and catch a
    // mask that is off by one.
    EXPECT_TRUE(pixelIs(*image, 400, 74, BLACK));
    EXPECT_TRUE(pixelIs(*image, 400, 525, BLACK));
    // A cell's middle is white; a vertical line and a crossing are the grey grid over white.
    const uint32_t cell = image->getPixel32(405, 300);
    EXPECT_TRUE(pixelIs(*image, 405, 301, WHITE, 3)) << test::hex(cell);
    const uint32_t line = image->getPixel32(400, 301);
    // The low byte is the blue channel. The bounds demand a line that is darker than the white
    // cell yet still light, as a translucent line over white is.
    EXPECT_LT(line & 0xFF, 0xF8u) << test::hex(line);
    EXPECT_GT(line & 0xFF, 0xC0u) << test::hex(line);
    int crossings = 0;
    // Walks down the vertical line at x = 400 and counts the pixels more than 4 levels darker than
    // the line itself, which is where a horizontal line adds to it. The arithmetic is unsigned, so
    // the subtraction relies on the line's blue being at least 4, which the lower bound above
    // checks.
    for (int y = 76; y < 525; ++y)
        if ((image->getPixel32(400, y) & 0xFF) < (line & 0xFF) - 4)
            ++crossings;
    EXPECT_GT(crossings, 0);
}

TEST_F(ArtCanvasFramingTest, TheGridTypeBuildsTheSnapModel)
{
    auto canvas = shown();
    int shownOrHidden = 0;
    auto onGrid = canvas->addEventListener(CanvasEvent::SHOW_HIDE_GRID, [&](auto&) { ++shownOrHidden; });
    canvas->setGridType("4_4");
    EXPECT_EQ(canvas->gridModel()->rowsCount(), 4);
    EXPECT_EQ(canvas->gridModel()->columnsCount(), 4);
    canvas->gridModel()->setSnapToGrid(true);
    // Keeps hold of the model to show that an empty grid type leaves the same object in place and
    // only switches its snapping off.
    auto model = canvas->gridModel();
    canvas->setGridType("");
    EXPECT_EQ(canvas->gridModel(), model);
    EXPECT_FALSE(model->snapToGrid());

    // Playing hides the grid; each update raises one notice.
    canvas->setGridType("default");
    canvas->setIsPlaying(false);
    EXPECT_TRUE(canvas->isShowGrid());
    canvas->setIsPlaying(true);
    EXPECT_FALSE(canvas->isShowGrid());
    // Two notices in all, one for each setIsPlaying() call, although the grid type was set three
    // times as well.
    EXPECT_EQ(shownOrHidden, 2);
    canvas->setIsPlaying(false);
    canvas->createLayer("ContentLayer");
    // With every layer hidden no current layer is left, so the grid stays hidden although the
    // canvas is not playing and has a grid type.
    canvas->hideAllLayers();
    EXPECT_FALSE(canvas->isShowGrid());
}

TEST_F(ArtCanvasFramingTest, InAWideCanvasOfAnotherSizeGridAndMaskFollowTheCanvasSize)
{
    auto canvas = shown(1024, 768);
    canvas->setAspectRatio("wide");
    // 1024 / (16 / 9) = 576, centred in 768.
    EXPECT_EQ(canvas->correctBounds(), (Rectangle{0, 96, 1024, 576}));
    canvas->setGridType("default");
    EXPECT_EQ(canvas->gridModel()->gridBounds(), (Rectangle{0, 96, 1024, 576}));
    auto image = render("wide-1024");
    EXPECT_TRUE(pixelIs(*image, 500, 95, BLACK));
    EXPECT_TRUE(pixelIs(*image, 500, 96, WHITE));
    // The band ends before 96 + 576 = 672, so 671 is its last white row.
    EXPECT_TRUE(pixelIs(*image, 500, 671, WHITE));
    EXPECT_TRUE(pixelIs(*image, 500, 672, BLACK));
}

TEST_F(ArtCanvasFramingTest, AThumbnailIsScaledAndLeavesTheGridOut)
{
    // Not on any display list: the thumbnail creates it on the spot and leaves it detached.
    auto canvas = std::make_shared<ArtCanvas>(800, 600);
    addRedRectangle(*canvas, 0, 0, 400, 300);
    auto thumb = canvas->getThumb(0.09);
    ASSERT_TRUE(thumb);
    // 800 * 0.09 = 72 and 600 * 0.09 = 54. The red rectangle shrinks to about 36 by 27, so (10,
    // 10) falls inside it and (60, 45) on the white background.
    EXPECT_EQ(thumb->width(), 72);
    EXPECT_EQ(thumb->height(), 54);
    EXPECT_EQ(canvas->parent(), nullptr);
    EXPECT_TRUE(canvas->visible());
    EXPECT_TRUE(pixelIs(*thumb, 10, 10, RED, 8));
    EXPECT_TRUE(pixelIs(*thumb, 60, 45, WHITE, 8));

    // On a stage with a visible grid: no grid in the picture, visible again afterwards.
    auto onStage = shown();
    onStage->setGridType("10_10");
    onStage->setIsPlaying(false);
    ASSERT_TRUE(onStage->isShowGrid());
    clock.runDeferred();
    auto withGrid = render("grid-10");
    // Ten columns over 800 and ten rows over 600 make cells of 80 by 60, so (80, 300) is a
    // crossing of two grid lines.
    EXPECT_FALSE(pixelIs(*withGrid, 80, 300, WHITE, 3));
    auto big = onStage->getThumb(1);
    // At scale 1 this 20 by 20 region surrounds the same crossing, so a grid line left in the
    // thumbnail would show up in it.
    EXPECT_TRUE(test::regionIs(*big, 70, 290, 20, 20, WHITE, 3));
    EXPECT_TRUE(onStage->isShowGrid());
    EXPECT_EQ(onStage->parent(), stage.get());

    // A part of the canvas.
    auto part = canvas->getThumb(0.5, Rectangle{300, 200, 200, 200});
    // The 200 by 200 part is halved to 100 by 100. The rectangle's corner at (400, 300) lands at
    // (50, 50), so (20, 20), canvas point (340, 240), is red and (80, 80), canvas point (460,
    // 360), is white.
    EXPECT_EQ(part->width(), 100);
    EXPECT_EQ(part->height(), 100);
    EXPECT_TRUE(pixelIs(*part, 20, 20, RED, 8));
    EXPECT_TRUE(pixelIs(*part, 80, 80, WHITE, 8));
}

TEST_F(ArtCanvasFramingTest, GridStylesComeFromTheStyleSheet)
{
    // The sheet is applied before the canvas exists, so the canvas meets these values while it is
    // being created and laid out.
    platform::ui::StyleManager::instance().apply(platform::ui::StyleSheet::parse(
        "ArtCanvas { gridLinesColor: #00FF00; gridLinesAlpha: 0.5; gridDashSize: 3; gridLineSpacing: 2; }"));
    auto canvas = shown();
    EXPECT_EQ(canvas->gridLinesColor(), 0x00FF00u);
    EXPECT_EQ(canvas->gridLinesAlpha(), 0.5);
    EXPECT_EQ(canvas->gridDashSize(), 3);
    EXPECT_EQ(canvas->gridLineSpacing(), 2);

    // Black and a zero opacity are not taken.
    platform::ui::StyleManager::instance().clear();
    platform::ui::StyleManager::instance().apply(
        platform::ui::StyleSheet::parse("ArtCanvas { gridLinesColor: #000000; gridLinesAlpha: 0; }"));
    auto plain = shown();
    // With both values refused, the canvas keeps its own defaults, a blue line colour and full
    // opacity.
    EXPECT_EQ(plain->gridLinesColor(), 0x3DA3DBu);
    EXPECT_EQ(plain->gridLinesAlpha(), 1);
}

}  // namespace
