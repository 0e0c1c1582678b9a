/*
 * Checks a thought bubble, made of a closed cloud with bumps of random size and a stem of three
 * circles leading to the tail. The cloud is a list of a start point followed by pairs of control
 * point and end point, one pair for each bump. Its randomness comes from a process-wide generator,
 * which the fixture seeds before each test and resets afterwards. The stem is drawn with a single
 * circle object that is moved and shrunk during draw and then put back.
 */
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/runtime/RandomNumbers.h"
#include "platform/vector/Circle.h"
#include "platform/vector/Path.h"
#include "riaFramework/data/bubbles/ShapeThoughtBubble.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "support/riaFramework/RecordingShapeVisitor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using platform::display::geom::Point;
using riaFramework::data::bubbles::ShapeThoughtBubble;

namespace {

// Cloud outlines under a fixed random sequence.
struct ThoughtBubble : ::testing::Test {
    // A fixed seed makes a failing cloud repeatable. The generator is shared state, so the
    // destructor has to reset it or the sequence would carry over into other tests.
    ThoughtBubble() { platform::runtime::RandomNumbers::setSeed(4711); }
    ~ThoughtBubble() override { platform::runtime::RandomNumbers::reset(); }

    static std::shared_ptr<ShapeThoughtBubble> drawnOut(double toX, double toY)
    {
        auto bubble = std::make_shared<ShapeThoughtBubble>(0, 0, 1, 1);
        Point to(toX, toY);
        bubble->drag(to);
        bubble->isShapeValid();
        return bubble;
    }
    static bool contains(const ShapeThoughtBubble::Points& points, const Point& point)
    {
        return std::find(points.begin(), points.end(), point) != points.end();
    }
};

}  // namespace

TEST_F(ThoughtBubble, ACloudOfBumpsThroughTheFourCorners)
{
    for (std::uint64_t seed : {1u, 2u, 4711u}) {
        // Replaces the fixture's seed before the outline is built, as a later change would not
        // alter this cloud. Several seeds give different runs of bump widths.
        platform::runtime::RandomNumbers::setSeed(seed);
        auto bubble = drawnOut(100, 60);
        const auto& points = bubble->points();
        // One start point and two points for each bump make an odd count. The loop below relies on
        // this, since it steps by two and reads the entry after each control point.
        ASSERT_EQ(points.size() % 2, 1u) << seed;
        EXPECT_EQ(points.front(), Point(0, 0));
        EXPECT_EQ(points.back(), Point(0, 0));
        EXPECT_TRUE(contains(points, {100, 0}));
        EXPECT_TRUE(contains(points, {100, 60}));
        EXPECT_TRUE(contains(points, {0, 60}));
        // Along the top side until the corner: control points 5 to 10 px out, midway along each bump.
        for (std::size_t i = 1; points[i - 1] != Point(100, 0); i += 2) {
            EXPECT_GT(points[i].y, -10) << seed << " bump " << i;
            EXPECT_LE(points[i].y, -5) << seed << " bump " << i;
            EXPECT_DOUBLE_EQ(points[i].x, (points[i - 1].x + points[i + 1].x) / 2);
            EXPECT_EQ(points[i + 1].y, 0);
        }
        bubble->preDraw();
        // One move to the start and one curve for each bump: 21 points, for example, would give 11
        // commands.
        EXPECT_EQ(bubble->path()->commands().size(), (points.size() + 1) / 2);
    }
}

