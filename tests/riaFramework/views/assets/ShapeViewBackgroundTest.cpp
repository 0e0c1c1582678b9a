/*
 * Checks a background view through rendered pixels and through the geometry of its holder, border
 * and mask. The helpers build an 800 x 600 shape, attach a view and draw it onto a transparent
 * image of the same size. A picture reaches the view either in a sprite put on the shape
 * beforehand or from the fixture's server, and then the test pumps until the shape reports its
 * asset. Names, content and served files must be in place before viewOf, because a load starts
 * inside that call.
 */
#include "riaFramework/views/shapes/ShapeViewBackground.h"

#include "foundation/kernel/captions/CaptionManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/media/MovieClip.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/events/CanvasEvent.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/IArtCanvas.h"

#include "riaFramework/views/assets/AssetViewFixture.h"
#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

using assetviews::AssetViewTest;
using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::Sprite;
using riaFramework::data::ShapeBackground;
using riaFramework::events::ShapeEvent;
using riaFramework::views::shapes::ShapeViewBackground;

namespace {

constexpr uint32_t GREEN = 0xFF00FF00;
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;

// The default stroke has alpha 0 and so leaves no line in the image, yet its weight of 1 still
// shapes the border: in the wide test x is 0.5 and the width 799.
std::shared_ptr<ShapeBackground> background(const std::string& ratio = "normal", double strokeWeight = 1,
    double strokeAlpha = 0)
{
    auto shape = std::make_shared<ShapeBackground>(800, 600);
    // The fill takes RGB without alpha, so 0xFF00FF00 is cut to 0x00FF00; rendered pixels are
    // compared with the full ARGB constant.
    shape->setFill(std::make_shared<platform::vector::SolidFill>(GREEN & 0xFFFFFF));
    shape->setStroke(std::make_shared<platform::vector::SolidStroke>(0, strokeAlpha, strokeWeight));
    shape->setAspectRatio(ratio);
    return shape;
}

// As the view factory does: the view joins the shape's targets, then gets the shape.
std::shared_ptr<ShapeViewBackground> viewOf(const std::shared_ptr<ShapeBackground>& shape)
{
    auto view = std::make_shared<ShapeViewBackground>();
    // This is a copy of the list; writing the extended copy back keeps targets that were
    // registered earlier.
    auto targets = shape->graphicsTargets();
    targets.push_back(view);
    shape->setGraphicsTargets(targets);
    view->setShape(shape);
    return view;
}

// An 800 x 600 blue picture with a red block at (100, 100, 200, 100), handed over in a sprite.
std::shared_ptr<Sprite> markedPicture()
{
    // The picture is as large as the shape, so its natural scale is 1 and the holder's scale can
    // be read directly as the zoom factor.
    auto pixels = BitmapData::create(800, 600, true, BLUE);
    pixels->fillRect({100, 100, 200, 100}, RED);
    auto sprite = std::make_shared<Sprite>();
    sprite->addChild(std::make_shared<Bitmap>(pixels));
    return sprite;
}

std::shared_ptr<BitmapData> render(platform::display::DisplayObject& view)
{
    // The image starts fully transparent, so a pixel of 0 proves that nothing was drawn there. The
    // mask checks depend on this.
    auto image = BitmapData::create(800, 600, true, 0);
    image->draw(view);
    return image;
}

// A canvas whose background view is given.
class Canvas : public Sprite, public riaFramework::views::IArtCanvas {
public:
    // Null until a test sets it. A second background on the same canvas takes its ratio from the
    // view returned here.
    std::shared_ptr<platform::display::DisplayObject> background;
    void showLayer(const std::string&, bool, bool) override {}
    std::shared_ptr<platform::display::DisplayObject> backgroundShapeView() const override { return background; }
    ShapeViews shapeViewList() const override { return {}; }
};

}  // namespace

TEST(ShapeViewBackground, KeepsItsFourChildrenInOrderAndDrawsTheFillInsideTheMask)
{
    // The stroke is opaque here, unlike the default, so that the border can be seen in the
    // rendered image.
    auto shape = background("normal", 3, 1);
    auto view = viewOf(shape);
    ASSERT_EQ(view->numChildren(), 4);
    EXPECT_EQ(view->getChildAt(1), view->backgroundSprite());
    EXPECT_EQ(view->getChildAt(2), view->borderView());
    EXPECT_EQ(view->getChildAt(3), view->backgroundMask());
    EXPECT_EQ(view->backgroundMask()->name(), "mask");
    EXPECT_EQ(view->mask(), view->backgroundMask());
    EXPECT_FALSE(view->mouseChildren());

    // A stroke of weight 3 puts the border's line halves inside the shape.
    const auto& border = *view->borderModel();
    EXPECT_DOUBLE_EQ(border.x(), 1.5);
    EXPECT_DOUBLE_EQ(border.y(), 1.5);
    EXPECT_DOUBLE_EQ(border.width(), 797);
    EXPECT_DOUBLE_EQ(border.height(), 597);
    auto image = render(*view);
    EXPECT_TRUE(test::pixelIs(*image, 400, 300, GREEN));
    // A line of weight 3 centred on y 1.5 covers y 0 to 3, so row 1 lies within it.
    EXPECT_TRUE(test::pixelIs(*image, 400, 1, 0xFF000000));  // the border line
}

