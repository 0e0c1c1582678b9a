/*
 * Builds box-shaped shapes directly, changes them through drags, setters and transform data, and
 * compares box, flips, paths, paints and events with expected numbers. Heard collects the event
 * types a shape sends, and expectBox compares its four box values in one call. The drag, validity
 * and path tests work on plain geometry; the later ones cover visiting, cloning, redrawing and the
 * two quiz placeholders. Listeners hold the address of their Heard, so a shape must not send
 * events after its Heard has gone. The redraw test also needs its clock's deferred work run before
 * pixels are read.
 */
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/vector/DashDecorator.h"
#include "support/display/ImageCompare.h"
#include "support/main/ManualClock.h"
#include "platform/vector/LinearGradient.h"
#include "platform/vector/SolidFill.h"
#include "riaFramework/data/ShapeActiveArea.h"
#include "riaFramework/data/ShapeBackground.h"
#include "riaFramework/data/ShapeEllipse.h"
#include "riaFramework/data/ShapeMpcInline.h"
#include "riaFramework/data/ShapeMpcMpr.h"
#include "riaFramework/data/ShapeRectangle.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "platform/core/PropertyChangeEvent.h"
#include "TransformTool/Types/RectangularTransformData.h"
#include "TransformTool/ControlPoint.h"
#include "support/riaFramework/RecordingShapeVisitor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace riaFramework::data;
using riaFramework::events::ShapeEvent;
using riaFramework::utils::FormattingUtils;
using Point = platform::display::geom::Point;

namespace {

// Counts events of the types it is attached for.
struct Heard {
    // The listener captures this, so a Heard has to stay where it was built. A copy would receive
    // nothing, as later events would still go to the first object's list.
    template <class Source>
    Heard(Source& source, std::vector<std::string> types)
    {
        for (const auto& type : types)
            source.addEventListener(type, [this](platform::core::Event& e) { events.push_back(e.type()); });
    }
    // Gives 0 for a type that was not passed to the constructor, so a forgotten subscription looks
    // the same as a silent shape.
    int count(const std::string& type) const { return static_cast<int>(std::count(events.begin(), events.end(), type)); }
    std::vector<std::string> events;
};

// Reads through the shape's own getters, which give 0 where the stored value is NaN. The
// comparison is exact, without a tolerance, so it suits values that come out without rounding;
// where names the failing case.
void expectBox(ShapeBasic& shape, double x, double y, double w, double h, const char* where)
{
    EXPECT_EQ(shape.x(), x) << where;
    EXPECT_EQ(shape.y(), y) << where;
    EXPECT_EQ(shape.width(), w) << where;
    EXPECT_EQ(shape.height(), h) << where;
}

}  // namespace

