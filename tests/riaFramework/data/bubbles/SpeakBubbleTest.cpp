/*
 * Checks a speech bubble whose closed outline of 29 points has its tail spliced into one of eight
 * prepared stretches, two on each side of the box. Drawing out or initialising builds the outline;
 * preDraw then finds the sector of the tail, puts the tail point into that sector's stretch and
 * straightens the stretch it left. Bounds and tail also arrive through transform data, either set
 * directly or by dragging handles of the transform tool. Tests that look at the spliced outline
 * therefore call preDraw after a change and before reading the points. The sectors they compare
 * with are shared static objects, so identity is checked by address.
 */
#include "TransformTool/support/Canvas.h"

#include "TransformTool/Types/RectangularTransformData.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/vector/Path.h"
#include "riaFramework/data/bubbles/BubbleTail.h"
#include "riaFramework/data/bubbles/Sectors.h"
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "support/riaFramework/RecordingShapeVisitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using platform::display::geom::Point;
using platform::display::geom::Rectangle;
using riaFramework::data::bubbles::BubbleTail;
using riaFramework::data::bubbles::Sectors;
using riaFramework::data::bubbles::ShapeSpeakBubble;
using riaFramework::events::ShapeEvent;
using TransformTool::Types::RectangularTransformData;

namespace {

// A speech bubble as the drawing manager makes it: a 1 by 1 box at the press point, one drag, the
// release check.
std::shared_ptr<ShapeSpeakBubble> drawnOut(double fromX, double fromY, double toX, double toY)
{
    // The bubble starts out as being created, and isShapeValid ends that state. Its result is not
    // needed here, but without the call the bubble would still count as being created.
    auto bubble = std::make_shared<ShapeSpeakBubble>(fromX, fromY, 1, 1);
    Point to(toX, toY);
    bubble->drag(to);
    bubble->isShapeValid();
    return bubble;
}

// Every point lies on the edge of the box.
testing::AssertionResult onTheBox(const ShapeSpeakBubble::Points& points, const Rectangle& box, int except = -1)
{
    // The comparison with the sides is exact, without a tolerance. The index in except is skipped,
    // so that a tail spliced outside the box does not fail the check; -1 matches no index and
    // leaves none out.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (static_cast<int>(i) == except)
            continue;
        const auto& p = points[i];
        const bool onX = p.x == box.x || p.x == box.x + box.width;
        const bool onY = p.y == box.y || p.y == box.y + box.height;
        // Lying on the line of a side is not enough: for the box (100, 100, 200, 100) the point
        // (100, 275) has the x of the left side but lies 75 below its end.
        const bool inside = p.x >= box.x && p.x <= box.x + box.width && p.y >= box.y && p.y <= box.y + box.height;
        if (!inside || !(onX || onY))
            return testing::AssertionFailure() << "point " << i << " (" << p.x << ", " << p.y << ") is off the box";
    }
    return testing::AssertionSuccess();
}

// The edited bubble on the landed transform tool, on a stage large enough to widen it.
struct SpeakBubbleEditing : test::transform::Canvas {
    SpeakBubbleEditing() { stage->setSize(800, 600); }

    std::shared_ptr<ShapeSpeakBubble> add(std::shared_ptr<ShapeSpeakBubble> bubble)
    {
        coordinator->addTransformable(bubble);
        // Runs the work that adding the bubble put off, so that a test can go on to the bubble's
        // tool at once.
        clock.runDeferred();
        return bubble;
    }
    TransformTool::Types::TransformToolBase& toolOf(ShapeSpeakBubble& bubble)
    {
        // The cast is unchecked, so the bubble must already have a tool of this base type; call
        // add first.
        return static_cast<TransformTool::Types::TransformToolBase&>(*bubble.transformTool());
    }
};

}  // namespace

