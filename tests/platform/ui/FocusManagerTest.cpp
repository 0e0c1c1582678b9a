#include "support/display/ImageCompare.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"
#include "platform/core/Error.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Scheduler.h"
#include "platform/ui/FocusManager.h"
#include "platform/ui/FocusableComponent.h"
#include "platform/ui/HierarchicalFocusManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::ui;
using platform::display::DisplayObjectContainer;
using platform::display::FocusEvent;
using platform::display::InteractiveObject;
using platform::display::Keyboard;
using platform::display::Sprite;
using platform::display::Stage;
using platform::runtime::KeyboardEvent;

namespace {

// A focusable component drawn as a filled box, so that presses reach it.
std::shared_ptr<FocusableComponent> box(
    const std::string& name, double x, double y, int32_t tabIndex = -1, bool mouseFocus = true)
{
    auto b = std::make_shared<FocusableComponent>(mouseFocus);
    b->setName(name);
    b->move(x, y);
    b->setWidth(40);
    b->setHeight(20);
    b->graphics().beginFill(0xDDDDDD);
    b->graphics().drawRect(0, 0, 40, 20);
    b->graphics().endFill();
    b->setTabIndex(tabIndex);
    return b;
}

std::vector<std::string> names(const std::vector<std::shared_ptr<InteractiveObject>>& order)
{
    std::vector<std::string> out;
    for (const auto& o : order)
        out.push_back(o->name());
    return out;
}

std::string focusName(const Stage& stage)
{
    auto f = stage.focus();
    return f ? f->name() : "(none)";
}

struct Focus : ::testing::Test {
    void SetUp() override { stage->addChild(root); }
    void TearDown() override { FocusManager::setPendingFocus(nullptr); }
    test::ManualClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(400, 300);
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    test::InputInjector input{stage};
};

}  // namespace

TEST_F(Focus, TabOrderFollowsIndicesAndFlagsAndTabCyclesWithinTheContainer)
{
    FocusManager manager(root);
    auto a = box("a", 0, 0, 2), b = box("b", 50, 0), c = box("c", 100, 0, 1);
    auto noTab = box("noTab", 150, 0);
    noTab->setTabFocusEnabled(false);
    auto disabled = box("disabled", 200, 0);
    disabled->setEnabled(false);
    auto hidden = box("hidden", 250, 0);
    hidden->setVisible(false);
    // A focusable component keeps its inner stops to itself unless it has focusable children.
    auto outer = box("outer", 0, 50);
    auto inner = box("inner", 5, 5);
    outer->addChild(inner);
    auto opened = box("opened", 0, 100);
    auto openedInner = box("openedInner", 5, 5);
    opened->addChild(openedInner);
    opened->setHasFocusableChildren(true);
    // A plain container that allows no tab children, and a plain tab-enabled object.
    auto closed = std::make_shared<Sprite>();
    closed->setTabChildren(false);
    closed->addChild(box("closedInner", 0, 150));
    auto plain = std::make_shared<Sprite>();
    plain->setName("plain");
    plain->setTabEnabled(true);
    for (auto o : std::vector<std::shared_ptr<platform::display::DisplayObject>>{
             a, b, c, noTab, disabled, hidden, outer, opened, closed, plain})
        root->addChild(o);

    const std::vector<std::string> expected{"c", "a", "b", "outer", "opened", "openedInner", "plain"};
    EXPECT_EQ(names(manager.tabOrder()), expected);

    std::vector<std::string> visited;
    for (std::size_t i = 0; i <= expected.size(); ++i) {
        input.key(Keyboard::TAB);
        visited.push_back(focusName(*stage));
    }
    std::vector<std::string> cycle = expected;
    cycle.push_back("c");
    EXPECT_EQ(visited, cycle) << "the manager's order, not the stage's, and wrapping round";

    input.key(Keyboard::TAB, 0, KeyboardEvent::SHIFT).key(Keyboard::TAB, 0, KeyboardEvent::SHIFT);
    EXPECT_EQ(focusName(*stage), "openedInner");
    auto part = std::make_shared<Sprite>();
    part->setName("part");
    outer->addChild(part);
    stage->setFocus(part);
    EXPECT_EQ(manager.getFocus(), outer) << "the enclosing focusable component answers for a part of it";
    input.key(Keyboard::TAB);
    EXPECT_EQ(focusName(*stage), "opened");

    manager.setFocus(nullptr);
    EXPECT_EQ(stage->focus(), nullptr);
    EXPECT_THROW(manager.setFocus(box("offStage", 0, 0)), platform::Error);
}

