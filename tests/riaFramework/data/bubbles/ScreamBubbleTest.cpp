#include "platform/runtime/RandomNumbers.h"
#include "platform/vector/Path.h"
#include "riaFramework/data/bubbles/Sectors.h"
#include "riaFramework/data/bubbles/ShapeScreamBubble.h"
#include "support/riaFramework/RecordingShapeVisitor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using platform::display::geom::Point;
using riaFramework::data::bubbles::Sectors;
using riaFramework::data::bubbles::ShapeScreamBubble;

namespace {

// Spiked outlines under a fixed random sequence.
struct ScreamBubble : ::testing::Test {
    ScreamBubble() { platform::runtime::RandomNumbers::setSeed(20261228); }
    ~ScreamBubble() override { platform::runtime::RandomNumbers::reset(); }

    static std::shared_ptr<ShapeScreamBubble> initialised(double x, double y, double w, double h)
    {
        auto bubble = std::make_shared<ShapeScreamBubble>(x, y, w, h);
        bubble->initialize();
        return bubble;
    }
    static std::ptrdiff_t indexOf(const ShapeScreamBubble::Points& points, const Point& point)
    {
        auto at = std::find(points.begin(), points.end(), point);
        return at == points.end() ? -1 : at - points.begin();
    }
};

}  // namespace

TEST_F(ScreamBubble, ARingOfSpikesWithOneLargerSpikeAtEachCorner)
{
    for (std::uint64_t seed : {1u, 2u, 3u, 20261228u}) {
        platform::runtime::RandomNumbers::setSeed(seed);
        auto bubble = initialised(100, 100, 120, 80);
        const auto& points = bubble->points();
        ASSERT_GT(points.size(), 20u);
        EXPECT_EQ(points.front(), Point(110, 100)) << seed;
        EXPECT_EQ(points.back(), Point(110, 100)) << seed;

        // Each corner spike, and the first base point of the side it begins.
        const Point corners[] = {{230, 90}, {230, 190}, {90, 190}, {90, 90}};
        const Point following[] = {{220, 110}, {210, 180}, {100, 170}, {110, 100}};
        for (int c = 0; c < 4; ++c) {
            const auto at = indexOf(points, corners[c]);
            ASSERT_GE(at, 0) << seed << " corner " << c;
            EXPECT_EQ(points[static_cast<std::size_t>(at + 1)], following[c]) << seed << " corner " << c;
        }

        const auto& spikes = bubble->spikeIndices();
        EXPECT_EQ(spikes.firstRight, 1);
        EXPECT_EQ(spikes.lastUp, static_cast<int>(points.size()) - 4);
        // Top spikes: 5 to 10 px high, midway between their base points.
        for (int i = spikes.firstRight; i <= spikes.lastRight; i += 2) {
            const auto& tip = points[static_cast<std::size_t>(i)];
            EXPECT_GT(tip.y, 90) << seed << " spike " << i;
            EXPECT_LE(tip.y, 95) << seed << " spike " << i;
            EXPECT_DOUBLE_EQ(tip.x, (points[static_cast<std::size_t>(i - 1)].x + points[static_cast<std::size_t>(i + 1)].x) / 2);
        }
        // Every step between base points on the top side is 5 to 10 px, the last one ends on the inset.
        EXPECT_EQ(points[static_cast<std::size_t>(spikes.lastRight + 1)], Point(210, 100));

        // A copy's reconstruction finds the same indices in the unchanged list.
        auto copy = std::dynamic_pointer_cast<ShapeScreamBubble>(bubble->clone());
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->points(), points);
        EXPECT_EQ(copy->spikeIndices(), spikes) << seed;

        test::RecordingShapeVisitor visitor;
        bubble->accept(visitor);
        EXPECT_EQ(visitor.operations(), (std::vector<std::string>{"visitScreamBubble"}));
    }
}

