/*
 * Checks vector shapes at three levels: path data read into commands, single shapes and repeated
 * ones drawn into graphics, and containers that keep shapes in order and redraw them. Results are
 * compared as command lists, as bounds with a small tolerance, or as pixels after drawing into a
 * bitmap. A repeater stays blank until it is initialised, and a geometry group until it has a
 * parent, so the tests draw once before and once after. No stage clock is involved: drawing
 * happens in the call itself.
 */
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/vector/Circle.h"
#include "platform/vector/GeometryGroup.h"
#include "platform/vector/Path.h"
#include "platform/vector/Repeater.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/Surface.h"

#include "support/display/ImageCompare.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::vector;
using display::geom::Rectangle;

namespace {

constexpr uint32_t WHITE = 0xFFFFFFFF;

// Compares each side within a millionth, since curve and rotation arithmetic seldom lands on exact
// values. The label names the rectangle in a failure message.
void expectRect(const Rectangle& actual, const Rectangle& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-6) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-6) << what;
}

std::vector<PathCommand> commandsOf(const std::string& data)
{
    return Path(data).commands();
}

}  // namespace

TEST(Path, ReadsSvgPathDataIntoCommands)
{
    using C = PathCommand;
    // A case counts as valid unless it says otherwise, so only the faulty rows carry the last
    // field.
    struct Case {
        std::string data;
        std::vector<PathCommand> commands;
        bool valid = true;
    };
    // A curve lists its end point first and its control point after it, the reverse of the path
    // text. Lower case letters are relative: from (10, 20), "l5 5" gives (15, 25), "h10" (25, 25),
    // "v-5" (25, 20), and "z" becomes a line back to (10, 20). "T" mirrors the last control point
    // through the current point, so (5, 5) about (10, 0) gives (15, -5). In "1.5e1-2.5" the minus
    // sign starts the second number.
    const Case cases[] = {
        {"M10,20L30,40Q50,60 70,80", {{C::MOVE_TO, 10, 20}, {C::LINE_TO, 30, 40}, {C::CURVE_TO, 70, 80, 50, 60}}},
        {"m10 20 l5 5 h10 v-5 z", {{C::MOVE_TO, 10, 20}, {C::LINE_TO, 15, 25}, {C::LINE_TO, 25, 25},
                                     {C::LINE_TO, 25, 20}, {C::LINE_TO, 10, 20}}},
        // Coordinates after a move continue as lines; a repeated curve needs no second letter.
        {"M0 0 10 0 10 10", {{C::MOVE_TO, 0, 0}, {C::LINE_TO, 10, 0}, {C::LINE_TO, 10, 10}}},
        {"M0,0Q5,5,10,0 15,-5,20,0", {{C::MOVE_TO, 0, 0}, {C::CURVE_TO, 10, 0, 5, 5}, {C::CURVE_TO, 20, 0, 15, -5}}},
        {"M0,0Q5,5,10,0T20,0", {{C::MOVE_TO, 0, 0}, {C::CURVE_TO, 10, 0, 5, 5}, {C::CURVE_TO, 20, 0, 15, -5}}},
        {"M1.5e1-2.5", {{C::MOVE_TO, 15, -2.5}}},
        {"", {}},
        // A fault keeps what came before it.
        {"M0,0 L10,0 C1,2,3,4,5,6", {{C::MOVE_TO, 0, 0}, {C::LINE_TO, 10, 0}}, false},
        {"M0,0 L10", {{C::MOVE_TO, 0, 0}}, false},
        {"10,10", {}, false},
        {"M0,0 Z 5", {{C::MOVE_TO, 0, 0}, {C::LINE_TO, 0, 0}}, false},
    };
    for (const auto& c : cases) {
        Path path(c.data);
        EXPECT_EQ(path.commands(), c.commands) << c.data;
        EXPECT_EQ(path.isDataValid(), c.valid) << c.data;
        // The text is kept as it was given, even where reading stopped at a fault.
        EXPECT_EQ(path.data().asString(), c.data);
    }
    Path path("M0,0 L10,10");
    // The two commands read from the earlier text stay in force.
    path.setData(core::Variant(42));
    EXPECT_EQ(path.commands().size(), 2u);  // a value that is not text is only kept
    EXPECT_EQ(commandsOf("M0,0 Q0,100 100,100").size(), 2u);
    // The bounds follow the curve itself and not its control point. Halfway along, y is 0.5 * 100
    // = 50, so the height is 50 although the control point lies at 100.
    expectRect(Path("M0,0 Q50,100 100,0").bounds(), {0, 0, 100, 50}, "curve bounds");
}

