/*
 * Renders small paths into images and reads pixels back to check gradient paints and dashed
 * strokes. Gradient cases compare colours at chosen points, with a tolerance because a pixel near
 * a corner is already slightly blended. Dash cases first compare the lengths parsed from text,
 * then count dark runs along a drawn line, so that parsing and painting are both covered.
 */
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/vector/DashDecorator.h"
#include "platform/vector/LinearGradient.h"
#include "platform/vector/Path.h"
#include "platform/vector/RenderTransform.h"
#include "platform/vector/SolidStroke.h"

#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::vector;
using display::geom::Rectangle;

namespace {

// Colours with the alpha byte first, as the pixel checks take them; the gradient stops below use
// plain RGB with a separate alpha.
constexpr uint32_t RED = 0xFFFF0000;
constexpr uint32_t BLUE = 0xFF0000FF;
constexpr uint32_t WHITE = 0xFFFFFFFF;
constexpr uint32_t PURPLE = 0xFF800080;  // red and blue half and half

// Draws onto opaque white, so whatever the paint leaves uncovered reads as WHITE. The optional
// rectangle is handed on as the reference box for the paint.
std::shared_ptr<display::BitmapData> render(Geometry& geometry, std::optional<Rectangle> rect = std::nullopt,
    int width = 100, int height = 100)
{
    display::Shape shape;
    geometry.draw(shape.graphics(), rect);
    auto image = display::BitmapData::create(width, height, false, WHITE);
    image->draw(shape);
    return image;
}

// A stop is colour, position from 0 to 1, then alpha. Red sits at the start of the gradient line
// and blue at its end, so swapped colours mean a reversed direction.
std::shared_ptr<LinearGradient> redToBlue(double angle)
{
    return std::make_shared<LinearGradient>(std::vector<GradientStop>{{0xFF0000, 0, 1}, {0x0000FF, 1, 1}}, angle);
}

struct Probe {
    int x, y;
    uint32_t argb;
};

}  // namespace

TEST(LinearGradient, PutsItsColoursAtTheCornersOfItsAngle)
{
    struct Case {
        double angle;
        std::vector<Probe> probes;  // on a 100 x 100 box; corners 1 px in
    };
    // Angles turn clockwise from left-to-right, since y points down: 90 runs from top to bottom.
    // At 45 the line goes from top left to bottom right, and the two other corners of the square
    // lie halfway, hence purple. Pixel (1, 1) has its centre about 1.5 percent along, a shift of
    // some 4 levels, which the tolerance of 8 allows.
    const Case cases[] = {
        {45, {{1, 1, RED}, {98, 98, BLUE}, {98, 1, PURPLE}, {1, 98, PURPLE}, {50, 50, PURPLE}}},
        {135, {{98, 1, RED}, {1, 98, BLUE}, {1, 1, PURPLE}}},
        {315, {{1, 98, RED}, {98, 1, BLUE}}},
        {225, {{98, 98, RED}, {1, 1, BLUE}}},
        {90, {{50, 0, RED}, {50, 99, BLUE}, {0, 50, PURPLE}, {99, 50, PURPLE}}},
        {0, {{0, 50, RED}, {99, 50, BLUE}, {50, 0, PURPLE}}},
        {180, {{99, 50, RED}, {0, 50, BLUE}}},
    };
    for (const auto& c : cases) {
        Path box("M0,0 L100,0 L100,100 L0,100 Z");
        box.setFill(redToBlue(c.angle));
        auto image = render(box);
        for (const auto& p : c.probes)
            EXPECT_TRUE(test::pixelIs(*image, p.x, p.y, p.argb, 8)) << "angle " << c.angle << " at " << p.x << "," << p.y;
    }
}

TEST(LinearGradient, SpansAWideBoxCornerToCornerAndPadsBeyondTheReferenceBox)
{
    Path wide("M0,0 H200 V100 H0 Z");
    wide.setFill(redToBlue(45));
    auto image = render(wide, std::nullopt, 200, 100);
    EXPECT_TRUE(test::pixelIs(*image, 1, 1, RED, 8));
    EXPECT_TRUE(test::pixelIs(*image, 198, 98, BLUE, 8));

    // Three stops over the left half only: beyond its end the last colour holds.
    Path box("M0,0 H100 V100 H0 Z");
    // The stops are deliberately out of order, so they must be arranged by position: red at 0,
    // green at 0.5, blue at 1. Over a reference width of 50, green falls at x 25, and from x 50 on
    // blue continues.
    box.setFill(std::make_shared<LinearGradient>(
        std::vector<GradientStop>{{0x0000FF, 1, 1}, {0xFF0000, 0, 1}, {0x00FF00, 0.5, 1}}, 0));
    auto padded = render(box, Rectangle(0, 0, 50, 100));
    EXPECT_TRUE(test::pixelIs(*padded, 0, 50, RED, 8));
    EXPECT_TRUE(test::pixelIs(*padded, 25, 50, 0xFF00FF00, 8));
    EXPECT_TRUE(test::regionIs(*padded, 52, 0, 48, 100, BLUE, 4));

    // Stops keep their own alphas.
    Path faint("M0,0 H100 V100 H0 Z");
    // Half-transparent red over white leaves red at full and brings green and blue to about 128,
    // hence FF8080.
    faint.setFill(std::make_shared<LinearGradient>(
        std::vector<GradientStop>{{0xFF0000, 0, 0.5}, {0xFF0000, 1, 0.5}}, 0));
    EXPECT_TRUE(test::pixelIs(*render(faint), 50, 50, 0xFFFF8080, 4));
}

