#include "TransformTool/support/TestShapes.h"

#include "TransformTool/GridModel.h"
#include "TransformTool/HandleBehavoirType.h"
#include "TransformTool/Utils/MathUtils.h"
#include "platform/ui/StyleManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace TransformTool;
using namespace TransformTool::Types;
using platform::display::geom::Point;
using platform::ui::StyleManager;
using platform::ui::StyleValue;

namespace {

RectangularTransformData box(int32_t options, bool hFlip = false, bool vFlip = false, double distance = -1,
    double x1 = 10, double y1 = 10, double x2 = 110, double y2 = 60)
{
    return RectangularTransformData(std::make_shared<ControlPoint>(x1, y1), std::make_shared<ControlPoint>(x2, y2),
        options, 0, hFlip, vFlip, distance);
}

std::map<std::string, int> tabOrder(const RectangularTransformData& data)
{
    std::map<std::string, int> out;
    for (const auto& [key, point] : *data.controlPoints)
        if (point->tabIndex != -1)
            out[key] = point->tabIndex;
    return out;
}

struct TransformStyles : ::testing::Test {
    void TearDown() override { StyleManager::instance().clearStyleDeclaration(ControlPoint::STYLE_NAME); }
    platform::ui::StyleDeclaration& style() { return *StyleManager::instance().declaration(ControlPoint::STYLE_NAME); }
};

}  // namespace

TEST(RectangularTransformData, AllHandlesGiveNinePointsInTheirPlacesAndLooks)
{
    const auto data = box(RectangularTransformOptions::SHOW_ALL);
    ASSERT_EQ(data.controlPoints->size(), 9u);
    struct Expected {
        const char* key;
        double x, y;
        const char* shape;
        double size;
    };
    for (const auto& e : {Expected{"tl", 10, 10, "circle", 10}, Expected{"br", 110, 60, "circle", 10},
             Expected{"tr", 110, 10, "circle", 10}, Expected{"bl", 10, 60, "circle", 10},
             Expected{"rt", 60, -12, "circle", 10}, Expected{"tm", 60, 10, "rectangle", 8},
             Expected{"rm", 110, 35, "rectangle", 8}, Expected{"bm", 60, 60, "rectangle", 8},
             Expected{"lm", 10, 35, "rectangle", 8}}) {
        const auto p = data.controlPoints->get(e.key);
        ASSERT_TRUE(p) << e.key;
        EXPECT_EQ(p->toPoint(), Point(e.x, e.y)) << e.key;
        EXPECT_EQ(p->shapeType, e.shape) << e.key;
        EXPECT_EQ(p->shapeSize, e.size) << e.key;
    }
    EXPECT_EQ(data.controlPoints->get("rt")->shapeFillColors, (std::vector<uint32_t>{0xC5FF95, 0x84E036, 0xC5FF95}));
    EXPECT_EQ(tabOrder(data), (std::map<std::string, int>{{"tl", 1}, {"tm", 2}, {"rt", 3}, {"tr", 4}, {"rm", 5},
                                  {"br", 6}, {"bm", 7}, {"bl", 8}, {"lm", 9}}));
}

TEST(RectangularTransformData, PointsComeInKeyOrderAndOutliveTheirData)
{
    ControlPointPtr rt, lm;
    {
        const auto data = box(RectangularTransformOptions::SHOW_ALL);
        std::vector<std::string> keys;
        for (const auto& [key, point] : *data.controlPoints)
            keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"tl", "br", "tr", "bl", "tm", "rt", "rm", "bm", "lm"}));
        rt = data.controlPoints->get("rt");
        lm = data.controlPoints->get("lm");
    }
    EXPECT_EQ(rt->toPoint(), Point(60, -12));
    EXPECT_EQ(rt->shapeFillColors, (std::vector<uint32_t>{0xC5FF95, 0x84E036, 0xC5FF95}));
    EXPECT_EQ(lm->toPoint(), Point(10, 35));
    EXPECT_EQ(lm->tabIndex, 9);
}

