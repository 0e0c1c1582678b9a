/*
 * Checks that a live sprite can be exchanged for a bitmap snapshot of itself and put back. Scene
 * builds a shape, its view and a content sprite, and the tests hand content and view to the shared
 * BitmapReplacement instance, then read child order, parents and pixels. The red and blue halves
 * make scaling, mirroring and turning show in single pixels. The instance outlives each test and
 * looks snapshots up by content, so a test that swaps puts its content back before it ends.
 */
#include "riaFramework/utils/BitmapReplacement.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "riaFramework/data/ShapeImage.h"

#include "support/display/ImageCompare.h"
#include "support/riaFramework/ShapeViewDouble.h"
#include "riaFramework/views/assets/AssetViewFixture.h"

#include <gtest/gtest.h>

using platform::display::Bitmap;
using platform::display::BitmapData;
using platform::display::Sprite;
using riaFramework::data::ShapeImage;
using riaFramework::utils::BitmapReplacement;

namespace {

// Colours are ARGB with alpha in the top byte. All three are opaque, so a pixel of 0 in the checks
// means that nothing was drawn there.
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;
constexpr uint32_t GREEN = 0xFF00FF00;

// A view of a picture shape holding content of a red left half and a blue right half.
struct Scene {
    std::shared_ptr<ShapeImage> shape;
    std::shared_ptr<test::ShapeViewDouble> view;
    std::shared_ptr<Sprite> content;

    Scene(double x, double y, double width, double height, int pictureWidth = 40, int pictureHeight = 20)
    {
        shape = std::make_shared<ShapeImage>(x, y, width, height);
        // The picture's own size is kept apart from the shape's size, so a 40 x 20 picture can
        // stand in a shape of 800 x 600.
        shape->setOrgWidth(pictureWidth);
        shape->setOrgHeight(pictureHeight);
        view = std::make_shared<test::ShapeViewDouble>(shape);
        content = std::make_shared<Sprite>();
        // The picture goes in before the size is set, so the width and height below stretch it to
        // the shape's box.
        content->addChild(std::make_shared<Bitmap>(assetviews::halves(pictureWidth, pictureHeight, RED, BLUE)));
        content->setX(x);
        content->setY(y);
        content->setWidth(width);
        content->setHeight(height);
        view->addChild(content);
    }

    // Draws onto a transparent canvas without a matrix, so pixel positions in the result are
    // positions in the view.
    std::shared_ptr<BitmapData> render(int width, int height) const
    {
        auto image = BitmapData::create(width, height, true, 0);
        image->draw(*view);
        return image;
    }
};

}  // namespace

TEST(BitmapReplacement, CapturesAtMost1000InTheSideTestedFirstAndScalesPixelsByQuality)
{
    struct Case {
        double width, height, quality;
        int pixelsWide, pixelsHigh;
    };
    // The width is tested first: 2000 x 500 is halved to 1000 x 250. Only when the width is within
    // the limit does the height decide, as in 500 x 2000, which becomes 250 x 1000. With 1200 x
    // 3000 the width sets the factor 1000/1200, and the height stays above the limit at 2500.
    // Quality 2 doubles 400 x 300.
    for (const Case& c : {Case{800, 600, 1, 800, 600}, Case{2000, 500, 1, 1000, 250}, Case{500, 2000, 1, 250, 1000},
             Case{1200, 3000, 1, 1000, 2500}, Case{400, 300, 2, 800, 600}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " quality " << c.quality);
        Scene scene(0, 0, c.width, c.height);
        auto snapshot = BitmapReplacement::instance().getCorrespondingBitmap(
            scene.content, *scene.view, c.width, c.height, c.quality);
        ASSERT_TRUE(snapshot);
        EXPECT_EQ(snapshot->bitmapData()->width(), c.pixelsWide);
        EXPECT_EQ(snapshot->bitmapData()->height(), c.pixelsHigh);
        // The displayed size stays the requested one whatever the pixel count: a capture 1000
        // pixels wide is shown at 2000.
        EXPECT_DOUBLE_EQ(snapshot->width(), c.width);
        EXPECT_DOUBLE_EQ(snapshot->height(), c.height);
        EXPECT_TRUE(snapshot->smoothing());
        // The whole picture is in the capture, halves as drawn.
        const auto& pixels = *snapshot->bitmapData();
        // The probes sit in the middle of each half, at 250 and 750 for 1000 pixels, well away
        // from the seam where smoothing may blend the colours.
        EXPECT_TRUE(test::pixelIs(pixels, c.pixelsWide / 4, c.pixelsHigh / 2, RED));
        EXPECT_TRUE(test::pixelIs(pixels, c.pixelsWide * 3 / 4, c.pixelsHigh / 2, BLUE));
        // The content keeps its place.
        EXPECT_DOUBLE_EQ(scene.content->width(), c.width);
        // Asking for the bitmap only captures; the swap in the view is made by replaceToBitmap.
        EXPECT_EQ(scene.view->getChildAt(0), scene.content);
    }
}

