/*
 * Builds a bubble's outline as a clockwise walk round the box in random steps, with a spike tip
 * over the middle of each step and a larger tip at each corner. The walk notes the index of the
 * first and last tip of each side, and the base class asks spliceIndexOf for one of them when it
 * puts the tail into the points. A copy receives the points but not the indices, so guessPoints
 * derives them from the layout that createShape produces, and the two must change together.
 */
#include "riaFramework/data/bubbles/ShapeScreamBubble.h"

#include "riaFramework/data/bubbles/Direction.h"
#include "riaFramework/data/bubbles/Sectors.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/utils/Random.h"

#include <cmath>

namespace riaFramework::data::bubbles {

namespace {

// A step of less than 1 (or none at all) would never reach the end of a side.
constexpr double LEAST_COG_WIDTH = 1;

}  // namespace

std::optional<ShapeScreamBubble::Limits> ShapeScreamBubble::walkLimits() const
{
    const Rectangle box = normalisedBox();
    if (!std::isfinite(box.x) || !std::isfinite(box.y) || !std::isfinite(box.width) || !std::isfinite(box.height))
        return std::nullopt;
    return Limits{box.x, box.y, box.x + box.width, box.y + box.height};
}

double ShapeScreamBubble::nextCogHeight() const
{
    return utils::Random::next(m_minCogHeight, m_maxCogHeight);
}

double ShapeScreamBubble::nextCogWidth() const
{
    return utils::Random::next(m_minCogWidth, m_maxCogWidth);
}

void ShapeScreamBubble::createShape()
{
    m_isCreating = true;
    m_direction = Direction::RIGHT;
    m_spikes = {};
    m_points.clear();
    const auto limits = walkLimits();
    if (!limits)
        return;
    const auto [L, T, R, B] = *limits;
    const double o = m_cornerCogOffset;
    const double c = m_maxCogHeight;
    const auto added = [this] { return static_cast<int>(m_points.size()); };

    Point current(L + o, T);
    m_points.push_back(current);
    while (!(current.x == L && current.y == T)) {
        Point next = getNextStep(current);
        if (m_direction == Direction::RIGHT) {
            if (m_spikes.firstRight == -1)
                m_spikes.firstRight = added();
            m_spikes.lastRight = added();
            m_points.emplace_back((current.x + next.x) / 2, current.y - nextCogHeight());
            m_points.push_back(next);
            // The order at a corner is last tip, base point, corner tip, base point, first tip of
            // the next side. The corner tip is thus two places from both side tips, which
            // guessPoints relies on.
            if (next.x == R - o) {
                m_direction = Direction::DOWN;
                m_points.emplace_back(R + c, T - c);
                next = {R, T + o};
                m_points.push_back(next);
                m_spikes.firstDown = added();
            }
        } else if (m_direction == Direction::DOWN) {
            m_spikes.lastDown = added();
            m_points.emplace_back(current.x + nextCogHeight(), (current.y + next.y) / 2);
            m_points.push_back(next);
            if (next.y == B - o) {
                m_direction = Direction::LEFT;
                m_points.emplace_back(R + c, B + c);
                next = {R - o, B};
                m_points.push_back(next);
                m_spikes.firstLeft = added();
            }
        } else if (m_direction == Direction::LEFT) {
            m_spikes.lastLeft = added();
            m_points.emplace_back((current.x + next.x) / 2, current.y + nextCogHeight());
            m_points.push_back(next);
            if (next.x == L + o) {
                m_direction = Direction::UP;
                m_points.emplace_back(L - c, B + c);
                next = {L, B - o};
                m_points.push_back(next);
                m_spikes.firstUp = added();
            }
        } else {
            m_spikes.lastUp = added();
            m_points.emplace_back(current.x - nextCogHeight(), (current.y + next.y) / 2);
            m_points.push_back(next);
            if (next.y == T + o) {
                m_direction = Direction::RIGHT;
                m_points.emplace_back(L - c, T - c);
                m_points.emplace_back(L + o, T);
                // The point just added closes the ring; (L, T) itself never enters the outline and
                // only ends the loop.
                next = {L, T};
            }
        }
        current = next;
    }
}

ShapeScreamBubble::Point ShapeScreamBubble::getNextStep(const Point& p)
{
    const auto limits = walkLimits();
    if (!limits)
        return p;
    // createShape ends a side when a step equals R - o exactly. That holds because the same
    // subtraction is done here on the same box; change one alone and the walk may miss its end.
    const double o = m_cornerCogOffset;
    return stepAlong(p, {limits->left + o, limits->top + o, limits->right - o, limits->bottom - o}, o);
}

// With a limit of 90 and a snap of 10, a step of 8 from 70 gives 78, which is kept because it is
// 12 short. The next 8 gives 86, only 4 short, and is moved to 90, so no narrow remainder is left.
ShapeScreamBubble::Point ShapeScreamBubble::stepAlong(const Point& p, const Limits& limits, double snap) const
{
    const auto [l, t, r, b] = limits;
    const double s = nextCogWidth();
    if (m_direction == Direction::RIGHT) {
        const double v = p.x + s;
        // Written as a negation so that a NaN step ends the side as well.
        if (!(v < r))
            return {r, t};
        return {r - v < snap ? r : v, p.y};
    }
    if (m_direction == Direction::DOWN) {
        const double v = p.y + s;
        if (!(v < b))
            return {r, b};
        return {p.x, b - v < snap ? b : v};
    }
    if (m_direction == Direction::LEFT) {
        const double v = p.x - s;
        if (!(v > l))
            return {l, b};
        return {v - l < snap ? l : v, p.y};
    }
    const double v = p.y - s;
    if (!(v > t))
        return {l, t};
    return {p.x, v - t < snap ? t : v};
}

int ShapeScreamBubble::spliceIndexOf(const Interval* sector) const
{
    // The spike nearest to the corner that closes each sector's half side, in sector order.
    const auto& k = m_spikes;
    const int splice[] = {
        k.lastDown, k.firstLeft, k.lastLeft, k.firstUp, k.lastUp, k.firstRight, k.lastRight, k.firstDown};
    const int number = sectorNumber(sector);
    return number < 0 ? -1 : splice[number];
}

void ShapeScreamBubble::guessPoints()
{
    const int n = static_cast<int>(m_points.size());
    m_spikes.firstRight = 1;
    // The outline ends with the last tip, a base point, the corner tip and the closing point,
    // which puts that last tip at n - 4.
    m_spikes.lastUp = n - 4;
    for (int i = 0; i < n; ++i) {
        const auto& p = m_points[static_cast<std::size_t>(i)];
        if (p.x >= x() + width() && p.y <= y()) {
            m_spikes.lastRight = i - 2;
            m_spikes.firstDown = i + 2;
        } else if (p.x >= x() + width() && p.y >= y() + height()) {
            m_spikes.lastDown = i - 2;
            m_spikes.firstLeft = i + 2;
        } else if (p.x <= x() && p.y >= y() + height()) {
            m_spikes.lastLeft = i - 2;
            m_spikes.firstUp = i + 2;
        }
    }
    const auto& s = m_spikes;
    if (s.lastRight == -1 || s.firstDown == -1 || s.lastDown == -1 || s.firstLeft == -1 || s.lastLeft == -1
        || s.firstUp == -1)
        return;

    // A sector is found only after calculateSeparationAngles has run on this bubble; without one,
    // k is -1 and the splice state stays as it is.
    const Interval* sector = getActiveSector(m_controlPoint);
    const int k = spliceIndexOf(sector);
    if (k < 2 || k + 2 >= n)
        return;
    const auto P = [this](int j) { return m_points[static_cast<std::size_t>(j)]; };
    // A tip stands over the middle of its two base points, and its height is borrowed from the tip
    // two places away, backwards from a last tip and onwards from a first one. In ONE, base points
    // at y 82 and 90 and a neighbouring tip at x 107 give (107, 86).
    const double midX = (P(k - 1).x + P(k + 1).x) / 2;
    const double midY = (P(k - 1).y + P(k + 1).y) / 2;
    Point rebuilt;
    if (sector == &Sectors::ONE || sector == &Sectors::FIVE)
        rebuilt = {P(k - 2).x, midY};
    else if (sector == &Sectors::FOUR || sector == &Sectors::EIGHT)
        rebuilt = {P(k + 2).x, midY};
    else if (sector == &Sectors::TWO || sector == &Sectors::SIX)
        rebuilt = {midX, P(k + 2).y};
    else
        rebuilt = {midX, P(k - 2).y};
    m_oldControlLocationIndex = k;
    m_oldControlLocationValue = rebuilt;
}

void ShapeScreamBubble::accept(IShapeVisitor& visitor)
{
    visitor.visitScreamBubble(std::static_pointer_cast<ShapeScreamBubble>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeScreamBubble::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = targetOr<ShapeScreamBubble>(target, x(), y(), width(), height());
    copyBubbleInto(*copy);
    copy->m_minCogWidth = m_minCogWidth;
    copy->m_maxCogWidth = m_maxCogWidth;
    copy->m_minCogHeight = m_minCogHeight;
    copy->m_maxCogHeight = m_maxCogHeight;
    // Comes last because it reads the points, box and tail that copyBubbleInto has put into the
    // copy.
    copy->guessPoints();
    return copy;
}

// A comparison with NaN fails, so NaN becomes 1 too. A new minimum of 12 over a maximum of 10
// moves the maximum to 13.
void ShapeScreamBubble::setMinCogWidth(double value)
{
    m_minCogWidth = value >= LEAST_COG_WIDTH ? value : LEAST_COG_WIDTH;
    if (!(m_maxCogWidth > m_minCogWidth))
        m_maxCogWidth = m_minCogWidth + LEAST_COG_WIDTH;
    setInvalidated(true);
}

void ShapeScreamBubble::setMaxCogWidth(double value)
{
    m_maxCogWidth = value > m_minCogWidth ? value : m_minCogWidth + LEAST_COG_WIDTH;
    setInvalidated(true);
}

// Heights are taken as given, without the limits put on widths, since they only move the tips and
// do not decide where a side ends.
void ShapeScreamBubble::setMinCogHeight(double value)
{
    m_minCogHeight = value;
    setInvalidated(true);
}

void ShapeScreamBubble::setMaxCogHeight(double value)
{
    m_maxCogHeight = value;
    setInvalidated(true);
}

}  // namespace riaFramework::data::bubbles