TEST_F(Focus, APressFocusesTheNearestComponentThatTakesMouseFocus)
{
    FocusManager manager(root);
    auto field = box("field", 0, 0);
    auto tool = box("tool", 100, 0);
    auto handle = box("handle", 0, 0, -1, false);  // inside the tool, no mouse focus of its own
    tool->addChild(handle);
    auto locked = box("locked", 200, 0, -1, false);
    auto background = std::make_shared<Sprite>();
    background->graphics().beginFill(0x000000);
    background->graphics().drawRect(0, 100, 400, 100);
    background->graphics().endFill();
    for (auto o : std::vector<std::shared_ptr<platform::display::DisplayObject>>{field, tool, locked, background})
        root->addChild(o);

    input.click(10, 10);
    EXPECT_EQ(focusName(*stage), "field");
    input.click(105, 5);
    EXPECT_EQ(focusName(*stage), "tool") << "the press on the handle goes up to the tool";
    input.click(210, 10);
    EXPECT_EQ(focusName(*stage), "tool") << "a component without mouse focus does not take it";
    input.click(10, 150);
    EXPECT_EQ(focusName(*stage), "tool") << "a press on no focusable component keeps the focus";
    EXPECT_FALSE(manager.showFocusIndicator());
}

TEST_F(Focus, TheFrameIsDrawnInTheFocusStylesOnTabAndMovesWithTheLayer)
{
    FocusManager manager(root);
    auto first = box("first", 20, 20);
    auto second = box("second", 120, 20);
    first->setStyle(FocusManager::FOCUS_COLOR_STYLE, StyleValue::color(0xFF0000));
    first->setStyle(FocusManager::FOCUS_THICKNESS_STYLE, 4.0);
    first->setStyle(FocusManager::FOCUS_ALPHA_STYLE, 1.0);
    second->setStyle(FocusManager::FOCUS_COLOR_STYLE, StyleValue::color(0x0000FF));
    second->setStyle(FocusManager::FOCUS_ALPHA_STYLE, 1.0);
    root->addChild(first);
    root->addChild(second);

    input.key(Keyboard::TAB);
    ASSERT_EQ(focusName(*stage), "first");
    EXPECT_EQ(manager.focusLayerOwner(), first.get());
    auto frame = stage->render();
    EXPECT_PRED3(test::channelsNear, frame->getPixel32(18, 30), 0xFFFF0000u, 8) << "4 px ring left of the box";
    EXPECT_PRED3(test::channelsNear, frame->getPixel32(40, 17), 0xFFFF0000u, 8) << "and above it";
    EXPECT_PRED3(test::channelsNear, frame->getPixel32(30, 30), 0xFFDDDDDDu, 8) << "the box itself is not covered";
    EXPECT_PRED3(test::channelsNear, frame->getPixel32(14, 30), 0xFFFFFFFFu, 8) << "nothing beyond the ring";

    input.key(Keyboard::TAB);
    EXPECT_EQ(manager.focusLayerOwner(), second.get()) << "the layer moves to the component drawing its frame";
    frame = stage->render();
    EXPECT_PRED3(test::channelsNear, frame->getPixel32(18, 30), 0xFFFFFFFFu, 8);
    EXPECT_PRED3(test::channelsNear, frame->getPixel32(119, 30), 0xFF0000FFu, 8) << "default thickness 2";
    EXPECT_PRED3(test::channelsNear, frame->getPixel32(116, 30), 0xFFFFFFFFu, 8);

    input.click(30, 30);  // a press focuses without a frame
    EXPECT_EQ(focusName(*stage), "first");
    EXPECT_FALSE(manager.focusIndicator()->visible());
    frame = stage->render();
    EXPECT_PRED3(test::channelsNear, frame->getPixel32(18, 30), 0xFFFFFFFFu, 8);
    EXPECT_PRED3(test::channelsNear, frame->getPixel32(119, 30), 0xFFFFFFFFu, 8);
}

TEST_F(Focus, FrameStylesFallBackWhenUnsetOrNotANumber)
{
    auto c = box("c", 0, 0);
    FocusManager::FrameStyle style = FocusManager::frameStyle(*c);
    EXPECT_EQ(style.color, FocusManager::DEFAULT_FOCUS_COLOR);
    EXPECT_EQ(style.thickness, FocusManager::DEFAULT_FOCUS_THICKNESS);
    EXPECT_EQ(style.alpha, FocusManager::DEFAULT_FOCUS_ALPHA);
    c->setStyle(FocusManager::FOCUS_THICKNESS_STYLE, "wide");
    c->setStyle(FocusManager::FOCUS_ALPHA_STYLE, 0.0);
    c->setStyle(FocusManager::FOCUS_COLOR_STYLE, 0x123456);
    style = FocusManager::frameStyle(*c);
    EXPECT_EQ(style.thickness, FocusManager::DEFAULT_FOCUS_THICKNESS);
    EXPECT_EQ(style.alpha, 0.0) << "0 is a value, not unset";
    EXPECT_EQ(style.color, 0x123456u);
}

TEST_F(Focus, TheFocusLayerCanBeReParentedAndTakesNoInput)
{
    FocusManager manager(root);
    auto a = box("a", 0, 0);
    auto b = box("b", 100, 0);
    root->addChild(a);
    root->addChild(b);
    manager.setFocusLayerOwner(a);
    manager.focusLayer()->graphics().beginFill(0x00FF00);
    manager.focusLayer()->graphics().drawRect(0, 0, 400, 300);
    manager.focusLayer()->graphics().endFill();
    EXPECT_EQ(a->getChildAt(a->numChildren() - 1), manager.focusLayer());
    manager.setFocusLayerOwner(b);
    EXPECT_EQ(manager.focusLayer()->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 0);
    input.click(105, 5);
    EXPECT_EQ(focusName(*stage), "b");
    input.click(10, 10);
    EXPECT_EQ(focusName(*stage), "a") << "the layer over everything does not take the press";
    manager.setFocusLayerOwner(nullptr);
    EXPECT_EQ(manager.focusLayer()->parent(), nullptr);
}

