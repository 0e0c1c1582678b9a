/*
 * Checks that a group takes the box over its children, stores each child's place as fractions of
 * that box, and afterwards places the children from these fractions whenever its own box, rotation
 * or flip changes. The fractions are taken once, at grouping, and later moves do not measure the
 * children again, which keeps repeated edits free of drift and makes copies behave like their
 * source. The tests run this rule over the shape kinds, over nested groups, over boxes without
 * width or height, and through a drag with the transform tool. A small bubble class stands in for
 * shapes with a tail, whose point travels as an extra handle in the transform data.
 */
#include "TransformTool/support/Canvas.h"

#include "TransformTool/HandleBehavoirType.h"
#include "TransformTool/HandleShapeType.h"
#include "TransformTool/Types/RectangularTransformData.h"
#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/ShapeMpcInline.h"
#include "riaFramework/data/ShapeMpcMpr.h"
#include "riaFramework/data/ShapePolyLine.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/data/ShapeTLFBox.h"
#include "riaFramework/data/ShapeTextBox.h"
#include "riaFramework/data/bubbles/IBubble.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/interaction/Action.h"
#include "support/riaFramework/RecordingShapeVisitor.h"
#include "support/riaFramework/ShapeViewGroupDouble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace riaFramework::data;
using platform::display::geom::Point;
using platform::display::geom::Rectangle;
using TransformTool::Types::RectangularTransformData;

namespace {

// A box with a tail point handed through the "cog" handle, as every bubble kind does.
class TailedBox : public ShapeRectangle, public bubbles::IBubble {
public:
    PLATFORM_FORWARD_EVENT_DISPATCHER(ShapeRectangle)

    TailedBox(double x, double y, double w, double h, platform::display::geom::Point tail)
        : ShapeRectangle(x, y, w, h)
        , m_tail(tail)
    {
    }

    platform::display::geom::Point controlPoint() const override { return m_tail; }
    void setControlPoint(const platform::display::geom::Point& point) override { m_tail = point; }
    void setPercentControlPointX(double value) override { m_percentX = value; }
    double percentControlPointX() const override { return m_percentX; }
    void setPercentControlPointY(double value) override { m_percentY = value; }
    double percentControlPointY() const override { return m_percentY; }
    void initialize() override {}

    // Adds the tail to the rectangle's own data as a handle with a distinct look, size and
    // behaviour. These values let a test see whether the group hands the handle back with its
    // style intact.
    TransformTool::TransformDataPtr transformData() override
    {
        auto data = ShapeRectangle::transformData();
        auto cog = std::make_shared<TransformTool::ControlPoint>(
            m_tail.x, m_tail.y, TransformTool::HandleShapeType::RHOMBUS, 10, -1, std::vector<uint32_t>{0xFFFF00});
        cog->behaviorType = TransformTool::HandleBehavoirType::PROPORTIONAL;
        data->controlPoints->set("cog", cog);
        return data;
    }
    // Data without the tail handle, or no data, changes nothing at all, not even the box. A group
    // that lost the handle on the way would therefore leave the whole bubble behind, and lastCog
    // would be null.
    void setTransformData(const TransformTool::TransformDataPtr& data) override
    {
        lastCog = data ? data->controlPoints->get("cog") : nullptr;
        if (!lastCog)
            return;
        m_tail = lastCog->toPoint();
        ShapeRectangle::setTransformData(data);
    }
    void preDraw() override
    {
        ++preDraws;
        ShapeRectangle::preDraw();
    }