TEST(Circle, FollowsItsCentreAndRadiusAndPaintsARound)
{
    Circle circle(50, 40, 20);
    expectRect(circle.bounds(), {30, 20, 40, 40}, "bounds");
    // The sign of the radius is ignored: a radius of 10 about (50, 40) gives a box from (40, 30),
    // 20 wide.
    circle.setRadius(-10);
    expectRect(circle.bounds(), {40, 30, 20, 20}, "negative radius");
    circle.setCenterX(20);
    circle.setCenterY(20);
    circle.setRadius(15);
    expectRect(circle.bounds(), {5, 5, 30, 30}, "moved");

    circle.setFill(std::make_shared<SolidFill>(0x0000FF));
    display::Shape shape;
    circle.draw(shape.graphics());
    auto image = display::BitmapData::create(40, 40, false, WHITE);
    image->draw(shape);
    EXPECT_TRUE(test::pixelIs(*image, 20, 20, 0xFF0000FF));
    // Just inside the top edge at y 5, where the curve may blend a little, hence the tolerance.
    EXPECT_TRUE(test::pixelIs(*image, 20, 6, 0xFF0000FF, 40));
    // The point is 13 away from the centre in both directions, about 18.4 in all, which is more
    // than the radius of 15.
    EXPECT_TRUE(test::pixelIs(*image, 7, 7, WHITE));  // outside the round, inside the box
    EXPECT_TRUE(test::pixelIs(*image, 32, 32, WHITE));
    circle.setRadius(0);
    // A circle without extent yields no commands at all, so nothing is painted for it.
    EXPECT_TRUE(circle.commands().empty());
}

TEST(Repeater, DrawsStepsCumulativelyThenRestoresAndWaitsForInitialisation)
{
    auto circle = std::make_shared<Circle>(34, 67.5, 6);
    circle->setFill(std::make_shared<SolidFill>(0xFF0000));
    Repeater stem;
    stem.setGeometry({circle});
    stem.setCount(3);
    // Each modifier names an object, a getter, a setter and a step. The repeater needs the getter
    // and setter to move the value on between copies and to put it back afterwards.
    stem.setModifiers({RepeaterModifier::of(circle, &Circle::radius, &Circle::setRadius, -2.0),
        RepeaterModifier::of(circle, &Circle::centerX, &Circle::setCenterX, -8.0),
        RepeaterModifier::of(circle, &Circle::centerY, &Circle::setCenterY, 18.75)});

    display::Shape before;
    stem.draw(before.graphics());
    EXPECT_TRUE(before.graphics().commands().empty());

    stem.setInitialized(true);
    display::Shape shape;
    stem.draw(shape.graphics());
    const auto& paths = shape.graphics().paths();
    ASSERT_EQ(paths.size(), 3u);
    // The first copy is unchanged and each later one is a step further. Copy 1 has radius 6 - 2 =
    // 4 and centre (26, 86.25), so its box starts at (22, 82.25) and is 8 wide. Copy 2 has radius
    // 2 and centre (18, 105).
    const Rectangle expected[] = {{28, 61.5, 12, 12}, {22, 82.25, 8, 8}, {16, 103, 4, 4}};
    for (std::size_t i = 0; i < 3; ++i) {
        // Each copy is drawn again into a shape of its own, because the bounds of the full drawing
        // would cover all three. Every segment that is not a move is replayed as a curve, which
        // suits circles.
        display::Shape one;
        one.graphics().beginFill(0);
        for (const auto& s : paths[i].segments) {
            if (s.kind == display::GraphicsPath::Segment::MOVE)
                one.graphics().moveTo(s.x, s.y);
            else
                one.graphics().curveTo(s.cx, s.cy, s.x, s.y);
        }
        auto b = one.graphics().bounds(false);
        ASSERT_TRUE(b);
        expectRect(*b, expected[i], "copy " + std::to_string(i));
    }
    // The shared circle must come out as it went in, or the next draw would start from the last
    // copy's values.
    EXPECT_EQ(circle->radius(), 6);
    EXPECT_EQ(circle->centerX(), 34);
    EXPECT_EQ(circle->centerY(), 67.5);

    // Its transform turns every copy about the owner's centre.
    Geometry owner;
    owner.moveTo(0, 0);
    owner.lineTo(100, 60);  // centre (50, 30)
    // The repeater takes the turning point from the owner's bounds, so the owner has its outline
    // before the next draw.
    stem.setOwner(&owner);
    // Half a turn about (50, 30) sends (x, y) to (100 - x, 60 - y). The copies reach from y 61.5
    // to 107, which becomes -47 to -1.5.
    auto turn = std::make_shared<RenderTransform>(180);
    stem.setTransform(turn);
    display::Shape turned;
    stem.draw(turned.graphics());
    ASSERT_EQ(turned.graphics().paths().size(), 3u);
    auto b = turned.graphics().bounds(false);
    ASSERT_TRUE(b);
    // The circles now lie mirrored through (50, 30): x from 100 - 40 = 60 to 100 - 16 = 84, y down to 60 - 107.
    expectRect(*b, {60, 60 - 107, 24, 107 - 61.5}, "turned");
}