// With false as second argument the rectangle is in the picture's natural coordinates; without it,
// in those of the view as zoomed at that moment. The second call thus turns (0, 0, 800, 400) back
// into x = (0 + 400) / 4 = 100, width = 800 / 4 = 200 and height = 400 / 4 = 100.
TEST(ShapeViewBackground, ZoomsAHotSpotToFillTheShapeAndResetsToTheNaturalSize)
{
    auto shape = background();
    shape->setTempContent(markedPicture());
    shape->setLogicalName("handed");
    auto view = viewOf(shape);
    const auto& holder = *view->backgroundSprite();
    ASSERT_EQ(holder.numChildren(), 1);

    auto shown = view->zoomBackground(ShapeViewBackground::Rectangle(100, 100, 200, 100), false);
    EXPECT_EQ(shown, ShapeViewBackground::Rectangle(100, 100, 200, 100));
    EXPECT_DOUBLE_EQ(holder.scaleX(), 4);  // the smaller of 800 / 200 and 600 / 100
    EXPECT_DOUBLE_EQ(holder.scaleY(), 4);
    // The offset brings the hot spot's corner to the origin: -100 * 4 = -400 on both axes.
    EXPECT_DOUBLE_EQ(holder.x(), -400);
    EXPECT_DOUBLE_EQ(holder.y(), -400);
    auto image = render(*view);
    EXPECT_TRUE(test::regionIs(*image, 10, 10, 780, 380, RED));  // the hot spot, top-left aligned
    // This pixel comes from ((400 + 400) / 4, (500 + 400) / 4) = (200, 225) in the picture, below
    // the red block, which ends at y 200.
    EXPECT_TRUE(test::pixelIs(*image, 400, 500, BLUE));

    // Given again in the zoomed view's coordinates, the same area comes back.
    EXPECT_EQ(view->zoomBackground(ShapeViewBackground::Rectangle(0, 0, 800, 400)),
        ShapeViewBackground::Rectangle(100, 100, 200, 100));

    // An empty optional undoes the zoom and returns an empty rectangle. It has to come before the
    // limit checks below, which start from the unzoomed size.
    EXPECT_EQ(view->zoomBackground(std::nullopt), ShapeViewBackground::Rectangle());
    EXPECT_DOUBLE_EQ(holder.scaleX(), 1);
    EXPECT_DOUBLE_EQ(holder.x(), 0);

    // An unzoomed 800 x 600 background: a 100 x 100 area needs zoom 6, a 400 x 400 one 1.5.
    EXPECT_FALSE(view->checkMaxZoom(100, 100, 4));
    EXPECT_TRUE(view->checkMaxZoom(400, 400, 4));
}

