#include "ControlsTestSupport.h"

#include "platform/display/Shape.h"
#include "platform/ui/BusyIndicator.h"

using namespace platform::ui;
using controlstest::ControlsTest;

TEST_F(ControlsTest, BusyIndicatorTurnsOnFramesWhileShownOnAStage)
{
    auto busy = std::make_shared<BusyIndicator>();
    busy->initialize();
    clock.advanceFrames(3);
    EXPECT_EQ(busy->ringRotation(), 0);  // off the stage

    stage->addChild(busy);
    clock.advanceFrames(3);
    EXPECT_DOUBLE_EQ(busy->ringRotation(), 3 * 360.0 / BusyIndicator::SPOKES);
    EXPECT_DOUBLE_EQ(busy->ring()->rotation(), 90);

    busy->setVisible(false);
    clock.advanceFrames(2);
    EXPECT_DOUBLE_EQ(busy->ringRotation(), 90);
    busy->setVisible(true);
    clock.advanceFrames(9);
    EXPECT_DOUBLE_EQ(busy->ringRotation(), 0);  // a full turn

    stage->removeChild(busy);
    clock.advanceFrames(2);
    EXPECT_FALSE(busy->spinning());
    EXPECT_DOUBLE_EQ(busy->ringRotation(), 0);
}

TEST_F(ControlsTest, BusyIndicatorDrawsARingInItsSymbolColour)
{
    auto busy = std::make_shared<BusyIndicator>();
    busy->setStyle("symbolColor", StyleValue::color(0xFF0000));
    busy->move(100, 100);
    busy->setWidth(80);
    busy->setHeight(60);
    stage->addChild(busy);
    clock.runDeferred();
    EXPECT_EQ(busy->ring()->x(), 40);
    EXPECT_EQ(busy->ring()->y(), 30);

    auto reddish = [](uint32_t p) { return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 120; };
    auto frame = stage->render();
    // The leading spoke points up from the centre (140, 130) and is solid; the hub is empty.
    EXPECT_TRUE(reddish(frame->getPixel32(140, 106)));
    EXPECT_TRUE(test::pixelIs(*frame, 140, 130, 0xFFFFFFFF));
    // Nothing outside the ring's circle of radius 30.
    EXPECT_TRUE(test::regionIs(*frame, 100, 100, 8, 8, 0xFFFFFFFF));

    // A quarter turn later the solid spoke points right and a fainter one up.
    const auto green = [&](int x, int y) { return (frame->getPixel32(x, y) >> 8) & 0xFF; };
    EXPECT_LT(green(140, 106), 30u);
    clock.advanceFrames(3);
    frame = stage->render();
    EXPECT_TRUE(reddish(frame->getPixel32(164, 130)));
    EXPECT_LT(green(164, 130), 30u);
    EXPECT_GT(green(140, 106), green(164, 130) + 20);
}