    // The handle from the latest write, null when that write had none.
    TransformTool::ControlPointPtr lastCog;
    int preDraws = 0;

private:
    platform::display::geom::Point m_tail;
    // NaN marks a fraction that has not been assigned; grouping replaces it.
    double m_percentX = NaN;
    double m_percentY = NaN;
};

std::shared_ptr<ShapeGroup> group(ShapeGroup::Shapes children)
{
    // Fractions are taken inside setGroupedShapes, so children need their final place, rotation
    // and z before they are passed here.
    auto made = std::make_shared<ShapeGroup>();
    made->setGroupedShapes(std::move(children));
    return made;
}

// A group of its own view, which sits on no group view.
std::shared_ptr<ShapeGroup> topLevel(ShapeGroup::Shapes children, std::shared_ptr<test::ShapeViewGroupDouble>& view)
{
    auto made = group(std::move(children));
    // The view goes back to the caller, who can then hang the views of nested groups under it.
    view = std::make_shared<test::ShapeViewGroupDouble>();
    view->setShape(made);
    return made;
}

// Reads the single getters rather than bounds(), as these are what the group writes to its
// children.
void expectBox(ShapeBasic& shape, Rectangle expected, const std::string& where = {})
{
    SCOPED_TRACE(where);
    EXPECT_NEAR(shape.x(), expected.x, 1e-9);
    EXPECT_NEAR(shape.y(), expected.y, 1e-9);
    EXPECT_NEAR(shape.width(), expected.width, 1e-9);
    EXPECT_NEAR(shape.height(), expected.height, 1e-9);
}

void expectPoint(Point actual, Point expected, const std::string& where = {})
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << where;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << where;
}

// Fractions of the group's box: 0 is its left or top edge, 1 its right or bottom. A child from 20
// to 30 in a group 30 wide starts at 2/3 and spans 1/3.
void expectPercents(const ShapeBasic& shape, double px, double py, double pw, double ph, const std::string& where = {})
{
    EXPECT_NEAR(shape.percentX, px, 1e-12) << where;
    EXPECT_NEAR(shape.percentY, py, 1e-12) << where;
    EXPECT_NEAR(shape.percentWidthShape, pw, 1e-12) << where;
    EXPECT_NEAR(shape.percentHeightShape, ph, 1e-12) << where;
}

// Two equal boxes on a diagonal with a gap of 10 between them, so that a mix-up of the axes or of
// the children would show after a flip or a turn.
struct TwoBoxes : ::testing::Test {
    std::shared_ptr<ShapeRectangle> first = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    std::shared_ptr<ShapeRectangle> second = std::make_shared<ShapeRectangle>(20, 20, 10, 10);
    std::shared_ptr<ShapeGroup> shapes = group({first, second});
};

}  // namespace

TEST_F(TwoBoxes, TakesTheBoxOverItsChildrenAndTheirFractionsWithoutMovingThem)
{
    expectBox(*shapes, {0, 0, 30, 30});
    EXPECT_EQ(shapes->bounds(), Rectangle(0, 0, 30, 30));
    expectPercents(*first, 0, 0, 1.0 / 3, 1.0 / 3, "first");
    expectPercents(*second, 2.0 / 3, 2.0 / 3, 1.0 / 3, 1.0 / 3, "second");
    EXPECT_EQ(first->initialRotationOnGrouping, 0);
    expectBox(*second, {20, 20, 10, 10});

    // Visiting a group reports the group alone; its children are not visited on their own.
    test::RecordingShapeVisitor visitor;
    shapes->accept(visitor);
    ASSERT_EQ(visitor.visits.size(), 1u);
    EXPECT_EQ(visitor.visits[0].operation, "visitGroup");
    EXPECT_EQ(visitor.visits[0].shape, shapes.get());
}

TEST_F(TwoBoxes, ResizingAndMovingPlaceTheChildrenFromTheirFractions)
{
    // The first child gets 60 * 1/3 = 20 in width, the second starts at 60 * 2/3 = 40. Heights
    // stay, since only one axis changed.
    shapes->setWidth(60);
    expectBox(*first, {0, 0, 20, 10}, "first after width 60");
    expectBox(*second, {40, 20, 20, 10}, "second after width 60");

    shapes->setX(100);
    shapes->setHeight(60);
    expectBox(*first, {100, 0, 20, 20}, "first after the move and height 60");
    expectBox(*second, {140, 40, 20, 20}, "second after the move and height 60");

    // The switch off: the box changes alone, and the next re-layout places the children.
    shapes->setMustUpdateGroupedShapes(false);
    shapes->setY(30);
    expectBox(*first, {100, 0, 20, 20}, "first with the switch off");
    shapes->setMustUpdateGroupedShapes(true);
    // This one re-layout applies the new width and also the y set while the switch was off, so the
    // first child moves to y = 30 and narrows to 10 together. Turning the switch on did not have
    // to do it.
    shapes->setWidth(30);
    expectBox(*first, {100, 30, 10, 20}, "first with the switch on again");
}

