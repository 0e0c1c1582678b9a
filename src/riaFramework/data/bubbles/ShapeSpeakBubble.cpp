/*
 * Draws a text box whose outline carries a tail, kept as a list of points in which one point is
 * exchanged for the tail point. A drag and initialize both measure the corner angles, write the
 * sector bounds and build the outline, in that order. Transform data changes the box at once but
 * leaves the points to the next preDraw, which scales them, restores the point under a tail that
 * has changed sector, sets the new one and rebuilds the path. Outside the creating state a draw
 * therefore depends on the index and displaced point saved by earlier ones.
 */
#include "riaFramework/data/bubbles/ShapeSpeakBubble.h"

#include "TransformTool/ControlPoint.h"
#include "TransformTool/Types/RectangularTransformData.h"
#include "TransformTool/Types/RectangularTransformOptions.h"
#include "platform/vector/Path.h"
#include "riaFramework/data/PathShapeSupport.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/bubbles/BubbleTail.h"
#include "riaFramework/data/bubbles/Direction.h"
#include "riaFramework/data/bubbles/Sectors.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/data/IShapeVisitor.h"

#include <algorithm>
#include <cmath>

namespace riaFramework::data::bubbles {

using events::ShapeEvent;
using TransformTool::ControlPoint;
using TransformTool::Types::RectangularTransformData;

ShapeSpeakBubble::ShapeSpeakBubble(double x, double y, double width, double height)
    : ShapeTextBox(x, y, width, height),
      m_controlPoint(x, y),
      m_path(std::make_shared<platform::vector::Path>(std::string())),
      m_direction(Direction::RIGHT)
{
    // The path is given the transform here; later code changes the pivot and angle of
    // m_rotateTransform without handing it over again.
    m_path->setTransform(m_rotateTransform);
}

ShapeSpeakBubble::~ShapeSpeakBubble() = default;

// Reads the shared Sectors, so createSectors must have run for this same box just before.
void ShapeSpeakBubble::createShape()
{
    const Rectangle box = normalisedBox();
    const double L = box.x, T = box.y, R = box.x + box.width, B = box.y + box.height;
    const auto& one = Sectors::ONE;
    const auto& two = Sectors::TWO;
    const auto& three = Sectors::THREE;
    const auto& four = Sectors::FOUR;
    const auto& five = Sectors::FIVE;
    const auto& six = Sectors::SIX;
    const auto& seven = Sectors::SEVEN;
    const auto& eight = Sectors::EIGHT;
    // Of a sector's three points the middle one repeats the one after it, so the side stays
    // straight until preDraw swaps it for the tail. For ONE, points 11, 12 and 13 are start, end
    // and end.
    m_points = {
        {L, T},
        {six.start, T}, {six.end, T}, {six.end, T},
        {seven.start, T}, {seven.end, T}, {seven.end, T},
        {R, T},
        {R, eight.start}, {R, eight.end}, {R, eight.end},
        {R, one.start}, {R, one.end}, {R, one.end},
        {R, B},
        {two.end, B}, {two.start, B}, {two.start, B},
        {three.end, B}, {three.start, B}, {three.start, B},
        {L, B},
        {L, four.end}, {L, four.start}, {L, four.start},
        {L, five.end}, {L, five.start}, {L, five.start},
        {L, T},
    };
    m_isCreating = true;
}

// Compares addresses, not bounds: after createSectors, ONE and FOUR have equal bounds and could
// not be told apart by them.
int ShapeSpeakBubble::sectorNumber(const Interval* sector)
{
    const Interval* sectors[] = {&Sectors::ONE, &Sectors::TWO, &Sectors::THREE, &Sectors::FOUR, &Sectors::FIVE,
        &Sectors::SIX, &Sectors::SEVEN, &Sectors::EIGHT};
    for (int i = 0; i < 8; ++i)
        if (sector == sectors[i])
            return i;
    return -1;
}

int ShapeSpeakBubble::spliceIndexOf(const Interval* sector) const
{
    // The middle point of each sector's stretch, in sector order.
    static constexpr int splice[] = {12, 16, 19, 23, 26, 2, 5, 9};
    const int number = sectorNumber(sector);
    return number < 0 ? -1 : splice[number];
}

// An x of 100 with a width of -40 gives 60 and 40.
ShapeSpeakBubble::Rectangle ShapeSpeakBubble::normalisedBox() const
{
    return {std::min(x(), x() + width()), std::min(y(), y() + height()), std::abs(width()), std::abs(height())};
}

void ShapeSpeakBubble::centreRotation()
{
    m_rotateTransform->setPivot(x() + width() / 2, y() + height() / 2);
}

void ShapeSpeakBubble::applyPendingTransform()
{
    if (!m_transformData)
        return;
    // A saved box without extent on an axis puts the points on the new box's edge there.
    ShapeFreehand::mapPoints(m_points, m_oldBounds, m_newBounds, false, false);
    if (m_oldControlLocationValue) {
        Points displaced{*m_oldControlLocationValue};
        ShapeFreehand::mapPoints(displaced, m_oldBounds, m_newBounds, false, false);
        m_oldControlLocationValue = displaced.front();
    }
    m_transformData.reset();
    // The next transform must start from the box that the points now fit.
    m_shouldSaveOldBounds = true;
}

void ShapeSpeakBubble::preDraw()
{
    if (m_points.empty())
        return;
    centreRotation();
    applyPendingTransform();

    m_currentSector = getActiveSector(m_controlPoint);
    const int index = spliceIndexOf(m_currentSector);
    const int count = static_cast<int>(m_points.size());
    if (index >= 0 && index < count) {
        // A rebuilt outline holds no tail yet, so a point saved from the former outline is dropped
        // here, not put back.
        if (m_isCreating) {
            m_oldControlLocationIndex = index;
            m_oldControlLocationValue = m_points[static_cast<std::size_t>(index)];
        }
        // When the tail goes from ONE to TWO on the rectangle, point 12 gets its old place back,
        // then point 16 is saved before it is overwritten.
        if (m_oldControlLocationIndex != index) {
            if (m_oldControlLocationValue && m_oldControlLocationIndex >= 0 && m_oldControlLocationIndex < count)
                m_points[static_cast<std::size_t>(m_oldControlLocationIndex)] = *m_oldControlLocationValue;
            m_oldControlLocationIndex = index;
            m_oldControlLocationValue = m_points[static_cast<std::size_t>(index)];
        }
        m_points[static_cast<std::size_t>(index)] = m_controlPoint;
    }

    if (m_points.size() < 2)
        return;
    m_path->clear();
    m_path->moveTo(m_points.front().x, m_points.front().y);
    for (std::size_t i = 1; i < m_points.size(); ++i)
        m_path->lineTo(m_points[i].x, m_points[i].y);
}

void ShapeSpeakBubble::draw(platform::display::Graphics& graphics, const std::optional<Rectangle>& rect)
{
    preDraw();
    m_path->draw(graphics, rect ? rect : std::optional(bounds()));
    setShouldRedraw(false);
}

void ShapeSpeakBubble::drag(Point& point)
{
    ShapeTextBox::drag(point);
    calculateSeparationAngles();
    createSectors();
    createShape();
    m_controlPoint = BubbleTail::positionOnDrawingOut(bounds());
    dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED));
}