TEST_F(ScreamBubble, TheTailReplacesTheSpikeNearestItsCornerAndGivesItBack)
{
    auto bubble = initialised(100, 100, 120, 80);
    const auto built = bubble->points();
    const auto spikes = bubble->spikeIndices();

    bubble->setControlPoint({215, 260});  // below the box, right of the centre: TWO
    bubble->preDraw();
    EXPECT_EQ(bubble->currentSector(), &Sectors::TWO);
    const auto firstLeft = static_cast<std::size_t>(spikes.firstLeft);
    EXPECT_EQ(bubble->points()[firstLeft], Point(215, 260));

    bubble->setControlPoint({20, 110});  // left of the box, above the centre: FIVE
    bubble->preDraw();
    EXPECT_EQ(bubble->currentSector(), &Sectors::FIVE);
    EXPECT_EQ(bubble->points()[firstLeft], built[firstLeft]);
    const auto lastUp = static_cast<std::size_t>(spikes.lastUp);
    EXPECT_EQ(bubble->points()[lastUp], Point(20, 110));
    int tails = 0;
    for (std::size_t i = 0; i < built.size(); ++i)
        if (bubble->points()[i] != built[i])
            ++tails;
    EXPECT_EQ(tails, 1);

    // A copy has the same spikes with the tail once, at the same index. Its reconstruction, once it
    // measures its corners, rebuilds the displaced spike midway between its base points, as far out
    // as its neighbour on the same side.
    auto copy = std::dynamic_pointer_cast<ShapeScreamBubble>(bubble->clone());
    copy->preDraw();
    EXPECT_EQ(copy->points(), bubble->points());
    copy->calculateSeparationAngles();
    copy->guessPoints();
    EXPECT_EQ(copy->spikeIndices(), spikes);
    EXPECT_EQ(copy->spliceIndex(), spikes.lastUp);
    const auto& p = copy->points();
    ASSERT_TRUE(copy->displacedPoint());
    EXPECT_EQ(*copy->displacedPoint(), Point(p[lastUp - 2].x, (p[lastUp - 1].y + p[lastUp + 1].y) / 2));
}

TEST_F(ScreamBubble, ANarrowSideGetsOneSpikeAndANotch)
{
    auto bubble = initialised(100, 100, 20, 80);
    const auto& points = bubble->points();
    // Start, one spike, the notch at the inner corner, the corner spike.
    EXPECT_EQ(points[2], Point(110, 110));
    EXPECT_EQ(points[3], Point(130, 90));
    EXPECT_EQ(bubble->spikeIndices().lastRight, 1);
    EXPECT_EQ(points.back(), points.front());
}

TEST_F(ScreamBubble, SpikeSizeBoundsApplyAtTheNextBuild)
{
    auto bubble = initialised(100, 100, 120, 80);
    const auto before = bubble->points();
    bubble->setMaxCogHeight(20);
    bubble->setMinCogWidth(8);
    EXPECT_EQ(bubble->points(), before);
    bubble->initialize();
    const auto& points = bubble->points();
    EXPECT_NE(indexOf(points, Point(240, 80)), -1);
    EXPECT_NE(indexOf(points, Point(80, 200)), -1);
    EXPECT_EQ(bubble->cornerCogOffset(), 10);
    EXPECT_EQ(points.front(), Point(110, 100));
}

TEST_F(ScreamBubble, CogWidthsOfNothingStillCloseTheOutline)
{
    constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double min, max, wantMin, wantMax;
    };
    for (const auto& c : {Case{0, 0, 1, 2}, Case{-5, -10, 1, 2}, Case{NaN, NaN, 1, 2}, Case{0.5, 0.25, 1, 2},
             Case{3, 3, 3, 4}, Case{2, 7, 2, 7}}) {
        auto bubble = std::make_shared<ShapeScreamBubble>(0, 0, 100, 60);
        bubble->setMinCogWidth(c.min);
        bubble->setMaxCogWidth(c.max);
        EXPECT_EQ(bubble->minCogWidth(), c.wantMin) << c.min << "/" << c.max;
        EXPECT_EQ(bubble->maxCogWidth(), c.wantMax) << c.min << "/" << c.max;
        bubble->initialize();
        ASSERT_GT(bubble->points().size(), 8u);
        EXPECT_EQ(bubble->points().front(), Point(10, 0));
        EXPECT_EQ(bubble->points().back(), Point(10, 0));
    }
    // Raising the lower bound above the upper one lifts the upper one.
    auto bubble = std::make_shared<ShapeScreamBubble>();
    bubble->setMinCogWidth(12);
    EXPECT_EQ(bubble->maxCogWidth(), 13);
}

TEST_F(ScreamBubble, DegenerateBoxesCloseTheirOutline)
{
    // Zero extent, and a negative width whose corner does not add up exactly in floating point.
    struct Case {
        double x, y, w, h;
    };
    for (const auto& c : {Case{50, 50, 0, 0}, Case{50, 50, 0, 40}, Case{-430.09661811379374, 10, -301.41446274273363, 90}}) {
        auto bubble = initialised(c.x, c.y, c.w, c.h);
        const auto& points = bubble->points();
        ASSERT_FALSE(points.empty());
        EXPECT_EQ(points.front(), points.back()) << c.x << "," << c.w;
        for (const auto& p : points)
            EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    auto unbounded = initialised(0, 0, std::numeric_limits<double>::infinity(), 10);
    EXPECT_TRUE(unbounded->points().empty());
}
