#include "platform/core/Error.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/Keyboard.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StageInput.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/KeyboardEvent.h"

#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <Qt>

#include <memory>
#include <string>
#include <vector>

using namespace platform::display;
using platform::core::Event;
using platform::runtime::Application;
using platform::runtime::KeyboardEvent;

namespace {

SpritePtr named(const std::string& name, bool tabEnabled = false, int tabIndex = -1)
{
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->setTabEnabled(tabEnabled);
    s->setTabIndex(tabIndex);
    return s;
}

std::string nameOf(platform::core::IEventDispatcher* d)
{
    if (dynamic_cast<Application*>(d))
        return "application";
    auto* o = dynamic_cast<DisplayObject*>(d);
    return !o ? "?" : dynamic_cast<Stage*>(o) ? "stage" : o->name();
}

std::vector<std::string> names(const std::vector<std::shared_ptr<InteractiveObject>>& objects)
{
    std::vector<std::string> out;
    for (const auto& o : objects)
        out.push_back(o->name());
    return out;
}

// Removes an application listener when the test ends: the application object outlives tests.
struct AppListener {
    std::string type;
    platform::core::Listener listener;
    AppListener(std::string t, platform::core::Listener l, int priority = 0) : type(std::move(t))
    {
        listener = Application::getInstance().addEventListener(type, l, false, priority);
    }
    ~AppListener() { Application::getInstance().removeEventListener(type, listener); }
};

}  // namespace

TEST(Keyboard, KeysGoToTheApplicationThenTheFocusedObjectThroughItsAncestors)
{
    auto stage = std::make_shared<Stage>(100, 100);
    auto form = named("form");
    auto field = named("field");
    stage->addChild(form);
    form->addChild(field);
    std::vector<std::string> log;
    auto record = [&](const char* phase) {
        return [&log, phase](KeyboardEvent& e) {
            log.push_back(std::string(phase) + " " + nameOf(e.currentTarget()) + " " + e.type() + " "
                + std::to_string(e.keyCode()) + "/" + std::to_string(e.charCode()) + (e.shiftKey() ? " shift" : "")
                + (e.ctrlKey() ? " ctrl" : ""));
        };
    };
    AppListener app(KeyboardEvent::KEY_DOWN, platform::core::Listener::of(record("app")));
    stage->addEventListener(KeyboardEvent::KEY_DOWN, record("capture"), true);
    field->addEventListener(KeyboardEvent::KEY_DOWN, record("target"));
    form->addEventListener(KeyboardEvent::KEY_DOWN, record("bubble"));
    stage->addEventListener(KeyboardEvent::KEY_UP, record("bubble"));
    test::InputInjector input(stage);

    stage->setFocus(field);
    input.key(Keyboard::A, 'A', KeyboardEvent::SHIFT | KeyboardEvent::CONTROL);
    EXPECT_EQ(log, (std::vector<std::string>{"app application keyDown 65/65 shift ctrl",
                       "capture stage keyDown 65/65 shift ctrl", "target field keyDown 65/65 shift ctrl",
                       "bubble form keyDown 65/65 shift ctrl", "bubble stage keyUp 65/65 shift ctrl"}));
    log.clear();

    stage->setFocus(nullptr);  // no focus: the stage is the target (its capture listener is not at the target)
    stage->addEventListener(KeyboardEvent::KEY_DOWN, record("target"));
    input.keyDown(Keyboard::ENTER, 13);
    EXPECT_EQ(log, (std::vector<std::string>{"app application keyDown 13/13", "target stage keyDown 13/13"}));
}

TEST(Keyboard, FocusMovesWithEventsAndIsLostOffTheStage)
{
    auto stage = std::make_shared<Stage>(100, 100);
    auto panel = named("panel");
    auto first = named("first");
    auto second = named("second");
    stage->addChild(panel);
    panel->addChild(first);
    panel->addChild(second);
    std::vector<std::string> log;
    auto record = [&](FocusEvent& e) {
        auto related = e.relatedObject();
        log.push_back(e.type() + " " + nameOf(e.target()) + " related " + (related ? related->name() : "none")
            + " focus " + (stage->focus() ? stage->focus()->name() : "none"));
    };
    panel->addEventListener(FocusEvent::FOCUS_IN, record);  // both types bubble
    panel->addEventListener(FocusEvent::FOCUS_OUT, record);

    stage->setFocus(first);
    stage->setFocus(first);  // no change, no events
    stage->setFocus(second);
    EXPECT_EQ(log, (std::vector<std::string>{"focusIn first related none focus first",
                       "focusOut first related second focus second", "focusIn second related first focus second"}));
    log.clear();

    panel->removeChild(second);  // leaving the stage takes the focus away
    EXPECT_EQ(log, (std::vector<std::string>{"focusOut second related none focus none"}));
    EXPECT_EQ(stage->focus(), nullptr);

    EXPECT_THROW(stage->setFocus(second), platform::Error);  // not on the stage
    stage->setFocus(first);
    stage->setFocus(stage);
    EXPECT_EQ(stage->focus(), nullptr);
}