TEST(BoxShapes, DraggingSpansTheBoxFromThePressPoint)
{
    // One pointer position with the shift state for that move, then the box, flip and point
    // expected after it.
    struct Step {
        Point to;
        bool shift;
        double x, y, w, h;
        bool vFlip;
        double movedY;  // the point's y after the step
    };
    // The steps of a case run on one box, so a later step also checks what the earlier ones left
    // behind, such as the proportions kept for shift.
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The press point (100, 100) stays fixed. Dragging to x 40 gives x 40 and width 60; going on
    // to x 160 gives x 100 and width 60, measured from the press point and not from the last left
    // edge. With shift the width decides: (150, 130) is 50 across and 30 down, yet gives 50 by 50.
    // With a kept ratio of 2:1, a width of 60 gives a height of 30.
    const Case cases[] = {
        {"left, then right", {{{40, 130}, false, 40, 100, 60, 30, false, 130}, {{160, 130}, false, 100, 100, 60, 30, false, 130}}},
        {"up, then down", {{{130, 60}, false, 100, 60, 30, 40, true, 60}, {{130, 140}, false, 100, 100, 30, 40, false, 140}}},
        {"square down", {{{150, 130}, true, 100, 100, 50, 50, false, 130}}},
        {"square up", {{{150, 40}, true, 100, 50, 50, 50, true, 50}}},
        // Shift pressed during the drag keeps the proportions of that moment (2:1).
        // Back on the press point the box has no size; its ratio then counts as 1, never NaN.
        {"zero size", {{{100, 100}, false, 100, 100, 0, 0, false, 100}, {{130, 170}, true, 100, 100, 30, 30, false, 170},
            {{100, 100}, false, 100, 100, 0, 0, false, 100}, {{130, 40}, true, 100, 70, 30, 30, true, 70}}},
        {"shift later", {{{140, 120}, false, 100, 100, 40, 20, false, 120}, {{160, 190}, true, 100, 100, 60, 30, false, 190}}},
    };
    for (const auto& c : cases) {
        // The constructor's x and y serve as the press point; the size of 1 by 1 is replaced by
        // the first drag.
        auto box = std::make_shared<ShapeRectangle>(100, 100, 1, 1);
        Heard heard(*box, {ShapeEvent::SHAPE_UPDATED});
        for (const auto& step : c.steps) {
            // Set before the drag, because the drag it applies to is the next one.
            box->setMaintainAspectRatioForShapeCreation(step.shift);
            // A named copy is needed because drag can change the point it is given. In "square up"
            // the pointer's y of 40 comes back as 50, the top of the 50 by 50 box ending at 100.
            // In "square down" y stays 130 although the box reaches down to 150.
            Point point = step.to;
            box->drag(point);
            expectBox(*box, step.x, step.y, step.w, step.h, c.name);
            EXPECT_EQ(box->isVerticalFlip(), step.vFlip) << c.name;
            // A drag to the left moves x but sets no horizontal flip; of the two directions, just
            // the upward one leaves a flip.
            EXPECT_FALSE(box->isHorizontalFlip()) << c.name;
            EXPECT_EQ(point.y, step.movedY) << c.name;
        }
        // One update for each drag, also for those that shrink the box to no size.
        EXPECT_EQ(heard.count(ShapeEvent::SHAPE_UPDATED), static_cast<int>(c.steps.size())) << c.name;
    }
}

TEST(BoxShapes, DragToCreateEndsWithTheDrawnBoxOnAFlippedFrame)
{
    // A drawn box that went up is vertically flipped; its transform data hands the tool crossed corners.
    auto ellipse = std::make_shared<ShapeEllipse>(200, 200, 1, 1);
    // The moves follow one another as in a real gesture, and the last one alone fixes the result:
    // from (200, 200) to (280, 120) is 80 across and 80 up, so y is 120.
    for (Point p : {Point(210, 190), Point(260, 150), Point(280, 120)})
        ellipse->drag(p);
    expectBox(*ellipse, 200, 120, 80, 80, "drawn");
    EXPECT_TRUE(ellipse->isShapeValid());
    auto data = std::dynamic_pointer_cast<TransformTool::Types::RectangularTransformData>(ellipse->transformData());
    ASSERT_TRUE(data);
    // The y values are swapped to carry the vertical flip: topLeft takes y + height = 120 + 80 =
    // 200 and bottomRight takes 120. The x values keep their order, as there is no horizontal
    // flip.
    EXPECT_EQ(data->topLeft(), Point(200, 200));
    EXPECT_EQ(data->bottomRight(), Point(280, 120));
}

TEST(BoxShapes, ABoxIsValidWhenWiderThan30OrHigherThan20)
{
    struct Case {
        double w, h;
        bool valid;
    };
    // Both limits are strict, so exactly 30 by 20 fails. One side is enough, and the sign is
    // ignored: -31 by 0 passes on its width of 31.
    const Case cases[] = {{30, 20, false}, {0, 0, false}, {-30, -20, false}, {31, 0, true}, {0, 21, true}, {-31, 0, true}};
    for (const auto& c : cases) {
        ShapeRectangle box(0, 0, c.w, c.h);
        EXPECT_EQ(box.isShapeValid(), c.valid) << c.w << " by " << c.h;
    }
}

TEST(BoxShapes, BoxValuesMissingFromADocumentReadAs0)
{
    ShapeRectangle box(5, 6, 7, 8);
    const double nan = std::nan("");
    // NaN stands for a value the document did not give. The setters accept it, and the shape's
    // getters turn it into 0.
    box.setX(nan);
    box.setY(nan);
    box.setWidth(nan);
    box.setHeight(nan);
    expectBox(box, 0, 0, 0, 0, "missing");
    // The qualified call reads Geometry's own value, past the shape's getter. It shows that NaN is
    // still stored, so missing can be told apart from a real 0.
    EXPECT_TRUE(std::isnan(box.Geometry::width()));
}