TEST_F(ThoughtBubble, TheStemShrinksFromMidwayToTheTail)
{
    auto bubble = drawnOut(100, 60);
    // This is 18 percent of the width and 75 percent of the height below the box, 60 + 0.75 * 60 =
    // 105.
    EXPECT_EQ(bubble->controlPoint(), Point(18, 105));
    bubble->setFill(riaFramework::utils::FormattingUtils::createFill(0, {0xFF0000}));
    EXPECT_EQ(bubble->stemCircle()->fill(), bubble->fill());

    platform::display::Shape surface;
    bubble->draw(surface.graphics());
    auto image = platform::display::BitmapData::create(200, 150, false, 0xFFFFFFFF);
    image->draw(surface);
    // Circles at (34, 67.5) radius 6, (26, 86.25) radius 4 and (18, 105) radius 2.
    EXPECT_EQ(image->getPixel32(34, 72), 0xFFFF0000u);
    EXPECT_EQ(image->getPixel32(26, 86), 0xFFFF0000u);
    EXPECT_EQ(image->getPixel32(18, 105), 0xFFFF0000u);
    EXPECT_EQ(image->getPixel32(22, 96), 0xFFFFFFFFu);   // between the second and the third
    EXPECT_EQ(image->getPixel32(41, 80), 0xFFFFFFFFu);   // beside the first
    // Five pixels from the centre at x 26, where the radius is 4. Drawn at the first circle's size
    // it would be covered.
    EXPECT_EQ(image->getPixel32(31, 86), 0xFFFFFFFFu);   // just outside the second
    EXPECT_EQ(image->getPixel32(50, 30), 0xFFFF0000u);   // the cloud

    // After drawing the circle is the largest one again.
    EXPECT_EQ(bubble->stemCircle()->centerX(), 34);
    EXPECT_EQ(bubble->stemCircle()->centerY(), 67.5);
    EXPECT_EQ(bubble->stemCircle()->radius(), 6);

    // Moving the tail moves only the circles.
    const auto cloud = bubble->points();
    // The cloud is random, so comparing its points shows that preDraw did not build it anew. The
    // first circle moves midway between (50, 30) and (150, 30).
    bubble->setControlPoint({150, 30});
    bubble->preDraw();
    EXPECT_EQ(bubble->points(), cloud);
    EXPECT_EQ(bubble->stemCircle()->centerX(), 100);
    EXPECT_EQ(bubble->stemCircle()->centerY(), 30);
}

TEST_F(ThoughtBubble, ACopyHasTheSameCloudAndStem)
{
    auto bubble = drawnOut(100, 60);
    bubble->preDraw();
    auto copy = std::dynamic_pointer_cast<ShapeThoughtBubble>(bubble->clone());
    ASSERT_TRUE(copy);
    copy->preDraw();
    // The points must be copied: a cloud built again for the copy would draw new random numbers
    // and come out different.
    EXPECT_EQ(copy->points(), bubble->points());
    EXPECT_EQ(copy->controlPoint(), bubble->controlPoint());
    EXPECT_EQ(copy->stemCircle()->centerX(), bubble->stemCircle()->centerX());
    EXPECT_EQ(copy->stemCircle()->centerY(), bubble->stemCircle()->centerY());
    EXPECT_EQ(copy->stemCircle()->radius(), bubble->stemCircle()->radius());
    EXPECT_EQ(copy->path()->commands().size(), bubble->path()->commands().size());

    test::RecordingShapeVisitor visitor;
    copy->accept(visitor);
    EXPECT_EQ(visitor.operations(), (std::vector<std::string>{"visitThoughtBubble"}));
}

TEST_F(ThoughtBubble, DegenerateBoxesAndCogWidthsOfNothingCloseTheCloud)
{
    struct Case {
        double x, y, w, h, minCogWidth, maxCogWidth;
    };
    // The cases are bump widths of zero, a box without any size, one without height, and a
    // negative width with long fractions, where rounding could make the walk miss its starting
    // point.
    for (const auto& c : {Case{0, 0, 100, 60, 0, 0}, Case{50, 50, 0, 0, 5, 10}, Case{50, 50, 80, 0, 5, 10},
             Case{-430.09661811379374, 10, -301.41446274273363, 90, 5, 10}}) {
        auto bubble = std::make_shared<ShapeThoughtBubble>(c.x, c.y, c.w, c.h);
        // The widths are set before initialize so that the outline it builds makes use of them.
        bubble->setMinCogWidth(c.minCogWidth);
        bubble->setMaxCogWidth(c.maxCogWidth);
        bubble->initialize();
        const auto& points = bubble->points();
        ASSERT_GE(points.size(), 3u);
        // The comparison is exact, because the cloud has to close on the very point it began with.
        EXPECT_EQ(points.front(), points.back()) << c.x << "," << c.w;
        for (const auto& p : points)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
}