TEST(LinearGradient, TurnsAndMirrorsWithTheGeometry)
{
    Path box("M0,0 H100 V100 H0 Z");
    box.setFill(redToBlue(0));
    auto mirror = std::make_shared<RenderTransform>();
    mirror->setScaleX(-1);
    box.setTransform(mirror);
    auto image = render(box);
    EXPECT_TRUE(test::pixelIs(*image, 99, 50, RED, 8));
    EXPECT_TRUE(test::pixelIs(*image, 0, 50, BLUE, 8));
    // The same transform object is edited and not set again, so the second render must pick up its
    // new values. The quarter turn takes the left edge, where red starts, to the top.
    mirror->setScaleX(1);
    mirror->setAngle(90);
    image = render(box);
    EXPECT_TRUE(test::pixelIs(*image, 50, 0, RED, 8));
    EXPECT_TRUE(test::pixelIs(*image, 50, 99, BLUE, 8));
}

TEST(DashDecorator, ReadsLengthsFromItsTextAndRefusesAZeroTotal)
{
    struct Case {
        std::string text;
        std::vector<double> lengths;  // empty: refused
    };
    // Commas or blanks separate numbers, but a place left empty between commas refuses the whole
    // text. A single zero is fine while the total is above zero, so "1,0" passes and "0,0" does
    // not. Text that some number parsers accept, such as "inf" and "nan", is refused too.
    const Case cases[] = {
        {"8,4", {8, 4}},
        {"6,3,3,3", {6, 3, 3, 3}},
        {"1,0", {1, 0}},
        {" 2.5 , 1 ", {2.5, 1}},
        {"4", {4}},
        {"5 3", {5, 3}},
        {"5, 3 ,2", {5, 3, 2}},
        {"+2,1", {2, 1}},
        {"none", {}},
        {"5 , , 3", {}},
        {"5-3", {}},
        {"0,0", {}},
        {"0", {}},
        {"", {}},
        {"4,,2", {}},
        {"4,-2", {}},
        {"4,x", {}},
        {"4,2,", {}},
        {"inf,1", {}},
        {"nan,1", {}},
    };
    for (const auto& c : cases) {
        DashDecorator dash(c.text);
        // The text is kept as given even when refused; isValid and the empty lengths tell the
        // difference.
        EXPECT_EQ(dash.dashData(), c.text);
        EXPECT_EQ(dash.lengths(), c.lengths) << '"' << c.text << '"';
        EXPECT_EQ(dash.isValid(), !c.lengths.empty()) << '"' << c.text << '"';
        display::LineStyle line;
        line.thickness = 1;
        // A refused decorator leaves the dashes of a fresh line style empty, which means an
        // unbroken line.
        dash.decorateStroke(line);
        EXPECT_EQ(line.dashes, c.lengths) << '"' << c.text << '"';
    }
}

TEST(DashDecorator, BreaksTheStrokeOfAGeometryAndARefusedOneLeavesItWhole)
{
    // Pixels dark along the middle of a 2 px line from x 10 to x 90, flat caps so the dashes keep their length.
    auto darkRuns = [](const std::string& dashData) {
        Path line("M10,20 H90");
        auto stroke = std::make_shared<SolidStroke>(0x000000, 1, 2);
        stroke->setCaps(display::LineStyle::CAPS_NONE);
        line.setStroke(stroke);
        line.decorators().push_back(std::make_shared<DashDecorator>(dashData));
        auto image = render(line);
        int dark = 0, runs = 0;
        bool inRun = false;
        for (int x = 0; x < 100; ++x) {
            // The 2 px line at y 20 covers rows 19 and 20, so row 19 is fully inked. On a black
            // and white image the blue byte alone tells dark from light.
            const bool isDark = (image->getPixel32(x, 19) & 0xFF) < 0x80;
            dark += isDark;
            // Counts a run at its first dark pixel only, where the pixel before was light.
            runs += isDark && !inRun;
            inRun = isDark;
        }
        return std::pair{dark, runs};
    };
    // The line is 80 px long and one period is 8 + 2 = 10, which gives 8 dashes of 8 px, 64 dark
    // pixels in all. The refused pattern gives one run of 80.
    EXPECT_EQ(darkRuns("8,2"), std::pair(64, 8));
    EXPECT_EQ(darkRuns("0,0"), std::pair(80, 1));
}
