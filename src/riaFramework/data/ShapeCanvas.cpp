/*
 * Embeds a slide record in a box and keeps its copies and events in order. Cloning copies the box
 * state first, then clones the record, hands it to the copy and registers the actions of the
 * cloned shapes. Those shapes are reached through the record's canvas, so a record without a view
 * has nothing to list or register.
 */
#include "riaFramework/data/ShapeCanvas.h"

#include "riaFramework/controllers/Controller.h"
#include "riaFramework/data/SlideData.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/FrameworkFactory.h"
#include "riaFramework/data/IShapeVisitor.h"
#include "riaFramework/managers/IActionManager.h"
#include "riaFramework/views/ArtCanvas.h"
#include "riaFramework/views/shapes/IShapeView.h"

namespace riaFramework::data {

using events::ShapeEvent;

ShapeCanvas::ShapeCanvas(double x, double y, double width, double height) : ShapeRectangular(x, y, width, height) {}

void ShapeCanvas::accept(IShapeVisitor& visitor)
{
    visitor.visitShapeCanvas(std::static_pointer_cast<ShapeCanvas>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeCanvas::clone(const std::shared_ptr<ShapeBasic>& target)
{
    auto copy = targetOr<ShapeCanvas>(target, x(), y(), width(), height());
    copyCanvasInto(*copy);
    return copy;
}

void ShapeCanvas::copyCanvasInto(ShapeCanvas& copy)
{
    // Fills the copy in place, so the returned pointer is not needed. The copy must already be
    // owned by a shared_ptr, or shared_from_this throws.
    ShapeBasic::clone(std::static_pointer_cast<ShapeBasic>(copy.shared_from_this()));
    copyPaintsInto(copy);
    copy.setData(data());
    if (m_slideData) {
        // The record is cloned, not shared. It must be set before the next line, which reads it
        // from the copy. Without a record here, a given target keeps its own.
        copy.setSlideData(m_slideData->clone());
        registerActions(copy.m_slideData);
    }
}

void ShapeCanvas::setSlideData(std::shared_ptr<SlideData> value)
{
    m_slideData = std::move(value);
    if (!m_slideData)
        return;
    // The record is already stored at this point; the early return skips only the unsubscribing.
    auto controller = std::dynamic_pointer_cast<controllers::Controller>(m_slideData->controller());
    if (!controller)
        return;
    if (auto factory = controller->factory(); factory && factory->drawingManager())
        controller->subscribeEvents(false);
}

std::optional<ShapeCanvas::Shapes> ShapeCanvas::canvasShapes() const
{
    // No value means there is no canvas to ask, which differs from an empty list.
    if (!m_slideData || !m_slideData->view())
        return std::nullopt;
    return m_slideData->view()->shapeDataList();
}

void ShapeCanvas::dispatchUpdatePropertiesEvent()
{
    auto event = std::make_shared<ShapeEvent>(ShapeEvent::SHAPE_UPDATED);
    event->shape = self();
    event->updateShapeCanvasContent = true;
    dispatchEvent(event);
}

TransformTool::TransformDataPtr ShapeCanvas::transformData()
{
    return unflippedTransformData();
}

void ShapeCanvas::setTransformData(const TransformTool::TransformDataPtr& data)
{
    applyBoxTransformData(data);
}

void ShapeCanvas::registerActions(const std::shared_ptr<SlideData>& record)
{
    auto canvas = record ? record->view() : nullptr;
    auto factory = canvas ? canvas->factory() : nullptr;
    auto manager = factory ? factory->actionManager() : nullptr;
    // A manager implies a canvas, since each step above gives null once the one before it did; the
    // loop can therefore use the canvas unchecked.
    if (!manager)
        return;
    for (const auto& view : canvas->shapeViewList()) {
        auto shape = view ? view->shape() : nullptr;
        if (!shape)
            continue;
        for (const auto& action : shape->actions())
            manager->registerAction(shape, shape, action);
    }
}

}  // namespace riaFramework::data
