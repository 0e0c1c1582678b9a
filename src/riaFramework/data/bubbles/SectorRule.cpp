/*
 * Divides the surroundings of a box into eight half sides and finds the one in which a point lies.
 * The corner angles are measured first and kept, so getActiveSector finds a sector only after
 * calculateSeparationAngles, and it compares with the box of that measurement. createSectors
 * writes to the shared Sectors objects, not to the rule, so its results must be read before
 * another bubble writes its own.
 */
#include "riaFramework/data/bubbles/SectorRule.h"

#include "riaFramework/data/bubbles/Sectors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace riaFramework::data::bubbles {

namespace {

SectorRule::Point centreOf(const SectorRule::Rectangle& box)
{
    return {box.x + box.width / 2, box.y + box.height / 2};
}

void setBounds(Interval& sector, double start, double end)
{
    sector.start = start;
    sector.end = end;
}

}  // namespace

double SectorRule::angleOf(const Point& centre, const Point& point)
{
    return std::atan2(point.y - centre.y, point.x - centre.x) * 180 / std::numbers::pi;
}

// Screen y grows downwards, so a square box gives -45 for the upper right corner, then 45, 135 and
// -135 clockwise.
void SectorRule::calculateSeparationAngles(const Rectangle& box)
{
    const Point centre = centreOf(box);
    m_upperRight = angleOf(centre, {box.x + box.width, box.y});
    m_lowerRight = angleOf(centre, {box.x + box.width, box.y + box.height});
    m_lowerLeft = angleOf(centre, {box.x, box.y + box.height});
    m_upperLeft = angleOf(centre, {box.x, box.y});
}

// Each stretch lies 10 from a corner and is sectorPosition percent of its side long. A right side
// from 0 to 200 at 20 percent gives EIGHT 10 to 50 and ONE 150 to 190.
void SectorRule::createSectors(const Rectangle& box) const
{
    const double left = std::min(box.x, box.x + box.width);
    const double top = std::min(box.y, box.y + box.height);
    const double w = std::abs(box.width);
    const double h = std::abs(box.height);
    const double p = sectorPosition;
    const double nearY = top + h * p / 100 + 10;
    const double farY = top + h * (100 - p) / 100 - 10;
    const double nearX = left + w * p / 100 + 10;
    const double farX = left + w * (100 - p) / 100 - 10;

    setBounds(Sectors::ONE, farY, top + h - 10);
    setBounds(Sectors::TWO, farX, left + w - 10);
    setBounds(Sectors::THREE, left + 10, nearX);
    setBounds(Sectors::FOUR, farY, top + h - 10);
    setBounds(Sectors::FIVE, top + 10, nearY);
    setBounds(Sectors::SIX, left + 10, nearX);
    setBounds(Sectors::SEVEN, farX, left + w - 10);
    setBounds(Sectors::EIGHT, top + 10, nearY);
}

Interval* SectorRule::getActiveSector(const Rectangle& box, const Point& point) const
{
    // Comparisons with NaN all fail, so a NaN angle or unmeasured corners find no sector.
    const double a = angleOf(centreOf(box), point);
    if (a >= RIGHT_ANGLE && a < m_lowerRight)
        return &Sectors::ONE;
    if (a >= m_lowerRight && a < BOTTOM_ANGLE)
        return &Sectors::TWO;
    if (a >= BOTTOM_ANGLE && a < m_lowerLeft)
        return &Sectors::THREE;
    // Straight left is 180 or -180, depending on the sign of the zero given to atan2, so this test
    // and the next include their ends.
    if (a >= m_lowerLeft && a <= LEFT_ANGLE)
        return &Sectors::FOUR;
    if (a >= -LEFT_ANGLE && a < m_upperLeft)
        return &Sectors::FIVE;
    if (a >= m_upperLeft && a < TOP_ANGLE)
        return &Sectors::SIX;
    if (a >= TOP_ANGLE && a < m_upperRight)
        return &Sectors::SEVEN;
    if (a >= m_upperRight && a < RIGHT_ANGLE)
        return &Sectors::EIGHT;
    return nullptr;
}

}  // namespace riaFramework::data::bubbles
