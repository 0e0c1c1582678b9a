/*
 * Copies a box's paints, building the new fill from the fill type together with the current fill.
 */
#include "riaFramework/data/ShapeRectangular.h"

#include "riaFramework/utils/FormattingUtils.h"

namespace riaFramework::data {

void ShapeRectangular::copyPaintsInto(ShapeRectangular& target) const
{
    target.setFill(utils::FormattingUtils::cloneFill(m_fillType, fill()));
    target.m_fillType = m_fillType;
    copyStrokeInto(target);
}

}  // namespace riaFramework::data