TEST(SpeakBubble, DrawnOutItHangsItsTailBelowTheLeftOfItsBottomSide)
{
    auto bubble = std::make_shared<ShapeSpeakBubble>(100, 100, 1, 1);
    int withShape = 0, withoutShape = 0;
    // One drag sends the event twice, once carrying the shape and once without it, so the two
    // kinds are counted apart.
    bubble->addEventListener(ShapeEvent::SHAPE_UPDATED, [&](ShapeEvent& e) { ++(e.shape ? withShape : withoutShape); });
    Point to(300, 200);
    bubble->drag(to);
    EXPECT_EQ(withShape, 1);
    EXPECT_EQ(withoutShape, 1);
    EXPECT_TRUE(bubble->isCreating());
    EXPECT_TRUE(bubble->isShapeValid());
    EXPECT_FALSE(bubble->isCreating());

    EXPECT_EQ(bubble->bounds(), Rectangle(100, 100, 200, 100));
    // The tail starts at 18 percent of the width and 75 percent of the height below the box: 100 +
    // 0.18 * 200 = 136 and 200 + 0.75 * 100 = 275.
    EXPECT_EQ(bubble->controlPoint(), Point(136, 275));
    bubble->preDraw();
    EXPECT_EQ(bubble->currentSector(), &Sectors::THREE);
    EXPECT_EQ(bubble->spliceIndex(), 19);

    const auto& points = bubble->points();
    // Each side takes seven steps: three points for each of its two stretches and one for the next
    // corner. Four sides make 28, and the start is repeated at the end to close the outline.
    ASSERT_EQ(points.size(), 29u);
    // The outline runs clockwise, so the bottom side is walked from right to left and the stretch
    // of THREE, 110 to 150, is entered at 150 and left at 110, with the tail between them.
    EXPECT_EQ(points[18], Point(150, 200));
    EXPECT_EQ(points[19], Point(136, 275));
    EXPECT_EQ(points[20], Point(110, 200));
    EXPECT_EQ(points.front(), points.back());
    EXPECT_TRUE(onTheBox(points, bubble->bounds(), 19));
    // The other stretches run straight: each of their second and third points is the same.
    for (int splice : {2, 5, 9, 12, 16, 23, 26})
        EXPECT_EQ(points[static_cast<std::size_t>(splice)], points[static_cast<std::size_t>(splice + 1)]) << splice;
    // These are the bounds of SEVEN on the top side and of ONE on the right side, walked in rising
    // order because those sides run rightwards and downwards.
    EXPECT_EQ(points[4], Point(250, 100));
    EXPECT_EQ(points[5], Point(290, 100));
    EXPECT_EQ(points[11], Point(300, 170));
    EXPECT_EQ(points[12], Point(300, 190));

    // The path is closed through all 29 points.
    EXPECT_EQ(bubble->path()->commands().size(), 29u);
}

TEST(SpeakBubble, ATailInNoSectorAndABubbleNeverBuiltSpliceNothing)
{
    auto never = std::make_shared<ShapeSpeakBubble>(10, 10, 100, 50);
    // Without initialize or a drag there is no outline, and preDraw must neither build one nor
    // fail on the empty list.
    never->preDraw();
    EXPECT_TRUE(never->points().empty());
    EXPECT_TRUE(never->path()->commands().empty());

    auto bubble = drawnOut(100, 100, 300, 200);
    bubble->preDraw();
    const auto spliced = bubble->points();
    // A NaN coordinate puts the tail in no sector. It must not be written into the outline, where
    // it would spoil the path.
    bubble->setControlPoint({std::numeric_limits<double>::quiet_NaN(), 50});
    bubble->preDraw();
    EXPECT_EQ(bubble->currentSector(), nullptr);
    // The tail stays where it was spliced last; the remembered splice is kept.
    EXPECT_EQ(bubble->spliceIndex(), 19);
    EXPECT_EQ(bubble->points()[18], spliced[18]);
}

TEST(SpeakBubble, AZeroSizeBoxGivesFiniteOutlinePointsOnTheNewBoxEdge)
{
    auto bubble = std::make_shared<ShapeSpeakBubble>(100, 100, 0, 60);
    // With a width of zero, a position relative to the box would be 0 / 0, so the points have to
    // be kept finite on purpose.
    bubble->initialize();
    for (const auto& p : bubble->points())
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));

    // Resized from zero width: every point that was on the zero-width box lands on the new left side.
    auto data = std::dynamic_pointer_cast<RectangularTransformData>(bubble->transformData());
    data->controlPoints->get("br")->x = 200;
    bubble->setTransformData(data);
    bubble->preDraw();
    // An empty outline would let the loop below pass without checking a single point.
    ASSERT_FALSE(bubble->points().empty());
    for (std::size_t i = 0; i < bubble->points().size(); ++i) {
        const auto& p = bubble->points()[i];
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << i;
        // The spliced point is the tail, which lies off the box and has its own x.
        if (static_cast<int>(i) != bubble->spliceIndex()) {
            EXPECT_EQ(p.x, 100) << i;
        }
    }
}

