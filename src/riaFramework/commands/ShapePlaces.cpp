/*
 * Takes snapshots of shape geometry and writes them back later. save fills m_places with one
 * record per shape: its fractions of the group's box, Z, position, size and rotation, plus end and
 * control points where the type has them. restore writes the records back and sends a shape's
 * update event at most once, after its fields are set. The fractions travel as a plain vector, and
 * fractionsOf and setFractions must agree on its layout. A record shares ownership of its shape,
 * so the shape lives at least as long as the snapshot.
 */
#include "riaFramework/commands/ShapePlaces.h"

#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/bubbles/IBubble.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace riaFramework::commands {

namespace {

using data::ShapeBasic;

// The fractions of the group's box the shape keeps: those of every shape, then the end and control point of
// a line or a curve, or the tail of a bubble.
std::vector<double> fractionsOf(ShapeBasic& shape)
{
    // These five slots are common to all shapes; a line or a bubble brings the vector to seven
    // values and a curve to nine. setFractions reads by index, so an added value needs a matching
    // change there.
    std::vector<double> out{shape.percentX, shape.percentY, shape.percentWidthShape, shape.percentHeightShape,
        shape.initialRotationOnGrouping};
    if (const auto* line = dynamic_cast<const data::ShapeLine*>(&shape))
        out.insert(out.end(), {line->percentX1(), line->percentY1()});
    else if (const auto* curve = dynamic_cast<const data::ShapeCurve*>(&shape))
        out.insert(out.end(), {curve->percentX1(), curve->percentY1(), curve->percentControlPointX(),
                                  curve->percentControlPointY()});
    else if (const auto* bubble = dynamic_cast<const data::bubbles::IBubble*>(&shape))
        out.insert(out.end(), {bubble->percentControlPointX(), bubble->percentControlPointY()});
    return out;
}

void setFractions(ShapeBasic& shape, const std::vector<double>& values)
{
    shape.percentX = values[0];
    shape.percentY = values[1];
    shape.percentWidthShape = values[2];
    shape.percentHeightShape = values[3];
    shape.initialRotationOnGrouping = values[4];
    if (values.size() < 7)
        return;
    if (auto* line = dynamic_cast<data::ShapeLine*>(&shape)) {
        line->setPercentX1(values[5]);
        line->setPercentY1(values[6]);
    } else if (auto* curve = dynamic_cast<data::ShapeCurve*>(&shape); curve && values.size() == 9) {
        curve->setPercentX1(values[5]);
        curve->setPercentY1(values[6]);
        curve->setPercentControlPointX(values[7]);
        curve->setPercentControlPointY(values[8]);
    } else if (auto* bubble = dynamic_cast<data::bubbles::IBubble*>(&shape)) {
        bubble->setPercentControlPointX(values[5]);
        bubble->setPercentControlPointY(values[6]);
    }
}

// Treats two NaNs as equal. NaN does not equal itself, so a plain comparison would report an unset
// value as changed on each restore. 10 and 10 do not differ, NaN and 10 do.
bool differs(double a, double b)
{
    return a != b && !(std::isnan(a) && std::isnan(b));
}

}  // namespace

// Replaces any earlier snapshot.
void ShapePlaces::save(const Shapes& shapes, bool nested)
{
    m_places.clear();
    for (const auto& shape : shapes)
        add(shape, nested);
}

void ShapePlaces::save(const Views& views)
{
    Shapes shapes;
    for (const auto& view : views)
        if (view)
            shapes.push_back(view->shape());
    save(shapes);
}

// A shape that is null or not a ShapeBasic is left out silently. With nested set, a group is
// recorded before its children, down through groups inside groups.
void ShapePlaces::add(const std::shared_ptr<data::IShape>& shape, bool nested)
{
    const auto basic = std::dynamic_pointer_cast<ShapeBasic>(shape);
    if (!basic)
        return;
    Place place{basic, fractionsOf(*basic), basic->Z(), basic->x(), basic->y(), basic->width(), basic->height(),
        basic->rotation(), {}, {}};
    if (const auto* line = dynamic_cast<const data::ShapeLine*>(basic.get()))
        place.end = {line->x1(), line->y1()};
    if (const auto* curve = dynamic_cast<const data::ShapeCurve*>(basic.get())) {
        place.end = curve->endPoint();
        place.control = curve->controlPoint();
    }
    if (const auto* bubble = dynamic_cast<const data::bubbles::IBubble*>(basic.get()))
        place.control = bubble->controlPoint();
    m_places.push_back(place);
    if (!nested)
        return;
    if (auto group = std::dynamic_pointer_cast<data::ShapeGroup>(basic))
        for (const auto& child : group->groupedShapes())
            add(child, true);
}

