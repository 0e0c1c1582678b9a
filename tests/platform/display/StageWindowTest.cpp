#include "platform/display/FullScreenEvent.h"
#include "platform/display/Keyboard.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/StageWindow.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/KeyboardEvent.h"

#include "support/display/ImageCompare.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

using namespace platform::display;
using platform::core::Event;
using platform::runtime::Application;
using platform::runtime::KeyboardEvent;

namespace {

QWidget* stageWidget()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "StageWindow")
            return w;
    return nullptr;
}

void sendMouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ? Qt::NoButton : button;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(widget, &event);
}

void sendKey(QWidget* widget, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(widget, &event);
}

// Pixels of the widget as painted, read like bitmap data.
struct Grab {
    QImage image;
    int width() const { return image.width(); }
    int height() const { return image.height(); }
    uint32_t getPixel32(int x, int y) const { return image.pixel(x, y); }
};

struct Window : testing::Test {
    void SetUp() override
    {
        if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
            GTEST_SKIP() << "the test binary runs without the Qt widget application";
    }
};

}  // namespace

TEST_F(Window, ShowsTheStageAndTurnsQtInputIntoDisplayEvents)
{
    test::ManualClock clock;
    auto stage = std::make_shared<Stage>();
    stage->setColor(0x204060);
    auto button = std::make_shared<Sprite>();
    button->graphics().beginFill(0xFF0000);
    button->graphics().drawRect(0, 0, 40, 30);
    button->setX(20);
    button->setY(10);
    stage->addChild(button);

    StageWindow window(stage, 240, 320);  // portrait is turned to landscape
    EXPECT_EQ(stage->stageWidth(), 320);
    EXPECT_EQ(stage->stageHeight(), 240);
    window.show();
    QWidget* widget = stageWidget();
    ASSERT_NE(widget, nullptr);

    clock.advanceFrames(1);
    const Grab painted{widget->grab().toImage()};
    EXPECT_TRUE(test::pixelIs(painted, 30, 20, 0xFFFF0000));
    EXPECT_TRUE(test::pixelIs(painted, 200, 200, 0xFF204060));

    std::vector<std::string> log;
    for (const auto& type : {PointerEvent::POINTER_OVER, PointerEvent::POINTER_DOWN, PointerEvent::POINTER_UP,
             PointerEvent::CLICK})
        button->addEventListener(type, [&log](PointerEvent& e) {
            log.push_back(e.type() + " " + std::to_string(int(e.localX())) + "," + std::to_string(int(e.localY()))
                + (e.shiftKey() ? " shift" : ""));
        });
    sendMouse(widget, QEvent::MouseMove, {30, 25}, Qt::NoButton);
    sendMouse(widget, QEvent::MouseButtonPress, {30, 25}, Qt::LeftButton, Qt::ShiftModifier);
    sendMouse(widget, QEvent::MouseButtonRelease, {31, 25}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(log, (std::vector<std::string>{"pointerOver 10,15", "pointerDown 10,15 shift", "pointerUp 11,15 shift",
                       "click 11,15 shift"}));

    std::vector<std::string> keys;
    stage->addEventListener(KeyboardEvent::KEY_DOWN, [&keys](KeyboardEvent& e) {
        keys.push_back(std::to_string(e.keyCode()) + "/" + std::to_string(e.charCode()) + (e.altKey() ? " alt" : ""));
        e.preventDefault();  // keeps the back key from ending the application
    });
    sendKey(widget, QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    sendKey(widget, QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, "\t");
    sendKey(widget, QEvent::KeyPress, Qt::Key_Left, Qt::AltModifier);
    sendMouse(widget, QEvent::MouseButtonPress, {100, 100}, Qt::BackButton);
    EXPECT_EQ(keys, (std::vector<std::string>{"65/97", "9/9", std::to_string(Keyboard::BACK) + "/0 alt",
                        std::to_string(Keyboard::BACK) + "/0"}));
    EXPECT_FALSE(clock.exitRequested());

    window.resize(400, 300);
    EXPECT_EQ(stage->stageWidth(), 400);
    EXPECT_EQ(stage->stageHeight(), 300);
}

TEST_F(Window, FollowsTheDisplayStateAndAsksBeforeClosing)
{
    test::ManualClock clock;
    auto stage = std::make_shared<Stage>();
    int fullScreenEvents = 0;
    stage->addEventListener(FullScreenEvent::FULL_SCREEN, [&](Event&) { ++fullScreenEvents; });
    StageWindow window(stage, 320, 200);
    window.show();
    QWidget* widget = stageWidget();
    ASSERT_NE(widget, nullptr);

    stage->setDisplayState(Stage::FULL_SCREEN_INTERACTIVE);
    EXPECT_TRUE(widget->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(fullScreenEvents, 1);
    widget->setWindowState(widget->windowState() & ~Qt::WindowFullScreen);  // the user leaves full screen
    EXPECT_EQ(stage->displayState(), Stage::NORMAL);
    EXPECT_EQ(fullScreenEvents, 2);

    bool refuse = true;
    auto onExiting = Application::getInstance().addEventListener(Application::APP_EXITING, [&](Event& e) {
        if (refuse)
            e.preventDefault();
    });
    widget->close();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(clock.exitRequested());
    refuse = false;
    widget->close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(clock.exitRequested());
    Application::getInstance().removeEventListener(Application::APP_EXITING, onExiting);
}