TEST_F(TwoBoxes, RotatingTurnsTheChildrenAboutTheGroupCentre)
{
    // The group's centre is (15, 15). A child keeps its size and its unturned box about the new
    // centre, and the turn goes into its own rotation.
    shapes->setRotation(90);

    // The first child's centre (5, 5) turns to (25, 5), the second's (25, 25) to (5, 25).
    expectBox(*first, {20, 0, 10, 10}, "first");
    EXPECT_NEAR(first->rotation(), 90, 1e-9);
    expectBox(*second, {0, 20, 10, 10}, "second");
    EXPECT_NEAR(second->rotation(), 90, 1e-9);
    // The group's own box is unturned.
    EXPECT_EQ(shapes->bounds(), Rectangle(0, 0, 30, 30));
}

TEST_F(TwoBoxes, AFlipMirrorsTheChildrenOnceThroughChangeAndNeverThroughThePlainSetter)
{
    // The plain setter just records the flag, as children, fractions and places stay untouched.
    // Mirroring takes the change setter used below.
    shapes->setIsHorizontalFlip(true);
    EXPECT_TRUE(shapes->isHorizontalFlip());
    expectBox(*first, {0, 0, 10, 10}, "plain setter");
    EXPECT_FALSE(first->isHorizontalFlip());
    shapes->setIsHorizontalFlip(false);

    int updates = 0;
    shapes->addEventListener(riaFramework::events::ShapeEvent::SHAPE_UPDATED, [&](platform::core::Event&) { ++updates; });
    shapes->setChangeHorizontalFlip(true);
    EXPECT_TRUE(shapes->isHorizontalFlip());
    EXPECT_GE(updates, 1);
    // Mirroring rewrites the fraction as 1 - start - size: the first child gets 1 - 0 - 1/3 = 2/3,
    // the second 1 - 2/3 - 1/3 = 0.
    EXPECT_NEAR(first->percentX, 2.0 / 3, 1e-12);
    EXPECT_NEAR(second->percentX, 0, 1e-12);
    expectBox(*first, {20, 0, 10, 10}, "first mirrored");
    expectBox(*second, {0, 20, 10, 10}, "second mirrored");
    for (const auto& child : {first, second}) {
        EXPECT_TRUE(child->isHorizontalFlip());
        // A flip adds twice what is missing to a full turn: 0 + 2 * (360 - 0) = 720, which looks
        // like 0.
        EXPECT_NEAR(child->rotation(), 720, 1e-9);
    }

    // A later move does not mirror them again.
    shapes->setX(10);
    expectBox(*first, {30, 0, 10, 10}, "first after the move");
    expectBox(*second, {10, 20, 10, 10}, "second after the move");
    EXPECT_TRUE(first->isHorizontalFlip());
}

TEST(ShapeGroup, AVerticalFlipTurnsAChildByTwiceItsRestToAFullTurn)
{
    auto tilted = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    tilted->setRotation(30);
    auto shapes = group({tilted, std::make_shared<ShapeRectangle>(20, 20, 10, 10)});
    shapes->setChangeVerticalFlip(true);
    // 30 + 2 * (360 - 30) = 690, the same direction as -30, which is how a tilt of 30 looks in a
    // mirror.
    EXPECT_NEAR(tilted->rotation(), 30 + 660, 1e-9);
    EXPECT_TRUE(tilted->isVerticalFlip());
}

