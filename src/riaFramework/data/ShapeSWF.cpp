/*
 * Movie pictures behave as images do, but visitors get them as their own kind, and a copy made
 * without a target stays a movie picture.
 */
#include "riaFramework/data/ShapeSWF.h"

#include "riaFramework/data/IShapeVisitor.h"

namespace riaFramework::data {

void ShapeSWF::accept(IShapeVisitor& visitor)
{
    visitor.visitSWF(std::static_pointer_cast<ShapeSWF>(shared_from_this()));
}

std::shared_ptr<IShape> ShapeSWF::clone(const std::shared_ptr<ShapeBasic>& target)
{
    return ShapeImage::clone(target ? target : std::make_shared<ShapeSWF>(x(), y(), width(), height()));
}

}  // namespace riaFramework::data
