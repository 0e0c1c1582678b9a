#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace platform::display;
using platform::display::geom::Matrix;
using platform::display::geom::Point;
using platform::display::geom::Rectangle;

namespace {
std::shared_ptr<Shape> rectShape(double w, double h, double stroke = NAN)
{
    auto s = std::make_shared<Shape>();
    if (!std::isnan(stroke))
        s->graphics().lineStyle(stroke, 0);
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

void expectRect(const Rectangle& r, double x, double y, double w, double h)
{
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}
}  // namespace

TEST(DisplayObjectTransform, PropertiesMakeTheMatrix)
{
    auto s = rectShape(100, 50);
    s->setX(10);
    s->setY(20);
    s->setRotation(90);
    EXPECT_EQ(s->matrix(), Matrix(0, 1, -1, 0, 10, 20));
    EXPECT_DOUBLE_EQ(s->width(), 50);
    EXPECT_DOUBLE_EQ(s->height(), 100);

    s->setRotation(450);  // kept as set, drawn the same
    EXPECT_EQ(s->rotation(), 450);
    EXPECT_EQ(s->matrix(), Matrix(0, 1, -1, 0, 10, 20));

    s->setRotation(0);
    s->setScaleX(-2);
    EXPECT_EQ(s->matrix(), Matrix(-2, 0, 0, 1, 10, 20));
    EXPECT_DOUBLE_EQ(s->width(), 200);
}

TEST(DisplayObjectTransform, SettingTheMatrixKeepsSkewThroughLaterChanges)
{
    auto s = rectShape(10, 10);
    s->setMatrix(Matrix(2, 0, 0, 3, 5, 6));
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_DOUBLE_EQ(s->scaleY(), 3);
    EXPECT_DOUBLE_EQ(s->x(), 5);
    EXPECT_DOUBLE_EQ(s->rotation(), 0);

    // Translation and scale replaced while b and c stay.
    Matrix skewed(1, 0.5, 0.25, 1, 0, 0);
    s->setMatrix(skewed);
    Matrix m = s->matrix();
    m.a = 3;
    m.d = 2;
    m.tx = 40;
    m.ty = 41;
    s->setMatrix(m);
    EXPECT_EQ(s->matrix(), Matrix(3, 0.5, 0.25, 2, 40, 41));

    s->setX(7);
    EXPECT_EQ(s->matrix(), Matrix(3, 0.5, 0.25, 2, 7, 41));
    const double skewBefore = std::atan2(-m.c, m.d) - std::atan2(m.b, m.a);
    s->setScaleY(s->scaleY() * 2);
    const Matrix after = s->matrix();
    EXPECT_NEAR(std::atan2(-after.c, after.d) - std::atan2(after.b, after.a), skewBefore, 1e-12);
    EXPECT_NEAR(after.b, 0.5, 1e-12);
}

TEST(DisplayObjectTransform, SettingASizeScalesContentAndStrokes)
{
    auto s = rectShape(100, 50, 10);  // bounds -5..105 by -5..55
    EXPECT_DOUBLE_EQ(s->width(), 110);
    s->setWidth(220);
    s->setHeight(30);
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(s->width(), 220);

    // The stretched 1x1 rectangle of a mask.
    auto unit = rectShape(1, 1);
    unit->setWidth(300);
    unit->setHeight(120);
    EXPECT_DOUBLE_EQ(unit->getBounds(nullptr).width, 1);
    EXPECT_DOUBLE_EQ(unit->width(), 300);
    EXPECT_DOUBLE_EQ(unit->height(), 120);

    auto empty = std::make_shared<Sprite>();
    empty->setWidth(50);  // nothing to scale
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
    EXPECT_DOUBLE_EQ(empty->width(), 0);

    auto turned = rectShape(100, 50);
    turned->setRotation(30);
    turned->setWidth(200);
    EXPECT_NEAR(turned->width(), 200, 1e-9);
    EXPECT_DOUBLE_EQ(turned->scaleY(), 1);
    EXPECT_DOUBLE_EQ(turned->rotation(), 30);
}

TEST(DisplayObjectTransform, CoordinatesAcrossTheTree)
{
    auto stage = std::make_shared<Stage>(500, 500);
    auto outer = std::make_shared<Sprite>();
    outer->setX(100);
    outer->setScaleX(2);
    outer->setScaleY(2);
    auto inner = std::make_shared<Sprite>();
    inner->setX(10);
    inner->setRotation(90);
    stage->addChild(outer);
    outer->addChild(inner);

    const Point global = inner->localToGlobal({5, 0});
    EXPECT_NEAR(global.x, 120, 1e-9);
    EXPECT_NEAR(global.y, 10, 1e-9);
    const Point back = inner->globalToLocal(global);
    EXPECT_NEAR(back.x, 5, 1e-9);
    EXPECT_NEAR(back.y, 0, 1e-9);
    EXPECT_EQ(inner->concatenatedMatrix(), Matrix(0, 2, -2, 0, 120, 0));

    // Bounds of a shape in a sibling's space.
    auto a = std::make_shared<Sprite>();
    a->setX(50);
    auto b = std::make_shared<Sprite>();
    b->setX(200);
    b->setScaleX(2);
    b->setScaleY(2);
    stage->addChild(a);
    stage->addChild(b);
    auto square = rectShape(10, 10, 2);
    a->addChild(square);
    expectRect(square->getBounds(b.get()), -75.5, -0.5, 6, 6);
    expectRect(square->getRect(b.get()), -75, 0, 5, 5);
    expectRect(square->getBounds(stage.get()), 49, -1, 12, 12);
    expectRect(a->getBounds(nullptr), -1, -1, 12, 12);
    expectRect(std::make_shared<Sprite>()->getBounds(stage.get()), 0, 0, 0, 0);

    EXPECT_TRUE(square->hitTestObject(*a));
    EXPECT_FALSE(square->hitTestObject(*rectShape(5, 5)));  // at 0..5, left of a's square
}

TEST(DisplayObjectTransform, TurnsAboutTheXAndYAxes)
{
    auto s = rectShape(100, 40);
    s->setX(10);
    s->setRotationY(60);
    EXPECT_NEAR(s->width(), 50, 1e-9);
    EXPECT_NEAR(s->height(), 40, 1e-9);
    ASSERT_TRUE(s->matrix3D().has_value());
    s->setRotationX(60);
    EXPECT_NEAR(s->height(), 20, 1e-9);
    EXPECT_NEAR(s->getBounds(s->parent()).x, 0, 1e-9);  // no parent: own space

    geom::Matrix3D flip;
    flip.appendRotation(180, geom::Vector3D::yAxis(), geom::Vector3D(50, 0, 0));
    s->setMatrix3D(flip);
    EXPECT_NEAR(s->matrix().a, -1, 1e-9);
    EXPECT_NEAR(s->x(), 100, 1e-9);

    s->setMatrix3D(std::nullopt);
    EXPECT_FALSE(s->matrix3D().has_value());
    EXPECT_NEAR(s->width(), 100, 1e-9);
    EXPECT_NEAR(s->x(), 100, 1e-9);
}
