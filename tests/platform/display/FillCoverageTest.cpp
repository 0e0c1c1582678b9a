// Anti-aliased solid, gradient and picture fills: the covered area, the fill rules, edges at and beyond
// the bitmap's borders, and seams between the bands that large fills are painted in.

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace platform::display;

namespace {

// Sum of alpha over the bitmap, in pixels fully covered.
double coveredArea(const BitmapData& data)
{
    double sum = 0;
    for (int y = 0; y < data.height(); ++y)
        for (int x = 0; x < data.width(); ++x)
            sum += (data.getPixel32(x, y) >> 24) / 255.0;
    return sum;
}

std::shared_ptr<BitmapData> drawn(const DisplayObject& o, int w = 100, int h = 100)
{
    auto data = BitmapData::create(w, h, true, 0);
    data->draw(o);
    return data;
}

}  // namespace

TEST(FillCoverage, AntiAliasedAreasMatchTheGeometry)
{
    auto circle = std::make_shared<Shape>();
    circle->graphics().beginFill(0x0000FF);
    circle->graphics().drawCircle(50.3, 49.6, 30);
    EXPECT_NEAR(coveredArea(*drawn(*circle)), std::numbers::pi * 900, 0.005 * std::numbers::pi * 900);

    // A square turned 45 degrees by its container: edges across pixels at every fraction.
    auto scene = std::make_shared<Sprite>();
    auto holder = std::make_shared<Sprite>();
    scene->addChild(holder);
    auto square = std::make_shared<Shape>();
    square->graphics().beginFill(0x00FF00);
    square->graphics().drawRect(-20, -20, 40, 40);
    holder->addChild(square);
    holder->setX(50);
    holder->setY(50);
    holder->setRotation(45);
    EXPECT_NEAR(coveredArea(*drawn(*scene)), 1600, 4);
    // Edge pixels are partly covered, not cut to whole pixels.
    const auto edge = drawn(*scene);
    int partial = 0;
    for (int x = 0; x < 100; ++x) {
        const uint32_t a = edge->getPixel32(x, 50) >> 24;
        partial += a > 10 && a < 245;
    }
    EXPECT_EQ(partial, 2);

    // Half-transparent red over white, and a stroke 4 px wide around a 20 x 20 box.
    auto over = BitmapData::create(30, 30, false, 0xFFFFFFFF);
    auto red = std::make_shared<Shape>();
    red->graphics().beginFill(0xFF0000, 0.5);
    red->graphics().drawRect(5, 5, 20, 20);
    over->draw(*red);
    EXPECT_TRUE(test::pixelIs(*over, 15, 15, 0xFFFF8080, 1));
    auto ring = std::make_shared<Shape>();
    ring->graphics().lineStyle(4, 0x000000, 1, false, "normal", "none", "miter");
    ring->graphics().drawRect(10, 10, 20, 20);
    EXPECT_NEAR(coveredArea(*drawn(*ring, 40, 40)), 24 * 24 - 16 * 16, 2);
}

TEST(FillCoverage, FillsAreEvenOddAndStrokesCoverTheirOverlaps)
{
    auto framed = std::make_shared<Shape>();
    framed->graphics().beginFill(0xFF0000);
    framed->graphics().drawRect(10, 10, 80, 80);
    framed->graphics().drawRect(30, 30, 40, 40);  // same fill: a hole
    const auto f = drawn(*framed);
    EXPECT_TRUE(test::pixelIs(*f, 20, 50, 0xFFFF0000));
    EXPECT_TRUE(test::pixelIs(*f, 50, 50, 0x00000000));

    // A thick polyline that crosses itself stays solid where its strokes overlap.
    auto cross = std::make_shared<Shape>();
    cross->graphics().lineStyle(10, 0x000000);
    cross->graphics().moveTo(10, 10);
    cross->graphics().lineTo(90, 90);
    cross->graphics().lineTo(90, 10);
    cross->graphics().lineTo(10, 90);
    const auto c = drawn(*cross);
    EXPECT_TRUE(test::pixelIs(*c, 50, 50, 0xFF000000));
    EXPECT_TRUE(test::pixelIs(*c, 90, 50, 0xFF000000));
    EXPECT_TRUE(test::pixelIs(*c, 50, 20, 0x00000000));
}

