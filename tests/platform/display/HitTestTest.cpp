#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::display;

namespace {
std::shared_ptr<Sprite> filledSprite(double x, double y, double w, double h, double alpha = 1)
{
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x00FF00, alpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}
}  // namespace

TEST(HitTest, ShapesBoundsAndTransparentFills)
{
    auto stage = std::make_shared<Stage>(200, 200);
    auto clear = filledSprite(10, 10, 50, 50, 0);  // invisible paint still takes hits
    stage->addChild(clear);
    EXPECT_TRUE(clear->hitTestPoint(30, 30, true));
    EXPECT_FALSE(clear->hitTestPoint(70, 30, true));

    auto ring = std::make_shared<Shape>();
    ring->graphics().beginFill(0xFF0000);
    ring->graphics().drawCircle(100, 100, 40);
    ring->graphics().drawCircle(100, 100, 20);  // even-odd: a hole
    ring->graphics().endFill();
    stage->addChild(ring);
    EXPECT_TRUE(ring->hitTestPoint(62, 62, false));   // inside the bounds
    EXPECT_FALSE(ring->hitTestPoint(62, 62, true));   // outside the circle
    EXPECT_TRUE(ring->hitTestPoint(130, 100, true));  // on the ring
    EXPECT_FALSE(ring->hitTestPoint(100, 100, true));  // in the hole

    auto line = std::make_shared<Shape>();
    line->graphics().lineStyle(6, 0, 0);  // a transparent band
    line->graphics().moveTo(0, 190);
    line->graphics().lineTo(200, 190);
    stage->addChild(line);
    EXPECT_TRUE(line->hitTestPoint(100, 192, true));
    EXPECT_FALSE(line->hitTestPoint(100, 185, true));

    ring->setVisible(false);
    EXPECT_FALSE(ring->hitTestPoint(130, 100, true));

    auto empty = std::make_shared<Sprite>();
    stage->addChild(empty);
    EXPECT_FALSE(empty->hitTestPoint(0, 0, true));
    empty->addChild(filledSprite(0, 0, 5, 5));
    EXPECT_TRUE(empty->hitTestPoint(2, 2, true));  // only through its children
}

TEST(HitTest, MasksCutHits)
{
    auto stage = std::make_shared<Stage>(200, 200);
    auto content = filledSprite(0, 0, 100, 100);
    auto mask = filledSprite(50, 0, 50, 100);
    stage->addChild(content);
    stage->addChild(mask);
    content->setMask(mask);
    EXPECT_TRUE(content->hitTestPoint(75, 50, true));
    EXPECT_FALSE(content->hitTestPoint(25, 50, true));
    EXPECT_EQ(stage->objectUnderPoint(25, 50).get(), stage.get());
    EXPECT_EQ(stage->objectUnderPoint(75, 50).get(), content.get());
}

TEST(HitTest, ObjectUnderPointHonoursInputSwitches)
{
    auto stage = std::make_shared<Stage>(200, 200);
    auto lower = filledSprite(0, 0, 100, 100);
    auto upper = filledSprite(0, 0, 50, 50);
    stage->addChild(lower);
    stage->addChild(upper);
    EXPECT_EQ(stage->objectUnderPoint(10, 10).get(), upper.get());
    EXPECT_EQ(stage->objectUnderPoint(70, 70).get(), lower.get());
    EXPECT_EQ(stage->objectUnderPoint(150, 150).get(), stage.get());

    upper->setMouseEnabled(false);  // input passes to what lies below
    EXPECT_EQ(stage->objectUnderPoint(10, 10).get(), lower.get());
    upper->setMouseEnabled(true);

    // A shape takes no input itself: its container does.
    auto decoration = std::make_shared<Shape>();
    decoration->graphics().beginFill(0);
    decoration->graphics().drawRect(0, 0, 10, 10);
    upper->addChild(decoration);
    EXPECT_EQ(stage->objectUnderPoint(5, 5).get(), upper.get());

    // With mouseChildren off the container answers for its children.
    auto button = std::make_shared<Sprite>();
    auto face = filledSprite(120, 120, 30, 30);
    button->addChild(face);
    stage->addChild(button);
    EXPECT_EQ(stage->objectUnderPoint(130, 130).get(), face.get());
    button->setMouseChildren(false);
    EXPECT_EQ(stage->objectUnderPoint(130, 130).get(), button.get());
    button->setMouseEnabled(false);
    EXPECT_EQ(stage->objectUnderPoint(130, 130).get(), stage.get());

    face->setVisible(false);
    button->setMouseEnabled(true);
    EXPECT_EQ(stage->objectUnderPoint(130, 130).get(), stage.get());

    // Bitmaps take hits over their rectangle; their container is the target.
    auto picture = std::make_shared<Sprite>();
    picture->addChild(std::make_shared<Bitmap>(BitmapData::create(10, 10, true, 0)));
    picture->setX(180);
    stage->addChild(picture);
    EXPECT_EQ(stage->objectUnderPoint(185, 5).get(), picture.get());
}
