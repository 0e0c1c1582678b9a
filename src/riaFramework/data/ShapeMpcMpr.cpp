#include "riaFramework/data/ShapeMpcMpr.h"

#include "TransformTool/ControlPoint.h"
#include "TransformTool/Types/RectangularTransformData.h"
#include "TransformTool/Types/RectangularTransformOptions.h"
#include "riaFramework/events/ShapeEvent.h"
#include "riaFramework/factories/IShapeVisitor.h"

namespace riaFramework::data {

using TransformTool::Types::RectangularTransformData;

void ShapeMpcMpr::accept(factories::IShapeVisitor& visitor)
{
    visitor.visitMpcMpr(std::static_pointer_cast<ShapeMpcMpr>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeMpcMpr::clone(const std::shared_ptr<ShapeBasic>& target)
{
    return clonePlaceholder<ShapeMpcMpr>(target);
}

TransformTool::TransformDataPtr ShapeMpcMpr::transformData()
{
    return std::make_shared<RectangularTransformData>(std::make_shared<TransformTool::ControlPoint>(x(), y()),
        std::make_shared<TransformTool::ControlPoint>(x() + width(), y() + height()), transformOptions(), rotation());
}

void ShapeMpcMpr::setTransformData(const TransformTool::TransformDataPtr& data)
{
    m_transformData = data;
    if (auto box = std::dynamic_pointer_cast<RectangularTransformData>(data)) {
        const auto b = box->boundsCorrected();
        setX(b.x);
        setY(b.y);
        setWidth(b.width);
        setHeight(b.height);
        m_isHorizontalFlip = box->isFlippedHorizontally();
        m_isVerticalFlip = box->isFlippedVertically();
        if (box->rotation != m_rotation
            && (transformOptions() & TransformTool::Types::RectangularTransformOptions::SHOW_ROTATION)) {
            m_rotation = box->rotation + (m_isVerticalFlip ? 180 : 0);
            m_rotateTransform->setPivotAtCentre(true);
            m_rotateTransform->setAngle(box->rotation);
        }
    }
    dispatchShapeEvent(events::ShapeEvent::SHAPE_UPDATED);
}

}  // namespace riaFramework::data
