#include "gui/utils/Drawing.h"

#include "support/display/ImageCompare.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

using gui::utils::Drawing;
using platform::display::BitmapData;
using platform::display::Graphics;
using platform::display::Shape;
namespace cmd = platform::display::commands;

namespace {

constexpr uint32_t BLACK = 0xFF000000;
constexpr uint32_t CLEAR = 0x00000000;

// The pen's moves and lines, as "M x y" / "L x y" with coordinates rounded to 1/1000.
std::vector<std::string> path(const Graphics& g)
{
    std::vector<std::string> out;
    auto fmt = [](char op, double x, double y) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%c %g %g", op, std::round(x * 1000) / 1000, std::round(y * 1000) / 1000);
        return std::string(buffer);
    };
    for (const auto& c : g.commands()) {
        if (auto* m = std::get_if<cmd::MoveTo>(&c))
            out.push_back(fmt('M', m->x, m->y));
        else if (auto* l = std::get_if<cmd::LineTo>(&c))
            out.push_back(fmt('L', l->x, l->y));
    }
    return out;
}

std::vector<cmd::DrawRect> rects(const Graphics& g)
{
    std::vector<cmd::DrawRect> out;
    for (const auto& c : g.commands())
        if (auto* r = std::get_if<cmd::DrawRect>(&c))
            out.push_back(*r);
    return out;
}

std::shared_ptr<BitmapData> render(const Shape& shape, int width, int height)
{
    auto image = BitmapData::create(width, height, true, CLEAR);
    image->draw(shape);
    return image;
}

}  // namespace

TEST(Drawing, DashedLineEndsWithPartialOrFullDash)
{
    struct Case {
        double length;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // rest 5 < dash 6: a partial dash to the end point
        {25, {"M 0 0", "L 6 0", "M 10 0", "L 16 0", "M 20 0", "L 25 0"}},
        // rest 8 >= 6: one more full dash, 2 short of the end
        {28, {"M 0 0", "L 6 0", "M 10 0", "L 16 0", "M 20 0", "L 26 0"}},
        {4, {"M 0 0", "L 4 0"}},
    };
    for (const auto& c : cases) {
        Graphics g;
        Drawing::drawDashedLine(g, 0, 0, c.length, 0);
        EXPECT_EQ(path(g), c.expected) << "length " << c.length;
    }

    Graphics diagonal;  // length 14 along (0.6, 0.8), dash 3, gap 2: two whole pairs, then a full dash
    Drawing::drawDashedLine(diagonal, 0, 0, 8.4, 11.2, 3, 2);
    EXPECT_EQ(path(diagonal),
        (std::vector<std::string>{"M 0 0", "L 1.8 2.4", "M 3 4", "L 4.8 6.4", "M 6 8", "L 7.8 10.4"}));

    Graphics solid;
    Drawing::drawDashedLine(solid, 1, 2, 30, 40, 6, 0);
    EXPECT_EQ(path(solid), (std::vector<std::string>{"M 1 2", "L 30 40"}));
}

TEST(Drawing, DashedLineRendersDashesAndGaps)
{
    Shape shape;
    shape.graphics().lineStyle(1, 0x000000, 1, false, platform::display::LineStyle::SCALE_NORMAL, platform::display::LineStyle::CAPS_NONE);
    Drawing::drawDashedLine(shape.graphics(), 0, 2.5, 25, 2.5);
    auto image = render(shape, 30, 5);
    EXPECT_TRUE(test::regionIs(*image, 0, 2, 6, 1, BLACK, 40));
    EXPECT_TRUE(test::regionIs(*image, 7, 2, 2, 1, CLEAR, 40));
    EXPECT_TRUE(test::regionIs(*image, 10, 2, 6, 1, BLACK, 40));
    EXPECT_TRUE(test::regionIs(*image, 21, 2, 4, 1, BLACK, 40));
    EXPECT_TRUE(test::regionIs(*image, 26, 0, 4, 5, CLEAR, 40));
}

TEST(Drawing, DashedRectRestartsThePatternAtEveryCorner)
{
    Graphics g;
    Drawing::drawDashedRect(g, 10, 20, 8, 5, 6, 4);
    const auto p = path(g);
    EXPECT_EQ(p, (std::vector<std::string>{"M 10 20", "L 16 20", "M 18 20", "L 18 25", "M 18 25", "L 12 25",
                     "M 10 25", "L 10 20"}));
}

TEST(Drawing, GridDrawsOnlyTheInnerLines)
{
    Graphics none;
    Drawing::drawGrid(none, {0, 0, 100, 100}, 1, 1);
    EXPECT_TRUE(path(none).empty());

    Graphics g;
    Drawing::drawGrid(g, {10, 20, 40, 30}, 3, 4, 0xFF0000, 0.5);
    EXPECT_EQ(path(g), (std::vector<std::string>{"M 20 20", "L 20 50", "M 30 20", "L 30 50", "M 40 20", "L 40 50",
                           "M 10 30", "L 50 30", "M 10 40", "L 50 40"}));
    auto* style = std::get_if<cmd::SetLineStyle>(&g.commands().front());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->style.thickness, 0);
    EXPECT_EQ(style->style.color, 0xFF0000u);
    EXPECT_EQ(style->style.alpha, 0.5);

    Shape shape;
    Drawing::drawGrid(shape.graphics(), {0.5, 0.5, 40, 30}, 3, 4);  // lines through pixel centres
    auto image = render(shape, 41, 31);
    EXPECT_TRUE(test::regionIs(*image, 10, 1, 1, 29, BLACK, 80));
    EXPECT_TRUE(test::regionIs(*image, 1, 10, 39, 1, BLACK, 80));
    EXPECT_TRUE(test::pixelIs(*image, 0, 5, CLEAR, 2));  // no outer frame
    EXPECT_TRUE(test::pixelIs(*image, 5, 5, CLEAR, 2));
}

