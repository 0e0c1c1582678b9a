/*
 * Checks two bubbles whose outlines are lists of optional points: a scream bubble with spikes and
 * valleys on two ellipses, and a thought bubble with a fixed cloud scaled to its box. Both are
 * empty until initialize builds them, and both offer an inner rectangle and strips for text. The
 * scream bubble puts its tail into the spike of the tail's sector during preDraw, while the
 * thought bubble leads to its tail with three circles. Transform data updates the inner rectangle
 * at once, but the thought bubble's outline waits for preDraw. Some drawings are also written out
 * as images.
 */
#include "BubbleTLFTestSupport.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "riaFramework/data/bubbles/tlf/ShapeScreamBubbleTLF.h"
#include "riaFramework/data/bubbles/tlf/ShapeThoughtBubbleTLF.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "support/riaFramework/RecordingShapeVisitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace riaFramework::data::bubbles;
using namespace riaFramework::data::bubbles::tlf;
using namespace tlfbubbles;
using riaFramework::utils::FormattingUtils;

namespace {

// Constructing alone leaves the outline empty, so tests that need points go through here.
template <class Bubble>
std::shared_ptr<Bubble> initialised(Rect box)
{
    auto bubble = std::make_shared<Bubble>(box.x, box.y, box.width, box.height);
    bubble->initialize();
    return bubble;
}

}  // namespace

TEST(ScreamBubbleTLF, SpikesAndValleysLieOnTwoEllipses)
{
    auto bubble = std::make_shared<ShapeScreamBubbleTLF>(0, 0, 200, 100);
    EXPECT_TRUE(bubble->points().empty());
    bubble->initialize();
    const auto& p = bubble->points();
    ASSERT_EQ(p.size(), 41u);
    // Even entries are spikes on the ellipse that fills the box, odd ones valleys on an ellipse
    // three quarters as large. Spike 0 stands at 225 degrees: 100 - 100 * 0.7071 = 29.29. Valley 5
    // is straight above the centre at 50 - 37.5 = 12.5.
    const std::vector<std::pair<int, Point>> expected{{0, {29.29, 14.64}}, {1, {53.15, 20.72}}, {2, {48.55, 7.13}},
        {3, {72.15, 15.18}}, {4, {80.39, 0.97}}, {5, {100, 12.5}}, {10, {170.71, 14.64}}, {20, {170.71, 85.36}},
        {30, {29.29, 85.36}}, {15, {175, 50}}, {25, {100, 87.5}}, {35, {25, 50}}};
    for (const auto& [index, point] : expected)
        expectPoint(p[index], point, "entry " + std::to_string(index));
    // The last entry repeats the first to close the outline: 20 spikes, 20 valleys and one more.
    EXPECT_EQ(*p[40], *p[0]);

    bubble->setTransformData(boxData({0, 0, 200, 100}, {100, 300}));
    // This rectangle is inscribed in the valley ellipse, so it reaches 75 * 0.7071 = 53.03 to
    // either side of the centre at 100.
    expectRect(bubble->internalRectangle(), {46.97, 23.48, 106.07, 53.03}, "inner rectangle");
    const auto strips = bubble->getTextContainers();
    // Two strips of height 20 fit into the 53.03 of the inner rectangle; a third would need 60.
    // Each is centred on x 100, and the second begins where the first ends.
    ASSERT_EQ(strips.size(), 2u);
    expectRect(strips[0], {51.40, 24, 97.19, 20}, "strip 0");
    expectRect(strips[1], {34.23, 44, 131.55, 20}, "strip 1");
}