TEST(ShapeGroup, LinesAndCurvesArePlacedPointByPoint)
{
    auto line = std::make_shared<ShapeLine>(0, 0, 30, 30);
    auto shapes = group({line});
    expectBox(*shapes, {0, 0, 30, 30});
    // A line is mirrored by its end points, 0 and 30 changing places in x, so its rotation stays 0
    // and it gets none of the extra turns a box gets.
    shapes->setChangeHorizontalFlip(true);
    expectPoint({line->x(), line->y()}, {30, 0}, "line start");
    expectPoint({line->x1(), line->y1()}, {0, 30}, "line end");
    EXPECT_TRUE(line->isHorizontalFlip());
    EXPECT_EQ(line->rotation(), 0);

    auto curve = std::make_shared<ShapeCurve>(0, 0, 40, 0, 20, 20);
    shapes = group({curve});
    // The height of 20 comes from the control point at (20, 20); a curve with these ends bends
    // down only to y = 10. The box thus covers the points and not just the drawn line.
    expectBox(*shapes, {0, 0, 40, 20});
    EXPECT_NEAR(curve->percentControlPointX(), 0.5, 1e-12);
    shapes->setWidth(80);
    shapes->setRotation(90);
    // Centre (40, 10): the points at (0, 0), (80, 0), (40, 20) turn a quarter clockwise.
    expectPoint({curve->x(), curve->y()}, {50, -30}, "curve start");
    expectPoint({curve->x1(), curve->y1()}, {50, 50}, "curve end");
    expectPoint({curve->cx(), curve->cy()}, {30, 10}, "curve control");
}

TEST(ShapeGroup, AnAxisWithoutSpanKeepsItsChildrenFiniteAtFractionZero)
{
    // Two vertical lines on one x span no width.
    auto upper = std::make_shared<ShapeLine>(10, 0, 10, 20);
    auto lower = std::make_shared<ShapeLine>(10, 30, 10, 50);
    auto shapes = group({upper, lower});
    expectBox(*shapes, {10, 0, 0, 50});
    // With a span of 0 a division would give NaN here and spoil each later placement, so start and
    // size are stored as 0.
    for (const auto& line : {upper, lower}) {
        EXPECT_EQ(line->percentX, 0);
        EXPECT_EQ(line->percentX1(), 0);
        EXPECT_EQ(line->percentWidthShape, 0);
        EXPECT_FALSE(std::isnan(line->percentY));
    }

    // Runs the kinds of change one after another from the empty axis. The width of 20 set here is
    // the first real span the lines get in x.
    shapes->setHeight(100);
    shapes->setX(40);
    shapes->setWidth(20);
    shapes->setRotation(90);
    shapes->setChangeHorizontalFlip(true);
    for (const auto& line : {upper, lower})
        for (double value : {line->x(), line->y(), line->x1(), line->y1()})
            EXPECT_TRUE(std::isfinite(value));
    // Takes the quarter turn back so that the places can be read off directly: x = 40 + 1 * 20 =
    // 60, and the lower line's start at 30 of 50 becomes 60 of 100.
    shapes->setRotation(0);
    // After the flip both lines sit at fraction 1 of the 20 wide box, their heights doubled.
    expectPoint({upper->x(), upper->y()}, {60, 0}, "upper start");
    expectPoint({upper->x1(), upper->y1()}, {60, 40}, "upper end");
    expectPoint({lower->x(), lower->y()}, {60, 60}, "lower start");

    // A box of no height keeps its place and size on that axis.
    auto flat = std::make_shared<ShapeRectangle>(0, 5, 10, 0);
    auto flatToo = std::make_shared<ShapeRectangle>(20, 5, 10, 0);
    shapes = group({flat, flatToo});
    expectBox(*shapes, {0, 5, 30, 0});
    EXPECT_EQ(flat->percentY, 0);
    EXPECT_EQ(flat->percentHeightShape, 0);
    // The second box starts at 20 / 30 of the width, so 60 * 2/3 = 40. The flat axis neither
    // scales nor moves.
    shapes->setWidth(60);
    expectBox(*flatToo, {40, 5, 20, 0});
}

