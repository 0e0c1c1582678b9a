#include "riaFramework/data/ShapeMultiLineText.h"

#include "riaFramework/factories/IShapeVisitor.h"

namespace riaFramework::data {

ShapeMultiLineText::ShapeMultiLineText(double x, double y, double width, double height)
    : ShapeTLFBox(x, y, width, height)
{
    // The base applied its stroke before this kind could say that it always draws one.
    applyStroke();
}

void ShapeMultiLineText::accept(factories::IShapeVisitor& visitor)
{
    visitor.visitMultiLineText(std::static_pointer_cast<ShapeMultiLineText>(shared_from_this()));
}

std::shared_ptr<ShapeTLFBox> ShapeMultiLineText::createClone(const std::shared_ptr<ShapeBasic>& target)
{
    return targetOr<ShapeMultiLineText>(target, x(), y(), width(), height());
}

}  // namespace riaFramework::data