TEST(ScreamBubbleTLF, TheTailTakesTheSpikeOfItsSectorAndGivesItBackOnLeaving)
{
    // One tail point in each sector of a 200 by 100 box, and the outline slot it takes.
    const std::vector<std::pair<Point, int>> slots{{{230, 85}, 18}, {{190, 130}, 24}, {{10, 130}, 28}, {{-30, 85}, 34},
        {{-30, 15}, 38}, {{10, -30}, 4}, {{190, -30}, 8}, {{230, 15}, 14}};
    // The second box is tall and narrow, so its corner rays stand at quite different angles, and
    // the slots must still be the same.
    for (Rect box : {Rect(0, 0, 200, 100), Rect(40, 10, 90, 300)}) {
        for (const auto& [tail, slot] : slots) {
            auto bubble = initialised<ShapeScreamBubbleTLF>(box);
            // The same sector, seen from the centre of this box.
            const Point scaled(box.x + tail.x / 200 * box.width, box.y + tail.y / 100 * box.height);
            // Stretching the point along with the box keeps its sector, as the corners move in
            // proportion. In the second box (230, 85) becomes 40 + 1.15 * 90 = 143.5 and 10 + 0.85
            // * 300 = 265.
            bubble->setControlPoint(scaled);
            bubble->preDraw();
            // The slots are even numbers, so the tail replaces a spike and leaves the valleys
            // beside it in place.
            EXPECT_EQ(bubble->tailSlot(), slot) << scaled.x << "," << scaled.y;
            EXPECT_EQ(*bubble->points()[slot], scaled);
        }
    }

    auto bubble = initialised<ShapeScreamBubbleTLF>({0, 0, 200, 100});
    // Copied by value before any tail is set, since the outline entries themselves are about to be
    // overwritten.
    const Point spike18 = *bubble->points()[18];
    const Point spike24 = *bubble->points()[24];
    bubble->setControlPoint({230, 85});
    bubble->preDraw();
    bubble->setControlPoint({190, 130});
    bubble->preDraw();
    // On moving from slot 18 to 24 the first spike must come back, or the bubble would keep two
    // tails.
    EXPECT_EQ(*bubble->points()[18], spike18);
    EXPECT_EQ(*bubble->points()[24], Point(190, 130));
    // Confirms that the spike was somewhere else before, so that the tail really did change slot
    // 24.
    EXPECT_NE(spike24, Point(190, 130));
    // The outline is 41 straight lines' worth of points, the tail among them.
    EXPECT_EQ(bubble->path()->commands().size(), 41u);
    // The tail is part of the outline, so this bubble has nothing to draw as a separate stem.
    EXPECT_TRUE(bubble->stemPath()->commands().empty());

    // Drawn, the spike reaches the tail point and the zig-zag leaves the box corners blank.
    bubble->setFill(FormattingUtils::createFill(0, {0xFF8000}, 1));
    bubble->setStroke(FormattingUtils::createStroke(0x000080, 1, 1));
    platform::display::Shape surface;
    bubble->draw(surface.graphics());
    auto image = platform::display::BitmapData::create(220, 150, false, 0xFFFFFFFF);
    image->draw(surface);
    keepForReview(*image, "scream-tail");
    // At y 106 this pixel is below the box, which ends at 100, so the tail to (190, 130) is what
    // covers it. The checks ask for any ink, as fill and stroke differ in colour.
    EXPECT_NE(image->getPixel32(150, 106), 0xFFFFFFFFu);
    EXPECT_NE(image->getPixel32(100, 50), 0xFFFFFFFFu);
    EXPECT_EQ(image->getPixel32(2, 2), 0xFFFFFFFFu);
    EXPECT_EQ(image->getPixel32(197, 97), 0xFFFFFFFFu);
}

TEST(ScreamBubbleTLF, ACopyKeepsTheOutlineWithItsTailAndAStrokeRebuildsNothing)
{
    auto bubble = initialised<ShapeScreamBubbleTLF>({0, 0, 200, 100});
    bubble->setControlPoint({190, 130});
    bubble->preDraw();
    // A marker that no calculation would produce: if setStroke built the outline again, it would
    // be gone. It also shows below that clone takes over the points as they are.
    bubble->points()[7] = Point(1, 2);
    bubble->setStroke(FormattingUtils::createStroke(0, 1, 2));
    EXPECT_EQ(*bubble->points()[7], Point(1, 2));

    auto copy = std::dynamic_pointer_cast<ShapeScreamBubbleTLF>(bubble->clone());
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->points().size(), bubble->points().size());
    for (size_t i = 0; i < copy->points().size(); ++i)
        EXPECT_EQ(*copy->points()[i], *bubble->points()[i]) << i;
    // The copy has the tail in its points but does not yet know the slot. The next preDraw finds
    // it from the tail point, which lies about 42 degrees below the horizontal and so belongs to
    // slot 24.
    EXPECT_EQ(copy->tailSlot(), -1);
    EXPECT_FALSE(copy->isCreating());
    copy->preDraw();
    EXPECT_EQ(copy->tailSlot(), 24);
    EXPECT_EQ(*copy->points()[24], Point(190, 130));

    test::RecordingShapeVisitor visitor;
    copy->accept(visitor);
    EXPECT_EQ(visitor.operations(), std::vector<std::string>{"visitScreamBubbleTLF"});
}

TEST(ScreamBubbleTLF, ABoxWithoutExtentGivesFiniteSpikes)
{
    // Without width, without height, and without either. The centre then lies on the corners in at
    // least one direction, and no division by the size may reach the points.
    for (Rect box : {Rect(10, 10, 0, 80), Rect(10, 10, 80, 0), Rect(10, 10, 0, 0)}) {
        auto bubble = initialised<ShapeScreamBubbleTLF>(box);
        ASSERT_EQ(bubble->points().size(), 41u);
        for (const auto& point : bubble->points())
            EXPECT_TRUE(std::isfinite(point->x) && std::isfinite(point->y)) << box.width << "x" << box.height;
        // Placing the tail has to cope with such a box as well; the test asks no more than that
        // this runs through.
        bubble->preDraw();
    }
}

