/*
 * Keeps the inline placeholder's visibility in step with its hidden-by-placement flag, and takes
 * transform data only while the transform tool is shown.
 */
#include "riaFramework/data/ShapeMpcInline.h"

#include "riaFramework/data/IShapeVisitor.h"

namespace riaFramework::data {

void ShapeMpcInline::accept(IShapeVisitor& visitor)
{
    visitor.visitMpcInline(std::static_pointer_cast<ShapeMpcInline>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeMpcInline::clone(const std::shared_ptr<ShapeBasic>& target)
{
    return clonePlaceholder<ShapeMpcInline>(target);
}

void ShapeMpcInline::setTransformData(const TransformTool::TransformDataPtr& data)
{
    if (showTransformTool())
        ShapeMpcMpr::setTransformData(data);
}

void ShapeMpcInline::setIsHiddenByInline(bool value)
{
    // Stored before the call below, because setVisible reads this flag: clearing it with the old
    // true still in place would leave the placeholder hidden.
    m_isHiddenByInline = value;
    setVisible(!value);
}

void ShapeMpcInline::setVisible(bool value)
{
    setVisibleUnless(value, m_isHiddenByInline);
}

}  // namespace riaFramework::data
