#include "platform/core/Error.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayQueries.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace platform::display;

namespace {

std::shared_ptr<Shape> box(double x, double y, double w, double h)
{
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

std::shared_ptr<Sprite> named(const std::string& name)
{
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

}  // namespace

TEST(PixelBounds, RoundsTheStageAreaOutToWholePixels)
{
    auto stage = std::make_shared<Stage>(200, 200);
    auto holder = std::make_shared<Sprite>();
    holder->setX(10.25);
    holder->setY(5);
    holder->setScaleX(2);
    stage->addChild(holder);
    auto shape = box(0.5, 0.5, 10, 10.2);
    holder->addChild(shape);

    // x: 10.25 + 2 * 0.5 = 11.25 .. 10.25 + 2 * 10.5 = 31.25; y: 5.5 .. 15.7
    EXPECT_EQ(pixelBounds(*shape), geom::Rectangle(11, 5, 21, 11));
    EXPECT_EQ(pixelBounds(*holder), geom::Rectangle(11, 5, 21, 11));
    // Whole-pixel edges stay where they are, also through a quarter turn.
    auto turned = box(0, 0, 20, 10);
    turned->setX(50);
    turned->setRotation(90);
    stage->addChild(turned);
    EXPECT_EQ(pixelBounds(*turned), geom::Rectangle(40, 0, 10, 20));
    EXPECT_EQ(pixelBounds(*std::make_shared<Sprite>()), geom::Rectangle());
}

TEST(WalkDepthFirst, VisitsContainersBeforeTheirChildrenInChildOrder)
{
    auto root = named("root");
    auto a = named("a");
    auto a1 = named("a1");
    auto a2 = named("a2");
    auto b = named("b");
    a->addChild(a1);
    a->addChild(a2);
    root->addChild(a);
    root->addChild(b);

    std::vector<std::string> order;
    walkDepthFirst(*root, [&](DisplayObject& o) { order.push_back(o.name()); });
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "a2", "b"}));

    // A visit that changes the tree: the children read before the change are all visited.
    order.clear();
    walkDepthFirst(*root, [&](DisplayObject& o) {
        order.push_back(o.name());
        if (o.name() == "a")
            root->removeChild(b);
    });
    EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "a2", "b"}));
    EXPECT_EQ(root->numChildren(), 1);
}

TEST(BitmapData, TellsWhetherARectangleHasAnyVisiblePixel)
{
    auto data = BitmapData::create(20, 10, true, 0);
    data->setPixel32(12, 4, 0x01000000);  // the faintest alpha counts
    struct Case {
        geom::Rectangle rect;
        bool visible;
    };
    const std::vector<Case> cases = {
        {{0, 0, 20, 10}, true},
        {{12, 4, 1, 1}, true},
        {{0, 0, 12, 10}, false},     // stops left of the pixel
        {{13, 0, 7, 10}, false},
        {{10, 2, 5, -3}, false},     // negative height: empty
        {{12, 4, 0, 1}, false},
        {{-100, -100, 400, 400}, true},
        {{25, 0, 10, 10}, false},    // outside the bitmap
    };
    for (const auto& c : cases)
        EXPECT_EQ(data->hasVisiblePixels(c.rect), c.visible)
            << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x" << c.rect.height;

    auto opaque = BitmapData::create(4, 4, false, 0);
    EXPECT_TRUE(opaque->hasVisiblePixels({1, 1, 1, 1}));
    data->dispose();
    EXPECT_THROW(data->hasVisiblePixels({0, 0, 1, 1}), platform::Error);
}
