/*
 * Gives the multi-line text box its outline at construction, and supplies the visitor call and the
 * copy target of its kind.
 */
#include "riaFramework/data/ShapeMultiLineText.h"

#include "riaFramework/data/IShapeVisitor.h"

namespace riaFramework::data {

ShapeMultiLineText::ShapeMultiLineText(double x, double y, double width, double height)
    : ShapeTLFBox(x, y, width, height)
{
    // Drawn from the start: this kind always has its stroke.
    Geometry::setStroke(ShapeTextBox::stroke());
}

void ShapeMultiLineText::accept(IShapeVisitor& visitor)
{
    visitor.visitMultiLineText(std::static_pointer_cast<ShapeMultiLineText>(shared_from_this()));
}

std::shared_ptr<ShapeTLFBox> ShapeMultiLineText::createClone(const std::shared_ptr<ShapeBasic>& target)
{
    // Uses the target if there is one, otherwise a new box with this position and size, whose
    // constructor sets the stroke again.
    return targetOr<ShapeMultiLineText>(target, x(), y(), width(), height());
}

}  // namespace riaFramework::data