TEST(SpeakBubble, TransformDataCarriesTheTailAndNoFlips)
{
    auto bubble = drawnOut(100, 100, 300, 200);
    auto data = std::dynamic_pointer_cast<RectangularTransformData>(bubble->transformData());
    ASSERT_TRUE(data);
    const auto cog = data->controlPoints->get(BubbleTail::COG);
    ASSERT_TRUE(cog);
    EXPECT_EQ(cog->toPoint(), Point(136, 275));

    // Data without the tail handle is not taken.
    auto plain = std::make_shared<RectangularTransformData>(std::make_shared<TransformTool::ControlPoint>(0, 0),
        std::make_shared<TransformTool::ControlPoint>(50, 50), 255);
    // The plain box would give bounds of (0, 0, 50, 50). Data without a cog is refused as a whole,
    // so the old bounds stay rather than the box moving without its tail.
    bubble->setTransformData(plain);
    EXPECT_EQ(bubble->bounds(), Rectangle(100, 100, 200, 100));

    // Crossed corners give the upright box and no flip; the outline is scaled, never mirrored.
    bubble->setShowTransformTool(false);  // a bubble takes transform data whatever the tool shows
    auto crossed = std::make_shared<RectangularTransformData>(std::make_shared<TransformTool::ControlPoint>(300, 100),
        std::make_shared<TransformTool::ControlPoint>(100, 200), 255);
    // Makes sure that the input really is flipped, as otherwise the checks for no flip below would
    // prove nothing.
    ASSERT_TRUE(crossed->isFlippedHorizontally());
    BubbleTail::addHandle(*crossed, {136, 275});
    bubble->setTransformData(crossed);
    bubble->preDraw();
    EXPECT_EQ(bubble->bounds(), Rectangle(100, 100, 200, 100));
    EXPECT_FALSE(bubble->isHorizontalFlip());
    EXPECT_EQ(bubble->rotateTransform()->scaleX(), 1);
    // Mirroring about the centre x of 200 would have put this point at 250 instead of 150.
    EXPECT_EQ(bubble->points()[18], Point(150, 200));
    EXPECT_EQ(bubble->points()[20], Point(110, 200));
    auto again = std::dynamic_pointer_cast<RectangularTransformData>(bubble->transformData());
    EXPECT_FALSE(again->isFlippedHorizontally());
    EXPECT_FALSE(again->isFlippedVertically());

    // A flip written to the shape mirrors nothing either.
    const auto outline = bubble->points();
    // The outline is compared as a whole before and after, so a single mirrored point would show.
    bubble->setIsHorizontalFlip(true);
    bubble->setIsVerticalFlip(true);
    bubble->preDraw();
    EXPECT_EQ(bubble->points(), outline);
    EXPECT_EQ(bubble->rotateTransform()->scaleX(), 1);
    EXPECT_EQ(bubble->rotateTransform()->scaleY(), 1);
    EXPECT_FALSE(std::dynamic_pointer_cast<RectangularTransformData>(bubble->transformData())->isFlippedVertically());
}

TEST_F(SpeakBubbleEditing, TheTailFollowsItsCogHandleIntoAnotherSector)
{
    auto bubble = add(drawnOut(100, 100, 300, 200));
    bubble->preDraw();
    int tailEvents = 0;
    bubble->addEventListener(ShapeEvent::SHAPE_CONTROL_POINT_UPDATED, [&](platform::core::Event&) { ++tailEvents; });

    auto& tool = toolOf(*bubble);
    ASSERT_TRUE(tool.handle(BubbleTail::COG));
    const Point at = handleCenter(tool, BubbleTail::COG);
    EXPECT_NEAR(at.x, 136, 1e-9);
    EXPECT_NEAR(at.y, 275, 1e-9);
    // From the centre (200, 150) the new place is offset by (50, -110), about -66 degrees. That
    // lies between straight up at -90 and the upper-right corner ray at -26.6, which is SEVEN.
    dragHandle(tool, BubbleTail::COG, 250, 40);

    EXPECT_EQ(bubble->controlPoint(), Point(250, 40));
    EXPECT_EQ(tailEvents, 0);  // taken from transform data silently
    EXPECT_EQ(bubble->bounds(), Rectangle(100, 100, 200, 100));
    bubble->preDraw();
    EXPECT_EQ(bubble->currentSector(), &Sectors::SEVEN);
    const auto& points = bubble->points();
    // The old stretch is straight again: its middle point has gone back to (110, 200), the same as
    // the point after it. Left alone, it would show a second tail.
    EXPECT_EQ(points[19], Point(110, 200));
    EXPECT_EQ(points[4], Point(250, 100));
    EXPECT_EQ(points[5], Point(250, 40));
    EXPECT_EQ(points[6], Point(290, 100));
    EXPECT_TRUE(onTheBox(points, bubble->bounds(), 5));
}

