/*
 * Starts a plain fill; the reference box and transform do not affect it.
 */
#include "platform/vector/SolidFill.h"

namespace platform::vector {

void SolidFill::begin(display::Graphics& graphics, const display::geom::Rectangle&, const display::geom::Matrix&) const
{
    graphics.beginFill(m_color, m_alpha);
}

}  // namespace platform::vector
