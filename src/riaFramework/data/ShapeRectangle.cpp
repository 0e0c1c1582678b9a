/*
 * Supplies the rectangle's visitor call and its copy, which the shared box helper builds in full.
 */
#include "riaFramework/data/ShapeRectangle.h"

#include "riaFramework/data/IShapeVisitor.h"

namespace riaFramework::data {

void ShapeRectangle::accept(IShapeVisitor& visitor)
{
    visitor.visitRectangle(std::static_pointer_cast<ShapeRectangle>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeRectangle::clone(const std::shared_ptr<ShapeBasic>& target)
{
    return cloneBox<ShapeRectangle>(target);
}

}  // namespace riaFramework::data