TEST(FillCoverage, ShapesBeyondTheBordersAndTheClip)
{
    // Far beyond every border: the rows it spans are covered edge to edge, nothing else.
    auto band = std::make_shared<Shape>();
    band->graphics().beginFill(0x00FF00);
    band->graphics().drawRect(-50000, 40, 100000, 20);
    band->graphics().drawCircle(1e7, 1e7, 5);
    const auto b = drawn(*band);
    EXPECT_TRUE(test::regionIs(*b, 0, 40, 100, 20, 0xFF00FF00));
    EXPECT_TRUE(test::regionIs(*b, 0, 0, 100, 40, 0x00000000));
    EXPECT_TRUE(test::regionIs(*b, 0, 60, 100, 40, 0x00000000));

    // Slanted edges crossing the left and right borders keep their slope inside.
    auto wedge = std::make_shared<Shape>();
    wedge->graphics().beginFill(0x000000);
    wedge->graphics().moveTo(-100, 0);
    wedge->graphics().lineTo(200, 0);
    wedge->graphics().lineTo(200, 100);
    wedge->graphics().lineTo(-100, 0);
    const auto w = drawn(*wedge);
    // The lower edge runs y = (x + 100) / 3: above it covered, below it not.
    EXPECT_TRUE(test::pixelIs(*w, 50, 45, 0xFF000000));
    EXPECT_TRUE(test::pixelIs(*w, 50, 55, 0x00000000));
    EXPECT_TRUE(test::pixelIs(*w, 0, 30, 0xFF000000));
    EXPECT_TRUE(test::pixelIs(*w, 0, 36, 0x00000000));

    auto clipped = BitmapData::create(100, 100, true, 0);
    auto circle = std::make_shared<Shape>();
    circle->graphics().beginFill(0xFF0000);
    circle->graphics().drawCircle(50, 50, 45);
    clipped->draw(*circle, {}, std::nullopt, "normal", geom::Rectangle(20, 20, 30, 30));
    EXPECT_TRUE(test::regionIs(*clipped, 20, 20, 30, 30, 0xFFFF0000));
    EXPECT_TRUE(test::regionIs(*clipped, 50, 20, 50, 80, 0x00000000));
    EXPECT_TRUE(test::regionIs(*clipped, 0, 0, 20, 100, 0x00000000));
}

TEST(FillCoverage, TallGradientsAndTurnedPicturesHaveNoSeams)
{
    // A vertical gradient 300 rows tall: every row a little lighter than the one above.
    auto ramp = std::make_shared<Shape>();
    geom::Matrix box;
    box.createGradientBox(300, 300, std::numbers::pi / 2, 0, 0);
    ramp->graphics().beginGradientFill("linear", {0x000000, 0x0000FF}, {1, 1}, {0, 255}, box);
    ramp->graphics().drawRect(0, 0, 20, 300);
    const auto r = drawn(*ramp, 20, 300);
    int previous = -1;
    for (int y = 1; y < 299; ++y) {
        const int blue = static_cast<int>(r->getPixel32(10, y) & 0xFF);
        ASSERT_GE(blue, previous) << "row " << y;
        ASSERT_LE(blue - previous, 3) << "row " << y;
        previous = blue;
    }
    EXPECT_TRUE(test::pixelIs(*r, 10, 150, 0xFF000080, 3));

    // A 2 x 1 picture (red, blue) scaled to 100 x 100 and turned a quarter: red on top, blue below.
    auto picture = BitmapData::create(2, 1, true, 0xFFFF0000);
    picture->setPixel32(1, 0, 0xFF0000FF);
    auto bitmap = std::make_shared<Bitmap>(picture);
    bitmap->setScaleX(50);
    bitmap->setScaleY(100);
    bitmap->setRotation(90);
    bitmap->setX(100);
    auto frame = std::make_shared<Sprite>();
    frame->addChild(bitmap);
    const auto turned = drawn(*frame);
    EXPECT_TRUE(test::regionIs(*turned, 2, 2, 96, 46, 0xFFFF0000));
    EXPECT_TRUE(test::regionIs(*turned, 2, 52, 96, 46, 0xFF0000FF));
}