TEST(Drawing, LongAxisLinesAreCutIntoPieces)
{
    Graphics h;
    Drawing::drawHorizontalLine(h, 5, 1, 2 * 32767 + 100);
    EXPECT_EQ(path(h), (std::vector<std::string>{"M 5 1", "L 32772 1", "M 32772 1", "L 65539 1", "M 65539 1",
                           "L 65639 1"}));

    Graphics v;
    Drawing::drawVerticalLine(v, 0, 10, 32767);
    EXPECT_EQ(path(v), (std::vector<std::string>{"M 0 10", "L 0 32777"}));

    for (double length : {0.0, -4.0, std::nan("")}) {
        Graphics none;
        Drawing::drawHorizontalLine(none, 0, 0, length);
        Drawing::drawVerticalLine(none, 0, 0, length);
        EXPECT_TRUE(path(none).empty()) << length;
    }
}

TEST(Drawing, DrawLineKeepsItsSlopeAcrossPieces)
{
    Graphics point;
    Drawing::drawLine(point, 3, 4, 3, 4);
    EXPECT_TRUE(path(point).empty());

    Graphics reversed;  // axis lines run from the smaller coordinate
    Drawing::drawLine(reversed, 100, 7, 40, 7);
    EXPECT_EQ(path(reversed), (std::vector<std::string>{"M 40 7", "L 100 7"}));

    Graphics shortLine;
    Drawing::drawLine(shortLine, 0, 0, 30, 40);
    EXPECT_EQ(path(shortLine), (std::vector<std::string>{"M 0 0", "L 30 40"}));

    Graphics slope;  // 1:4, so each piece is 90.5 x 362 (dx * dy = 32767)
    Drawing::drawLine(slope, 0, 0, 1000, 4000);
    const auto p = path(slope);
    ASSERT_GE(p.size(), 3u);
    EXPECT_EQ(p.front(), "M 0 0");
    EXPECT_EQ(p.back(), "L 1000 4000");
    const double dx = std::sqrt(32767.0 / 4);
    int pieces = 0;
    for (const auto& c : slope.commands())
        if (auto* l = std::get_if<cmd::LineTo>(&c)) {
            EXPECT_NEAR(l->y, 4 * l->x, 1e-6);  // collinear
            ++pieces;
        }
    EXPECT_EQ(pieces, static_cast<int>(std::floor(1000 / dx)) + 1);
    auto* first = std::get_if<cmd::LineTo>(&slope.commands()[1]);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->x * first->y, 32767, 1e-6);
}

TEST(Drawing, RectanglesAreTiledIntoTheCallersFill)
{
    Graphics wide;
    wide.beginFill(0x00FF00);
    Drawing::drawRect(wide, 0, 0, 32768, 10);
    wide.endFill();
    const auto tiles = rects(wide);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0], (cmd::DrawRect{0, 0, 32767, 10}));
    EXPECT_EQ(tiles[1], (cmd::DrawRect{32767, 0, 1, 10}));

    Graphics big;  // row by row from the top, left to right within a row
    Drawing::drawRect(big, 0, 0, 40000, 40000);
    const auto grid = rects(big);
    ASSERT_EQ(grid.size(), 4u);
    EXPECT_EQ(grid[1], (cmd::DrawRect{32767, 0, 40000 - 32767, 32767}));
    EXPECT_EQ(grid[2], (cmd::DrawRect{0, 32767, 32767, 40000 - 32767}));

    Graphics round;
    Drawing::drawRoundRect(round, 1, 2, 30, 20, 8, 6);
    std::vector<cmd::DrawRoundRect> rounded;
    for (const auto& c : round.commands())
        if (auto* r = std::get_if<cmd::DrawRoundRect>(&c))
            rounded.push_back(*r);
    ASSERT_EQ(rounded.size(), 1u);
    EXPECT_EQ(rounded[0], (cmd::DrawRoundRect{1, 2, 30, 20, 8, 6}));
    // The border is square-cornered, in axis pieces.
    EXPECT_EQ(path(round), (std::vector<std::string>{"M 1 2", "L 31 2", "M 31 2", "L 31 22", "M 1 22", "L 31 22",
                               "M 1 2", "L 1 22"}));
}

TEST(Drawing, RectRendersFillAndBorder)
{
    Shape shape;
    auto& g = shape.graphics();
    g.beginFill(0x0000FF);
    Drawing::drawRect(g, 2, 2, 16, 10, 2, 0xFF0000);
    g.endFill();
    auto image = render(shape, 20, 14);
    EXPECT_TRUE(test::regionIs(*image, 5, 5, 10, 4, 0xFF0000FF, 2));
    EXPECT_TRUE(test::pixelIs(*image, 10, 2, 0xFFFF0000, 40));
    EXPECT_TRUE(test::pixelIs(*image, 2, 7, 0xFFFF0000, 40));
    EXPECT_TRUE(test::pixelIs(*image, 17, 7, 0xFFFF0000, 40));

    Shape noBorder;  // no thickness: the fill alone
    noBorder.graphics().beginFill(0x0000FF);
    Drawing::drawRect(noBorder.graphics(), 2, 2, 16, 10);
    noBorder.graphics().endFill();
    auto plain = render(noBorder, 20, 14);
    EXPECT_TRUE(test::regionIs(*plain, 2, 2, 16, 10, 0xFF0000FF, 2));
    EXPECT_TRUE(test::pixelIs(*plain, 1, 7, CLEAR, 2));
}
