#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/runtime/KeyboardEvent.h"

#include "support/display/InputInjector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace platform::display;
using platform::core::Event;
using platform::runtime::KeyboardEvent;

namespace {

SpritePtr box(const std::string& name, double x, double y, double w, double h)
{
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x00FF00);
    s->graphics().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

std::string nameOf(platform::core::IEventDispatcher* d)
{
    auto* o = dynamic_cast<DisplayObject*>(d);
    return !o ? "?" : dynamic_cast<Stage*>(o) ? "stage" : o->name();
}

// Records "type name" for every listened type on every given object, at the target and bubbling.
struct Recorder {
    std::vector<std::string> log;
    void listen(const std::shared_ptr<DisplayObject>& o, const std::vector<std::string>& types)
    {
        for (const auto& type : types)
            o->addEventListener(type, [this, type](Event& e) {
                log.push_back(type + " " + nameOf(e.currentTarget()));
            });
    }
};

const std::vector<std::string> ROLL_TYPES{PointerEvent::POINTER_OVER, PointerEvent::POINTER_OUT,
    PointerEvent::POINTER_ENTER, PointerEvent::POINTER_LEAVE};

// stage 200 x 100 > outer at (10, 10) > inner at (20, 20), 50 x 50
struct Nested : testing::Test {
    StagePtr stage = std::make_shared<Stage>(200, 100);
    SpritePtr outer = box("outer", 10, 10, 0, 0);
    SpritePtr inner = box("inner", 20, 20, 50, 50);
    test::InputInjector input{stage};
    void SetUp() override
    {
        stage->addChild(outer);
        outer->addChild(inner);
    }
};

}  // namespace

TEST_F(Nested, PressRunsCaptureTargetAndBubbleInOrder)
{
    std::vector<std::string> log;
    auto record = [&](const char* label) {
        return [&log, label](PointerEvent& e) {
            log.push_back(std::string(label) + " phase " + std::to_string(e.eventPhase()) + " target "
                + nameOf(e.target()) + " local " + std::to_string(int(e.localX())) + ","
                + std::to_string(int(e.localY())) + " stage " + std::to_string(int(e.stageX())) + ","
                + std::to_string(int(e.stageY())) + (e.shiftKey() ? " shift" : "") + (e.ctrlKey() ? " ctrl" : "")
                + (e.altKey() ? " alt" : "") + (e.buttonDown() ? " down" : ""));
        };
    };
    stage->addEventListener(PointerEvent::POINTER_DOWN, record("stage capture"), true);
    outer->addEventListener(PointerEvent::POINTER_DOWN, record("outer capture"), true);
    inner->addEventListener(PointerEvent::POINTER_DOWN, record("inner"));
    inner->addEventListener(PointerEvent::POINTER_DOWN, record("inner capture (not on the path)"), true);
    outer->addEventListener(PointerEvent::POINTER_DOWN, record("outer bubble"));
    stage->addEventListener(PointerEvent::POINTER_DOWN, record("stage bubble"));

    input.press(40, 45, KeyboardEvent::SHIFT | KeyboardEvent::ALT);

    const std::string rest = " target inner local 10,15 stage 40,45 shift alt down";
    EXPECT_EQ(log, (std::vector<std::string>{"stage capture phase 1" + rest, "outer capture phase 1" + rest,
                       "inner phase 2" + rest, "outer bubble phase 3" + rest, "stage bubble phase 3" + rest}));
}

