#include "support/display/ImageCompare.h"
#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/ui/CursorManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform::ui;
using platform::display::BitmapData;
using platform::display::PointerEvent;
using platform::display::Sprite;
using platform::display::Stage;

namespace {

std::shared_ptr<ClassFactory> square(uint32_t argb)
{
    return ClassFactory::picture("square", BitmapData::create(10, 10, true, argb));
}

struct Cursors : ::testing::Test {
    void TearDown() override { manager.reset(); }
    test::ManualClock clock;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 100);
    CursorManager& manager = CursorManager::instance();
};

}  // namespace

TEST_F(Cursors, HighestPriorityShowsAndRemovalFallsBack)
{
    manager.setStage(stage);
    std::vector<bool> hostCalls;
    manager.setHost([&](bool shown) { hostCalls.push_back(shown); });

    const int low = manager.setCursor(square(0xFF00FF00), CursorManagerPriority::LOW);
    const int high = manager.setCursor(square(0xFFFF0000), CursorManagerPriority::HIGH, -5, -5);
    const int medium = manager.setCursor(square(0xFF0000FF), CursorManagerPriority::MEDIUM);
    EXPECT_NE(low, high);
    EXPECT_EQ(manager.currentCursorID(), high);
    EXPECT_EQ(manager.currentCursorXOffset(), -5);

    const int secondHigh = manager.setCursor(square(0xFFFFFF00), CursorManagerPriority::HIGH);
    EXPECT_EQ(manager.currentCursorID(), secondHigh) << "the newest of equal priority shows";
    manager.removeCursor(secondHigh);
    manager.removeCursor(high);
    EXPECT_EQ(manager.currentCursorID(), medium);
    manager.removeCursor(12345);  // unknown ids are ignored
    manager.removeCursor(medium);
    EXPECT_EQ(manager.currentCursorID(), low);
    manager.removeAllCursors();
    EXPECT_EQ(manager.currentCursorID(), CursorManager::NO_CURSOR);
    EXPECT_EQ(manager.currentCursor(), nullptr);
    EXPECT_EQ(manager.cursorLayer()->parent(), nullptr);
    EXPECT_EQ(hostCalls, (std::vector<bool>{true, false}));
}

TEST_F(Cursors, PictureFollowsThePointerAtItsHotSpotAndTakesNoInput)
{
    auto button = std::make_shared<Sprite>();
    button->graphics().beginFill(0xFFFFFF);
    button->graphics().drawRect(0, 0, 100, 100);
    button->graphics().endFill();
    stage->addChild(button);
    int clicks = 0;
    button->addEventListener(PointerEvent::CLICK, [&](PointerEvent&) { ++clicks; });
    manager.setStage(stage);
    manager.setCursor(square(0xFFFF0000), CursorManagerPriority::MEDIUM, -5, -5);

    test::InputInjector input(stage);
    input.move(50, 40).click(50, 40);
    EXPECT_EQ(clicks, 1) << "the cursor picture is no target";
    auto frame = stage->render();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(test::pixelIs(*frame, 45, 35, 0xFFFF0000));
    EXPECT_TRUE(test::pixelIs(*frame, 54, 44, 0xFFFF0000));
    EXPECT_TRUE(test::pixelIs(*frame, 56, 46, 0xFFFFFFFF));
    input.move(120, 60);  // over the bare stage
    frame = stage->render();
    EXPECT_TRUE(test::pixelIs(*frame, 116, 56, 0xFFFF0000));
    EXPECT_TRUE(test::pixelIs(*frame, 45, 35, 0xFFFFFFFF));
}

TEST_F(Cursors, BusyCursorIsLowPriorityAndRemovedByItsOwnCall)
{
    manager.setStage(stage);
    manager.setBusyCursor();
    const int busy = manager.currentCursorID();
    ASSERT_NE(busy, CursorManager::NO_CURSOR);
    ASSERT_TRUE(manager.currentCursor());
    EXPECT_GT(manager.currentCursor()->width(), 0);
    const int custom = manager.setCursor(square(0xFF000000), CursorManagerPriority::MEDIUM);
    EXPECT_EQ(manager.currentCursorID(), custom);
    manager.removeBusyCursor();
    EXPECT_EQ(manager.currentCursorID(), custom);
    manager.removeCursor(custom);
    EXPECT_EQ(manager.currentCursorID(), CursorManager::NO_CURSOR);
    manager.removeBusyCursor();  // nothing left to remove
    EXPECT_EQ(manager.cursorCount(), 0);
}
