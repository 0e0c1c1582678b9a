/*
 * Checks a geometry from its path to its pixels: bounds computed from path commands, the matrix
 * its shared transform gives about those bounds, the commands it draws into a graphics object and
 * the image they produce. A small box subclass rebuilds its path in preDraw and counts the calls,
 * which lets the redraw tests tell one pass from several. Property changes are observed through a
 * recorder that keeps copies of the events. Redraws after invalidation run only when the manual
 * clock is told to run deferred work, so those tests set targets, invalidate, then run the clock,
 * in that order.
 */
#include "platform/core/PropertyChangeEvent.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/vector/Geometry.h"
#include "platform/vector/RenderTransform.h"
#include "platform/vector/SolidFill.h"
#include "platform/vector/SolidStroke.h"

#include "support/display/ImageCompare.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::vector;
using display::geom::Point;
using display::geom::Rectangle;

namespace {

// A rectangle whose path follows its box values. The path is rebuilt from scratch on each preDraw,
// and the final line back to the start gives it four explicit sides.
class Box : public Geometry {
    PLATFORM_CLASS_NAME("test.vector::Box", Geometry)
public:
    void preDraw() override
    {
        ++preDraws;
        // Without this, a second preDraw would append another outline to the old one, and bounds
        // after a resize would still include the former box.
        clear();
        moveTo(x(), y());
        lineTo(x() + width(), y());
        lineTo(x() + width(), y() + height());
        lineTo(x(), y() + height());
        lineTo(x(), y());
    }
    // Already 1 for a geometry made by box(), which calls preDraw itself; later expectations count
    // from there.
    int preDraws = 0;
};

// Calls preDraw directly so that the path exists at once: the transform tests ask for renderMatrix
// without drawing first, and that matrix depends on the path's bounds.
std::shared_ptr<Box> box(double x, double y, double w, double h)
{
    auto b = std::make_shared<Box>();
    b->setX(x);
    b->setY(y);
    b->setWidth(w);
    b->setHeight(h);
    b->preDraw();
    return b;
}

// Records property changes in the order they arrive. The listener captures this, so a recorder
// must stay at the address where it was built.
struct Changes {
    std::vector<std::shared_ptr<core::PropertyChangeEvent>> events;
    core::Listener handle;
    explicit Changes(Geometry& g)
    {
        handle = g.addEventListener(core::PropertyChangeEvent::PROPERTY_CHANGE, [this](core::Event& e) {
            // Stores a clone, so the recorded values do not depend on the dispatched event living
            // on. The cast is unchecked and relies on the clone having the event's own type.
            events.push_back(std::static_pointer_cast<core::PropertyChangeEvent>(e.clone()));
        });
    }
};

void expectPoint(const Point& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
}

}  // namespace

TEST(Geometry, IdentityIsClassNameAndRunningNumberKeptOnceRead)
{
    Box a, b;
    const std::string first = a.id();
    // rfind with position 0 can match only at the start, so a result of 0 means the id begins with
    // the class name without its namespace part.
    EXPECT_EQ(first.rfind("Box", 0), 0u) << first;
    EXPECT_GT(first.size(), 3u);
    // This is the first read of b's id, made after a's, so the two must differ although both
    // objects are of the same class.
    EXPECT_NE(first, b.id());
    EXPECT_EQ(a.id(), first);
    EXPECT_EQ(a.name(), first);
    a.setId("rect7");
    EXPECT_EQ(a.id(), "rect7");
    EXPECT_EQ(Geometry().id().rfind("Geometry", 0), 0u);
}

TEST(Geometry, BoxValuesAreNotANumberUntilSetAndIndependent)
{
    Geometry g;
    // NaN compares unequal even to itself, so an unset value has to be tested with isnan and not
    // with EXPECT_EQ.
    EXPECT_TRUE(std::isnan(g.x()) && std::isnan(g.y()) && std::isnan(g.width()) && std::isnan(g.height()));
    g.setWidth(40);
    EXPECT_EQ(g.width(), 40);
    EXPECT_TRUE(std::isnan(g.x()) && std::isnan(g.height()));
    EXPECT_TRUE(g.visible());
    EXPECT_TRUE(g.data().isUndefined());
}