TEST_F(SpeakBubbleEditing, WideningScalesTheOutlineAndKeepsTheTailInPlace)
{
    auto bubble = add(drawnOut(100, 100, 300, 200));
    bubble->preDraw();
    auto& tool = toolOf(*bubble);
    // Dragging the handle at its own height changes the width and nothing else.
    dragHandle(tool, "rm", 500, handleCenter(tool, "rm").y);

    EXPECT_EQ(bubble->bounds(), Rectangle(100, 100, 400, 100));
    // The tail keeps its place relative to the box: 36 of 200 is 18 percent, and 100 + 0.18 * 400
    // = 172. Its y stays, as the height did not change.
    EXPECT_NEAR(bubble->controlPoint().x, 172, 1e-9);
    EXPECT_NEAR(bubble->controlPoint().y, 275, 1e-9);
    bubble->preDraw();
    const auto& points = bubble->points();
    // The outline is scaled in the same way: 150 was a quarter along the bottom side, and a
    // quarter of 400 gives 200.
    EXPECT_EQ(points[18], Point(200, 200));
    EXPECT_EQ(points[20], Point(120, 200));
    EXPECT_EQ(points[19], bubble->controlPoint());
    // Measured afresh, the 400 by 100 box would give atan2(50, 200), about 14 degrees, instead of
    // the 26.6 kept here.
    EXPECT_EQ(points[5], Point(480, 100));
    // The sectors still divide at the corner rays of the box it was drawn out with.
    EXPECT_NEAR(bubble->sectorRule().lowerRightAngle(), std::atan2(50, 100) * 180 / std::numbers::pi, 1e-9);
    // Turning about the centre of the box.
    EXPECT_EQ(bubble->rotateTransform()->pivot(), Point(300, 150));
}

TEST_F(SpeakBubbleEditing, CrossingTheCornersFlipsNothing)
{
    auto bubble = add(drawnOut(100, 100, 300, 200));
    bubble->preDraw();
    // The top-left handle passes the right side at 300, so the box now reaches from 300 to 350.
    dragHandle(toolOf(*bubble), "tl", 350, 100);
    EXPECT_FALSE(bubble->isHorizontalFlip());
    EXPECT_EQ(bubble->rotateTransform()->scaleX(), 1);
    EXPECT_EQ(bubble->bounds(), Rectangle(300, 100, 50, 100));
    bubble->preDraw();
    // Scaled from (100..300) onto (300..350) in order, never mirrored: the bottom side still runs leftwards.
    const auto& points = bubble->points();
    // Points 14 and 21 are the bottom right and bottom left corners. Had the outline been
    // mirrored, their x values would be swapped.
    EXPECT_EQ(points[14], Point(350, 200));
    EXPECT_EQ(points[21], Point(300, 200));
    // A quarter along gives 300 + 0.25 * 50 = 312.5, and 5 percent along gives 302.5.
    EXPECT_GT(points[18].x, points[20].x);
}

