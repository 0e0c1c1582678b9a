#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

#include "support/display/ImageCompare.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::display;

TEST(Stage, SizeChangesAnnounceThemselves)
{
    auto stage = std::make_shared<Stage>(100, 50);
    int resizes = 0;
    stage->addEventListener(Stage::RESIZE, [&](auto&) { ++resizes; });
    stage->setSize(100, 50);
    EXPECT_EQ(resizes, 0);
    stage->setSize(320, 240);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(stage->stageWidth(), 320);
    EXPECT_EQ(stage->stageHeight(), 240);
    EXPECT_EQ(stage->stage(), stage.get());
}

TEST(Stage, EachFrameRendersForThePresenter)
{
    test::ManualClock clock;
    auto stage = std::make_shared<Stage>(40, 30);
    stage->setColor(0x102030);
    auto square = std::make_shared<Shape>();
    square->graphics().beginFill(0xFF0000);
    square->graphics().drawRect(0, 0, 10, 10);
    square->setX(20);
    stage->addChild(square);

    int frames = 0;
    uint32_t background = 0, drawn = 0;
    stage->setPresenter([&](const BitmapData& frame) {
        ++frames;
        background = frame.getPixel32(5, 5);
        drawn = frame.getPixel32(25, 5);
    });
    clock.advanceFrames(2);
    EXPECT_EQ(frames, 2);
    EXPECT_EQ(background, 0xFF102030u);
    EXPECT_EQ(drawn, 0xFFFF0000u);

    square->setX(0);  // the next frame shows the change
    clock.advanceFrames(1);
    EXPECT_EQ(drawn, 0xFF102030u);
    EXPECT_EQ(background, 0xFFFF0000u);

    stage->setPresenter({});
    clock.advanceFrames(1);
    EXPECT_EQ(frames, 3);

    stage->setSize(0, 0);
    EXPECT_EQ(stage->render(), nullptr);
}
