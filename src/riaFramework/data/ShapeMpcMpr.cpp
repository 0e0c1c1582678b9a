/*
 * Sends the placeholder to its own visitor method and hands copying and box transforms to helpers
 * shared through its bases.
 */
#include "riaFramework/data/ShapeMpcMpr.h"

#include "riaFramework/data/IShapeVisitor.h"

namespace riaFramework::data {

void ShapeMpcMpr::accept(IShapeVisitor& visitor)
{
    visitor.visitMpcMpr(std::static_pointer_cast<ShapeMpcMpr>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeMpcMpr::clone(const std::shared_ptr<ShapeBasic>& target)
{
    // The type named here is the kind created when there is no target, so a derived kind needs its
    // own override.
    return clonePlaceholder<ShapeMpcMpr>(target);
}

TransformTool::TransformDataPtr ShapeMpcMpr::transformData()
{
    return unflippedTransformData();
}

void ShapeMpcMpr::setTransformData(const TransformTool::TransformDataPtr& data)
{
    applyBoxTransformData(data);
}

}  // namespace riaFramework::data