TEST(ShapeGroup, EveryChildKindFollowsTheGroupBox)
{
    // Each kind next to a reference box; the group then doubles its width and moves down by 10.
    struct Kind {
        const char* name;
        // A maker and not a finished shape, so that each child is built fresh just before it is
        // grouped.
        std::function<std::shared_ptr<ShapeBasic>()> make;
        Rectangle expected;
    };
    const Kind kinds[] = {
        {"rectangle", [] { return std::make_shared<ShapeRectangle>(50, 0, 50, 20); }, {100, 10, 100, 20}},
        {"ellipse", [] { return std::make_shared<ShapeEllipse>(50, 0, 50, 20); }, {100, 10, 100, 20}},
        {"text box", [] { return std::make_shared<ShapeTextBox>(50, 0, 50, 20); }, {100, 10, 100, 20}},
        {"text-flow box", [] { return std::make_shared<ShapeTLFBox>(50, 0, 50, 20); }, {100, 10, 100, 20}},
        {"quiz placeholder", [] { return std::make_shared<ShapeMpcMpr>(50, 0, 50, 20); }, {100, 10, 100, 20}},
        {"inline placeholder", [] { return std::make_shared<ShapeMpcInline>(50, 0, 50, 20); }, {100, 10, 100, 20}},
        {"free-hand",
            [] {
                // The points span (50, 0) to (100, 20), the same box as the plain kinds, and the
                // third lies inside it. No preDraw is called before grouping, so the group has to
                // find this box from a stroke not yet drawn.
                auto stroke = std::make_shared<ShapeFreehand>();
                for (Point p : {Point{50, 0}, Point{100, 20}, Point{75, 10}})
                    stroke->drag(p);
                return stroke;
            },
            {100, 10, 100, 20}},
        {"poly-line",
            [] {
                auto stroke = std::make_shared<ShapePolyLine>();
                for (Point p : {Point{50, 0}, Point{100, 20}})
                    stroke->drag(p);
                return stroke;
            },
            {100, 10, 100, 20}},
        {"nested group",
            [] {
                // The two inner boxes cover (50, 0) to (100, 20) only together, so the inner
                // group's own box is what the outer group must measure and place.
                return group({std::make_shared<ShapeRectangle>(50, 0, 10, 10),
                    std::make_shared<ShapeRectangle>(90, 10, 10, 10)});
            },
            {100, 10, 100, 20}},
    };
    for (const auto& kind : kinds) {
        auto reference = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
        auto child = kind.make();
        auto shapes = group({reference, child});
        expectBox(*shapes, {0, 0, 100, 20}, kind.name);
        // The child starts at half of the width and takes the other half: 200 * 0.5 = 100 for both
        // its x and its width. The reference grows from 10 to 20 wide.
        shapes->setWidth(200);
        shapes->setY(10);
        // Lets a shape that rebuilds its path on drawing catch up before its box is read.
        child->preDraw();
        expectBox(*child, kind.expected, kind.name);
        expectBox(*reference, {0, 10, 20, 10}, std::string(kind.name) + " reference");
    }
}

TEST(ShapeGroup, FreeHandPointsFollowAtOnce)
{
    auto stroke = std::make_shared<ShapeFreehand>();
    for (Point p : {Point{0, 0}, Point{10, 20}, Point{20, 0}})
        stroke->drag(p);
    auto shapes = group({stroke});
    // The points are read right after this call without a preDraw, so the group must bring them up
    // to date itself: the middle point goes from 10 to 10 * 40 / 20 = 20.
    shapes->setWidth(40);
    const auto& points = stroke->points();
    ASSERT_EQ(points.size(), 3u);
    expectPoint(points[1], {20, 20}, "middle point");
    expectPoint(points[2], {40, 0}, "last point");
}