TEST(BitmapReplacement, SwapsOnceAndPutsTheContentBackReleasingTheSnapshot)
{
    auto& cache = BitmapReplacement::instance();
    Scene scene(10, 10, 40, 20);
    // A second child above the content makes the stacking visible: the content starts at index 0
    // and the cover at 1.
    auto cover = std::make_shared<Sprite>();
    scene.view->addChild(cover);

    cache.replaceFromBitmap(scene.content);  // nothing to put back
    EXPECT_EQ(scene.view->numChildren(), 2);

    cache.replaceToBitmap(scene.content, *scene.view, 10, 10, 40, 20);
    auto snapshot = cache.getBitmap(scene.content);
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(scene.content->parent(), nullptr);
    EXPECT_EQ(scene.view->getChildAt(1), snapshot);  // topmost
    auto shown = scene.render(60, 40);
    // The content spans x 10 to 50, so 15 falls in the red half and 45 in the blue one.
    EXPECT_TRUE(test::pixelIs(*shown, 15, 20, RED));
    EXPECT_TRUE(test::pixelIs(*shown, 45, 20, BLUE));

    // A repeated call while the snapshot stands must change nothing: same bitmap, same number of
    // children.
    cache.replaceToBitmap(scene.content, *scene.view, 10, 10, 40, 20);
    EXPECT_EQ(cache.getBitmap(scene.content), snapshot);
    EXPECT_EQ(scene.view->numChildren(), 2);

    // The pixel data is held here past the swap back, to show that it is disposed explicitly and
    // not just when the last pointer goes.
    auto pixels = snapshot->bitmapData();
    cache.replaceFromBitmap(scene.content);
    EXPECT_EQ(cache.getBitmap(scene.content), nullptr);
    EXPECT_FALSE(pixels->valid());
    // The content takes the snapshot's index, not its former one, so it comes back above the
    // cover.
    EXPECT_EQ(scene.view->getChildAt(1), scene.content);  // where the snapshot stood
    EXPECT_EQ(snapshot->parent(), nullptr);

    cache.replaceToBitmap(scene.content, *scene.view, 10, 10, 40, 20);
    auto again = cache.getBitmap(scene.content);
    ASSERT_TRUE(again);
    // The old snapshot is still held by this test, so its address cannot be reused and the
    // inequality proves a new object.
    EXPECT_NE(again, snapshot);
    cache.replaceFromBitmap(scene.content);
}

