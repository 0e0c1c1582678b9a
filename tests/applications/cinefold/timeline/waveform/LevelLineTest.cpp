#include "applications/cinefold/controls/levelLine/LevelLine.h"
#include "applications/cinefold/controls/levelLine/LevelLineEvent.h"
#include "foundation/kernel/captions/CaptionManager.h"
#include "foundation/kernel/captions/IResourceManager.h"
#include "gui/utils/AdvancedCursorManager.h"
#include "platform/display/Graphics.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/ui/ToolTipManager.h"

#include "support/display/InputInjector.h"
#include "support/main/ManualClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using applications::cinefold::controls::levelLine::LevelLine;
using applications::cinefold::controls::levelLine::LevelLineControlPoint;
using applications::cinefold::controls::levelLine::LevelLineEvent;
using gui::utils::AdvancedCursorManager;
using Pairs = std::vector<std::pair<double, double>>;

constexpr int LEVEL_ADJUST = 256;

LevelLine::Points pointsOf(const Pairs& pairs)
{
    LevelLine::Points points;
    for (const auto& [x, y] : pairs)
        points.push_back(std::make_shared<platform::display::geom::Point>(x, y));
    return points;
}

Pairs pairsOf(const LevelLine& line)
{
    Pairs pairs;
    for (const auto& point : line.logicalPoints())
        pairs.emplace_back(point->x, point->y);
    return pairs;
}

void expectPairs(const LevelLine& line, const Pairs& expected)
{
    const auto actual = pairsOf(line);
    ASSERT_EQ(actual.size(), expected.size()) << line.toString();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-9) << i << "\n" << line.toString();
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-9) << i << "\n" << line.toString();
    }
}

// The editor at (50, 50) on the stage, 500 x 100 over the domain 1000 to 6000.
class LevelLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AdvancedCursorManager::setInstance(nullptr);
        host->addEventListener(platform::display::PointerEvent::POINTER_DOWN, [this](auto&) { ++hostPresses; });
        stage->addChild(host);
        line->move(50, 50);
        line->setExplicitWidth(500);
        line->setExplicitHeight(100);
        host->addChild(line);
        line->setDomain(1000, 6000);
        line->addEventListener(LevelLineEvent::UPDATED_POINTS, [this](auto&) { ++updates; });
        clock.runDeferred();
    }
    void TearDown() override { AdvancedCursorManager::setInstance(nullptr); }

    void setPoints(const Pairs& pairs)
    {
        line->setLogicalPoints(pointsOf(pairs));
        clock.runDeferred();
    }
    // Stage coordinates of a time and value.
    static double stageX(double time) { return 50 + (time - 1000) * 500 / 5000; }
    static double stageY(double value) { return 50 + (1 - value) * 100; }

    test::ManualClock clock;
    std::shared_ptr<platform::display::Stage> stage = std::make_shared<platform::display::Stage>(700, 300);
    std::shared_ptr<platform::display::Sprite> host = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<LevelLine> line = std::make_shared<LevelLine>();
    test::InputInjector input{stage};
    int updates = 0;
    int hostPresses = 0;
};

}  // namespace

TEST(GraphicsHitTest, AStrokeOfAlphaZeroIsHitAcrossItsWholeWidth)
{
    platform::display::Graphics graphics;
    graphics.lineStyle(6, 0xFFFFFF, 0);
    graphics.moveTo(0, 50);
    graphics.lineTo(100, 50);
    EXPECT_TRUE(graphics.hitTest(50, 50));
    EXPECT_TRUE(graphics.hitTest(50, 52.5));
    EXPECT_TRUE(graphics.hitTest(50, 47.5));
    EXPECT_FALSE(graphics.hitTest(50, 54));
    EXPECT_FALSE(graphics.hitTest(50, 46));
}