TEST(Geometry, BoundsFollowThePathWithCurvesByTheirTrueExtent)
{
    struct Case {
        const char* name;
        void (*build)(Geometry&);
        Rectangle expected;
    };
    // Expected values are x, y, width, height. For "lines", x runs from -5 to 30 and y from 20 to
    // 40, giving 35 by 20. For "curveBothAxes", x is -80t(1-t), which is lowest at t 0.5 with -20,
    // while y is 80t and so stays between the end points.
    const Case cases[] = {
        {"empty", [](Geometry&) {}, {0, 0, 0, 0}},
        {"lines", [](Geometry& g) { g.moveTo(10, 20), g.lineTo(-5, 40), g.lineTo(30, 25); }, {-5, 20, 35, 20}},
        // Control point at y 100: the curve itself only reaches y 50.
        {"curve", [](Geometry& g) { g.moveTo(0, 0), g.curveTo(50, 100, 100, 0); }, {0, 0, 100, 50}},
        {"curveBothAxes", [](Geometry& g) { g.moveTo(0, 0), g.curveTo(-40, 40, 0, 80); }, {-20, 0, 20, 80}},
        // A control point inside the end points' box adds nothing.
        {"flatCurve", [](Geometry& g) { g.moveTo(0, 0), g.curveTo(5, 5, 10, 10); }, {0, 0, 10, 10}},
        {"startsWithoutMove", [](Geometry& g) { g.lineTo(10, 10); }, {0, 0, 10, 10}},
    };
    for (const auto& c : cases) {
        Geometry g;
        c.build(g);
        const Rectangle b = g.bounds();
        EXPECT_NEAR(b.x, c.expected.x, 1e-9) << c.name;
        EXPECT_NEAR(b.y, c.expected.y, 1e-9) << c.name;
        EXPECT_NEAR(b.width, c.expected.width, 1e-9) << c.name;
        EXPECT_NEAR(b.height, c.expected.height, 1e-9) << c.name;
    }
    Geometry g;
    g.moveTo(0, 0);
    g.lineTo(10, 10);
    // Bounds are read before clear() on purpose: if a result kept from the old path survived the
    // clearing, the second check would see 0, 0, 10, 10 again.
    EXPECT_EQ(g.bounds(), Rectangle(0, 0, 10, 10));
    g.clear();
    g.moveTo(5, 5);
    g.lineTo(6, 9);
    EXPECT_EQ(g.bounds(), Rectangle(5, 5, 1, 4));
}

TEST(RenderTransform, MirrorsFirstThenTurnsClockwiseAboutTheBoundsCentre)
{
    const Rectangle bounds(10, 20, 100, 50);  // centre (60, 45)
    RenderTransform mirror;
    // The mirror keeps the distance to the centre: x 10 lies 50 left of 60 and lands 50 right of
    // it, at 110. y is untouched.
    mirror.setScaleX(-1);
    expectPoint(mirror.transformPoint({10, 20}, bounds), 110, 20);
    expectPoint(mirror.transformPoint({110, 70}, bounds), 10, 70);
    mirror.setScaleX(1);
    mirror.setScaleY(-1);
    expectPoint(mirror.transformPoint({10, 20}, bounds), 10, 70);

    // The offset from the centre is (-50, -25). A clockwise quarter turn maps (x, y) to (-y, x),
    // giving (25, -50), which is (85, -5).
    RenderTransform turn(90);
    // Clockwise on a y-down screen: the top-left corner goes to the top right of the turned box.
    expectPoint(turn.transformPoint({10, 20}, bounds), 85, -5);
    // The order shows in the result: turning first and mirroring afterwards would give (35, -5).
    turn.setScaleX(-1);
    // Mirrored first, then turned: (-50, -25) -> (50, -25) -> (25, 50) about the centre.
    expectPoint(turn.transformPoint({10, 20}, bounds), 85, 95);

    RenderTransform pivoted(180);
    // Setting a pivot also switches off centring. A half turn about the origin just negates both
    // coordinates; about the centre it takes offset (-50, -25) to (50, 25).
    pivoted.setPivot(0, 0);
    EXPECT_FALSE(pivoted.pivotAtCentre());
    expectPoint(pivoted.transformPoint({10, 20}, bounds), -10, -20);
    pivoted.setPivotAtCentre(true);
    expectPoint(pivoted.transformPoint({10, 20}, bounds), 110, 70);
}

