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