TEST(RectangularTransformData, OptionValuesChooseHandlesTabsAndBehaviour)
{
    const auto corners = box(RectangularTransformOptions::SHOW_CORNERS);
    EXPECT_EQ(corners.controlPoints->size(), 4u);
    EXPECT_EQ(tabOrder(corners), (std::map<std::string, int>{{"tl", 1}, {"tr", 2}, {"br", 3}, {"bl", 4}}));

    const auto minimal = box(RectangularTransformOptions::SHOW_MINIMAL);
    EXPECT_EQ(minimal.controlPoints->size(), 4u);
    EXPECT_EQ(tabOrder(minimal), (std::map<std::string, int>{{"tl", 1}, {"br", 2}}));
    EXPECT_EQ(minimal.controlPoints->get("tl")->behaviorType, HandleBehavoirType::MOVE_SHAPE);
    EXPECT_EQ(minimal.controlPoints->get("br")->shapeType, "rectangle");
    EXPECT_EQ(minimal.controlPoints->get("br")->behaviorType, HandleBehavoirType::NORMAL);

    const auto restricted = box(RectangularTransformOptions::RESTRICT_RESIZE);
    EXPECT_EQ(restricted.controlPoints->size(), 4u);
    EXPECT_EQ(restricted.controlPoints->get("br")->shapeType, "circle");
    EXPECT_EQ(restricted.controlPoints->get("br")->behaviorType, HandleBehavoirType::MOVE_SHAPE);

    // 3 is an ordinary bit set: bit 2 shows "tr".
    EXPECT_EQ(tabOrder(box(3)), (std::map<std::string, int>{{"tl", 1}, {"tr", 2}, {"br", 3}}));
}

TEST(RectangularTransformData, FlipsAreTheOrderOfTheCorners)
{
    const auto h = box(RectangularTransformOptions::SHOW_ALL, true);
    EXPECT_EQ(h.controlPoints->get("tl")->toPoint(), Point(110, 10));
    EXPECT_EQ(h.controlPoints->get("br")->toPoint(), Point(10, 60));
    EXPECT_EQ(h.controlPoints->get("tr")->toPoint(), Point(10, 10));
    EXPECT_TRUE(h.isFlippedHorizontally());
    EXPECT_FALSE(h.isFlippedVertically());
    EXPECT_EQ(h.boundsCorrected(), platform::display::geom::Rectangle(10, 10, 100, 50));

    const auto v = box(RectangularTransformOptions::SHOW_ALL, false, true);
    EXPECT_TRUE(v.isFlippedVertically());
    EXPECT_EQ(v.controlPoints->get("rt")->y, 60 + 22) << "beyond the object's own top edge, below on screen";

    const auto flat = box(RectangularTransformOptions::SHOW_ALL, false, false, -1, 10, 10, 110, 10);
    EXPECT_EQ(flat.controlPoints->get("rt")->y, 10 + 22);
}

TEST_F(TransformStyles, StyleValuesStandBetweenArgumentsAndDefaults)
{
    EXPECT_EQ(box(255).controlPoints->get("rt")->y, 10 - 22) << "no declaration: the defaults";
    style().setStyle("rotationControlDistance", 40);
    style().setStyle("middleShapeSize", 6);
    style().setStyle("shapeSize", 12);
    style().setStyle("shapeBorderColor", StyleValue::color(0x112233));
    style().setStyle("rotationFillColors", StyleValue(std::vector<StyleValue>{}));
    const auto styled = box(255);
    EXPECT_EQ(styled.controlPoints->get("rt")->y, 10 - 40);
    EXPECT_EQ(styled.controlPoints->get("tm")->shapeSize, 6);
    EXPECT_EQ(styled.controlPoints->get("tl")->shapeSize, 12);
    EXPECT_EQ(styled.controlPoints->get("tl")->shapeBorderColor, 0x112233u);
    EXPECT_EQ(styled.controlPoints->get("rt")->shapeFillColors.size(), 3u) << "an empty list replaces nothing";
    EXPECT_EQ(box(255, false, false, 30).controlPoints->get("rt")->y, 10 - 30) << "the argument wins";

    style().setStyle("rotationFillColors", StyleValue::colors({0xFF0000}));
    style().setStyle("shapeBorderColor", -5);
    EXPECT_EQ(box(255).controlPoints->get("rt")->shapeFillColors, (std::vector<uint32_t>{0xFF0000}));
    EXPECT_EQ(ControlPoint(0, 0).shapeBorderColor, 0x4D7399u) << "a negative colour is not taken";
    EXPECT_EQ(ControlPoint(0, 0, "rhombus", 20).shapeSize, 20) << "explicit arguments win";
}

