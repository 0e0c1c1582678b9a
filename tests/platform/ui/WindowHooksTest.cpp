#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"
#include "platform/display/BitmapData.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/CursorManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace platform::ui;
using platform::display::Sprite;
using platform::display::Stage;

TEST(WindowHooks, TheCustomCursorHidesTheSystemPointerOnItsStage)
{
    test::ManualClock clock;
    auto stage = std::make_shared<Stage>(100, 100);
    std::vector<bool> told;
    stage->setSystemCursorHost([&](bool visible) { told.push_back(visible); });
    auto& cursors = CursorManager::instance();
    cursors.setStage(stage);
    const int id = cursors.setCursor(
        ClassFactory::picture("dot", platform::display::BitmapData::create(4, 4, true, 0xFF000000)));
    EXPECT_FALSE(stage->systemCursorVisible());
    cursors.removeCursor(id);
    EXPECT_TRUE(stage->systemCursorVisible());
    cursors.setCursor(ClassFactory::picture("dot", platform::display::BitmapData::create(4, 4, true, 0xFF000000)));
    cursors.setStage(nullptr);
    EXPECT_TRUE(stage->systemCursorVisible()) << "a stage the manager leaves gets its pointer back";
    EXPECT_EQ(told, (std::vector<bool>{false, true, false, true}));
    cursors.reset();
}

TEST(WindowHooks, ARightButtonPressReachesTheHandlerWithoutPointerEvents)
{
    test::ManualClock clock;
    auto stage = std::make_shared<Stage>(100, 100);
    auto target = std::make_shared<Sprite>();
    target->graphics().beginFill(0x336699);
    target->graphics().drawRect(0, 0, 50, 50);
    target->graphics().endFill();
    stage->addChild(target);
    int presses = 0, overs = 0;
    target->addEventListener(platform::display::PointerEvent::POINTER_DOWN, [&](auto&) { ++presses; });
    target->addEventListener(platform::display::PointerEvent::POINTER_OVER, [&](auto&) { ++overs; });
    std::vector<double> seen;
    stage->setRightClickHandler([&](double x, double y, uint32_t mods) { seen = {x, y, double(mods)}; });
    test::InputInjector(stage).rightClick(10, 20, platform::runtime::KeyboardEvent::SHIFT);
    EXPECT_EQ(seen, (std::vector<double>{10, 20, 1}));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(overs, 1) << "the pointer moved onto the target first";
    EXPECT_EQ(stage->pointerPosition().x, 10);
}
