/*
 * Builds a zig-zag outline by projecting evenly spaced marks on the sides of the box onto two
 * concentric ellipses, then bends one spike to the tail point. createShape turns each mark into an
 * angle with getAngle and back into a point with newPoint, while classifySpike notes which spike
 * serves each half side. preDraw looks up the spike for the tail's sector, puts back the one used
 * before and draws the result as a polyline. Marks and angles use a y axis that points up from the
 * box's centre; newPoint converts to screen coordinates.
 */
#include "riaFramework/data/bubbles/tlf/ShapeScreamBubbleTLF.h"

#include "riaFramework/data/IShapeVisitor.h"

#include <cmath>
#include <numbers>

namespace riaFramework::data::bubbles::tlf {

// The tag avoids the base constructor that builds an outline: a virtual call made there would run
// the base class's createShape and leave points of the wrong layout.
ShapeScreamBubbleTLF::ShapeScreamBubbleTLF(double x, double y, double width, double height)
    : ShapeSpeakBubbleTLF(x, y, width, height, NoOutline{})
{
}

ShapeScreamBubbleTLF::ShapeScreamBubbleTLF(double x, double y, double width, double height, NoOutline)
    : ShapeSpeakBubbleTLF(x, y, width, height, NoOutline{})
{
}

double ShapeScreamBubbleTLF::radianAngle(double degrees)
{
    return std::numbers::pi * degrees / 180;
}

// Returns degrees from 0 up to 360, counted anticlockwise with y up, so (-1, 1) gives 135. Points
// on an axis are handled first, which keeps the division away from a zero x.
double ShapeScreamBubbleTLF::getAngle(const Point& p)
{
    if (p.x == 0)
        return p.y > 0 ? 90 : 270;
    if (p.y == 0)
        return p.x > 0 ? 0 : 180;
    const double alpha = std::atan(std::abs(p.y) / std::abs(p.x)) * 180 / std::numbers::pi;
    if (p.x > 0)
        return p.y > 0 ? alpha : 360 - alpha;
    return p.y > 0 ? 180 - alpha : 180 + alpha;
}

// Finds where a ray at this angle from the centre meets the scaled ellipse, solving the first
// quadrant and then restoring the signs. It reads the normalised box, so updateNormalisedBox must
// run before it. For a box of 200 by 100 at (0, 0), 45 degrees gives X and Y of about 44.7, hence
// the screen point (144.7, 5.3).
ShapeScreamBubbleTLF::Point ShapeScreamBubbleTLF::newPoint(double angle, double scale) const
{
    const double a = m_width / 2 * scale, b = m_height / 2 * scale;
    if (angle >= 360)
        angle -= 360;
    double X, Y;
    if (angle == 0) {
        X = a;
        Y = 0;
    } else if (angle == 90) {
        X = 0;
        Y = b;
    } else if (angle == 180) {
        X = -a;
        Y = 0;
    } else if (angle == 270) {
        X = 0;
        Y = -b;
    } else {
        const int quadrant = angle < 90 ? 1 : angle < 180 ? 2 : angle < 270 ? 3 : 4;
        const double phi = quadrant == 1 ? angle : quadrant == 2 ? 180 - angle : quadrant == 3 ? angle - 180 : 360 - angle;
        const double tangent = std::tan(radianAngle(phi));
        X = 1 / std::sqrt(1 / (a * a) + tangent * tangent / (b * b));
        Y = tangent * X;
        if (!std::isfinite(X) || !std::isfinite(Y)) {
            // A box without extent on an axis: the point lies on that axis.
            X = a == 0 ? 0 : X;
            Y = b == 0 ? 0 : Y;
        }
        if (quadrant == 2 || quadrant == 3)
            X = -X;
        if (quadrant == 3 || quadrant == 4)
            Y = -Y;
    }
    return {m_x + m_width / 2 + X, m_y + m_height / 2 - Y};
}

// Both lists run clockwise from the top left corner, and valley k lies between spikes k and k + 1;
// createShape relies on that pairing. With a width of 100 and four inner spikes, the top spikes
// are at -50, -30, -10, 10, 30 and 50 and the valleys at -40, -20, 0, 20 and 40.
void ShapeScreamBubbleTLF::getIntersectionSegmentPoints()
{
    const double w = std::abs(width()), h = std::abs(height()), n = m_stemNumber;
    const int count = static_cast<int>(n);
    m_externalPoints.clear();
    m_internalPoints.clear();
    auto& spikes = m_externalPoints;
    auto& valleys = m_internalPoints;
    // Top, left to right.
    spikes.emplace_back(-w / 2, h / 2);
    for (int j = 1; j <= count; ++j)
        spikes.emplace_back(-w / 2 + j * w / (n + 1), h / 2);
    spikes.emplace_back(w / 2, h / 2);
    for (int j = 1; j <= count; ++j)
        valleys.emplace_back(-w / 2 + (j - 0.5) * w / (n + 1), h / 2);
    // The loop fills one gap fewer than the side has, so the last valley is added here.
    valleys.emplace_back(w / 2 - w / (2 * (n + 1)), h / 2);
    // Right, top to bottom.
    for (int j = 1; j <= count; ++j)
        spikes.emplace_back(w / 2, h / 2 - j * h / (n + 1));
    for (int j = 1; j <= count; ++j)
        valleys.emplace_back(w / 2, h / 2 - (j - 0.5) * h / (n + 1));
    valleys.emplace_back(w / 2, -h / 2 + h / (2 * (n + 1)));
    // Bottom, right to left.
    spikes.emplace_back(w / 2, -h / 2);
    for (int j = 1; j <= count; ++j)
        spikes.emplace_back(w / 2 - j * w / (n + 1), -h / 2);
    spikes.emplace_back(-w / 2, -h / 2);
    for (int j = 1; j <= count; ++j)
        valleys.emplace_back(w / 2 - (j - 0.5) * w / (n + 1), -h / 2);
    valleys.emplace_back(-w / 2 + w / (2 * (n + 1)), -h / 2);
    // Left, bottom to top.
    for (int j = 1; j <= count; ++j)
        spikes.emplace_back(-w / 2, -h / 2 + j * h / (n + 1));
    for (int j = 1; j <= count; ++j)
        valleys.emplace_back(-w / 2, -h / 2 + (j - 0.5) * h / (n + 1));
    valleys.emplace_back(-w / 2, h / 2 - h / (2 * (n + 1)));
}

// Later calls overwrite earlier ones, so each field ends up with the clockwise last spike of its
// half side; on the top these are indices 4 and 8. The strict comparisons leave out the corner
// spikes. Slot 0, which is repeated at the end of the outline, therefore never carries the tail,
// and the outline stays closed.
void ShapeScreamBubbleTLF::classifySpike(double angle, int32_t index)
{
    const double w = std::abs(width()), h = std::abs(height());
    const double a1 = getAngle({w / 2, h / 2}), a2 = getAngle({-w / 2, h / 2});
    const double a3 = getAngle({-w / 2, -h / 2}), a4 = getAngle({w / 2, -h / 2});
    if (0 < angle && angle < a1)
        m_firstDown = index;
    else if (a1 < angle && angle < 90)
        m_lastRight = index;
    else if (90 < angle && angle < a2)
        m_firstRight = index;
    else if (a2 < angle && angle < 180)
        m_lastUp = index;
    else if (180 < angle && angle < a3)
        m_firstUp = index;
    else if (a3 < angle && angle < 270)
        m_lastLeft = index;
    else if (270 < angle && angle < a4)
        m_firstLeft = index;
    else if (a4 < angle && angle < 360)
        m_lastDown = index;
}

void ShapeScreamBubbleTLF::createShape()
{
    m_isCreating = true;
    updateNormalisedBox();
    getIntersectionSegmentPoints();
    m_points.clear();
    const size_t count = std::min(m_externalPoints.size(), m_internalPoints.size());
    for (size_t k = 0; k < count; ++k) {
        const double spike = getAngle(m_externalPoints[k]);
        m_points.emplace_back(newPoint(spike));
        classifySpike(spike, static_cast<int32_t>(m_points.size() - 1));
        m_points.emplace_back(newPoint(getAngle(m_internalPoints[k]), m_cornerLength));
    }
    if (!m_points.empty())
        m_points.push_back(m_points.front());
}

ShapeScreamBubbleTLF::Rectangle ShapeScreamBubbleTLF::internalEllipse()
{
    updateNormalisedBox();
    const double s = m_cornerLength;
    return {m_x + std::abs(m_width / 2 - s * m_width / 2), m_y + std::abs(m_height / 2 - s * m_height / 2),
        s * m_width, s * m_height};
}

// A rectangle with sides 1/sqrt(2) of an ellipse's axes touches it with its corners. A box width
// of 200 gives an inner ellipse of 150 and a rectangle about 106 wide.
std::optional<ShapeScreamBubbleTLF::Rectangle> ShapeScreamBubbleTLF::internalRectangle()
{
    updateNormalisedBox();
    const double w = m_cornerLength * m_width, h = m_cornerLength * m_height;
    const double x1 = m_x + (m_width - w) / 2, y1 = m_y + (m_height - h) / 2;
    const double rw = w / std::numbers::sqrt2, rh = h / std::numbers::sqrt2;
    m_internalRectangle = Rectangle(x1 + (w - rw) / 2, y1 + (h - rh) / 2, rw, rh);
    return m_internalRectangle;
}

int32_t ShapeScreamBubbleTLF::spikeIndexFor(const Interval* sector) const
{
    // The spike nearest the corner that closes the sector's half side, ONE to EIGHT.
    const int32_t spikes[] = {m_lastDown, m_firstLeft, m_lastLeft, m_firstUp, m_lastUp, m_firstRight, m_lastRight,
        m_firstDown};
    const int n = sectorNumber(sector);
    return n < 0 ? -1 : spikes[n];
}

void ShapeScreamBubbleTLF::preDraw()
{
    if (m_points.empty())
        return;
    centreRotation();
    applyPendingBoxChange(false);
    const int32_t s = spikeIndexFor(getActiveSector(m_controlPoint));
    const auto inList = [this](int32_t i) { return i >= 0 && static_cast<size_t>(i) < m_points.size(); };
    if (inList(s)) {
        // After a rebuild the remembered point belongs to the former outline, so it is replaced by
        // the new spike and not written back.
        if (m_isCreating) {
            m_oldControlLocationIndex = s;
            m_oldControlLocationValue = m_points[s];
        }
        // When the tail changes sector, the old spike must return to its place before the new one
        // is remembered and moved; otherwise two spikes would point at tail positions.
        if (m_oldControlLocationIndex != s) {
            if (inList(m_oldControlLocationIndex))
                m_points[m_oldControlLocationIndex] = m_oldControlLocationValue;
            m_oldControlLocationIndex = s;
            m_oldControlLocationValue = m_points[s];
        }
        m_points[s] = m_controlPoint;
    }
    if (m_points.size() >= 2 && m_points[0])
        drawPolyline();
}

void ShapeScreamBubbleTLF::accept(IShapeVisitor& visitor)
{
    visitor.visitScreamBubbleTLF(std::static_pointer_cast<ShapeScreamBubbleTLF>(shared_from_this()));
}

std::shared_ptr<ShapeTLFBox> ShapeScreamBubbleTLF::createClone(const std::shared_ptr<ShapeBasic>& target)
{
    return targetOr<ShapeScreamBubbleTLF>(target, x(), y(), width(), height());
}

std::shared_ptr<IShape> ShapeScreamBubbleTLF::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = std::static_pointer_cast<ShapeSpeakBubbleTLF>(createClone(target));
    copyBubbleInto(*copy);
    // The copy keeps this outline, the tail at its slot, rather than the new one of its initialisation.
    copyBubbleStateInto(*copy);
    return copy;
}

}  // namespace riaFramework::data::bubbles::tlf