// The band is 800 * 9 / 16 = 450 high and starts at (600 - 450) / 2 = 75. The mask has exactly
// these values, while the border is moved in by half its weight of 1, which gives 75.5 and 449.
TEST(ShapeViewBackground, AWideSlideFramesTheCentredSixteenByNineBand)
{
    auto shape = background("wide");
    shape->setTempContent(markedPicture());
    shape->setLogicalName("handed");
    auto view = viewOf(shape);
    EXPECT_EQ(view->effectiveAspectRatio(), "wide");
    const auto& border = *view->borderModel();
    EXPECT_DOUBLE_EQ(border.x(), 0.5);
    EXPECT_DOUBLE_EQ(border.y(), 75.5);
    EXPECT_DOUBLE_EQ(border.width(), 799);
    EXPECT_DOUBLE_EQ(border.height(), 449);
    const auto& mask = *view->backgroundMask();
    EXPECT_DOUBLE_EQ(mask.y(), 75);
    EXPECT_DOUBLE_EQ(mask.height(), 450);

    // The rectangle is measured from the band's top, not from the shape's. Its scale is the
    // smaller of 800 / 800 and 450 / 450, so the holder is just moved down by 75.
    auto shown = view->zoomBackground(ShapeViewBackground::Rectangle(0, 0, 800, 450), false);
    EXPECT_EQ(shown, ShapeViewBackground::Rectangle(0, 0, 800, 450));
    EXPECT_DOUBLE_EQ(view->backgroundSprite()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(view->backgroundSprite()->y(), 75);
    auto image = render(*view);
    EXPECT_TRUE(test::pixelIs(*image, 400, 70, 0));    // above the band: masked
    EXPECT_TRUE(test::pixelIs(*image, 400, 530, 0));   // below it
    EXPECT_TRUE(test::pixelIs(*image, 400, 80, BLUE));  // the picture's top row at the band's top
    EXPECT_TRUE(test::pixelIs(*image, 150, 75 + 150, RED));

    // A wide background above the slide's top is zoomed without the band's offset.
    shape->setY(-10);
    view->zoomBackground(ShapeViewBackground::Rectangle(0, 0, 800, 450), false);
    EXPECT_DOUBLE_EQ(view->backgroundSprite()->y(), 0);
}

// The second view gets its shape before it has a parent, so the canvas cannot be consulted at that
// point. Once both views are on the canvas, an update event on the shape makes the view report
// "wide" although its own shape says "normal", and its border moves to the band.
TEST(ShapeViewBackground, ASecondBackgroundOnACanvasFollowsTheCanvasBackgroundsRatio)
{
    auto canvas = std::make_shared<Canvas>();
    auto main = viewOf(background("wide"));
    canvas->addChild(main);
    canvas->background = main;
    auto own = viewOf(background("normal"));
    canvas->addChild(own);
    own->borderModel();
    own->zoomBackground(std::nullopt);
    auto update = std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED);
    own->shape()->dispatchEvent(update);
    EXPECT_EQ(own->effectiveAspectRatio(), "wide");
    EXPECT_DOUBLE_EQ(own->borderModel()->y(), 75.5);
    EXPECT_EQ(main->effectiveAspectRatio(), "wide");
}

// The zoom is requested while the picture is still loading. On arrival 400 x 300 is stretched by
// 800 / 400 = 2, which overwrites the scale of 4, but the offset of -100 * 4 = -400 computed by
// the zoom remains.
TEST_F(AssetViewTest, APictureArrivingAfterAZoomIsStretchedToTheShapeAndKeepsTheOffsets)
{
    serve("bg", "/pics/bg.png", assetviews::toText(assetviews::pngBytes(400, 300, BLUE)), "image/png");
    auto shape = background();
    shape->setLogicalName("bg");
    int reports = 0;
    // Added before viewOf, since a report can be sent from inside setShape, as it is for an
    // unknown name in the next test.
    shape->addEventListener(ShapeEvent::SHAPE_ASSET_ADDED, [&](platform::core::Event&) { ++reports; });
    auto view = viewOf(shape);
    int changed = 0;
    view->addEventListener(riaFramework::events::CanvasEvent::BACKGROUND_FILL_IMAGE_CHANGED,
        [&](platform::core::Event&) { ++changed; });
    EXPECT_TRUE(shape->isLoadingAsset());
    view->zoomBackground(ShapeViewBackground::Rectangle(100, 100, 200, 150), false);

    runUntil([&] { return reports == 1; });
    EXPECT_FALSE(shape->isLoadingAsset());
    const auto& holder = *view->backgroundSprite();
    EXPECT_EQ(holder.numChildren(), 1);
    EXPECT_DOUBLE_EQ(holder.scaleX(), 2);  // 400 stretched to 800: the zoom's 4 is replaced
    EXPECT_DOUBLE_EQ(holder.x(), -400);
    EXPECT_DOUBLE_EQ(holder.y(), -400);
    EXPECT_GE(changed, 1);
    EXPECT_EQ(requestsFor("/pics/bg.png"), 1u);
}

TEST_F(AssetViewTest, ABackgroundWithoutAPictureOrWithAnUnknownOneShowsItsFillAndStillReports)
{
    auto plain = background();
    int plainReports = 0;
    plain->addEventListener(ShapeEvent::SHAPE_ASSET_ADDED, [&](platform::core::Event&) { ++plainReports; });
    auto plainView = viewOf(plain);
    EXPECT_EQ(plainReports, 0);  // no name: nothing loads
    EXPECT_FALSE(plain->isLoadingAsset());

    auto unknown = background();
    unknown->setLogicalName("nowhere");
    int unknownReports = 0;
    unknown->addEventListener(ShapeEvent::SHAPE_ASSET_ADDED, [&](platform::core::Event&) { ++unknownReports; });
    auto unknownView = viewOf(unknown);
    // The report arrives before viewOf returns, so no pumping is needed; code waiting for it is
    // released even though there is nothing to show.
    EXPECT_EQ(unknownReports, 1);
    EXPECT_EQ(unknownView->backgroundSprite()->numChildren(), 0);
    EXPECT_TRUE(test::pixelIs(*render(*unknownView), 400, 300, GREEN));
    EXPECT_TRUE(server().requests().empty());
}