bool ShapeSpeakBubble::isShapeValid()
{
    m_isCreating = false;
    return ShapeTextBox::isShapeValid();
}

void ShapeSpeakBubble::initialize()
{
    // Makes the next preDraw save the displaced point from the new outline; if the old index were
    // kept, an unchanged sector would leave a point of the former outline saved.
    m_oldControlLocationIndex = -1;
    calculateSeparationAngles();
    createSectors();
    createShape();
    // createShape has switched this state on, so the reset must follow it.
    m_isCreating = false;
}

void ShapeSpeakBubble::accept(IShapeVisitor& visitor)
{
    visitor.visitSpeakBubble(std::static_pointer_cast<ShapeSpeakBubble>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeSpeakBubble::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = targetOr<ShapeSpeakBubble>(target, x(), y(), width(), height());
    copyBubbleInto(*copy);
    return copy;
}

void ShapeSpeakBubble::copyBubbleInto(ShapeSpeakBubble& copy)
{
    // The text box copy brings the base properties, paints, decorators, effects and text.
    copyTextInto(copy);
    copy.setTransformData(transformData());
    copy.setControlPoint(m_controlPoint);
    copy.fontFamily = fontFamily;
    copy.fontSize = fontSize;
    copy.fontWeight = fontWeight;
    // These include the spliced tail, while the index and the displaced point are not copied;
    // initialize builds the outline afresh, and the spiked bubble's clone calls guessPoints.
    copy.m_points = m_points;
    copy.setDecorators(m_path->decorators());
}

void ShapeSpeakBubble::indent(int32_t dx, int32_t dy)
{
    ShapeTextBox::indent(dx, dy);
    for (auto& point : m_points)
        point.offset(dx, dy);
    setControlPoint({m_controlPoint.x + dx, m_controlPoint.y + dy});
}

TransformTool::TransformDataPtr ShapeSpeakBubble::transformData()
{
    auto data = unflippedTransformData();
    BubbleTail::addHandle(*data, m_controlPoint);
    return data;
}

// Only accepted data sends the event; updateShape goes to applyTransformData directly, which sends
// none itself.
void ShapeSpeakBubble::setTransformData(const TransformTool::TransformDataPtr& data)
{
    if (applyTransformData(data))
        dispatchShapeEvent(ShapeEvent::SHAPE_UPDATED);
}

bool ShapeSpeakBubble::applyTransformData(const TransformTool::TransformDataPtr& data)
{
    auto box = std::dynamic_pointer_cast<RectangularTransformData>(data);
    if (!box)
        return false;
    // Both checks come before the first write, so rejected data leaves the bubble unchanged.
    const auto tail = BubbleTail::fromTransformData(*box);
    if (!tail)
        return false;
    m_transformData = data;
    m_newBounds = box->boundsCorrected();
    m_controlPoint = *tail;
    // The box fields still hold their former values here, so the centre is taken from m_newBounds.
    m_rotateTransform->setPivot(m_newBounds.x + m_newBounds.width / 2, m_newBounds.y + m_newBounds.height / 2);
    if (box->rotation != m_rotation
        && (m_transformOptions & TransformTool::Types::RectangularTransformOptions::SHOW_ROTATION)) {
        // A vertical flip is taken as a half turn, so 30 becomes 210.
        m_rotation = box->rotation + (box->isFlippedVertically() ? 180 : 0);
        m_rotateTransform->setAngle(m_rotation);
    }
    // Saved only for the first transform after the points were last scaled, and before the box
    // changes below. The points still fit that first box, so widths going from 100 to 150 to 200
    // between draws are mapped once, from 100 to 200.
    if (m_shouldSaveOldBounds) {
        m_oldBounds = bounds();
        m_shouldSaveOldBounds = false;
    }
    setX(m_newBounds.x);
    setY(m_newBounds.y);
    setWidth(m_newBounds.width);
    setHeight(m_newBounds.height);
    return true;
}

void ShapeSpeakBubble::setRotation(double value)
{
    m_rotation = value;
    m_rotateTransform->setAngle(value);
}

// The outline keeps the former tail until the next preDraw puts the new point in.
void ShapeSpeakBubble::setControlPoint(const Point& point)
{
    m_controlPoint = point;
    raiseChangeEvent();
}

void ShapeSpeakBubble::raiseChangeEvent()
{
    dispatchEvent(std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_CONTROL_POINT_UPDATED));
}

void ShapeSpeakBubble::setFill(std::shared_ptr<platform::vector::IFill> value)
{
    // The path comes first because the move below empties value.
    m_path->setFill(value);
    ShapeTextBox::setFill(std::move(value));
}

void ShapeSpeakBubble::setStroke(std::shared_ptr<platform::vector::IStroke> value)
{
    m_path->setStroke(value);
    ShapeTextBox::setStroke(std::move(value));
}

void ShapeSpeakBubble::setDecorators(std::vector<std::shared_ptr<platform::vector::IRenderDecorator>> value)
{
    PathShapeSupport::setDecorators(*this, *m_path, std::move(value));
}

void ShapeSpeakBubble::setData(platform::core::Variant value)
{
    PathShapeSupport::setData(*this, *m_path, value);
}

}  // namespace riaFramework::data::bubbles