TEST(GeometryGroup, DrawsItsItemsInOrderOnlyWithAParentAndAgainOnAPropertyChange)
{
    auto back = std::make_shared<Path>("M0,0 H40 V40 H0 Z");
    back->setFill(std::make_shared<SolidFill>(0xFF0000));
    auto front = std::make_shared<Path>("M10,10 H30 V30 H10 Z");
    front->setFill(std::make_shared<SolidFill>(0x00FF00));
    auto child = std::make_shared<display::Shape>();
    auto group = std::make_shared<GeometryGroup>();
    // The list mixes vector shapes with a display object. Only the display object becomes a child,
    // hence the count of one.
    group->setGeometry({back, child, front});
    EXPECT_EQ(group->numChildren(), 1);
    EXPECT_EQ(group->getChildAt(0), child);

    group->draw();
    EXPECT_TRUE(group->graphics().isEmpty());  // no parent yet
    display::Sprite stage;
    stage.addChild(group);
    group->draw();
    auto image = display::BitmapData::create(40, 40, false, WHITE);
    image->draw(stage);
    // This point lies in the back square alone. The next one lies in both and shows the front
    // colour, which proves the order.
    EXPECT_TRUE(test::pixelIs(*image, 2, 2, 0xFFFF0000));
    EXPECT_TRUE(test::pixelIs(*image, 20, 20, 0xFF00FF00));

    front->setFill(std::make_shared<SolidFill>(0x0000FF));  // replacing a paint redraws
    image = display::BitmapData::create(40, 40, false, WHITE);
    image->draw(stage);
    EXPECT_TRUE(test::pixelIs(*image, 20, 20, 0xFF0000FF));
    // Two paths and not four: the redraw replaces the earlier drawing instead of adding to it.
    EXPECT_EQ(group->graphics().paths().size(), 2u);

    EXPECT_TRUE(group->removeGeometry(front));
    EXPECT_FALSE(group->removeGeometry(front));
    front->setVisible(false);  // no longer listened to
    // Removing the shape has not redrawn the group, so both paths are still there. Had the group
    // reacted to the hidden shape, it would have redrawn with the back square only, and the count
    // would be one.
    EXPECT_EQ(group->graphics().paths().size(), 2u);
    EXPECT_TRUE(group->removeGeometry(child));
    EXPECT_EQ(group->numChildren(), 0);

    auto first = std::make_shared<display::Shape>();
    auto second = std::make_shared<display::Shape>();
    group->addGeometry(second);
    // Added second but placed at index 0, so it ends up below the shape that was added before it.
    group->addGeometryAt(first, 0);
    EXPECT_EQ(group->getChildAt(0), first);
    EXPECT_EQ(group->getChildAt(1), second);
}

TEST(GeometryGroup, AChangeAnnouncedWhileDrawingDrawsOnceMoreWithoutRecursing)
{
    // Takes a new fill in every preDraw, as a kind that rebuilds its paints would.
    class Restyling : public Path {
    public:
        Restyling() : Path("M0,0 H10 V10 H0 Z") {}
        void preDraw() override
        {
            ++preDraws;
            // Announces a change in the middle of the group's own drawing, which would recurse
            // without end if the group answered it at once.
            setFill(std::make_shared<SolidFill>(0x0000FF));
        }
        int preDraws = 0;
    };
    auto item = std::make_shared<Restyling>();
    auto group = std::make_shared<GeometryGroup>();
    display::Sprite root;
    root.addChild(group);
    group->setGeometry({item});
    group->draw();
    // One pass for the call and one for the change announced during it. The change announced in
    // the second pass starts no third.
    EXPECT_EQ(item->preDraws, 2);
    EXPECT_EQ(group->graphics().paths().size(), 1u);
}

TEST(Surface, GraphicsDataIsTheDrawingOrderOfItsItems)
{
    Surface surface;
    auto grid = std::make_shared<display::Shape>();
    // Added as an ordinary child, so it is no part of the graphics data and is left alone when
    // that is replaced.
    surface.addChild(grid);
    auto a = std::make_shared<display::Shape>();
    auto b = std::make_shared<display::Shape>();
    auto c = std::make_shared<display::Shape>();

    surface.setGraphicsData({b, a});
    ASSERT_EQ(surface.numChildren(), 3);
    EXPECT_EQ(surface.getChildAt(0), grid);  // other children stay below
    EXPECT_EQ(surface.getChildAt(1), b);
    EXPECT_EQ(surface.getChildAt(2), a);
    EXPECT_EQ(surface.graphicsData(), (Surface::Items{b, a}));

    // Holds two items already present, in a new order, with a new one between them. Each must end
    // up in its given place without being doubled.
    surface.setGraphicsData({a, c, b});
    EXPECT_EQ(surface.graphicsData(), (Surface::Items{a, c, b}));
    surface.setGraphicsData({c});
    // The grid and the one remaining item. The items missing from the new list have been taken off
    // the surface.
    EXPECT_EQ(surface.numChildren(), 2);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(surface.graphicsData(), (Surface::Items{c}));

    surface.removeChild(c);  // reading follows the display list
    EXPECT_TRUE(surface.graphicsData().empty());
}