TEST(TransformData, BoundsCloneAndBoundingBox)
{
    auto map = std::make_shared<ControlPointMap>();
    map->set("start", std::make_shared<ControlPoint>(0, 0));
    map->set("end", std::make_shared<ControlPoint>(100, 0));
    map->set("control", std::make_shared<ControlPoint>(50, 40));
    TransformData curve(map, 0);
    EXPECT_EQ(curve.bounds(), platform::display::geom::Rectangle(0, 0, 100, 40));

    auto withTail = box(255);
    withTail.controlPoints->set("cog", std::make_shared<ControlPoint>(300, 300));
    EXPECT_EQ(withTail.bounds(), platform::display::geom::Rectangle(10, 10, 100, 50)) << "no rt, no cog";

    auto turned = box(255);
    turned.rotation = 90;
    turned.controlPoints->remove("cog");
    const auto bb = turned.boundingBox();
    EXPECT_NEAR(bb.width, 50, 1e-9);
    EXPECT_NEAR(bb.height, 100, 1e-9);
    EXPECT_NEAR(bb.x, 35, 1e-9);

    const auto copy = std::static_pointer_cast<RectangularTransformData>(withTail.clone());
    copy->controlPoints->get("tl")->x = 500;
    EXPECT_EQ(withTail.controlPoints->get("tl")->x, 10) << "a clone is independent";
    EXPECT_TRUE(copy->controlPoints->has("cog"));
    EXPECT_EQ(copy->controlPoints->get("tl")->tabIndex, -1);
    EXPECT_EQ(copy->controlPoints->get("br")->toStartPoint(), Point(0, 0));
    EXPECT_EQ(copy->options, 255);
}

TEST(ControlPoint, StartInteractionAndChange)
{
    ControlPoint p(3, 4);
    EXPECT_FALSE(p.isChanged());
    p.x = 5;
    EXPECT_TRUE(p.isChanged());
    p.startInteraction();
    EXPECT_FALSE(p.isChanged());
    EXPECT_EQ(p.toStartPoint(), Point(5, 4));
}

TEST(GridModel, StepsFollowBoundsAndCounts)
{
    GridModel grid;
    grid.setGridBounds(platform::display::geom::Rectangle(0, 0, 800, 600));
    grid.setRowsCount(60);
    grid.setColumnsCount(80);
    EXPECT_EQ(grid.xStep(), 10);
    EXPECT_EQ(grid.yStep(), 10);
    grid.setGridBounds(platform::display::geom::Rectangle(0, 0, 1600, 1200));
    EXPECT_EQ(grid.xStep(), 10) << "new bounds keep the steps";

    GridModel late;
    late.setColumnsCount(4);
    late.setRowsCount(2);
    late.setGridBounds(platform::display::geom::Rectangle(0, 0, 100, 50));
    EXPECT_EQ(late.xStep(), 25) << "computed when read";
    EXPECT_EQ(late.yStep(), 25);

    GridModel own;
    own.setGridBounds(platform::display::geom::Rectangle(5, 5, 100, 100));
    EXPECT_TRUE(std::isnan(own.xStep()));
    EXPECT_FALSE(own.snapToGrid());
    EXPECT_FALSE(own.hasLines());
    EXPECT_TRUE(own.scaleShapeOnAdded());
}

TEST(MathUtils, NearestDisplacementAndDistances)
{
    using Utils::MathUtils;
    EXPECT_EQ(*MathUtils::findMinimalDistancePoint({{-3, 0}, {7, 0}}), Point(-3, 0));
    EXPECT_EQ(*MathUtils::findMinimalDistancePoint({{-5, 0}, {5, 0}}), Point(-5, 0));
    EXPECT_EQ(*MathUtils::findMinimalDistancePoint({{2, 0}}), Point(2, 0));
    EXPECT_FALSE(MathUtils::findMinimalDistancePoint({}));
    EXPECT_EQ(MathUtils::sortOnAbsoluteX({-5, 0}, {3, 0}), 1);
    EXPECT_EQ(MathUtils::sortOnAbsoluteY({0, 2}, {0, -2}), 0);
    EXPECT_EQ(MathUtils::pointToLineSegmentDistance({0, 0}, {10, 0}, {5, 5}), 5);
    EXPECT_EQ(MathUtils::pointToLineSegmentDistance({0, 0}, {10, 0}, {15, 0}), 5);
    EXPECT_EQ(MathUtils::pointToLineSegmentDistance({1, 1}, {1, 1}, {4, 5}), 5);
    EXPECT_EQ(MathUtils::pointToLineDistance({0, 0}, {10, 0}, {3, -4}), 4);
    EXPECT_TRUE(std::isnan(MathUtils::pointToLineDistance({1, 1}, {1, 1}, {4, 5})));
}
