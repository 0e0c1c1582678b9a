/*
 * Exercises the box tool end to end: corner and side drags, minimum size, flips, rotation,
 * pinching, followers in a selection and the focus frame. Most tests drag a named handle with
 * simulated input and then read the box's fields. The pinch, the mobile mode and the rotation onto
 * the centre call the handle's begin, step and end methods themselves, in that order. Several
 * tests clear the coordinator between cases, because a box left in the selection would follow the
 * next gesture.
 */
#include "TransformTool/support/Canvas.h"

#include "TransformTool/HandleBehavoirType.h"
#include "platform/display/Shape.h"
#include "platform/ui/FocusManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace TransformTool;
using namespace TransformTool::Types;
using Events::MoveEventProxy;
using platform::runtime::KeyboardEvent;
using test::transform::TestBox;

namespace {

struct RectangularTool : test::transform::Canvas {
    // The stage point at `distance` from (cx, cy), `degrees` clockwise from straight up.
    static Point around(double cx, double cy, double degrees, double distance = 60)
    {
        // Sine goes to x and minus cosine to y because the angle starts at straight up and stage y
        // grows downwards: 90 degrees gives (cx + 60, cy).
        const double a = degrees * std::numbers::pi / 180;
        return {cx + distance * std::sin(a), cy - distance * std::cos(a)};
    }
    // The pointer's direction from the box's centre sets the angle, so the distance of the target
    // matters little as long as it is not the centre itself.
    void rotateTo(TestBox& box, const Point& to, uint32_t modifiers = 0)
    {
        dragHandle(box.tool(), "rt", to.x, to.y, modifiers);
    }
    // A gesture through the handle's own entry points, as a host's gesture recognition would drive it.
    void pinch(TestBox& box, double factor)
    {
        auto handle = box.tool().handle("tl");
        const auto at = handleCenter(box.tool(), "tl");
        // Begin, step and end share one position, so no displacement is involved and the scale
        // factor alone changes the box. With a factor of 2 on the end as well, a width of 100
        // would go on from 200 to 400.
        auto sample = MoveEventProxy::createFromPoint(at);
        handle->handleInteractionBegin(sample);
        auto step = MoveEventProxy::createFromPoint(at);
        step->scaleX = factor;
        handle->handleInteraction(step);
        // The factor applies to the size of the moment: the end carries the neutral factor.
        auto end = MoveEventProxy::createFromPoint(at);
        end->scaleX = 1;
        handle->handleInteractionEnd(end);
    }
};

}  // namespace

TEST_F(RectangularTool, CornerDragsResizeWithOrWithoutTheAspect)
{
    auto box = addBox(100, 100, 100, 50);
    dragHandle(box->tool(), "br", 230, 180);
    EXPECT_EQ(box->w, 130);
    EXPECT_EQ(box->h, 80);
    EXPECT_EQ(box->left, 100) << "the opposite corner stays";

    auto locked = addBox(100, 200, 100, 50);
    // Leaves the new box alone in the selection, so the next drag does not resize the first one
    // too.
    coordinator->removeTransformable(box);
    // The pointer asks for 130 by 80, but the ratio of 2 measured at the press turns the width of
    // 130 into a height of 65.
    dragHandle(locked->tool(), "br", 230, 280, KeyboardEvent::SHIFT);
    EXPECT_EQ(locked->w, 130);
    EXPECT_EQ(locked->h, 65) << "the ratio measured at the press";
}

TEST_F(RectangularTool, MinimumSizeAndFlipsWhenACornerCrossesTheOtherSide)
{
    struct Case {
        double toX;
        double left;
        bool flipped;
    };
    // The right side is at 200 and the smallest width is 4. At 199 the width would be 1, so the
    // left side stops at 200 - 4 = 196. At 201 the corner has crossed, and the box opens to the
    // right from 200. Exactly 200 already counts as crossed.
    for (const auto& c : {Case{199, 196, false}, Case{201, 200, true}, Case{200, 200, true}}) {
        coordinator->clear();
        auto box = addBox(100, 100, 100, 50);
        dragHandle(box->tool(), "tl", c.toX, 100);
        EXPECT_EQ(box->w, 4) << "to " << c.toX;
        EXPECT_EQ(box->left, c.left) << "to " << c.toX;
        EXPECT_EQ(box->flippedH, c.flipped) << "to " << c.toX;
    }

    coordinator->clear();
    auto shifted = addBox(100, 100, 100, 50);
    // The pointer is below the bottom edge at 150, yet nothing flips vertically: the width goes
    // from 100 to 200 - 50 = 150, and the ratio gives the height of 75. Horizontally a flip is
    // still possible, as the next drag past 200 shows.
    dragHandle(shifted->tool(), "tl", 50, 220, KeyboardEvent::SHIFT);
    EXPECT_FALSE(shifted->flippedV) << "a locked corner keeps its vertical side";
    EXPECT_EQ(shifted->w, 150);
    EXPECT_EQ(shifted->h, 75);
    dragHandle(shifted->tool(), "tl", 260, 100, KeyboardEvent::SHIFT);
    EXPECT_TRUE(shifted->flippedH);
}