// The label names serve as mode data, in frame order. Frames count from 1 and mode indexes from 0,
// so "night" is frame 2 but index 1. Control runs both ways: a label set on the shape moves the
// movie, and a mode chosen by name on the view is written back to the shape.
TEST_F(AssetViewTest, AMovieFilesFrameLabelsAreTheBackgroundsModes)
{
    serve("scene", "/movies/scene.zip",
        assetviews::movieFile(R"({"frames": ["f/day.png", "f/night.png"],
                                  "labels": [{"name": "day", "frame": 1}, {"name": "night", "frame": 2}]})",
            {{"f/day.png", assetviews::pngBytes(80, 60, RED)}, {"f/night.png", assetviews::pngBytes(80, 60, BLUE)}}),
        "application/zip");
    auto shape = background();
    shape->setLogicalName("scene");
    shape->setFrameLabel("night");
    int reports = 0;
    shape->addEventListener(ShapeEvent::SHAPE_ASSET_ADDED, [&](platform::core::Event&) { ++reports; });
    auto view = viewOf(shape);
    runUntil([&] { return reports == 1; });

    ASSERT_TRUE(view->backgroundMovie());
    auto modes = view->getModes();
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(modes[0].data, "day");
    EXPECT_EQ(modes[1].data, "night");
    EXPECT_EQ(modes[0].label, foundation::kernel::captions::CaptionManager::getCaption("Mood_day"));
    EXPECT_EQ(modes[0].type, "radio");
    EXPECT_EQ(modes[0].groupName, "one");
    EXPECT_EQ(view->backgroundMovie()->currentFrame(), 2);
    EXPECT_EQ(view->currentModeIndex(), 1);
    EXPECT_TRUE(test::pixelIs(*render(*view), 400, 300, BLUE));  // stretched over the shape

    shape->setFrameLabel("day");  // the view follows the shape
    EXPECT_EQ(view->backgroundMovie()->currentFrame(), 1);
    EXPECT_TRUE(test::pixelIs(*render(*view), 400, 300, RED));
    EXPECT_EQ(view->nextMode()->data, "night");

    view->changeMode(5);  // past the frames: the first
    EXPECT_EQ(view->backgroundMovie()->currentFrame(), 1);
    view->changeMode(std::string("night"));
    EXPECT_EQ(shape->frameLabel(), "night");
    // "night" is the last mode, so the next one wraps round to "day".
    EXPECT_EQ(view->nextMode()->data, "day");
    // Changing modes sends no further asset report; the single one belongs to the load.
    EXPECT_EQ(reports, 1);
}

TEST(ShapeViewBackground, WithBitmapReplacementTheHolderIsSwappedForASnapshotOfTheWholeView)
{
    // The flag is static and shared by all background views. It is on just while this view is made
    // and given its shape, and the later zoom still uses the bitmap, so a view settles this during
    // setup. Turning it off at once keeps other tests on the normal path.
    ShapeViewBackground::USE_BITMAP_REPLACEMENT = true;
    auto shape = background();
    shape->setTempContent(markedPicture());
    shape->setLogicalName("handed");
    auto view = viewOf(shape);
    ShapeViewBackground::USE_BITMAP_REPLACEMENT = false;
    auto parent = std::make_shared<Sprite>();
    parent->addChild(view);

    view->zoomBackground(ShapeViewBackground::Rectangle(100, 100, 200, 100), false);
    EXPECT_TRUE(view->isBitmapUsed());
    EXPECT_NE(view->getChildAt(1), view->backgroundSprite());
    auto image = render(*view);
    // At scale 4 with offset -400 this is picture pixel (200, 150), inside the red block, so the
    // snapshot shows the zoomed state.
    EXPECT_TRUE(test::pixelIs(*image, 400, 200, RED));
    EXPECT_TRUE(test::pixelIs(*image, 400, 500, BLUE));

    view->switchFromBitmap();
    EXPECT_FALSE(view->isBitmapUsed());
    EXPECT_EQ(view->getChildAt(1), view->backgroundSprite());
}