namespace {

// A figure inside the box (0, 0)-(10, 10), stroked and filled with a gradient from `from` to `to`.
enum class Figure { CIRCLE, TRIANGLE, WEDGE, STAR };

std::shared_ptr<Shape> figure(Figure kind, double x, double y, uint32_t from = 0xFF0000, uint32_t to = 0x0000FF)
{
    auto shape = std::make_shared<Shape>();
    geom::Matrix box;
    box.createGradientBox(10, 10, 0, 0, 0);
    auto& g = shape->graphics();
    g.lineStyle(1, 0x000000);
    g.beginGradientFill("linear", {from, to}, {1, 1}, {0, 255}, box);
    if (kind == Figure::CIRCLE) {
        g.drawCircle(5, 5, 5);
    } else if (kind == Figure::TRIANGLE) {
        g.moveTo(0, 10);
        g.lineTo(10, 10);
        g.lineTo(5, 0);
        g.lineTo(0, 10);
    } else if (kind == Figure::WEDGE) {
        // The triangle upside down: as many points, in the same box.
        g.moveTo(0, 0);
        g.lineTo(10, 0);
        g.lineTo(5, 10);
        g.lineTo(0, 0);
    } else {
        // Crosses itself: its middle is outside under the even-odd rule.
        g.moveTo(5, 0);
        g.lineTo(8, 10);
        g.lineTo(0, 3.5);
        g.lineTo(10, 3.5);
        g.lineTo(2, 10);
        g.lineTo(5, 0);
    }
    g.endFill();
    shape->setX(x);
    shape->setY(y);
    return shape;
}

// The figure drawn alone, where it lies.
std::shared_ptr<BitmapData> drawnAt(Figure kind, double x, double y, uint32_t from = 0xFF0000, uint32_t to = 0x0000FF)
{
    auto holder = std::make_shared<Sprite>();
    holder->addChild(figure(kind, x, y, from, to));
    return drawn(*holder, 48, 48);
}

// The pixels of the 14 x 14 square whose top-left pixel is (x, y).
std::vector<uint32_t> cell(const BitmapData& data, int x, int y)
{
    std::vector<uint32_t> pixels;
    for (int j = -2; j < 12; ++j)
        for (int i = -2; i < 12; ++i)
            pixels.push_back(data.getPixel32(x + i, y + j));
    return pixels;
}

}  // namespace