TEST(ThoughtBubbleTLF, TheCloudAndItsInnerRectangleFollowTheBox)
{
    auto bubble = std::make_shared<ShapeThoughtBubbleTLF>(0, 0, 200, 100);
    EXPECT_TRUE(bubble->points().empty());
    // Before initialize there is no inner rectangle either, which shows as an empty value rather
    // than a rectangle of zero size.
    EXPECT_FALSE(bubble->internalRectangle());
    bubble->initialize();
    // A start point followed by pairs of control point and end point. The cloud leaves its box on
    // purpose, as values such as -10, 210 and 111 show.
    const std::vector<Point> cloud{{36, 18}, {50, 0}, {76, 10}, {124, -10}, {150, 12}, {190, 11}, {192, 36}, {210, 55},
        {186, 64}, {168, 87}, {140, 80}, {130, 100}, {100, 94}, {52, 111}, {42, 80}, {16, 84}, {8, 68}, {-10, 62},
        {10, 45}, {0, 23}, {36, 18}};
    ASSERT_EQ(bubble->points().size(), cloud.size());
    for (size_t i = 0; i < cloud.size(); ++i)
        expectPoint(bubble->points()[i], cloud[i], "entry " + std::to_string(i));
    // The fractions of the box are 15 and 21 percent for the origin and 69 and 56 percent for the
    // size.
    expectRect(bubble->internalRectangle(), {30, 21, 138, 56}, "inner rectangle");
    const auto strips = bubble->getTextContainers();
    ASSERT_EQ(strips.size(), 2u);
    expectRect(strips[0], {44.46, 21.40, 111.08, 20}, "strip 0");
    expectRect(strips[1], {25.34, 41.40, 149.31, 20}, "strip 1");

    bubble->preDraw();
    EXPECT_EQ(bubble->path()->commands().size(), 11u);  // a move and ten lobes

    bubble->setTransformData(boxData({0, 0, 400, 200}, {36, 375}));
    // Doubling the box doubles each value, and text can be laid out in the new rectangle before
    // anything is drawn.
    expectRect(bubble->internalRectangle(), {60, 42, 276, 112}, "at once");
    expectPoint(bubble->points()[3], {124, -10}, "the outline waits for the draw");
    bubble->preDraw();
    expectPoint(bubble->points()[3], {248, -20}, "after the draw");
}

TEST(ThoughtBubbleTLF, TheStemIsThreeShrinkingCirclesDrawnUnderTheCloud)
{
    auto bubble = initialised<ShapeThoughtBubbleTLF>({0, 0, 200, 100});
    EXPECT_NE(bubble->stemCircle()->stroke(), nullptr) << "the default stroke reaches the stem";
    bubble->setFill(FormattingUtils::createFill(0, {0x000080}, 1));
    bubble->setStroke(FormattingUtils::createStroke(0x000080, 1, 1));
    // Midway between the centre (100, 50) and this tail is (68, 112.5), where the largest circle
    // belongs.
    bubble->setControlPoint({36, 175});
    bubble->preDraw();
    EXPECT_EQ(bubble->stemCircle()->centerX(), 68);
    EXPECT_EQ(bubble->stemCircle()->centerY(), 112.5);
    EXPECT_EQ(bubble->stemCircle()->radius(), 10);

    platform::display::Shape surface;
    bubble->draw(surface.graphics());
    auto image = platform::display::BitmapData::create(220, 200, false, 0xFFFFFFFF);
    image->draw(surface);
    keepForReview(*image, "thought-stem");
    // The cast cuts fractions off, so the checks below look at the pixel to the left of and above
    // the exact place.
    auto inked = [&](double x, double y) { return image->getPixel32(int(x), int(y)) != 0xFFFFFFFF; };
    // Centres of the three circles (radii 10, 6.67 and 3.33), and just beyond each rim.
    const std::vector<std::pair<Point, double>> circles{{{68, 112.5}, 10}, {{52, 143.75}, 20.0 / 3}, {{36, 175}, 10.0 / 3}};
    for (const auto& [centre, r] : circles) {
        EXPECT_TRUE(inked(centre.x, centre.y)) << centre.x << "," << centre.y;
        // The extra 2.5 clears the stroke and the cut-off fraction: for the first circle x is
        // 80.5, read as 80, which is 12 from the centre against a radius of 10.
        EXPECT_FALSE(inked(centre.x + r + 2.5, centre.y)) << centre.x << "," << centre.y;
    }
    // The drawing puts the circle's own values back.
    EXPECT_EQ(bubble->stemCircle()->radius(), 10);
    EXPECT_EQ(bubble->stemCircle()->centerX(), 68);

    // A tail at the centre draws the circles concentric.
    bubble->setControlPoint({100, 50});
    bubble->preDraw();
    // Midway between two equal points is that same point, so the missing direction causes no
    // trouble.
    EXPECT_EQ(bubble->stemCircle()->centerX(), 100);
    EXPECT_EQ(bubble->stemCircle()->centerY(), 50);

    test::RecordingShapeVisitor visitor;
    bubble->accept(visitor);
    EXPECT_EQ(visitor.operations(), std::vector<std::string>{"visitThoughtBubbleTLF"});
    auto copy = std::dynamic_pointer_cast<ShapeThoughtBubbleTLF>(bubble->clone());
    ASSERT_TRUE(copy);
    // The copy has its 21 points straight away, without initialize or preDraw.
    EXPECT_EQ(copy->points().size(), 21u);
    EXPECT_EQ(copy->controlPoint(), Point(100, 50));
}