TEST(Geometry, RenderTransformIsTakenAboutItsOwnPathBoundsAndMayBeShared)
{
    // One transform serves two geometries, so it cannot hold a centre of its own: a mirrors about
    // x 10 and b about x 120, which sends 100 to 140.
    auto shared = std::make_shared<RenderTransform>();
    shared->setScaleX(-1);
    auto a = box(0, 0, 20, 10);
    auto b = box(100, 0, 40, 10);
    a->setTransform(shared);
    b->setTransform(shared);
    expectPoint(a->renderMatrix().transformPoint({0, 0}), 20, 0);
    expectPoint(b->renderMatrix().transformPoint({100, 0}), 140, 0);
    // The angle changes after both setTransform calls, so renderMatrix must use the transform's
    // current values. For a, offset (-10, -5) becomes (10, -5), then (-10, 5), which is (0, 10).
    shared->setAngle(180);  // mirrored and half turned: a vertical mirror, for both at once
    expectPoint(a->renderMatrix().transformPoint({0, 0}), 0, 10);
    expectPoint(b->renderMatrix().transformPoint({100, 0}), 100, 10);
}

TEST(Geometry, ReplacingAPaintTransformOrVisibilitySendsOldAndNewValue)
{
    Geometry g;
    Changes changes(g);
    auto red = std::make_shared<SolidFill>(0xFF0000);
    auto blue = std::make_shared<SolidFill>(0x0000FF);

    g.setFill(red);
    g.setFill(blue);
    ASSERT_EQ(changes.events.size(), 2u);
    EXPECT_EQ(changes.events[1]->property(), "fill");
    EXPECT_EQ(changes.events[1]->kind(), "update");
    EXPECT_EQ(changes.events[1]->oldValue().asNative<IFill>(), red);
    EXPECT_EQ(changes.events[1]->newValue().asNative<IFill>(), blue);
    EXPECT_TRUE(changes.events[0]->oldValue().isNull());

    // Dropping the first two events lets the following check see only what the next two lines
    // cause.
    changes.events.clear();
    blue->setColor(0x00FF00);  // a change inside the paint is not announced
    g.setFill(blue);           // nor is writing the same paint again
    EXPECT_TRUE(changes.events.empty());

    auto stroke = std::make_shared<SolidStroke>(0, 1, 2);
    auto transform = std::make_shared<RenderTransform>(30);
    // Six setter calls lead to three events: the second setVisible(false) changes nothing, and x
    // and width are not announced.
    g.setStroke(stroke);
    g.setTransform(transform);
    g.setVisible(false);
    g.setVisible(false);
    g.setX(5);
    g.setWidth(5);
    ASSERT_EQ(changes.events.size(), 3u);
    EXPECT_EQ(changes.events[0]->property(), "stroke");
    EXPECT_EQ(changes.events[0]->newValue().asNative<IStroke>(), stroke);
    EXPECT_EQ(changes.events[1]->property(), "transform");
    EXPECT_EQ(changes.events[1]->newValue().asNative<RenderTransform>(), transform);
    EXPECT_EQ(changes.events[2]->property(), "visible");
    EXPECT_EQ(changes.events[2]->oldValue(), core::Variant(true));
    EXPECT_EQ(changes.events[2]->newValue(), core::Variant(false));
    EXPECT_EQ(changes.events[2]->source(), &g);
}

TEST(SolidPaints, AStrokeOfWeightZeroReportsOneAndAFillWithoutAlphaReadsOne)
{
    // The third constructor argument is the weight. Zero reads back as 1 whether it comes through
    // the constructor or the setter, and lineStyle carries the same 1 as thickness.
    EXPECT_EQ(SolidStroke(0, 0, 0).weight(), 1);
    EXPECT_EQ(SolidStroke(0, 1, 2.5).weight(), 2.5);
    SolidStroke stroke;
    stroke.setWeight(0);
    EXPECT_EQ(stroke.weight(), 1);
    EXPECT_EQ(stroke.lineStyle({}).thickness, 1);
    EXPECT_EQ(stroke.lineStyle({}).caps, "round");
    EXPECT_EQ(stroke.lineStyle({}).joints, "round");
    EXPECT_EQ(SolidFill().alpha(), 1);
    // NO_VALUE stands for an omitted alpha and reads as 1, whereas an explicit 0 must stay 0, as
    // the next line checks.
    EXPECT_EQ(SolidFill(0xFFFFFF, Geometry::NO_VALUE).alpha(), 1);  // no alpha given
    EXPECT_EQ(SolidFill(0xFFFFFF, 0).alpha(), 0);
}

