/*
 * Copies the stroke's settings into a new line style; the reference box plays no part, as the
 * colour is uniform.
 */
#include "platform/vector/SolidStroke.h"

namespace platform::vector {

display::LineStyle SolidStroke::lineStyle(const display::geom::Rectangle&) const
{
    display::LineStyle line;
    line.thickness = m_weight;
    line.color = m_color;
    line.alpha = m_alpha;
    line.pixelHinting = m_pixelHinting;
    line.caps = m_caps;
    line.joints = m_joints;
    return line;
}

}  // namespace platform::vector