TEST(ShapeGroup, ABubbleTailFollowsAsItsCogHandleWithoutWideningTheBox)
{
    auto bubble = std::make_shared<TailedBox>(0, 0, 20, 10, Point{40, 30});
    auto other = std::make_shared<ShapeRectangle>(20, 10, 20, 10);
    auto shapes = group({bubble, other});
    expectBox(*shapes, {0, 0, 40, 20});
    // The tail at (40, 30) gets its fractions from the group's box of 40 by 20, which gives 1 and
    // 1.5. A value above 1 is allowed, because the tail may hang outside and does not count
    // towards the box.
    EXPECT_NEAR(bubble->percentControlPointX(), 1, 1e-12);
    EXPECT_NEAR(bubble->percentControlPointY(), 1.5, 1e-12);

    shapes->setWidth(80);
    ASSERT_TRUE(bubble->lastCog);
    expectPoint(bubble->controlPoint(), {80, 30}, "tail after the resize");
    EXPECT_EQ(bubble->lastCog->shapeType, TransformTool::HandleShapeType::RHOMBUS);
    EXPECT_EQ(bubble->lastCog->shapeSize, 10);
    EXPECT_EQ(bubble->lastCog->shapeFillColors, std::vector<uint32_t>{0xFFFF00});
    EXPECT_EQ(bubble->lastCog->behaviorType, TransformTool::HandleBehavoirType::PROPORTIONAL);
    // The colour the bubble did not set has to equal the default of a plain control point.
    EXPECT_EQ(bubble->lastCog->shapeBorderColor, TransformTool::ControlPoint(0, 0).shapeBorderColor);
    EXPECT_GE(bubble->preDraws, 1);

    // The tail turns with the group about its centre (40, 10); a flip leaves its fractions alone.
    shapes->setRotation(90);
    expectPoint(bubble->controlPoint(), {20, 50}, "tail after the rotation");
    shapes->setChangeHorizontalFlip(true);
    EXPECT_NEAR(bubble->percentControlPointX(), 1, 1e-12);
}

TEST(ShapeGroup, ARotatedChildWidensTheBoxByItsTurnedCorners)
{
    auto turned = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    turned->setRotation(45);
    auto shapes = group({turned, std::make_shared<ShapeRectangle>(20, 0, 10, 10)});
    // Half the diagonal of the 10 by 10 box, about 7.07. Turned about (5, 5) its corners reach
    // -2.07 on the left and top and 12.07 at the bottom, while the right edge at 30 still comes
    // from the other child.
    const double half = 5 * std::sqrt(2.0);
    expectBox(*shapes, {5 - half, 5 - half, 30 - (5 - half), 2 * half});
    EXPECT_EQ(turned->initialRotationOnGrouping, 45);
}

TEST(ShapeGroup, InnerShapesOfATextFlowBoxAndGroupedInlineShapesAreLeftWhereTheyAre)
{
    auto inner = std::make_shared<ShapeMpcInline>(200, 200, 10, 10);
    auto box = std::make_shared<ShapeTLFBox>(0, 0, 50, 20);
    box->innerShapes = {inner};
    // The inline shape is passed both as an inner shape of the text box and as a child of the
    // group. It counts for neither box nor fractions, so the group ends at (100, 40) and not near
    // 200, and the move passes it by.
    auto shapes = group({box, inner, std::make_shared<ShapeRectangle>(50, 20, 50, 20)});
    EXPECT_TRUE(box->isGrouped());
    expectBox(*shapes, {0, 0, 100, 40});
    EXPECT_TRUE(std::isnan(inner->percentX));
    shapes->setX(100);
    expectBox(*box, {100, 0, 50, 20});
    expectBox(*inner, {200, 200, 10, 10});
}

TEST(ShapeGroup, FillAndStrokeReachTheLeavesOfNestedGroups)
{
    auto rectangle = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    auto line = std::make_shared<ShapeLine>(0, 0, 10, 10);
    // The line takes a stroke but no fill, so it is missing from the fill list. Both lists go down
    // into the inner group and name the leaves in child order, without the group itself.
    auto inner = group({rectangle, line});
    auto ellipse = std::make_shared<ShapeEllipse>(20, 20, 10, 10);
    auto outer = group({inner, ellipse});
    EXPECT_EQ(outer->fillShapes(), (ShapeGroup::Shapes{rectangle, ellipse}));
    EXPECT_EQ(outer->strokeShapes(), (ShapeGroup::Shapes{rectangle, line, ellipse}));
    EXPECT_EQ(outer->fill(), nullptr);
    EXPECT_EQ(outer->stroke(), nullptr);
    EXPECT_EQ(outer->htmlText(), "");
}

TEST(ShapeGroup, ChildrenReadBackInAscendingZUnlessTheFirstIsZero)
{
    auto a = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    auto b = std::make_shared<ShapeRectangle>(20, 0, 10, 10);
    auto c = std::make_shared<ShapeRectangle>(40, 0, 10, 10);
    a->setZ(3);
    b->setZ(1);
    c->setZ(2);
    // The z values 3, 1 and 2 have to be set before grouping; the children then read back as b, c,
    // a.
    EXPECT_EQ(group({a, b, c})->groupedShapes(), (ShapeGroup::Shapes{b, c, a}));
    a->setZ(0);
    EXPECT_EQ(group({a, b, c})->groupedShapes(), (ShapeGroup::Shapes{a, b, c}));
}