TEST_F(RectangularTool, MiddleHandlesMoveOneSide)
{
    auto box = addBox(100, 100, 100, 50);
    dragHandle(box->tool(), "tm", 190, 80);
    EXPECT_EQ(box->w, 100) << "sideways does nothing";
    EXPECT_EQ(box->top, 80);
    EXPECT_EQ(box->h, 70);
    // One pixel below the bottom edge at 150 is enough to flip, and the height of 1 is raised to
    // the minimum.
    dragHandle(box->tool(), "tm", 150, 151);
    EXPECT_TRUE(box->flippedV);
    EXPECT_EQ(box->h, 4);

    auto turned = addBox(100, 200, 100, 50, 255, 90);
    coordinator->removeTransformable(box);
    // Turned by 90 degrees the right side shows at the bottom; its local width follows the pointer down.
    const Point rm = handleCenter(turned->tool(), "rm");
    EXPECT_NEAR(rm.x, 150, 1e-9);
    EXPECT_NEAR(rm.y, 275, 1e-9);
    dragHandle(turned->tool(), "rm", rm.x + 40, rm.y + 20);
    EXPECT_NEAR(turned->w, 120, 1e-9);
    EXPECT_NEAR(turned->h, 50, 1e-9);
}

TEST_F(RectangularTool, RotationHandleTurnsTowardsThePointer)
{
    struct Case {
        double pointer;
        uint32_t modifiers;
        double rotation;
    };
    // With shift the angle goes to the nearest multiple of 15: 52 is nearer to 45, 53 is nearer to
    // 60, and 260 goes to 255. Without shift it follows the pointer exactly.
    for (const auto& c : {Case{90, 0, 90}, Case{270, 0, 270}, Case{52, KeyboardEvent::SHIFT, 45},
             Case{53, KeyboardEvent::SHIFT, 60}, Case{260, KeyboardEvent::SHIFT, 255}, Case{180, 0, 180}}) {
        coordinator->clear();
        auto box = addBox(100, 100, 100, 50);
        rotateTo(*box, around(150, 125, c.pointer), c.modifiers);
        EXPECT_NEAR(box->angle, c.rotation, 1e-6) << "pointer at " << c.pointer;
        EXPECT_EQ(box->w, 100) << "the corners do not change";
    }

    coordinator->clear();
    auto flipped = std::make_shared<TestBox>(100, 100, 100, 50);
    flipped->flippedV = true;
    coordinator->addTransformable(flipped);
    clock.runDeferred();
    EXPECT_NEAR(handleCenter(flipped->tool(), "rt").y, 172, 1e-9) << "below the box when flipped";
    // The handle of a flipped box points down at rest, so bringing it to the right of the centre
    // takes a quarter turn anticlockwise.
    rotateTo(*flipped, Point(250, 125));
    EXPECT_NEAR(flipped->angle, -90, 1e-6);

    coordinator->clear();
    auto centred = addBox(100, 100, 100, 50);
    // Turned to 30 first, because a pointer on the centre has no direction and a result of 0 would
    // otherwise look the same as an unchanged angle.
    rotateTo(*centred, around(150, 125, 30));
    auto handle = centred->tool().handle("rt");
    handle->handleInteractionBegin(MoveEventProxy::createFromPoint(handleCenter(centred->tool(), "rt")));
    handle->handleInteraction(MoveEventProxy::createFromPoint(Point(150, 125)));
    handle->handleInteractionEnd(MoveEventProxy::createFromPoint(Point(150, 125)));
    EXPECT_NEAR(centred->angle, 30, 1e-6) << "on the centre the rotation stays";
}