TEST(Geometry, DrawPaintsThePathUnderItsTransformAndNothingWhenInvisible)
{
    // A 40 x 10 bar turned 90 degrees about its centre (50, 50) stands upright.
    auto bar = box(30, 45, 40, 10);
    bar->setFill(std::make_shared<SolidFill>(0xFF0000));
    bar->setTransform(std::make_shared<RenderTransform>(90));
    display::Shape shape;
    bar->draw(shape.graphics());
    auto image = display::BitmapData::create(100, 100, false, 0xFFFFFFFF);
    image->draw(shape);
    // The upright bar covers x 45 to 55 and y 30 to 70; the region stays one pixel inside each
    // edge. Pixel (35, 50) would be red if the bar had not turned.
    EXPECT_TRUE(test::regionIs(*image, 46, 31, 8, 38, 0xFFFF0000));
    EXPECT_TRUE(test::pixelIs(*image, 35, 50, 0xFFFFFFFF));
    EXPECT_TRUE(test::pixelIs(*image, 50, 25, 0xFFFFFFFF));

    // The stroke comes first, then the fill, closed at the end.
    const auto& commands = shape.graphics().commands();
    // No stroke was set, yet a line style command still comes first, with a style that is none.
    // The size check guards front() and back().
    ASSERT_GE(commands.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<display::commands::SetLineStyle>(commands.front()));
    EXPECT_TRUE(std::get<display::commands::SetLineStyle>(commands.front()).style.isNone());
    EXPECT_TRUE(std::holds_alternative<display::commands::EndFill>(commands.back()));

    display::Shape hidden;
    bar->setVisible(false);
    bar->draw(hidden.graphics());
    EXPECT_TRUE(hidden.graphics().commands().empty());
}

TEST(Geometry, InvalidationRedrawsIntoEachLiveTargetAtTheNextPass)
{
    test::ManualClock clock;
    auto b = box(0, 0, 10, 10);
    b->setFill(std::make_shared<SolidFill>(0x00FF00));
    auto first = std::make_shared<display::Shape>();
    auto second = std::make_shared<display::Shape>();
    auto gone = std::make_shared<display::Shape>();
    // This square reaches to 55, so the exact 10 by 10 bounds checked later also prove that it was
    // removed.
    first->graphics().drawRect(50, 50, 5, 5);  // stale content is cleared
    b->setGraphicsTargets({first, gone, second});
    // The test gives up its pointer between setting the targets and the redraw; the two targets
    // around it must still be drawn.
    gone.reset();
    EXPECT_TRUE(b->isLastGraphicsTarget(second.get()));
    EXPECT_FALSE(b->isLastGraphicsTarget(first.get()));

    b->setInvalidated(true);
    EXPECT_TRUE(second->graphics().isEmpty());  // not inside the call
    clock.runDeferred();
    // One call came from box() and one from the deferred pass; a call per target would give more
    // than 2.
    EXPECT_EQ(b->preDraws, 2);  // once for all targets
    for (const auto& target : {first, second}) {
        auto bounds = target->graphics().bounds(false);
        ASSERT_TRUE(bounds);
        EXPECT_EQ(*bounds, Rectangle(0, 0, 10, 10));
    }

    // Only a change from false to true redraws; the flag stays set.
    b->setInvalidated(true);
    clock.runDeferred();
    EXPECT_EQ(b->preDraws, 2);
    EXPECT_TRUE(b->invalidated());
    b->setInvalidated(false);
    b->setGraphicsTargets({});
    // The flag does go from false to true here, but with no targets the pass does not call
    // preDraw.
    b->setInvalidated(true);
    clock.runDeferred();
    EXPECT_EQ(b->preDraws, 2);
}

TEST(Geometry, APendingRedrawOfAGeometryThatWentDoesNothing)
{
    test::ManualClock clock;
    auto target = std::make_shared<display::Shape>();
    {
        // The geometry's owner goes out of scope with the redraw still pending, while the target
        // lives on. The deferred call must therefore cope with a geometry that no longer exists
        // and leave the target empty.
        auto b = box(0, 0, 10, 10);
        b->setGraphicsTargets({target});
        b->setInvalidated(true);
    }
    clock.runDeferred();
    EXPECT_TRUE(target->graphics().isEmpty());
}