TEST_F(Focus, PendingFocusGoesToTheLatestRequestOnTheNextDeferredPass)
{
    FocusManager manager(root);
    auto early = box("early", 0, 0);
    auto late = box("late", 100, 0);
    early->setFocus();  // off the stage: waits in the slot
    EXPECT_EQ(FocusManager::pendingFocus(), early);
    root->addChild(early);
    root->addChild(late);
    FocusManager::focusLater(late);
    EXPECT_EQ(stage->focus(), nullptr) << "nothing happens during the call";
    clock.runDeferred();
    EXPECT_EQ(focusName(*stage), "late") << "a later request wins";
    EXPECT_EQ(FocusManager::pendingFocus(), nullptr);

    // Asked while deferred calls run, the focus waits for the next pass.
    platform::runtime::Scheduler::callLater([&] { early->setFocus(); });
    clock.runDeferred();
    EXPECT_EQ(focusName(*stage), "late");
    EXPECT_EQ(FocusManager::pendingFocus(), early);
    clock.runDeferred();
    EXPECT_EQ(focusName(*stage), "early");

    late->setFocus();  // on the stage and outside a pass: at once, and the slot is emptied
    FocusManager::setPendingFocus(early);
    late->setFocus();
    EXPECT_EQ(focusName(*stage), "late");
    EXPECT_EQ(FocusManager::pendingFocus(), nullptr);
}

TEST_F(Focus, AContainerWithItsOwnManagerKeepsTabInsideIt)
{
    FocusManager outerManager(root);
    auto a = box("a", 0, 0);
    auto dialog = std::make_shared<Sprite>();
    auto ok = box("ok", 0, 50), cancel = box("cancel", 50, 50);
    dialog->addChild(ok);
    dialog->addChild(cancel);
    root->addChild(a);
    root->addChild(dialog);
    FocusManager dialogManager(dialog);

    EXPECT_EQ(names(outerManager.tabOrder()), std::vector<std::string>{"a"});
    EXPECT_EQ(FocusManager::getFocusManager(ok.get()), &dialogManager);
    EXPECT_EQ(FocusManager::getFocusManager(a.get()), &outerManager);
    input.click(5, 55);
    input.key(Keyboard::TAB).key(Keyboard::TAB);
    EXPECT_EQ(focusName(*stage), "ok");
    EXPECT_EQ(outerManager.getFocus(), ok) << "the dialog lies inside the outer container";
}

TEST_F(Focus, HierarchicalOrderKeepsSubtreesTogetherAndChangesOnlyByAScan)
{
    // group1 (index 2) holds x (index 0); group0 (index 1) holds y (index 5) and z.
    auto group0 = box("group0", 0, 0, 1), group1 = box("group1", 0, 100, 2);
    group0->setHasFocusableChildren(true);
    group1->setHasFocusableChildren(true);
    auto x = box("x", 0, 0, 0), y = box("y", 0, 0, 5), z = box("z", 50, 0);
    group1->addChild(x);
    group0->addChild(z);
    group0->addChild(y);
    root->addChild(group1);
    root->addChild(group0);

    {
        FocusManager flat(root);
        EXPECT_EQ(names(flat.tabOrder()), (std::vector<std::string>{"x", "group0", "group1", "y", "z"}));
    }
    HierarchicalFocusManager manager(root);
    EXPECT_EQ(names(manager.tabOrder()), (std::vector<std::string>{"group0", "y", "z", "group1", "x"}));

    auto w = box("w", 0, 50);
    group1->addChild(w);
    EXPECT_EQ(names(manager.tabOrder()).size(), 5u) << "a new stop waits for a scan";
    manager.refreshScan(group1);
    EXPECT_EQ(names(manager.tabOrder()), (std::vector<std::string>{"group0", "y", "z", "group1", "x", "w"}));

    group0->removeChild(y.get());
    z->setTabIndex(0);
    EXPECT_EQ(names(manager.tabOrder()), (std::vector<std::string>{"group0", "z", "group1", "x", "w"}))
        << "a stop that left the tree is skipped";
    group1->setTabIndex(0);
    manager.refreshSortArray();
    EXPECT_EQ(names(manager.tabOrder()), (std::vector<std::string>{"group1", "x", "w", "group0", "z"}));

    input.key(Keyboard::TAB).key(Keyboard::TAB).key(Keyboard::TAB).key(Keyboard::TAB);
    EXPECT_EQ(focusName(*stage), "group0") << "Tab follows the tree order";

    manager.setTabRoot(group1);
    EXPECT_EQ(names(manager.tabOrder()), (std::vector<std::string>{"x", "w"}));
}
