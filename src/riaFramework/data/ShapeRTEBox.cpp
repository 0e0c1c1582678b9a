/*
 * Gives the editor's text box its own visitor method, and a copy target of its own kind with the
 * same position and size.
 */
#include "riaFramework/data/ShapeRTEBox.h"

#include "riaFramework/data/IShapeVisitor.h"

namespace riaFramework::data {

void ShapeRTEBox::accept(IShapeVisitor& visitor)
{
    visitor.visitRTE(std::static_pointer_cast<ShapeRTEBox>(shared_from_this()));
}

std::shared_ptr<ShapeTLFBox> ShapeRTEBox::createClone(const std::shared_ptr<ShapeBasic>& target)
{
    return targetOr<ShapeRTEBox>(target, x(), y(), width(), height());
}

}  // namespace riaFramework::data