TEST(Keyboard, TabFollowsTheTabOrder)
{
    auto stage = std::make_shared<Stage>(100, 100);
    auto a = named("a", true);
    auto b = named("b", true, 2);
    auto c = named("c", true, 1);
    auto hidden = named("hidden", true);
    auto closed = named("closed", true);  // tab-enabled itself, its children are not reached
    auto insideClosed = named("insideClosed", true);
    auto off = named("off");
    auto group = named("group");
    auto d = named("d", true);
    hidden->setVisible(false);
    closed->setTabChildren(false);
    closed->addChild(insideClosed);
    group->addChild(d);
    for (auto& o : {a, b, c, hidden, closed, off, group})
        stage->addChild(o);

    EXPECT_EQ(names(stage->tabOrder()), (std::vector<std::string>{"c", "b", "a", "closed", "d"}));

    test::InputInjector input(stage);
    std::vector<std::string> visited;
    for (int i = 0; i < 6; ++i) {
        input.key(Keyboard::TAB, 9);
        visited.push_back(stage->focus()->name());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"c", "b", "a", "closed", "d", "c"}));
    input.key(Keyboard::TAB, 9, KeyboardEvent::SHIFT);
    EXPECT_EQ(stage->focus()->name(), "d");

    // A listener that prevents the key keeps the focus where it is.
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); }, true);
    input.key(Keyboard::TAB, 9);
    EXPECT_EQ(stage->focus()->name(), "d");
}

TEST(Keyboard, BackKeyLeavesUnlessPrevented)
{
    struct Case {
        const char* name;
        bool preventAtApplication;
        bool preventOnStage;
        bool exits;
    };
    for (const Case& c : {Case{"nobody prevents", false, false, true}, Case{"application prevents", true, false, false},
             Case{"stage prevents", false, true, false}}) {
        test::ManualClock clock;
        auto stage = std::make_shared<Stage>(100, 100);
        int stageSaw = 0, exiting = 0;
        AppListener app(KeyboardEvent::KEY_DOWN, platform::core::Listener::of([&](KeyboardEvent& e) {
            if (c.preventAtApplication && e.keyCode() == Keyboard::BACK)
                e.preventDefault();
        }), platform::core::IEventDispatcher::PRIORITY_HIGHEST);
        AppListener exit(Application::APP_EXITING, platform::core::Listener::of([&](Event&) { ++exiting; }));
        stage->addEventListener(KeyboardEvent::KEY_DOWN, [&](KeyboardEvent& e) {
            ++stageSaw;
            if (c.preventOnStage)
                e.preventDefault();
        }, false, 1);

        EXPECT_EQ(stage->input().keyDown(Keyboard::BACK), c.exits) << c.name;
        EXPECT_EQ(stageSaw, 1) << c.name;  // the notice goes on to the stage either way
        EXPECT_EQ(clock.exitRequested(), c.exits) << c.name;
        EXPECT_EQ(exiting, c.exits ? 1 : 0) << c.name;

        stage->input().keyDown(Keyboard::ESCAPE, 27);  // Escape is only a key
        EXPECT_EQ(exiting, c.exits ? 1 : 0) << c.name;
    }
}

TEST(Keyboard, QtKeysMapToTheRuntimesCodes)
{
    struct Case {
        int qtKey;
        bool keypad;
        uint32_t code;
    };
    const std::vector<Case> cases{{Qt::Key_Backspace, false, 8}, {Qt::Key_Tab, false, 9}, {Qt::Key_Backtab, false, 9},
        {Qt::Key_Return, false, 13}, {Qt::Key_Enter, true, 13}, {Qt::Key_Shift, false, 16},
        {Qt::Key_Control, false, 17}, {Qt::Key_Escape, false, 27}, {Qt::Key_Space, false, 32},
        {Qt::Key_End, false, 35}, {Qt::Key_Home, false, 36}, {Qt::Key_Left, false, 37}, {Qt::Key_Up, false, 38},
        {Qt::Key_Right, false, 39}, {Qt::Key_Down, false, 40}, {Qt::Key_Insert, false, 45},
        {Qt::Key_Delete, false, 46}, {Qt::Key_0, false, 48}, {Qt::Key_9, false, 57}, {Qt::Key_Exclam, false, 49},
        {Qt::Key_A, false, 65}, {Qt::Key_Z, false, 90}, {Qt::Key_Plus, true, 107}, {Qt::Key_Minus, true, 109},
        {Qt::Key_5, true, 101}, {Qt::Key_Equal, false, 187}, {Qt::Key_Plus, false, 187},
        {Qt::Key_Comma, false, 188}, {Qt::Key_Minus, false, 189}, {Qt::Key_Underscore, false, 189},
        {Qt::Key_Period, false, 190}, {Qt::Key_Back, false, KeyboardEvent::BACK}, {Qt::Key_F1, false, 112},
        {Qt::Key_Meta, false, 0}, {Qt::Key_unknown, false, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Keyboard::fromQtKey(c.qtKey, c.keypad), c.code) << "Qt key 0x" << std::hex << c.qtKey;
}