TEST(BitmapReplacement, ATurnedAndMirroredSnapshotTurnsAboutItsOwnCentreWhereverItStands)
{
    auto& cache = BitmapReplacement::instance();
    // Two positions are needed because a turn about the wrong point would be off by an amount that
    // depends on where the shape stands.
    for (double at : {20.0, 90.0}) {
        SCOPED_TRACE(at);
        Scene scene(at, at, 40, 20);
        scene.shape->setRotation(90);
        scene.shape->setIsHorizontalFlip(true);
        cache.replaceToBitmap(scene.content, *scene.view, at, at, 40, 20);
        auto shown = scene.render(200, 200);
        // Mirrored, red is on the right; turned a quarter clockwise about the centre, the right goes down.
        const int cx = int(at) + 20;
        // The centre is (40, 30) in the first round and (110, 100) in the second. Turned, the 40 x
        // 20 box covers 10 to each side and 20 up and down, so probes 15 away hit vertically and
        // miss sideways.
        const int cy = int(at) + 10;
        EXPECT_TRUE(test::pixelIs(*shown, cx, cy + 15, RED));
        EXPECT_TRUE(test::pixelIs(*shown, cx, cy - 15, BLUE));
        EXPECT_TRUE(test::pixelIs(*shown, cx - 15, cy, 0));  // outside the turned 20-wide strip
        EXPECT_TRUE(test::pixelIs(*shown, cx + 15, cy, 0));

        // Moved and resized, it is placed again without a new capture: the pixels are the same.
        auto pixels = cache.getBitmap(scene.content)->bitmapData();
        scene.shape->setRotation(0);
        scene.shape->setIsHorizontalFlip(false);
        scene.shape->setX(0);
        scene.shape->setY(0);
        scene.shape->setWidth(80);
        scene.shape->setHeight(20);
        // The call gets no coordinates, so the shape must be changed before it. At 80 x 20 from
        // the origin, red spans 0 to 40 and blue 40 to 80.
        cache.updateBitmapMatrix(scene.content, *scene.view);
        EXPECT_EQ(cache.getBitmap(scene.content)->bitmapData(), pixels);
        shown = scene.render(200, 200);
        EXPECT_TRUE(test::pixelIs(*shown, 20, 10, RED));
        EXPECT_TRUE(test::pixelIs(*shown, 60, 10, BLUE));
        cache.replaceFromBitmap(scene.content);
    }
}

TEST(BitmapReplacement, ARectangleSnapshotHoldsEveryLayerOfTheViewAtTheContentsIndex)
{
    auto& cache = BitmapReplacement::instance();
    Scene scene(0, 0, 40, 20);
    auto backdrop = std::make_shared<Sprite>();
    // The fill takes a colour without alpha, so the top byte is masked off.
    backdrop->graphics().beginFill(GREEN & 0xFFFFFF);
    backdrop->graphics().drawRect(0, 0, 60, 40);
    backdrop->graphics().endFill();
    scene.view->addChildAt(backdrop, 0);
    auto cover = std::make_shared<Sprite>();
    scene.view->addChild(cover);

    cache.replaceToBitmapRectangle(scene.content, *scene.view, {0, 0, 60, 40});
    auto snapshot = cache.getBitmap(scene.content);
    ASSERT_TRUE(snapshot);
    // Here the snapshot takes the content's place between backdrop and cover, whereas
    // replaceToBitmap puts it on top.
    EXPECT_EQ(scene.view->getChildIndex(snapshot.get()), 1);
    EXPECT_EQ(scene.content->parent(), nullptr);
    const auto& pixels = *snapshot->bitmapData();
    EXPECT_EQ(pixels.width(), 60);
    EXPECT_TRUE(test::pixelIs(pixels, 5, 10, RED));
    EXPECT_TRUE(test::pixelIs(pixels, 35, 10, BLUE));
    EXPECT_TRUE(test::pixelIs(pixels, 50, 30, GREEN));  // the backdrop beside the content

    cache.replaceFromBitmap(scene.content);
    EXPECT_EQ(scene.view->getChildIndex(scene.content.get()), 1);
}

TEST(BitmapReplacement, NothingHappensWithoutContentWithoutSizeOrWhenTheCaptureCannotBeAllocated)
{
    auto& cache = BitmapReplacement::instance();
    Scene scene(0, 0, 40, 20);
    // A null content, a zero width and a zero height are each refused without leaving a snapshot
    // behind.
    cache.replaceToBitmap(nullptr, *scene.view, 0, 0, 40, 20);
    cache.replaceToBitmap(scene.content, *scene.view, 0, 0, 0, 20);
    cache.replaceToBitmapRectangle(scene.content, *scene.view, {0, 0, 40, 0});
    EXPECT_EQ(cache.getBitmap(scene.content), nullptr);

    // 1000 wide and 9000 high: 9000 rows cannot be allocated, the live content stays.
    Scene tall(0, 0, 1000, 9000);
    // A width of exactly 1000 already decides the scale, with a factor of 1, so the height is not
    // brought down.
    cache.replaceToBitmap(tall.content, *tall.view, 0, 0, 1000, 9000);
    EXPECT_EQ(cache.getBitmap(tall.content), nullptr);
    // A failed capture must leave the content in the view, or the shape would vanish from the
    // screen.
    EXPECT_EQ(tall.view->getChildAt(0), tall.content);
}
