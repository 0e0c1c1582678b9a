/*
 * Restyles the outlines of shapes by giving each one a new solid stroke, and restores the earlier
 * strokes on undo. initialize saves a cloned stroke and the pattern number per shape, execute
 * merges the given values into a copy of the current stroke, and unExecute writes the saved pair
 * back. Both directions rebuild the dash decorators, assign the stroke and only then announce the
 * shape. initialize has to come before execute, or the saved values would already be the changed
 * ones.
 */
#include "riaFramework/commands/ChangeStrokeCommand.h"

#include "platform/vector/DashDecorator.h"
#include "platform/vector/Geometry.h"
#include "platform/vector/SolidStroke.h"
#include "riaFramework/data/IShape.h"
#include "riaFramework/data/IStrokeable.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/utils/FormattingUtils.h"
#include "riaFramework/views/shapes/IShapeView.h"

#include <cmath>

namespace riaFramework::commands {

using platform::vector::SolidStroke;
using utils::FormattingUtils;

namespace {

data::IStrokeable* strokeable(const std::shared_ptr<data::IShape>& shape)
{
    return dynamic_cast<data::IStrokeable*>(shape.get());
}

// The decorators for the pattern: none for the solid pattern 1, else one dash decorator for the stroke.
void applyPattern(data::IShape& shape, const std::shared_ptr<platform::vector::IStroke>& stroke, double pattern)
{
    // Only a shape that is also a Geometry has decorators to set; for others this does nothing.
    auto* geometry = dynamic_cast<platform::vector::Geometry*>(&shape);
    if (!geometry)
        return;
    std::vector<std::shared_ptr<platform::vector::IRenderDecorator>> decorators;
    if (pattern != 1 && stroke)
        if (auto dash = FormattingUtils::createStrokePattern(stroke, pattern))
            decorators.push_back(std::move(dash));
    // The whole list is replaced, so a change to pattern 1 also removes an earlier dash.
    geometry->setDecorators(std::move(decorators));
}

void announce(const std::shared_ptr<data::IShape>& shape)
{
    auto event = std::make_shared<events::ShapeEvent>(events::ShapeEvent::SHAPE_UPDATED);
    event->shape = shape;
    shape->dispatchEvent(event);
}

}  // namespace

ChangeStrokeCommand::ChangeStrokeCommand(const Views& views, double color, double style, double weight, double patternType)
    : m_color(color), m_style(style), m_weight(weight), m_patternType(patternType)
{
    m_shapeViews = expandGroups(views, [](const ViewPtr& view) { return strokeable(view->shape()) != nullptr; });
}

bool ChangeStrokeCommand::initialize()
{
    for (const auto& view : m_shapeViews)
        saveOldValues(view->shape());
    return true;
}

bool ChangeStrokeCommand::execute()
{
    for (const auto& view : m_shapeViews)
        setNewStroke(view->shape());
    return true;
}

bool ChangeStrokeCommand::unExecute()
{
    for (const auto& view : m_shapeViews)
        setOldValues(view->shape());
    return true;
}

void ChangeStrokeCommand::saveOldValues(const ShapePtr& shape)
{
    auto* target = strokeable(shape);
    if (!target)
        return;
    // Cloning keeps the record apart from the stroke object that the shape goes on using.
    m_oldStrokes[shape] = FormattingUtils::cloneStroke(target->stroke());
    m_oldPatterns[shape] = target->patternType();
}

void ChangeStrokeCommand::setNewStroke(const ShapePtr& shape)
{
    auto* target = strokeable(shape);
    if (!target)
        return;
    // The values go into a new object, so the shape's former stroke is not altered. A shape
    // without a solid stroke starts from the defaults of SolidStroke.
    auto stroke = std::make_shared<SolidStroke>();
    if (const auto current = std::dynamic_pointer_cast<SolidStroke>(target->stroke()))
        *stroke = *current;
    if (!std::isnan(m_color)) {
        stroke->setAlpha(1);
        stroke->setColor(static_cast<uint32_t>(m_color));
    }
    // This comes after the colour step because that one sets alpha to 1. With only colour 255 and
    // style 0.5 given, the stroke ends at alpha 0.5; with colour 255 alone it ends at 1.
    if (!std::isnan(m_style))
        stroke->setAlpha(m_style);
    if (!std::isnan(m_weight)) {
        stroke->setAlpha(1);
        stroke->setWeight(m_weight);
    }
    // Without a new pattern the present one is applied again, since the dash decorator is made for
    // one stroke object and that object has just been replaced.
    double pattern = target->patternType();
    if (!std::isnan(m_patternType)) {
        target->setPatternType(static_cast<int32_t>(m_patternType));
        stroke->setAlpha(1);
        pattern = m_patternType;
    }
    applyPattern(*shape, stroke, pattern);
    target->setStroke(stroke);
    announce(shape);
}

void ChangeStrokeCommand::setOldValues(const ShapePtr& shape)
{
    auto* target = strokeable(shape);
    const auto old = m_oldStrokes.find(shape);
    // A shape for which saveOldValues recorded nothing is left as it is.
    if (!target || old == m_oldStrokes.end())
        return;
    // A shape that had no stroke gets none back; the copy keeps the record intact for the next redo.
    auto stroke = FormattingUtils::cloneStroke(old->second);
    const int32_t pattern = m_oldPatterns[shape];
    target->setPatternType(pattern);
    applyPattern(*shape, stroke, pattern);
    target->setStroke(stroke);
    announce(shape);
}

}  // namespace riaFramework::commands