TEST_F(RectangularTool, ProportionalPointsKeepTheirFractions)
{
    auto box = std::make_shared<TestBox>(100, 100, 100, 40);
    // The tail sits a quarter across and three quarters down the box of 100 by 40. After the drag
    // to 200 by 80 that is (100 + 50, 100 + 60). It is filled in before the box joins the
    // coordinator, which is when the tool first sees the data.
    box->tail.emplace(125, 130, "rhombus", 10, -1, std::vector<uint32_t>{0xFFFF00});
    box->tail->behaviorType = HandleBehavoirType::PROPORTIONAL;
    coordinator->addTransformable(box);
    clock.runDeferred();
    dragHandle(box->tool(), "br", 300, 180);
    EXPECT_NEAR(box->tail->x, 150, 1e-9);
    EXPECT_NEAR(box->tail->y, 160, 1e-9);
    dragHandle(box->tool(), "rm", 20, 150);  // across the left side: flipped
    ASSERT_TRUE(box->flippedH);
    EXPECT_NEAR(box->tail->x, 100 - 80 / 4.0, 1e-9) << "a quarter of the way from tl, mirrored";
    EXPECT_NEAR(box->tail->y, 160, 1e-9);

    // Dragged itself, the tail follows the pointer alone.
    dragHandle(box->tool(), "cog", 60, 250);
    EXPECT_NEAR(box->tail->x, 60, 1e-9);
    EXPECT_NEAR(box->tail->y, 250, 1e-9);
    EXPECT_NEAR(box->w, 80, 1e-9);
}

TEST_F(RectangularTool, OtherSelectedBoxesFollowByTheSameFactors)
{
    auto first = addBox(20, 20, 100, 50);
    auto second = addBox(200, 150, 40, 40);
    // The width grows from 100 to 150, so the follower's grows by 1.5 from 40 to 60, while the
    // height keeps a factor of 1.
    dragHandle(first->tool(), "rm", 170, 45);
    EXPECT_EQ(first->w, 150);
    EXPECT_NEAR(second->w, 60, 1e-9);
    EXPECT_NEAR(second->h, 40, 1e-9);
    EXPECT_NEAR(second->left, 200, 1e-9) << "its own tl stays";

    // The corner moves by (-150, -50), doubling 150 by 50 to 300 by 100, and the follower doubles
    // as well. The follower's fixed corner is the one opposite the dragged handle, here the bottom
    // right at 200 + 60 = 260.
    dragHandle(first->tool(), "tl", -130, -30);
    EXPECT_NEAR(first->w, 300, 1e-9);
    EXPECT_NEAR(first->h, 100, 1e-9);
    EXPECT_NEAR(second->w, 120, 1e-9);
    EXPECT_NEAR(second->h, 80, 1e-9);
    EXPECT_NEAR(second->left + second->w, 260, 1e-9) << "its own br stays";

    coordinator->clear();
    auto turning = addBox(20, 120, 100, 50);
    auto follower = addBox(200, 150, 40, 40);
    rotateTo(*turning, around(70, 145, 30));
    EXPECT_NEAR(turning->angle, 30, 1e-6);
    EXPECT_NEAR(follower->angle, 30, 1e-6) << "the same change of angle";
}

TEST_F(RectangularTool, FollowingAFlatBoxStaysFinite)
{
    auto first = addBox(20, 20, 100, 50);
    // A width of zero gives nothing to divide by when a factor or a ratio is formed. The box is
    // used first as a follower and then as the dragged box with its aspect locked; isfinite
    // rejects both infinity and NaN.
    auto flat = addBox(200, 150, 0, 40);
    dragHandle(first->tool(), "rm", 170, 45);
    dragHandle(first->tool(), "tl", 0, 0);
    EXPECT_TRUE(std::isfinite(flat->left) && std::isfinite(flat->w) && std::isfinite(flat->h));
    dragHandle(flat->tool(), "br", 260, 200, KeyboardEvent::SHIFT);
    EXPECT_TRUE(std::isfinite(flat->w) && std::isfinite(flat->h));
    EXPECT_TRUE(std::isfinite(first->w) && std::isfinite(first->h));
}

TEST_F(RectangularTool, PinchScalesAboutTheCentreAtTheRatio)
{
    struct Case {
        double factor, w, h;
    };
    // A factor of 0.01 would leave a width of 1, so the width stops at 4 and the height follows
    // the ratio to 2. Under a locked aspect the height may therefore be smaller than 4.
    for (const auto& c : {Case{1, 100, 50}, Case{2, 200, 100}, Case{0.01, 4, 2}}) {
        coordinator->clear();
        auto box = addBox(100, 100, 100, 50);
        pinch(*box, c.factor);
        EXPECT_NEAR(box->w, c.w, 1e-9) << c.factor;
        EXPECT_NEAR(box->h, c.h, 1e-9) << c.factor;
        EXPECT_NEAR(box->left + box->w / 2, 150, 1e-9) << "same centre";
    }
    coordinator->clear();
    auto flipped = std::make_shared<TestBox>(100, 100, 100, 50);
    flipped->flippedH = true;
    coordinator->addTransformable(flipped);
    pinch(*flipped, 2);
    EXPECT_TRUE(flipped->flippedH);
    EXPECT_NEAR(flipped->w, 200, 1e-9);
}