TEST_F(Nested, StopPropagationFinishesTheObjectStopImmediateDoesNot)
{
    struct Case {
        const char* name;
        bool immediate;
        bool atCapture;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases{
        {"stop at outer capture", false, true, {"outer capture 1", "outer capture 2"}},
        {"stop immediately at outer capture", true, true, {"outer capture 1"}},
        {"stop at outer bubble", false, false,
            {"outer capture 1", "outer capture 2", "inner", "outer bubble 1", "outer bubble 2"}},
        {"stop immediately at outer bubble", true, false,
            {"outer capture 1", "outer capture 2", "inner", "outer bubble 1"}},
    };
    for (const auto& c : cases) {
        auto s = std::make_shared<Stage>(200, 100);
        auto o = box("outer", 10, 10, 0, 0);
        auto i = box("inner", 20, 20, 50, 50);
        s->addChild(o);
        o->addChild(i);
        std::vector<std::string> log;
        auto step = [&, c](std::string label, bool stops) {
            return [&log, label, stops, immediate = c.immediate](Event& e) {
                log.push_back(label);
                if (stops)
                    immediate ? e.stopImmediatePropagation() : e.stopPropagation();
            };
        };
        o->addEventListener(PointerEvent::CLICK, step("outer capture 1", c.atCapture), true);
        o->addEventListener(PointerEvent::CLICK, step("outer capture 2", false), true);
        i->addEventListener(PointerEvent::CLICK, step("inner", false));
        o->addEventListener(PointerEvent::CLICK, step("outer bubble 1", !c.atCapture));
        o->addEventListener(PointerEvent::CLICK, step("outer bubble 2", false));
        s->addEventListener(PointerEvent::CLICK, step("stage bubble", false));
        test::InputInjector(s).click(40, 40);
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST(PointerInput, OverOutBubbleEnterLeaveStayWithTheObject)
{
    auto stage = std::make_shared<Stage>(200, 100);
    auto group = box("group", 0, 0, 0, 0);
    auto a = box("a", 10, 10, 40, 40);
    auto b = box("b", 50, 10, 40, 40);
    stage->addChild(group);
    group->addChild(a);
    group->addChild(b);
    Recorder r;
    r.listen(stage, ROLL_TYPES);
    r.listen(group, ROLL_TYPES);
    r.listen(a, ROLL_TYPES);
    r.listen(b, ROLL_TYPES);
    test::InputInjector input(stage);

    input.move(20, 20);  // in from outside the stage
    EXPECT_EQ(r.log, (std::vector<std::string>{"pointerEnter stage", "pointerEnter group", "pointerEnter a",
                         "pointerOver a", "pointerOver group", "pointerOver stage"}));
    r.log.clear();

    input.move(25, 25);  // within a: nothing
    EXPECT_TRUE(r.log.empty());

    std::shared_ptr<InteractiveObject> outRelated, overRelated;
    a->addEventListener(PointerEvent::POINTER_OUT, [&](PointerEvent& e) { outRelated = e.relatedObject(); });
    b->addEventListener(PointerEvent::POINTER_OVER, [&](PointerEvent& e) { overRelated = e.relatedObject(); });
    input.move(60, 20);  // from one child of the group to the other: the group neither leaves nor enters
    EXPECT_EQ(r.log, (std::vector<std::string>{"pointerOut a", "pointerOut group", "pointerOut stage",
                         "pointerLeave a", "pointerEnter b", "pointerOver b", "pointerOver group",
                         "pointerOver stage"}));
    EXPECT_EQ(outRelated, b);
    EXPECT_EQ(overRelated, a);
    r.log.clear();

    input.move(150, 80);  // onto the bare stage
    EXPECT_EQ(r.log, (std::vector<std::string>{"pointerOut b", "pointerOut group", "pointerOut stage",
                         "pointerLeave b", "pointerLeave group", "pointerOver stage"}));
    r.log.clear();

    input.leave();
    EXPECT_EQ(r.log, (std::vector<std::string>{"pointerOut stage", "pointerLeave stage"}));
    EXPECT_EQ(stage->input().objectUnderPointer(), nullptr);
}

TEST(PointerInput, ObjectRemovedUnderThePointerLeavesOnTheNextMove)
{
    auto stage = std::make_shared<Stage>(200, 100);
    auto group = box("group", 0, 0, 0, 0);
    auto a = box("a", 10, 10, 40, 40);
    stage->addChild(group);
    group->addChild(a);
    test::InputInjector input(stage);
    input.move(20, 20);
    Recorder r;
    r.listen(stage, ROLL_TYPES);
    r.listen(group, ROLL_TYPES);
    r.listen(a, ROLL_TYPES);

    stage->removeChild(group);
    input.move(21, 21);
    EXPECT_EQ(r.log, (std::vector<std::string>{"pointerOut a", "pointerOut group", "pointerLeave a",
                         "pointerLeave group", "pointerOver stage"}));
}

TEST(PointerInput, DragKeepsMovesAndReleaseComingToTheStage)
{
    auto stage = std::make_shared<Stage>(200, 100);
    auto handle = box("handle", 10, 10, 20, 20);
    auto other = box("other", 100, 10, 20, 20);
    stage->addChild(handle);
    stage->addChild(other);
    std::vector<std::string> stageLog;
    for (const auto& type : {PointerEvent::POINTER_MOVE, PointerEvent::POINTER_UP})
        stage->addEventListener(type, [&, type](PointerEvent& e) {
            stageLog.push_back(type + " " + nameOf(e.target()) + " " + std::to_string(int(e.stageX())) + " "
                + (e.buttonDown() ? "held" : "free"));
        });
    int clicks = 0;
    bool overWithButton = false;
    handle->addEventListener(PointerEvent::CLICK, [&](Event&) { ++clicks; });
    other->addEventListener(PointerEvent::POINTER_OVER, [&](PointerEvent& e) { overWithButton = e.buttonDown(); });

    test::InputInjector input(stage);
    input.press(15, 15).move(50, 15).move(110, 15).move(-30, 15).release(-30, 15);

    EXPECT_EQ(stageLog, (std::vector<std::string>{"pointerMove stage 50 held", "pointerMove other 110 held",
                            "pointerMove stage -30 held", "pointerUp stage -30 free"}));
    EXPECT_EQ(clicks, 0);  // released elsewhere
    EXPECT_TRUE(overWithButton);
    EXPECT_FALSE(stage->input().buttonDown());

    input.drag(12, 12, 28, 28);  // a drag that ends on the object is a click
    EXPECT_EQ(clicks, 1);
}

TEST(PointerInput, DoubleClickNeedsTheObjectsSwitch)
{
    auto stage = std::make_shared<Stage>(200, 100);
    auto target = box("target", 10, 10, 40, 40);
    auto elsewhere = box("elsewhere", 100, 10, 40, 40);
    stage->addChild(target);
    stage->addChild(elsewhere);
    Recorder r;
    r.listen(target, {PointerEvent::CLICK, PointerEvent::DOUBLE_CLICK});
    test::InputInjector input(stage);

    input.doubleClick(20, 20);
    EXPECT_EQ(r.log, (std::vector<std::string>{"click target", "click target"}));
    r.log.clear();

    target->setDoubleClickEnabled(true);
    input.doubleClick(20, 20);
    EXPECT_EQ(r.log, (std::vector<std::string>{"click target", "doubleClick target"}));
    r.log.clear();

    // The first click went to another object: the second press is only a click.
    input.click(110, 20);
    stage->input().pointerDown(20, 20, 0, true);
    input.release(20, 20);
    EXPECT_EQ(r.log, (std::vector<std::string>{"click target"}));
}

TEST(PointerInput, WheelHandCursorAndPointerPosition)
{
    auto stage = std::make_shared<Stage>(200, 100);
    auto button = box("button", 0, 0, 0, 0);
    auto face = box("face", 50, 20, 40, 40);
    button->addChild(face);
    button->setX(10);
    stage->addChild(button);
    int32_t delta = 0;
    std::string wheelTarget;
    button->addEventListener(PointerEvent::WHEEL, [&](PointerEvent& e) {
        delta = e.delta();
        wheelTarget = nameOf(e.target());
    });
    test::InputInjector input(stage);

    input.wheel(70, 30, -3);
    EXPECT_EQ(delta, -3);
    EXPECT_EQ(wheelTarget, "face");
    EXPECT_DOUBLE_EQ(face->mouseX(), 10);
    EXPECT_DOUBLE_EQ(face->mouseY(), 10);
    EXPECT_DOUBLE_EQ(stage->mouseX(), 70);

    EXPECT_FALSE(stage->input().handCursor());
    button->setUseHandCursor(true);  // the container's flag covers what it holds
    EXPECT_TRUE(stage->input().handCursor());
    input.move(150, 80);
    EXPECT_FALSE(stage->input().handCursor());
}

TEST(PointerInput, SyntheticEventsTravelLikeRealOnes)
{
    auto stage = std::make_shared<Stage>(200, 100);
    auto outer = box("outer", 10, 10, 0, 0);
    auto inner = box("inner", 20, 20, 50, 50);
    stage->addChild(outer);
    outer->addChild(inner);
    std::vector<std::string> log;
    stage->addEventListener(PointerEvent::WHEEL, [&](PointerEvent& e) { log.push_back("stage capture"); }, true);
    stage->addEventListener(PointerEvent::WHEEL, [&](PointerEvent& e) {
        log.push_back("stage bubble " + std::to_string(e.delta()) + " at " + std::to_string(int(e.stageX())) + ","
            + std::to_string(int(e.stageY())));
    });

    auto event = PointerEvent::make(PointerEvent::WHEEL, 5, 7);
    event->setDelta(-1);
    EXPECT_TRUE(std::isnan(event->stageX()));
    inner->dispatchEvent(event);
    EXPECT_EQ(log, (std::vector<std::string>{"stage capture", "stage bubble -1 at 35,37"}));

    EXPECT_FALSE(PointerEvent(PointerEvent::POINTER_ENTER).bubbles());
    EXPECT_TRUE(PointerEvent(PointerEvent::CLICK).bubbles());
    auto copy = std::static_pointer_cast<PointerEvent>(event->clone());
    EXPECT_EQ(copy->delta(), -1);
    EXPECT_DOUBLE_EQ(copy->localX(), 5);
}

TEST(PointerInput, TouchGivesTouchEventsTapAndPointerEventsForThePrimaryPoint)
{
    auto stage = std::make_shared<Stage>(200, 100);
    auto pad = box("pad", 10, 10, 80, 80);
    stage->addChild(pad);
    Recorder r;
    r.listen(pad, {PointerEvent::TOUCH_START, PointerEvent::TOUCH_MOVE, PointerEvent::TOUCH_END, PointerEvent::TAP,
                      PointerEvent::POINTER_DOWN, PointerEvent::POINTER_UP, PointerEvent::CLICK});
    int32_t secondId = 0;
    pad->addEventListener(PointerEvent::TOUCH_START, [&](PointerEvent& e) {
        if (!e.isPrimaryTouchPoint())
            secondId = e.touchPointID();
    });
    auto& in = stage->input();
    in.touchStart(1, 20, 20, true);
    in.touchStart(2, 50, 50, false);
    in.touchEnd(2, 150, 50, false);  // ended off the pad: no tap
    in.touchMove(1, 30, 30, true);
    in.touchEnd(1, 30, 30, true);
    EXPECT_EQ(secondId, 2);
    EXPECT_EQ(r.log, (std::vector<std::string>{"touchStart pad", "pointerDown pad", "touchStart pad",
                         "touchMove pad", "touchEnd pad", "tap pad", "pointerUp pad", "click pad"}));
}