TEST(BoxShapes, PathsAreTheRectangleAndAnEllipseOfQuadraticSegments)
{
    using platform::vector::PathCommand;
    ShapeRectangle rectangle(10, 20, 100, 50);
    // The commands are built by preDraw, so it has to run before they are read.
    rectangle.preDraw();
    ASSERT_EQ(rectangle.commands().size(), 5u);
    // Clockwise from the top left, with the first corner repeated: a fifth command draws the left
    // edge back to the start.
    const Point corners[] = {{10, 20}, {110, 20}, {110, 70}, {10, 70}, {10, 20}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rectangle.commands()[i].kind, i == 0 ? PathCommand::MOVE_TO : PathCommand::LINE_TO);
        EXPECT_EQ(Point(rectangle.commands()[i].x, rectangle.commands()[i].y), corners[i]);
    }

    ShapeEllipse ellipse(0, 0, 100, 50);
    ellipse.preDraw();
    const auto& path = ellipse.commands();
    // One MOVE_TO and eight curves of 45 degrees each.
    ASSERT_EQ(path.size(), 9u);
    EXPECT_EQ(path[0].kind, PathCommand::MOVE_TO);
    // The path starts at angle 0, the right end: centre (50, 25) plus the horizontal radius 50.
    EXPECT_NEAR(path[0].x, 100, 1e-9);
    EXPECT_NEAR(path[0].y, 25, 1e-9);
    EXPECT_EQ(path[1].kind, PathCommand::CURVE_TO);
    EXPECT_NEAR(path[1].controlX, 100, 1e-4);
    // The control point sits at half the segment's angle, pushed out to where the end tangents
    // meet: 25 + 25 x tan(22.5 degrees) = 35.3553.
    EXPECT_NEAR(path[1].controlY, 35.3553, 1e-4);
    // The first segment ends at 45 degrees: 50 + 50 x 0.70711 = 85.3553 across and 25 + 25 x
    // 0.70711 = 42.6777 down.
    EXPECT_NEAR(path[1].x, 85.3553, 1e-4);
    EXPECT_NEAR(path[1].y, 42.6777, 1e-4);
    // Two segments make 90 degrees, which is the bottom of the box because y grows downwards.
    EXPECT_NEAR(path[2].x, 50, 1e-9);
    EXPECT_NEAR(path[2].y, 50, 1e-9);
    // The eighth curve ends where the path began, so the outline is closed; the tolerance absorbs
    // the rounding of sine and cosine at a full turn.
    EXPECT_NEAR(path[8].x, 100, 1e-9);
    EXPECT_NEAR(path[8].y, 25, 1e-9);
    // With 8 segments every control point lies on the box's edges, so the bounds are the box.
    const auto b = ellipse.bounds();
    EXPECT_NEAR(b.x, 0, 1e-9);
    EXPECT_NEAR(b.y, 0, 1e-9);
    EXPECT_NEAR(b.width, 100, 1e-9);
    EXPECT_NEAR(b.height, 50, 1e-9);

    ellipse.setAccuracy(2.5);
    ellipse.preDraw();
    EXPECT_EQ(ellipse.commands().size(), 4u);  // ceil(2.5) segments
    // Zero is not kept as a segment count. It reads back as 8, the count the ellipse started with,
    // and not as the 2.5 set before.
    ellipse.setAccuracy(0);
    EXPECT_EQ(ellipse.accuracy(), 8);
}

TEST(BoxShapes, EachKindVisitsItsOwnOperation)
{
    test::RecordingShapeVisitor visitor;
    std::vector<std::shared_ptr<ShapeBasic>> shapes{std::make_shared<ShapeRectangle>(),
        std::make_shared<ShapeEllipse>(), std::make_shared<ShapeActiveArea>(), std::make_shared<ShapeBackground>(800, 600),
        std::make_shared<ShapeMpcMpr>(), std::make_shared<ShapeMpcInline>()};
    for (const auto& shape : shapes)
        shape->accept(visitor);
    const char* expected[] = {"visitRectangle", "visitEllipse", "visitBackground", "visitMpcMpr", "visitMpcInline"};
    // Six shapes accept the visitor but five visits are recorded: the active area, at index 2,
    // leads to no recorded operation. That is why the expected pointers skip from shapes[1] to
    // shapes[3].
    ASSERT_EQ(visitor.visits.size(), 5u);
    const void* shapesVisited[] = {shapes[0].get(), shapes[1].get(), shapes[3].get(), shapes[4].get(), shapes[5].get()};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(visitor.visits[i].operation, expected[i]);
        EXPECT_EQ(visitor.visits[i].shape, shapesVisited[i]);
    }
}