TEST_F(RectangularTool, MobileModeCapsTheSizeAndKeepsTheAspect)
{
    auto box = addBox(0, 0, 100, 50);
    auto drive = [&](bool mobile) {
        // The mode is a static flag and outlasts the test, so the order of the calls below
        // matters: the last one leaves it false.
        TransformTool::TransformTool::MOBILE_MODE = mobile;
        box->left = box->top = 0;
        box->w = 100;
        box->h = 50;
        // The fields were changed behind the tool's back, so its positions are brought in line
        // before the gesture begins.
        coordinator->updatePositions();
        auto handle = box->tool().handle("br");
        handle->handleInteractionBegin(MoveEventProxy::createFromPoint(Point(100, 50)));
        handle->handleInteraction(MoveEventProxy::createFromPoint(Point(2000, 300)));
        // Checked between the step and the end, because the end of the gesture brings the handles
        // back.
        if (mobile)
            EXPECT_FALSE(box->tool().handle("tl")->visible()) << "the other handles hide";
        handle->handleInteractionEnd(MoveEventProxy::createFromPoint(Point(2000, 300)));
        EXPECT_TRUE(box->tool().handle("tl")->visible());
    };
    // The pointer asks for a width of 2000, which is capped at 1500, while the height is 2000 / 2
    // = 1000 and ignores the pointer's 300. Ratio and cap apply in this mode even without shift;
    // with the mode off the pointer's 2000 by 300 is taken as it is.
    drive(true);
    EXPECT_EQ(box->w, 1500);
    EXPECT_EQ(box->h, 1000) << "from the pointer's distance before the cap";
    drive(false);
    EXPECT_EQ(box->w, 2000);
    EXPECT_EQ(box->h, 300);
}

TEST_F(RectangularTool, WholeObjectHandlesAndSides)
{
    auto minimal = addBox(100, 100, 100, 50, RectangularTransformOptions::SHOW_MINIMAL);
    EXPECT_FALSE(minimal->tool().handle("tr"));
    dragHandle(minimal->tool(), "tl", 130, 140);
    EXPECT_EQ(minimal->left, 130) << "tl moves the object";
    EXPECT_EQ(minimal->top, 140);
    EXPECT_EQ(minimal->w, 100);
    // After the move the corner is at (230, 190), so this drag adds 20 to the width and 10 to the
    // height.
    dragHandle(minimal->tool(), "br", 250, 200);
    EXPECT_EQ(minimal->w, 120) << "br resizes";

    std::vector<std::string> names;
    // A side is named after the two corners it joins, and comparing the whole list checks the
    // order as well as the names.
    for (const auto& side : minimal->tool().getAngleOrderedSides())
        names.push_back(side.side);
    EXPECT_EQ(names, (std::vector<std::string>{"blbr", "brtr", "tlbl", "trtl"}));
}

TEST_F(RectangularTool, AnOriginalAspectRatioIsKeptForTheToolsLife)
{
    auto picture = std::make_shared<TestBox>(100, 100, 100, 50);
    picture->originalAspectRatio = 4;
    coordinator->addTransformable(picture);
    clock.runDeferred();
    dragHandle(picture->tool(), "rm", 250, 125);  // the aspect changes freely by a side
    EXPECT_EQ(picture->w, 150);
    // The side drag left 150 by 50, a ratio of 3. The width becomes 200 here, and the stored ratio
    // of 4 gives a height of 50, where the measured one would give about 66.7.
    dragHandle(picture->tool(), "br", 300, 200, KeyboardEvent::SHIFT);
    EXPECT_EQ(picture->w, 200);
    EXPECT_EQ(picture->h, 50) << "the picture's own ratio, not the measured 3";
}

TEST_F(RectangularTool, TheFocusFrameTurnsWithTheBox)
{
    platform::ui::FocusManager manager(container);
    auto box = addBox(100, 100, 100, 50, 255, 90);
    static_cast<platform::ui::FocusableComponent&>(box->tool()).drawFocus(true);
    auto indicator = manager.focusIndicator();
    ASSERT_TRUE(indicator->visible());
    EXPECT_NEAR(indicator->rotation(), 90, 1e-9);
    const auto frame = indicator->getBounds(container.get());
    // A thickness of 2 on each side makes 104 by 54. Turned by 90 degrees about (150, 125) it
    // covers 54 by 104, hence the halves of 27 and 52.
    EXPECT_NEAR(frame.x, 150 - 27, 1e-6) << "the box grown by the frame's thickness, turned about its centre";
    EXPECT_NEAR(frame.y, 125 - 52, 1e-6);
    EXPECT_NEAR(frame.width, 54, 1e-6);
    EXPECT_NEAR(frame.height, 104, 1e-6);
    static_cast<platform::ui::FocusableComponent&>(box->tool()).drawFocus(false);
    // The indicator belongs to the manager and not to the box, so its turn has to be undone when
    // the focus goes.
    EXPECT_EQ(indicator->rotation(), 0);
}