TEST_F(LevelLineTest, PointListsAreOrderedAndMergedAndDefaultToTheDomainEnds)
{
    struct Case {
        const char* name;
        double x1, x2;
        Pairs given;
        Pairs expected;
    } cases[] = {
        {"empty list", 1000, 6000, {}, {{1000, 1}, {6000, 1}}},
        {"domain 0 to 0", 0, 0, {}, {{0, 1}}},
        {"two equal pairs", 1000, 6000, {{3000, 0.5}, {3000, 0.5}}, {{3000, 0.5}}},
        {"sorted by time then value", 1000, 6000, {{5000, 0.2}, {2000, 0.9}, {2000, 0.1}},
            {{2000, 0.1}, {2000, 0.9}, {5000, 0.2}}},
        {"not a number is 0", 1000, 6000, {{std::nan(""), 0.5}, {4000, std::nan("")}}, {{0, 0.5}, {4000, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        line->setDomain(c.x1, c.x2);
        setPoints(c.given);
        expectPairs(*line, c.expected);
    }

    line->setDomain(1000, 6000);
    setPoints({{1000, 1}, {6000, 0.5}});
    line->addControlPoint(std::make_shared<LevelLineControlPoint>(3000, 0.25));
    auto notANumber = std::make_shared<LevelLineControlPoint>();
    notANumber->setLogicalX(std::numeric_limits<double>::quiet_NaN());
    line->addControlPoint(notANumber);  // stored as 0, so it is added
    expectPairs(*line, {{0, 0}, {1000, 1}, {3000, 0.25}, {6000, 0.5}});
    EXPECT_EQ(line->toString(),
        "LevelLine:--------------------------\n domain: 1000, 6000\n [0, 0] [1000, 1] [3000, 0.25] [6000, 0.5] \n"
        "--------------------------------------\n");
    EXPECT_EQ(line->controlPoints()[2]->toString(), "{3000,0.25}");
    EXPECT_EQ(updates, 0) << "setting points raises nothing";
}

TEST_F(LevelLineTest, APressOnTheLinesTransparentBandAddsAPointThatFollowsTheDrag)
{
    setPoints({{1000, 0.5}, {6000, 0.5}});
    // 2.5 px below the line's centre: only the 6 px transparent stroke lies there.
    input.press(stageX(2250), stageY(0.5) + 2.5);
    EXPECT_EQ(hostPresses, 0) << "the press stops at the editor";
    expectPairs(*line, {{1000, 0.5}, {2250, 0.475}, {6000, 0.5}});
    ASSERT_TRUE(line->selectedControlPoint());

    input.move(stageX(4000), stageY(0.8));
    expectPairs(*line, {{1000, 0.5}, {4000, 0.8}, {6000, 0.5}});
    EXPECT_EQ(updates, 0);
    // Anywhere in the window: past the bottom gives 0, past the right edge the last time but one.
    input.move(680, 290);
    expectPairs(*line, {{1000, 0.5}, {5999.999, 0}, {6000, 0.5}});
    input.release(680, 290);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(line->selectedControlPoint());

    // The drawn line goes through the shown points' centres.
    EXPECT_TRUE(line->line()->graphics().hitTest(250, 75));
    EXPECT_FALSE(line->line()->graphics().hitTest(250, 60));
}

TEST_F(LevelLineTest, EndPointsMoveOnlyUpAndDownAndAPressWithoutMoveRaisesOnce)
{
    setPoints({{1000, 0.5}, {3000, 0.5}, {6000, 0.5}});
    input.press(stageX(1000), stageY(0.5));
    input.move(stageX(3500), 10);
    input.release(stageX(3500), 10);
    expectPairs(*line, {{1000, 1}, {3000, 0.5}, {6000, 0.5}});
    EXPECT_EQ(updates, 1);

    input.press(stageX(6000), stageY(0.5));
    input.release(stageX(6000), stageY(0.5));
    EXPECT_EQ(updates, 2);
    expectPairs(*line, {{1000, 1}, {3000, 0.5}, {6000, 0.5}});

    // A press at the very left edge of the line makes its point just inside the domain.
    setPoints({{1000, 0.5}, {6000, 0.5}});
    input.press(stageX(1000) + 10.5, stageY(0.5));
    input.move(stageX(1000) - 5, stageY(0.5));
    input.release(stageX(1000) - 5, stageY(0.5));
    expectPairs(*line, {{1000, 0.5}, {1000.001, 0.5}, {6000, 0.5}});
}

TEST_F(LevelLineTest, ADoubleClickDeletesAnInnerPointOnly)
{
    setPoints({{1000, 0.5}, {3000, 0.5}, {6000, 0.5}});
    input.doubleClick(stageX(3000), stageY(0.5));
    expectPairs(*line, {{1000, 0.5}, {6000, 0.5}});
    EXPECT_EQ(updates, 3) << "two presses and the deletion";

    input.doubleClick(stageX(6000), stageY(0.5));
    expectPairs(*line, {{1000, 0.5}, {6000, 0.5}});
    EXPECT_EQ(updates, 5) << "the two presses only";
}

TEST_F(LevelLineTest, ALockedOrHiddenEditorTakesNoInputAndShowsNoCursor)
{
    setPoints({{1000, 0.5}, {6000, 0.5}});
    input.rollOver(stageX(3000), stageY(0.5));
    EXPECT_TRUE(AdvancedCursorManager::instance().mode() & LEVEL_ADJUST);
    input.rollOver(10, 10);
    EXPECT_FALSE(AdvancedCursorManager::instance().mode() & LEVEL_ADJUST);

    line->setLocked(true);
    clock.runDeferred();
    input.rollOver(stageX(3000), stageY(0.5));
    EXPECT_FALSE(AdvancedCursorManager::instance().mode() & LEVEL_ADJUST);
    input.press(stageX(3000), stageY(0.5));
    input.release(stageX(3000), stageY(0.5));
    expectPairs(*line, {{1000, 0.5}, {6000, 0.5}});
    EXPECT_EQ(updates, 0);

    line->setLocked(false);
    line->setEnabled(false);
    clock.runDeferred();
    EXPECT_FALSE(line->visible());
    line->setEnabled(true);
    clock.runDeferred();
    input.press(stageX(3000), stageY(0.5));
    input.release(stageX(3000), stageY(0.5));
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(line->logicalPoints().size(), 3u);
}

TEST_F(LevelLineTest, TheEnvelopeFollowsATrimmedEdge)
{
    struct Case {
        const char* name;
        std::string mode;
        double newEdge;
        Pairs whileMoving;
        Pairs afterStop;
    } cases[] = {
        {"right edge inwards", LevelLine::RESIZE_LAST, 8000, {{0, 1}, {5000, 0.5}, {8000, 0.8}, {10000, 1}},
            {{0, 1}, {5000, 0.5}, {8000, 0.8}}},
        {"right edge outwards", LevelLine::RESIZE_LAST, 12000, {{0, 1}, {5000, 0.5}, {10000, 1}, {12000, 1}},
            {{0, 1}, {5000, 0.5}, {10000, 1}, {12000, 1}}},
        {"left edge inwards", LevelLine::RESIZE_FIRST, 2000, {{0, 1}, {2000, 0.8}, {5000, 0.5}, {10000, 1}},
            {{2000, 0.8}, {5000, 0.5}, {10000, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        line->setDomain(0, 10000);
        setPoints({{0, 1}, {5000, 0.5}, {10000, 1}});
        line->startUpdate(c.mode);
        EXPECT_TRUE(line->locked());
        if (c.mode == LevelLine::RESIZE_LAST)
            line->setDomain(0, c.newEdge);
        else
            line->setDomain(c.newEdge, 10000);
        clock.runDeferred();
        expectPairs(*line, c.whileMoving);
        EXPECT_NE(line->toString().find("*["), std::string::npos) << "the moving end point is marked";
        line->stopUpdate();
        clock.runDeferred();
        expectPairs(*line, c.afterStop);
        EXPECT_FALSE(line->locked());
        EXPECT_FALSE(line->movingEndPoint());
    }
    EXPECT_EQ(updates, 0) << "a resize raises nothing";
}

namespace {

// Captions that show their key and first parameter.
class EchoCaptions : public foundation::kernel::captions::IResourceManager {
public:
    std::optional<std::string> getString(const std::string&, const std::string& key,
        const std::vector<platform::core::Variant>& parameters, const std::string&) override
    {
        return key + "(" + (parameters.empty() ? std::string() : parameters[0].toString()) + ")";
    }
    void setLocaleChain(std::vector<std::string>) override {}
};

}  // namespace

TEST_F(LevelLineTest, ToolTipsNameAlphaOnGraphicsLayersAndVolumeElsewhere)
{
    using foundation::kernel::captions::CaptionManager;
    CaptionManager::setResourceManager(std::make_shared<EchoCaptions>());
    CaptionManager::setResourceBundleNames({"Kernel"});
    auto fresh = std::make_shared<LevelLine>();
    fresh->initialize();
    EXPECT_EQ(fresh->toolTip(), "LevelLineTT()");
    fresh->setLayerType("SVG_LAYER");
    EXPECT_EQ(fresh->toolTip(), "LevelLineTT(alpha)");
    fresh->setDomain(0, 1000);
    fresh->setLogicalPoints({});
    const auto& tips = platform::ui::ToolTipManager::instance();
    EXPECT_EQ(tips.toolTipOf(*fresh->controlPoints()[0]), "ControlPointTT(alpha)");
    fresh->setLayerType("AUDIO_LAYER");
    EXPECT_EQ(fresh->toolTip(), "LevelLineTT(volume)");
    EXPECT_EQ(tips.toolTipOf(*fresh), "LevelLineTT(volume)");
    CaptionManager::setResourceManager(nullptr);
    CaptionManager::setResourceBundleNames({});
}