TEST(BoxShapes, CopiesGetTheirOwnPaintsOfTheSameKind)
{
    auto ellipse = std::make_shared<ShapeEllipse>(10, 20, 30, 40);
    // The fill type and the paint are set separately, so both are given the same 3 here.
    ellipse->setFillType(3);
    ellipse->setFill(FormattingUtils::createFill(3, {0xFF0000, 0x0000FF}, 0.5));
    ellipse->setStroke(FormattingUtils::createStroke(0x00FF00, 0.75, 3));
    ellipse->setPatternType(4);
    std::shared_ptr<platform::vector::IRenderDecorator> dash =
        FormattingUtils::createStrokePattern(ellipse->stroke(), 4);
    ellipse->setDecorators({dash});
    ellipse->setEffects({0, 2});
    ellipse->setAccuracy(16);

    auto copy = std::dynamic_pointer_cast<ShapeEllipse>(ellipse->clone());
    ASSERT_TRUE(copy);
    expectBox(*copy, 10, 20, 30, 40, "copy");
    EXPECT_EQ(copy->fillType(), 3);
    auto fill = std::dynamic_pointer_cast<platform::vector::LinearGradient>(copy->fill());
    ASSERT_TRUE(fill);
    // A different object with equal contents: the copy must own its gradient, or an edit to one
    // shape would show in the other.
    EXPECT_NE(copy->fill(), ellipse->fill());
    EXPECT_EQ(fill->angle(), 315);
    EXPECT_EQ(fill->stops()[0].color, 0xFF0000u);
    EXPECT_EQ(fill->stops()[1].color, 0x0000FFu);
    EXPECT_EQ(fill->stops()[0].alpha, 0.5);
    EXPECT_NE(copy->stroke(), ellipse->stroke());
    EXPECT_EQ(copy->stroke()->weight(), 3);
    EXPECT_EQ(copy->patternType(), 4);
    ASSERT_EQ(copy->decorators().size(), 1u);
    // Decorators are treated differently from paints: the copy has its own list, but the entry in
    // it is the very same dash object.
    EXPECT_EQ(copy->decorators()[0], dash);
    EXPECT_EQ(copy->effects(), (std::vector<int32_t>{0, 2}));
    // The segment count is not carried over; the source has 16 and the copy is back at 8.
    EXPECT_EQ(copy->accuracy(), 8);
    EXPECT_NE(copy->uid(), ellipse->uid());

    // Changing the copy's fill leaves the source's alone.
    std::dynamic_pointer_cast<platform::vector::LinearGradient>(copy->fill())->setAngle(0);
    // The line above edits the copied gradient in place, and this one replaces it. The source's
    // angle must stay 315 after both; a shared gradient would now read 0.
    copy->setFill(FormattingUtils::createFill(0, {0x123456}));
    EXPECT_EQ(std::dynamic_pointer_cast<platform::vector::LinearGradient>(ellipse->fill())->angle(), 315);

    auto rectangle = std::make_shared<ShapeRectangle>(1, 2, 3, 4);
    auto bare = std::dynamic_pointer_cast<ShapeRectangle>(rectangle->clone());
    ASSERT_TRUE(bare);
    // Cloning has to cope with a shape that has no paints, and the copy has none either.
    EXPECT_EQ(bare->fill(), nullptr);
    EXPECT_EQ(bare->stroke(), nullptr);
}

