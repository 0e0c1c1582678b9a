#include "riaFramework/commands/ShapePlaces.h"

#include "riaFramework/data/ShapeCurve.h"
#include "riaFramework/data/ShapeFreehand.h"
#include "riaFramework/data/ShapeGroup.h"
#include "riaFramework/data/ShapeLine.h"
#include "riaFramework/data/bubbles/IBubble.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <limits>

namespace riaFramework::commands {

namespace {

using data::ShapeBasic;

constexpr int FRACTIONS = 11;

// Reads or writes fraction `index` of the shape: the five of every shape, then the end and control point
// of a line or curve, or the tail of a bubble.
double fractionOf(ShapeBasic& shape, int index, const double* write = nullptr)
{
    double* own[] = {&shape.percentX, &shape.percentY, &shape.percentWidthShape, &shape.percentHeightShape,
        &shape.initialRotationOnGrouping};
    if (index < 5) {
        if (write)
            *own[index] = *write;
        return *own[index];
    }
    const double unset = std::numeric_limits<double>::quiet_NaN();
    if (auto* line = dynamic_cast<data::ShapeLine*>(&shape)) {
        if (index == 5) {
            if (write)
                line->setPercentX1(*write);
            return line->percentX1();
        }
        if (index == 6) {
            if (write)
                line->setPercentY1(*write);
            return line->percentY1();
        }
    } else if (auto* curve = dynamic_cast<data::ShapeCurve*>(&shape)) {
        using Get = double (data::ShapeCurve::*)() const;
        using Set = void (data::ShapeCurve::*)(double);
        static const Get gets[] = {&data::ShapeCurve::percentX1, &data::ShapeCurve::percentY1,
            &data::ShapeCurve::percentControlPointX, &data::ShapeCurve::percentControlPointY};
        static const Set sets[] = {&data::ShapeCurve::setPercentX1, &data::ShapeCurve::setPercentY1,
            &data::ShapeCurve::setPercentControlPointX, &data::ShapeCurve::setPercentControlPointY};
        if (index < 9) {
            if (write)
                (curve->*sets[index - 5])(*write);
            return (curve->*gets[index - 5])();
        }
    } else if (auto* bubble = dynamic_cast<data::bubbles::IBubble*>(&shape)) {
        if (index == 9) {
            if (write)
                bubble->setPercentControlPointX(*write);
            return bubble->percentControlPointX();
        }
        if (index == 10) {
            if (write)
                bubble->setPercentControlPointY(*write);
            return bubble->percentControlPointY();
        }
    }
    return unset;
}

template <class T>
bool differs(T a, T b)
{
    return !(a == b) && !(a != a && b != b);
}

}  // namespace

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

void ShapePlaces::add(const std::shared_ptr<data::IShape>& shape, bool nested)
{
    const auto basic = std::dynamic_pointer_cast<ShapeBasic>(shape);
    if (!basic)
        return;
    Place place{basic, {}, basic->Z(), basic->x(), basic->y(), basic->width(), basic->height(), basic->rotation(),
        {}, {}};
    for (int i = 0; i < FRACTIONS; ++i)
        place.fractions[i] = fractionOf(*basic, i);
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
    for (const auto& place : m_places)
        if (auto group = std::dynamic_pointer_cast<data::ShapeGroup>(place.shape))
            group->setMustUpdateGroupedShapes(false);
    for (const auto& place : m_places) {
        auto& shape = *place.shape;
        for (int i = 0; i < FRACTIONS; ++i)
            fractionOf(shape, i, &place.fractions[i]);
        shape.setZ(place.z);
        bool moved = false;
        const auto put = [&moved](double now, double saved, auto set) {
            if (differs(now, saved)) {
                set(saved);
                moved = true;
            }
        };
        put(shape.x(), place.x, [&](double v) { shape.setX(v); });
        put(shape.y(), place.y, [&](double v) { shape.setY(v); });
        put(shape.rotation(), place.rotation, [&](double v) { shape.setRotation(v); });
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
            const auto tail = bubble->controlPoint();
            if (differs(tail.x, place.control.x) || differs(tail.y, place.control.y))
                bubble->setControlPoint(place.control);
        }
        if (!moved)
            continue;
        if (dynamic_cast<data::bubbles::IBubble*>(&shape) || dynamic_cast<data::ShapeFreehand*>(&shape))
            shape.preDraw();
        shape.dispatchEvent(std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED));
    }
    for (const auto& place : m_places)
        if (auto group = std::dynamic_pointer_cast<data::ShapeGroup>(place.shape))
            group->setMustUpdateGroupedShapes(true);
}

void ShapePlaces::clearFractions(const Views& views)
{
    const double unset = std::numeric_limits<double>::quiet_NaN();
    for (const auto& view : views)
        if (const auto shape = std::dynamic_pointer_cast<ShapeBasic>(view ? view->shape() : nullptr))
            for (int i = 0; i < 5; ++i)
                fractionOf(*shape, i, &unset);
}

}  // namespace riaFramework::commands