TEST(ShapeGroup, FlippingATopLevelGroupMirrorsNestedChildrenExactlyOnce)
{
    auto deepest = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    auto deep = group({deepest, std::make_shared<ShapeRectangle>(20, 0, 10, 10)});
    auto nested = group({deep, std::make_shared<ShapeRectangle>(40, 0, 20, 10)});
    std::shared_ptr<test::ShapeViewGroupDouble> view;
    auto outer = topLevel({nested, std::make_shared<ShapeRectangle>(60, 20, 20, 10)}, view);
    auto nestedView = std::make_shared<test::ShapeViewGroupDouble>();
    nestedView->setShape(nested);
    // Hanging the nested view under the outer one is what makes the nested group not top level. A
    // group without any view, as in the check below, is not top level either.
    view->addChild(nestedView);
    ASSERT_TRUE(outer->isTopLevel());
    EXPECT_FALSE(nested->isTopLevel());
    EXPECT_FALSE(group({})->isTopLevel());

    expectBox(*outer, {0, 0, 80, 30});
    // Each level mirrors within its parent's new place: the nested group goes from 0..60 to
    // 20..80, the deep one inside it from 0..30 to 50..80, and the deepest box from 0..10 to
    // 70..80. One mirroring too many or too few at any level would end elsewhere.
    outer->setChangeHorizontalFlip(true);
    // Mirrored in the outer box (0..80), then inside the nested box and inside the deepest group: a
    // shape three levels down lands at the mirror image of its place.
    expectBox(*deepest, {70, 0, 10, 10});
    EXPECT_TRUE(deepest->isHorizontalFlip());

    // A plain move re-lays out the three levels again and must keep the mirrored x.
    outer->setY(5);
    expectBox(*deepest, {70, 5, 10, 10});
    EXPECT_TRUE(deepest->isHorizontalFlip());
}

TEST(ShapeGroup, ACopyKeepsTheFractionsAndTargetsOfItsChildren)
{
    auto first = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    auto second = std::make_shared<ShapeRectangle>(20, 20, 10, 10);
    auto line = std::make_shared<ShapeLine>(0, 30, 30, 30);
    auto outside = std::make_shared<ShapeRectangle>(300, 300, 10, 10);
    // One action aims at a sibling inside the group and one at a shape outside it, since copying
    // has to treat the two differently.
    first->setActions({std::make_shared<riaFramework::interaction::Action>(1, 2, second),
        std::make_shared<riaFramework::interaction::Action>(1, 2, outside)});
    auto shapes = group({first, second, line});
    // Turned before it is copied, so the children no longer stand where they were grouped.
    // Measuring the copies again would give other fractions than the 0 and 1/3 expected below.
    shapes->setRotation(30);

    auto copy = std::dynamic_pointer_cast<ShapeGroup>(shapes->clone());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isClonedGroup());
    const auto& children = copy->groupedShapes();
    ASSERT_EQ(children.size(), 3u);
    auto firstCopy = std::dynamic_pointer_cast<ShapeRectangle>(children[0]);
    auto lineCopy = std::dynamic_pointer_cast<ShapeLine>(children[2]);
    ASSERT_TRUE(firstCopy && lineCopy);
    EXPECT_NE(firstCopy, first);
    expectPercents(*firstCopy, 0, 0, 1.0 / 3, 1.0 / 3, "first copy");
    EXPECT_EQ(lineCopy->percentX1(), line->percentX1());
    EXPECT_EQ(copy->rotation(), 30);
    expectBox(*copy, {0, 0, 30, 30});

    // An action on a sibling points at the sibling's copy; one on a shape outside keeps its target.
    ASSERT_EQ(firstCopy->actions().size(), 2u);
    // Both sides are brought to the same base class, because the address of one object can differ
    // between its bases.
    EXPECT_EQ(firstCopy->actions()[0]->target().get(), static_cast<platform::core::IEventDispatcher*>(children[1].get()));
    EXPECT_EQ(firstCopy->actions()[1]->target().get(), static_cast<platform::core::IEventDispatcher*>(static_cast<IShape*>(outside.get())));

    // The stored fractions hold even where the copies stand elsewhere; the first re-layout puts them back.
    copy->setMustUpdateGroupedShapes(false);
    copy->indent(5, 5);
    copy->setMustUpdateGroupedShapes(true);
    expectBox(*copy, {5, 5, 30, 30});
    // Pushes the copy far out of place on purpose. The re-layout started by the next call must use
    // the stored fraction 0 and bring it back to x = 5. The line's end has fractions 1 and 1 and
    // so lands on 5 + 30 = 35.
    firstCopy->setX(500);
    copy->setRotation(0);
    expectBox(*firstCopy, {5, 5, 10, 10});
    expectPoint({lineCopy->x1(), lineCopy->y1()}, {35, 35}, "line copy end");
}