TEST(BoxShapes, AnActiveAreaNeverRotatesAndItsCopyIsUnlocked)
{
    auto area = std::make_shared<ShapeActiveArea>(1, 2, 3, 4);
    // 247 is 255 without the bit of value 8. The setter drops the same bit, so 255 reads back as
    // 247 and 8 alone reads back as 0.
    EXPECT_EQ(area->transformOptions(), 247);
    area->setTransformOptions(255);
    EXPECT_EQ(area->transformOptions(), 247);
    area->setTransformOptions(8);
    EXPECT_EQ(area->transformOptions(), 0);

    area->setIsLocked(true);
    area->setRotation(30);
    area->setOpacity(0.5);
    auto copy = std::dynamic_pointer_cast<ShapeActiveArea>(area->clone());
    ASSERT_TRUE(copy);
    // The lock is dropped in the copy, while opacity and rotation are kept. The angle is stored
    // even though the option bit is masked out.
    EXPECT_FALSE(copy->isLocked());
    EXPECT_EQ(copy->rotation(), 30);
    EXPECT_EQ(copy->opacity(), 0.5);
    expectBox(*copy, 1, 2, 3, 4, "area copy");

    Heard heard(*area, {ShapeEvent::SHAPE_UPDATED});
    // Takes x, y, width and height together, so listeners hear one update for the four values.
    area->updateProperties({5, 6, 70, 80});
    expectBox(*area, 5, 6, 70, 80, "updated");
    EXPECT_EQ(heard.count(ShapeEvent::SHAPE_UPDATED), 1);
}

TEST(BoxShapes, TheBackgroundKeepsItsLockAspectAndMoodInCopies)
{
    auto background = std::make_shared<ShapeBackground>(800, 600);
    expectBox(*background, 0, 0, 800, 600, "background");
    EXPECT_EQ(background->aspectRatio(), "normal");
    EXPECT_EQ(background->contentItemId(), -1);

    Heard heard(*background, {ShapeEvent::SHAPE_UPDATED, ShapeEvent::SHAPE_MOOD_CHANGED});
    // The text "null" is not taken as a ratio, and the earlier value stays.
    background->setAspectRatio("null");
    EXPECT_EQ(background->aspectRatio(), "normal");
    background->setAspectRatio("wide");
    EXPECT_EQ(background->aspectRatio(), "wide");
    background->setFrameLabel("happy");
    background->setFrameLabel("happy");
    // By now there have been two writes of the aspect ratio and two of the label. Together the
    // four raise two events of each type, although one label write repeats the value already held.
    EXPECT_EQ(heard.count(ShapeEvent::SHAPE_UPDATED), 2);
    EXPECT_EQ(heard.count(ShapeEvent::SHAPE_MOOD_CHANGED), 2);

    background->setIsLocked(true);
    background->setLogicalName("sky.png");
    background->setSource("media/sky.png");
    // Set to something other than the initial -1, so that the copy's -1 below shows the id was
    // left out rather than copied.
    background->setContentItemId(42);
    background->setHotSpot(platform::display::geom::Rectangle(10, 20, 300, 200));
    background->setFillType(0);
    // A paint made for type 9 with no colours, on a shape whose fill type is 0. The copy must take
    // its colour and alpha from the paint itself.
    background->setFill(FormattingUtils::createFill(9, {}, 0));
    auto copy = std::dynamic_pointer_cast<ShapeBackground>(background->clone());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->isLocked());
    EXPECT_EQ(copy->aspectRatio(), "wide");
    EXPECT_EQ(copy->frameLabel(), "happy");
    EXPECT_EQ(copy->logicalName(), "sky.png");
    EXPECT_EQ(copy->source(), "media/sky.png");
    EXPECT_EQ(copy->contentItemId(), -1);
    EXPECT_EQ(copy->originalWidth(), 800);
    ASSERT_TRUE(copy->hotSpot());
    EXPECT_EQ(*copy->hotSpot(), platform::display::geom::Rectangle(10, 20, 300, 200));
    // A transparent white of fill type 0 stays transparent white.
    auto fill = std::dynamic_pointer_cast<platform::vector::SolidFill>(copy->fill());
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->color(), 0xFFFFFFu);
    EXPECT_EQ(fill->alpha(), 0);
    EXPECT_EQ(copy->fillType(), 0);
}

