#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <memory>

using namespace platform::display;

namespace {

// A container that takes input only left of x = 50 in its own space.
class LeftHalf : public Sprite {
public:
    bool mayHit(double x, double) const override { return x < 50; }
};

std::shared_ptr<Sprite> square(double x, double y)
{
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(x, y, 20, 20);
    s->graphics().endFill();
    return s;
}

}  // namespace

TEST(HitPruning, AnObjectThatRulesOutAPointIsSkippedWithItsChildren)
{
    auto stage = std::make_shared<Stage>(200, 100);
    auto below = square(60, 10);
    stage->addChild(below);
    auto pruned = std::make_shared<LeftHalf>();
    pruned->setX(10);
    auto left = square(0, 0);
    auto right = square(50, 0);
    pruned->addChild(left);
    pruned->addChild(right);
    stage->addChild(pruned);

    EXPECT_EQ(stage->objectUnderPoint(15, 5), left) << "inside its extent its children take hits";
    EXPECT_EQ(stage->objectUnderPoint(65, 15), below) << "the point given in its own space: 55 is ruled out";
}