void ShapePlaces::restore() const
{
    // The flag goes down on every saved group before the first write and up after the last, so no
    // record is written while one of these groups has it raised. It ends up true whatever it was
    // before.
    for (const auto& place : m_places)
        if (auto group = std::dynamic_pointer_cast<data::ShapeGroup>(place.shape))
            group->setMustUpdateGroupedShapes(false);
    for (const auto& place : m_places) {
        auto& shape = *place.shape;
        // Fractions and Z are written without a comparison and do not count as a move, so a change
        // in them alone sends no event from here.
        setFractions(shape, place.fractions);
        shape.setZ(place.z);
        bool moved = false;
        // Writes only what differs. A saved x of 10 against a current 25 calls setX and marks the
        // shape as moved; an equal value leaves the setter uncalled.
        const auto put = [&moved](double now, double saved, auto set) {
            if (differs(now, saved)) {
                set(saved);
                moved = true;
            }
        };
        put(shape.x(), place.x, [&](double v) { shape.setX(v); });
        put(shape.y(), place.y, [&](double v) { shape.setY(v); });
        put(shape.rotation(), place.rotation, [&](double v) { shape.setRotation(v); });
        // A line or a curve gets its points back in place of width and height, which are recorded
        // for it but not written.
        if (auto* line = dynamic_cast<data::ShapeLine*>(&shape)) {
            put(line->x1(), place.end.x, [&](double v) { line->setX1(v); });
            put(line->y1(), place.end.y, [&](double v) { line->setY1(v); });
        } else if (auto* curve = dynamic_cast<data::ShapeCurve*>(&shape)) {
            put(curve->endPoint().x, place.end.x, [&](double v) { curve->setX1(v); });
            put(curve->endPoint().y, place.end.y, [&](double v) { curve->setY1(v); });
            put(curve->controlPoint().x, place.control.x, [&](double v) { curve->setCx(v); });
            put(curve->controlPoint().y, place.control.y, [&](double v) { curve->setCy(v); });
        } else {
            put(shape.width(), place.width, [&](double v) { shape.setWidth(v); });
            put(shape.height(), place.height, [&](double v) { shape.setHeight(v); });
        }
        if (auto* bubble = dynamic_cast<data::bubbles::IBubble*>(&shape)) {
            // Read after the fields above are set, so a tail that their setters carried along is
            // caught as well.
            const auto tail = bubble->controlPoint();
            if (differs(tail.x, place.control.x) || differs(tail.y, place.control.y))
                bubble->setControlPoint(place.control);
        }
        if (!moved)
            continue;
        // preDraw comes before the event, so listeners meet the shape after that step.
        if (dynamic_cast<data::bubbles::IBubble*>(&shape) || dynamic_cast<data::ShapeFreehand*>(&shape))
            shape.preDraw();
        shape.dispatchEvent(std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED));
    }
    for (const auto& place : m_places)
        if (auto group = std::dynamic_pointer_cast<data::ShapeGroup>(place.shape))
            group->setMustUpdateGroupedShapes(true);
}

// Sets the five common fractions to NaN and writes the remaining ones back unchanged: for a line,
// slots 0 to 4 become NaN while 5 and 6 keep the end point. Null views and shapes that are not a
// ShapeBasic are skipped.
void ShapePlaces::clearFractions(const Views& views)
{
    const double unset = std::numeric_limits<double>::quiet_NaN();
    for (const auto& view : views)
        if (const auto shape = std::dynamic_pointer_cast<ShapeBasic>(view ? view->shape() : nullptr)) {
            auto values = fractionsOf(*shape);
            std::fill(values.begin(), values.begin() + 5, unset);
            setFractions(*shape, values);
        }
}

}  // namespace riaFramework::commands
