/*
 * Checks how the tail of a speech bubble is assigned to one of eight sectors around its box, and
 * how the tail travels inside transform data. A rule first measures the angles of the box's corner
 * rays and can then name the sector in which a point, seen from the centre, falls. Separately,
 * createSectors writes the stretch of box side that belongs to each sector. The sectors are shared
 * static intervals, so a later createSectors call overwrites the bounds of an earlier one. Angles
 * are in degrees with y pointing down, so positive angles lie below the centre.
 */
#include "riaFramework/data/bubbles/BubbleTail.h"
#include "riaFramework/data/bubbles/SectorRule.h"
#include "riaFramework/data/bubbles/Sectors.h"

#include "TransformTool/HandleBehavoirType.h"
#include "TransformTool/Types/RectangularTransformData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using platform::display::geom::Point;
using platform::display::geom::Rectangle;
using riaFramework::data::bubbles::BubbleTail;
using riaFramework::data::bubbles::Interval;
using riaFramework::data::bubbles::SectorRule;
using riaFramework::data::bubbles::Sectors;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A point in no sector is answered with a null pointer; giving that a text lets one table of names
// cover it too.
std::string sectorName(const Interval* sector)
{
    return sector ? sector->name : "none";
}

}  // namespace

TEST(SectorRule, ABubbleDrawnOutHangsItsTailBelowTheLeftPartOfItsBottomSide)
{
    const Rectangle box(100, 100, 200, 100);
    SectorRule rule;
    rule.calculateSeparationAngles(box);
    rule.createSectors(box);

    // Seen from the centre (200, 150) this tail is offset by (-64, 125), about 117 degrees,
    // between straight down at 90 and the lower-left corner ray at 153.4.
    const Point tail = BubbleTail::positionOnDrawingOut(box);
    EXPECT_EQ(tail, Point(136, 275));
    EXPECT_EQ(rule.getActiveSector(box, tail), &Sectors::THREE);

    struct Expected {
        const Interval& sector;
        double start, end;
    };
    // On the horizontal sides a stretch covers 5 to 25 or 75 to 95 percent of the width, so THREE
    // runs from 100 + 0.05 * 200 = 110 to 150. On the vertical sides it is 10 to 30 or 70 to 90
    // percent of the height.
    for (const auto& [sector, start, end] : {Expected{Sectors::THREE, 110, 150}, Expected{Sectors::SEVEN, 250, 290},
             Expected{Sectors::ONE, 170, 190}, Expected{Sectors::EIGHT, 110, 130}, Expected{Sectors::TWO, 250, 290},
             Expected{Sectors::SIX, 110, 150}, Expected{Sectors::FOUR, 170, 190}, Expected{Sectors::FIVE, 110, 130}}) {
        EXPECT_DOUBLE_EQ(sector.start, start) << sector.name;
        EXPECT_DOUBLE_EQ(sector.end, end) << sector.name;
    }

    // A box drawn out up and to the left is normalised for the bounds, not for the angles.
    const Rectangle flipped(300, 200, -200, -100);
    rule.createSectors(flipped);
    EXPECT_DOUBLE_EQ(Sectors::THREE.start, 110);
    EXPECT_DOUBLE_EQ(Sectors::ONE.end, 190);
}