TEST(SpeakBubble, ACopyHasTheSameBoxLookTailAndOutline)
{
    auto bubble = drawnOut(100, 100, 300, 200);
    bubble->setHtmlText("<p>Hello</p>");
    bubble->setFill(riaFramework::utils::FormattingUtils::createFill(0, {0x336699}));
    bubble->setRotation(30);
    bubble->fontFamily = "Serif";
    bubble->fontSize = 19;
    // Splices the tail before copying, so that the copy is compared with an outline that already
    // carries it.
    bubble->preDraw();

    auto copy = std::dynamic_pointer_cast<ShapeSpeakBubble>(bubble->clone());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->bounds(), bubble->bounds());
    EXPECT_EQ(copy->htmlText(), "<p>Hello</p>");
    EXPECT_EQ(copy->controlPoint(), bubble->controlPoint());
    EXPECT_EQ(copy->points(), bubble->points());
    // Equal contents must sit in separate lists, or changing the copy would change the source.
    EXPECT_NE(&copy->points(), &bubble->points());
    EXPECT_EQ(copy->rotation(), 30);
    EXPECT_EQ(copy->fontFamily, "Serif");
    EXPECT_EQ(copy->fontSize, 19);
    ASSERT_TRUE(copy->fill());
    // The fill is a separate object as well, and the copy's path has to use the copy's own fill,
    // not the one it was copied from.
    EXPECT_NE(copy->fill(), bubble->fill());
    EXPECT_EQ(copy->path()->fill(), copy->fill());
    // The source has finished its creation, yet its copy counts as being created again.
    EXPECT_TRUE(copy->isCreating());

    test::RecordingShapeVisitor visitor;
    copy->accept(visitor);
    EXPECT_EQ(visitor.operations(), (std::vector<std::string>{"visitSpeakBubble"}));

    // Pasted: moved and initialised, the outline built afresh; one tail only after it moves sector.
    int tailEvents = 0;
    copy->addEventListener(ShapeEvent::SHAPE_CONTROL_POINT_UPDATED, [&](platform::core::Event&) { ++tailEvents; });
    // Moving shifts box, tail and outline together and at once, without a preDraw, and reports the
    // tail a single time.
    copy->indent(10, 10);
    EXPECT_EQ(tailEvents, 1);
    EXPECT_EQ(copy->controlPoint(), Point(146, 285));
    EXPECT_EQ(copy->points()[19], Point(146, 285));
    EXPECT_EQ(copy->bounds(), Rectangle(110, 110, 200, 100));
    copy->initialize();
    copy->preDraw();
    // Seen from the moved centre (210, 160) this is again an offset of (50, -110), so the tail
    // goes over to SEVEN and slot 19 falls back to the bottom side.
    copy->setControlPoint({260, 50});
    copy->preDraw();
    EXPECT_EQ(copy->points()[19], Point(120, 210));
    EXPECT_EQ(copy->points()[5], Point(260, 50));
    // With slot 5 left out, a tail still standing in any other slot would be found off the box.
    EXPECT_TRUE(onTheBox(copy->points(), copy->bounds(), 5));
}

TEST(SpeakBubble, TheOutlineIsStrokedWhateverHasStrokeSays)
{
    auto bubble = drawnOut(100, 100, 300, 200);
    // The bubble reports no stroke, and the stroke must nevertheless reach the path that is drawn.
    EXPECT_FALSE(bubble->hasStroke());
    auto stroke = riaFramework::utils::FormattingUtils::createStroke(0x000000, 1, 2);
    bubble->setStroke(stroke);
    EXPECT_EQ(bubble->path()->stroke(), stroke);
    EXPECT_EQ(bubble->stroke(), stroke);
}

TEST(SpeakBubble, DrawsItsBoxAndTailFilled)
{
    auto bubble = drawnOut(20, 20, 220, 100);
    bubble->setFill(riaFramework::utils::FormattingUtils::createFill(0, {0x0000FF}));
    platform::display::Shape surface;
    // No preDraw is called by hand before this, and the tail must be in the drawing all the same.
    bubble->draw(surface.graphics());
    auto image = platform::display::BitmapData::create(300, 200, false, 0xFFFFFFFF);
    image->draw(surface);
    // The box covers 20 to 220 by 20 to 100, and the base of its tail runs from 30 to 70 on the
    // bottom side. Colours are read back as ARGB, so the blue fill comes with a leading FF for
    // opaque.
    EXPECT_EQ(image->getPixel32(120, 60), 0xFF0000FFu);   // inside the box
    EXPECT_EQ(image->getPixel32(56, 150), 0xFF0000FFu);   // near the tail tip (56, 160)
    EXPECT_EQ(image->getPixel32(40, 110), 0xFF0000FFu);   // the tail's base on the bottom side
    EXPECT_EQ(image->getPixel32(150, 140), 0xFFFFFFFFu);  // beside the tail
    EXPECT_EQ(image->getPixel32(250, 60), 0xFFFFFFFFu);   // right of the box
}