TEST(BoxShapes, EachNewPaintOfTheBackgroundRedrawsItsSurfaces)
{
    test::ManualClock clock;
    auto background = std::make_shared<ShapeBackground>(40, 30);
    auto surface = std::make_shared<platform::display::Shape>();
    background->setGraphicsTargets({surface});
    // Deferred work runs first, so that a postponed redraw has reached the surface before it is
    // painted into the bitmap. The pixel read is the centre of the 40 by 30 area, and the bitmap
    // starts white, so a surface with nothing drawn cannot pass for red or blue.
    auto colourAt = [&] {
        clock.runDeferred();
        auto image = platform::display::BitmapData::create(40, 30, false, 0xFFFFFFFF);
        image->draw(*surface);
        return image->getPixel32(20, 15);
    };
    background->setFill(FormattingUtils::createFill(0, {0xFF0000}));
    EXPECT_TRUE(test::channelsNear(colourAt(), 0xFFFF0000, 2)) << test::hex(colourAt());
    // A second colour shows that the redraw happens again and replaces the first, not just once
    // after the surface is attached.
    background->setFill(FormattingUtils::createFill(0, {0x0000FF}));
    EXPECT_TRUE(test::channelsNear(colourAt(), 0xFF0000FF, 2)) << test::hex(colourAt());
}

TEST(QuizPlaceholders, InlinePlacementHidesThePlaceholderYetListenersHearTheValueWritten)
{
    auto inlined = std::make_shared<ShapeMpcInline>(0, 0, 50, 20);
    // Pairs of old and new value, in the order the events arrive.
    std::vector<std::pair<bool, bool>> changes;
    inlined->addEventListener("propertyChange", [&](platform::core::PropertyChangeEvent& e) {
        if (e.property() == "visible")
            changes.emplace_back(e.oldValue().toBoolean(), e.newValue().toBoolean());
    });
    inlined->setIsHiddenByInline(true);
    EXPECT_FALSE(inlined->visible());
    // The write does not bring the placeholder back while it is hidden by inline placement, yet an
    // event from false to true is still sent. A listener that needs the effective state has to ask
    // visible().
    inlined->setVisible(true);
    EXPECT_FALSE(inlined->visible());
    EXPECT_EQ(changes, (std::vector<std::pair<bool, bool>>{{true, false}, {false, true}}));

    inlined->setIsGrouped(true);
    auto copy = std::dynamic_pointer_cast<ShapeMpcInline>(inlined->clone());
    ASSERT_TRUE(copy);
    // Grouping and inline hiding belong to the place of the source, and the copy starts without
    // them.
    EXPECT_FALSE(copy->isGrouped());
    EXPECT_FALSE(copy->isHiddenByInline());
}

TEST(QuizPlaceholders, OnlyTheInlinePlaceholderHonoursShowTransformTool)
{
    using TransformTool::ControlPoint;
    // Makes new data with new control points at each call, so the two placeholders share no
    // points.
    auto data = [] {
        return std::make_shared<TransformTool::Types::RectangularTransformData>(
            std::make_shared<ControlPoint>(10, 20), std::make_shared<ControlPoint>(110, 70), 255, 30);
    };
    auto placeholder = std::make_shared<ShapeMpcMpr>(0, 0, 5, 5);
    auto inlined = std::make_shared<ShapeMpcInline>(0, 0, 5, 5);
    placeholder->setShowTransformTool(false);
    inlined->setShowTransformTool(false);
    // The tool is switched off on both before the data is written. The first placeholder takes the
    // data all the same and sends its update; the inline one keeps its old box.
    Heard heard(*placeholder, {ShapeEvent::SHAPE_UPDATED});
    placeholder->setTransformData(data());
    inlined->setTransformData(data());
    expectBox(*placeholder, 10, 20, 100, 50, "placeholder");
    EXPECT_EQ(placeholder->rotation(), 30);
    EXPECT_EQ(heard.count(ShapeEvent::SHAPE_UPDATED), 1);
    expectBox(*inlined, 0, 0, 5, 5, "inline");

    // A vertically flipped placeholder turns half a turn further.
    auto flipped = std::make_shared<TransformTool::Types::RectangularTransformData>(
        std::make_shared<ControlPoint>(10, 70), std::make_shared<ControlPoint>(110, 20), 255, 10);
    // The first corner lies below the second (70 against 20), which makes the flip. The rotation
    // read back is 10 + 180 = 190.
    placeholder->setTransformData(flipped);
    EXPECT_EQ(placeholder->rotation(), 190);
    EXPECT_TRUE(placeholder->isVerticalFlip());
    // The half turn is added to rotation() alone: the render transform keeps the angle of the
    // data, and the bounds are put in order with y 20 and height 50.
    EXPECT_EQ(placeholder->rotateTransform()->angle(), 10);
    EXPECT_EQ(placeholder->bounds(), platform::display::geom::Rectangle(10, 20, 100, 50));
}