TEST(SectorRule, PointsOnARayOrAnAxisBelongToTheSectorThatBeginsThereClockwise)
{
    const Rectangle box(0, 0, 200, 100);  // centre (100, 50)
    SectorRule rule;
    EXPECT_EQ(rule.getActiveSector(box, Point(100, 200)), nullptr) << "the corners are not measured yet";
    rule.calculateSeparationAngles(box);
    EXPECT_NEAR(rule.upperRightAngle(), -26.5651, 1e-4);
    EXPECT_NEAR(rule.lowerLeftAngle(), 153.4349, 1e-4);

    struct Case {
        Point point;
        const char* sector;
    };
    // Point (300, 150) is offset by (200, 100), which is the corner ray's own 26.6 degrees, and so
    // falls in TWO rather than ONE. A NaN coordinate gives a NaN angle, which no range comparison
    // accepts.
    for (const auto& [point, sector] : {
             Case{{300, 150}, "TWO"},   // on the lower-right corner ray
             Case{{100, 90}, "THREE"},  // straight below
             Case{{20, 50}, "FOUR"},    // straight left: +180, the one inclusive bound
             Case{{100, 50}, "ONE"},    // the centre itself
             Case{{100, 10}, "SEVEN"},  // straight above
             Case{{190, 50}, "ONE"},    // straight right
             Case{{0, 0}, "SIX"},       // on the upper-left corner ray
             Case{{200, 0}, "EIGHT"},   // on the upper-right corner ray
             Case{{0, 100}, "FOUR"},    // on the lower-left corner ray
             Case{{190, 60}, "ONE"},
             Case{{10, 40}, "FIVE"},
             Case{{NaN, 40}, "none"},
             Case{{10, NaN}, "none"},
         })
        EXPECT_EQ(sectorName(rule.getActiveSector(box, point)), sector) << point.x << ", " << point.y;
}

TEST(SectorRule, ATransformedBubbleKeepsTheCornerRaysOfItsLastMeasurement)
{
    SectorRule rule;
    rule.calculateSeparationAngles(Rectangle(0, 0, 100, 100));
    const Rectangle widened(0, 0, 400, 100);  // centre (200, 50)
    const double a = 30 * std::numbers::pi / 180;
    const Point at30(200 + 100 * std::cos(a), 50 + 100 * std::sin(a));
    // The widened box has its lower-right ray at atan2(50, 200), about 14 degrees. Until it is
    // measured the square's 45 applies, and 30 degrees is still short of that ray.
    EXPECT_EQ(rule.getActiveSector(widened, at30), &Sectors::ONE) << "still divided at 45 degrees";

    rule.calculateSeparationAngles(widened);
    EXPECT_EQ(rule.getActiveSector(widened, at30), &Sectors::TWO);
}

TEST(Interval, EqualBoundsMakeEqualIntervalsWhateverTheirNames)
{
    Interval a("ONE"), b("TWO");
    // Unset bounds are NaN, and NaN differs even from itself, so an unset interval does not equal
    // itself either.
    EXPECT_FALSE(a.equals(b)) << "unset bounds equal nothing";
    EXPECT_FALSE(a.equals(a));
    EXPECT_EQ(a.toString(), "(sector: ONE; from NaN to NaN)");
    a.start = b.start = 110;
    a.end = b.end = 150.5;
    EXPECT_TRUE(a.equals(b));
    EXPECT_EQ(b.toString(), "(sector: TWO; from 110 to 150.5)");
    b.end = 150;
    EXPECT_FALSE(a.equals(b));
}

TEST(BubbleTail, TheCogHandleCarriesTheTailThroughTransformData)
{
    using namespace TransformTool;
    auto data = std::make_shared<Types::RectangularTransformData>(
        std::make_shared<ControlPoint>(100, 100), std::make_shared<ControlPoint>(300, 200), 255);
    EXPECT_FALSE(BubbleTail::fromTransformData(*data)) << "transform data without a cog carries no tail";

    BubbleTail::addHandle(*data, Point(136, 275));
    auto cog = data->controlPoints->get("cog");
    ASSERT_TRUE(cog);
    EXPECT_EQ(cog->shapeType, "rhombus");
    EXPECT_EQ(cog->shapeSize, 10);
    EXPECT_EQ(cog->shapeBorderColor, 0x4D7399u);
    EXPECT_EQ(cog->shapeFillColors, std::vector<uint32_t>{0xFFFF00});
    EXPECT_EQ(cog->behaviorType, HandleBehavoirType::PROPORTIONAL);
    // The cog sits at y 275, below the box, and must not stretch these bounds.
    EXPECT_EQ(data->boundsCorrected(), Rectangle(100, 100, 200, 100)) << "the box is spanned by its corners";

    auto copy = data->clone();
    EXPECT_EQ(BubbleTail::fromTransformData(*copy), Point(136, 275));
}