TEST(ShapeGroup, IndentMovesEveryShapeInsideExactlyOnce)
{
    auto deepest = std::make_shared<ShapeRectangle>(0, 0, 10, 10);
    auto nested = group({deepest, std::make_shared<ShapeLine>(20, 0, 30, 10)});
    auto outer = group({nested, std::make_shared<ShapeRectangle>(40, 40, 10, 10)});
    // Each shape has to move once: if the group shifted its children and a re-layout or the nested
    // group shifted them again, the deepest box would stand at (14, 6).
    outer->indent(7, 3);
    expectBox(*outer, {7, 3, 50, 50}, "outer");
    expectBox(*nested, {7, 3, 30, 10}, "nested");
    expectBox(*deepest, {7, 3, 10, 10}, "deepest");
    // Nothing is left to place: a later change moves them from here.
    outer->setWidth(100);
    expectBox(*deepest, {7, 3, 20, 10}, "deepest after the resize");
}

// The landed transform tool resizing a group through its corner handle.
struct GroupEditing : test::transform::Canvas {
    template <class Shape>
    void add(const std::shared_ptr<Shape>& shape)
    {
        coordinator->addTransformable(shape);
        // Runs the work put off while adding, so that the tool is ready for dragging when this
        // returns.
        clock.runDeferred();
    }
};

TEST_F(GroupEditing, TheToolResizesTheGroupAndItsChildrenFollowWithTheTail)
{
    auto bubble = std::make_shared<TailedBox>(100, 100, 50, 25, Point{150, 150});
    auto box = std::make_shared<ShapeRectangle>(150, 125, 50, 25);
    auto shapes = group({bubble, box});
    int updates = 0;
    shapes->addEventListener(riaFramework::events::ShapeEvent::SHAPE_UPDATED, [&](platform::core::Event&) { ++updates; });
    add(shapes);
    auto& tool = static_cast<TransformTool::Types::TransformToolBase&>(*shapes->transformTool());
    // The group starts as (100, 100, 100, 50), so this drag doubles both sides. The second box, at
    // half of each axis, goes to (200, 150), and the tail at fractions 0.5 and 1 goes to (200,
    // 200).
    dragHandle(tool, "br", 300, 200);

    expectBox(*shapes, {100, 100, 200, 100}, "group");
    expectBox(*bubble, {100, 100, 100, 50}, "bubble");
    expectBox(*box, {200, 150, 100, 50}, "box");
    expectPoint(bubble->controlPoint(), {200, 200}, "tail");
    EXPECT_GT(updates, 0);

    // Unlike other shapes the group takes transform data while its tool is hidden.
    shapes->setShowTransformTool(false);
    // The new box is (0, 0, 100, 50). The box at fractions 0.5 and 0.5 lands on (50, 25) with half
    // of each side, back to 50 by 25.
    shapes->setTransformData(std::make_shared<RectangularTransformData>(
        std::make_shared<TransformTool::ControlPoint>(0, 0), std::make_shared<TransformTool::ControlPoint>(100, 50), 255));
    expectBox(*box, {50, 25, 50, 25}, "box with the tool hidden");
}