// Many equal small figures (the handles of many tools) are covered and painted once per place within a pixel:
// each copy gets the pixels its own fill gives, and figures alike in size but not in outline or paint do not
// take each other's.
TEST(FillCoverage, EqualSmallFiguresTakeTheirOwnPixels)
{
    struct Case {
        Figure kind;
        double fx, fy;  // place within a pixel
    };
    const Case cases[] = {
        {Figure::CIRCLE, 0, 0}, {Figure::CIRCLE, 0.25, 0.5}, {Figure::TRIANGLE, 0.25, 0.5}, {Figure::WEDGE, 0.25, 0.5},
        {Figure::STAR, 0.5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The figure alone, then many copies of it whole pixels apart over one bitmap (x and y of 16 to 31).
        const auto alone = drawnAt(c.kind, 16 + c.fx, 16 + c.fy);
        const auto expected = cell(*alone, 16, 16);
        auto scene = std::make_shared<Sprite>();
        for (int y = 16; y < 32; y += 14)
            for (int x = 16; x < 32; x += 14)
                scene->addChild(figure(c.kind, x + c.fx, y + c.fy));
        const auto copies = drawn(*scene, 48, 48);
        for (int y = 16; y < 32; y += 14)
            for (int x = 16; x < 32; x += 14)
                EXPECT_EQ(cell(*copies, x, y), expected) << x << ", " << y;
    }

    // Figures of one size at one place: a circle leaves the box's corners clear, a triangle covers its lower
    // ones and the same upside down its upper ones; the star's middle stays clear while its points are covered.
    const auto circle = drawnAt(Figure::CIRCLE, 16, 16);
    const auto triangle = drawnAt(Figure::TRIANGLE, 16, 16);
    const auto wedge = drawnAt(Figure::WEDGE, 16, 16);
    const auto star = drawnAt(Figure::STAR, 16, 16);
    EXPECT_EQ(circle->getPixel32(16, 25) >> 24, 0u);
    EXPECT_GT(triangle->getPixel32(16, 25) >> 24, 200u);
    EXPECT_EQ(wedge->getPixel32(16, 25) >> 24, 0u);
    EXPECT_GT(wedge->getPixel32(16, 16) >> 24, 150u);
    EXPECT_EQ(star->getPixel32(21, 21) >> 24, 0u);
    EXPECT_GT(star->getPixel32(21, 18) >> 24, 200u);

    // The same circle painted from green to blue is green on the left, where the first is red.
    const auto green = drawnAt(Figure::CIRCLE, 16, 16, 0x00FF00, 0x0000FF);
    const uint32_t redLeft = circle->getPixel32(18, 21), greenLeft = green->getPixel32(18, 21);
    EXPECT_GT((redLeft >> 16) & 0xFF, 150u);
    EXPECT_LT((greenLeft >> 16) & 0xFF, 50u);
    EXPECT_GT((greenLeft >> 8) & 0xFF, 150u);
}

// One drawing drawn again and again, at other whole pixels, at another place within a pixel and clipped,
// gives each time the pixels a drawing of its own gives there.
TEST(FillCoverage, ADrawingDrawnAgainGivesThePixelsOfAFreshOne)
{
    const auto shared = figure(Figure::CIRCLE, 0, 0);
    const auto at = [](double x, double y) {
        geom::Matrix m;
        m.translate(x, y);
        return m;
    };
    struct Case {
        double x, y;
        std::optional<geom::Rectangle> clip;
    };
    const Case cases[] = {{16, 16, {}}, {30, 20, {}}, {16.25, 20.5, {}}, {30.25, 16.5, {}},
        {20, 20, geom::Rectangle(24, 22, 5, 30)}, {16.25, 20.5, geom::Rectangle(0, 0, 21, 25)}, {-4, 40, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        auto again = BitmapData::create(48, 48, true, 0);
        again->draw(*shared, at(c.x, c.y), std::nullopt, "normal", c.clip);
        auto fresh = BitmapData::create(48, 48, true, 0);
        fresh->draw(*figure(Figure::CIRCLE, 0, 0), at(c.x, c.y), std::nullopt, "normal", c.clip);
        EXPECT_EQ(std::as_const(*again).pixels().pixels, std::as_const(*fresh).pixels().pixels);
        if (!c.clip)
            continue;
        // Clipped, it is the unclipped drawing cut to the clip.
        auto whole = BitmapData::create(48, 48, true, 0);
        whole->draw(*shared, at(c.x, c.y));
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                EXPECT_EQ(again->getPixel32(x, y), c.clip->contains(x + 0.5, y + 0.5) ? whole->getPixel32(x, y) : 0u)
                    << x << ", " << y;
    }
}

TEST(FillCoverage, RowsBetweenUprightSidesCoverWhatTheirSidesLeaveThem)
{
    auto alphaAt = [](const BitmapData& data, int x, int y) { return data.getPixel32(x, y) >> 24; };
    // Upright sides at a quarter and a half pixel between a slanted roof and a floor half a row down.
    auto house = std::make_shared<Shape>();
    house->graphics().beginFill(0x000000);
    house->graphics().moveTo(10.25, 20.5);
    house->graphics().lineTo(20, 10);
    house->graphics().lineTo(30.5, 20.5);
    house->graphics().lineTo(30.5, 60.5);
    house->graphics().lineTo(10.25, 60.5);
    house->graphics().lineTo(10.25, 20.5);
    // An L: its upright sides change at a whole row, so the rows below cover more than those above.
    house->graphics().moveTo(50, 10);
    house->graphics().lineTo(60, 10);
    house->graphics().lineTo(60, 40);
    house->graphics().lineTo(70, 40);
    house->graphics().lineTo(70, 60);
    house->graphics().lineTo(50, 60);
    house->graphics().lineTo(50, 10);
    const auto d = drawn(*house);
    for (int y = 21; y < 60; ++y) {
        EXPECT_EQ(alphaAt(*d, 9, y), 0u) << y;
        EXPECT_EQ(alphaAt(*d, 10, y), 191u) << y;
        for (int x = 11; x < 30; ++x)
            ASSERT_EQ(alphaAt(*d, x, y), 255u) << x << "," << y;
        EXPECT_EQ(alphaAt(*d, 30, y), 128u) << y;
        EXPECT_EQ(alphaAt(*d, 31, y), 0u) << y;
    }
    // The floor's row is half covered; where the roof meets the left side, less than the side leaves.
    EXPECT_EQ(alphaAt(*d, 10, 60), 96u);
    EXPECT_EQ(alphaAt(*d, 20, 60), 128u);
    EXPECT_EQ(alphaAt(*d, 30, 60), 64u);
    EXPECT_EQ(alphaAt(*d, 20, 61), 0u);
    EXPECT_GT(alphaAt(*d, 10, 20), 0u);
    EXPECT_LT(alphaAt(*d, 10, 20), 191u);
    for (int y = 10; y < 60; ++y) {
        const int right = y < 40 ? 60 : 70;
        EXPECT_EQ(alphaAt(*d, 49, y), 0u) << y;
        for (int x = 50; x < right; ++x)
            ASSERT_EQ(alphaAt(*d, x, y), 255u) << x << "," << y;
        for (int x = right; x < 75; ++x)
            ASSERT_EQ(alphaAt(*d, x, y), 0u) << x << "," << y;
    }

    // A box, and two boxes, of one fill begun at the pen's place far above them: the rows above, between and
    // inside them each cover alike.
    for (const bool two : {false, true}) {
        auto boxes = std::make_shared<Shape>();
        boxes->graphics().beginFill(0x000000);
        boxes->graphics().drawRect(5, 70.5, 20, 10);
        if (two)
            boxes->graphics().drawRect(5, 90, 20, 9.25);
        boxes->graphics().endFill();
        const auto b = drawn(*boxes);
        for (int y = 0; y < 100; ++y) {
            const uint32_t want = y < 70 ? 0
                : y == 70 || y == 80     ? 128
                : y < 80                 ? 255
                : y < 90 || !two         ? 0
                : y < 99                 ? 255
                                         : 64;
            EXPECT_EQ(alphaAt(*b, 4, y), 0u) << y;
            for (int x = 5; x < 25; ++x)
                ASSERT_EQ(alphaAt(*b, x, y), want) << two << " " << x << "," << y;
            EXPECT_EQ(alphaAt(*b, 25, y), 0u) << y;
        }
    }
}

// A frame of handles drawn again over pixels already there, at other places within a pixel, turned, under
// other colour transforms and clipped, gives each time the pixels a drawing of its own gives there.
TEST(FillCoverage, AFrameOfHandlesDrawnAgainOverAPictureGivesThePixelsOfAFreshOne)
{
    const auto frame = [] {
        auto shape = std::make_shared<Shape>();
        auto& g = shape->graphics();
        g.lineStyle(1, 0x4D7399);
        g.moveTo(4, 4);
        g.lineTo(30, 4);
        g.lineTo(30, 30);
        g.lineTo(4, 4);
        geom::Matrix box;
        box.createGradientBox(8, 8, std::numbers::pi / 2, 0, 0);
        g.beginGradientFill("linear", {0xFFFFFF, 0xBFE2E7, 0xFFFFFF}, {1, 1, 1}, {0, 127, 254}, box);
        g.drawRect(0, 0, 8, 8);
        g.drawRect(26, 0, 8, 8);
        g.endFill();
        g.beginFill(0xD04010, 0.6);
        g.drawCircle(30, 30, 5);
        g.endFill();
        return shape;
    };
    // Opaque stripes of every shade under the frame, and a clear band.
    auto background = BitmapData::create(64, 64, true, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (y < 40 || y > 44)
                background->setPixel32(x, y, 0xFF000000u | (x * 4u) << 16 | (y * 4u) << 8 | ((x + y) * 2u & 0xFF));
    const auto placed = [](double x, double y, double degrees) {
        geom::Matrix m;
        m.rotate(degrees * std::numbers::pi / 180);
        m.translate(x, y);
        return m;
    };
    struct Case {
        double x, y, degrees;
        geom::ColorTransform colors;
        std::optional<geom::Rectangle> clip;
    };
    const geom::ColorTransform none, faded(1, 1, 1, 0.5), tinted(0.5, 1, 0.8, 1, 40, 0, 0, 0);
    const Case cases[] = {{8, 8, 0, none, {}}, {20, 14, 0, none, {}}, {8.25, 8.5, 0, none, {}},
        {8, 8, 0, faded, {}}, {9, 10, 0, tinted, {}}, {12.5, 9.75, 0, faded, geom::Rectangle(10, 10, 17, 40)},
        {20, 6, 30, none, {}}, {20, 6, 30, faded, geom::Rectangle(0, 0, 30, 30)}, {8, 8, 0, none, {}},
        // Other places within a pixel in turn, in the same colours: each takes the place of an earlier one.
        {8.25, 8, 0, none, {}}, {8.75, 8, 0, none, {}}, {8.5, 8, 0, none, {}}, {8.25, 8.25, 0, none, {}}};
    const auto shared = frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + " turned " + std::to_string(c.degrees));
        auto again = background->clone();
        again->draw(*shared, placed(c.x, c.y, c.degrees), c.colors, "normal", c.clip);
        auto fresh = background->clone();
        fresh->draw(*frame(), placed(c.x, c.y, c.degrees), c.colors, "normal", c.clip);
        EXPECT_EQ(std::as_const(*again).pixels().pixels, std::as_const(*fresh).pixels().pixels);
        EXPECT_NE(std::as_const(*again).pixels().pixels, std::as_const(*background).pixels().pixels);
    }
}
