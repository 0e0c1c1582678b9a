/*
 * Draws the copies by stepping live properties through the modifiers, so the geometries really
 * change during the loop and get their saved values back at the end.
 */
#include "platform/vector/Repeater.h"

namespace platform::vector {

void Repeater::draw(display::Graphics& graphics, const std::optional<display::geom::Rectangle>& rect)
{
    if (!visible() || !m_initialized || m_count < 1 || m_geometry.empty())
        return;
    std::vector<double> saved;
    saved.reserve(m_modifiers.size());
    for (const auto& modifier : m_modifiers)
        saved.push_back(modifier.get ? modifier.get() : 0);

    // Worked out once, before any step, so that all copies turn about the same pivot.
    display::geom::Matrix turn;
    if (transform() && !transform()->isIdentity()) {
        const auto pivotBounds = m_owner ? m_owner->bounds() : m_geometry.front()->bounds();
        turn = transform()->matrix(pivotBounds);
    }
    for (int copy = 0; copy < m_count; ++copy) {
        // Steps add up: 10 with step 5 draws at 10, 15 and 20 for three copies.
        if (copy > 0)
            for (const auto& modifier : m_modifiers)
                if (modifier.get && modifier.set)
                    modifier.set(modifier.get() + modifier.step);
        for (const auto& item : m_geometry) {
            if (!item || !item->visible())
                continue;
            // The path must be rebuilt from the stepped values before its matrix and bounds are
            // read.
            item->preDraw();
            auto matrix = item->renderMatrix();
            matrix.concat(turn);
            item->drawWith(graphics, rect ? *rect : item->bounds(), matrix);
        }
    }
    for (std::size_t i = 0; i < m_modifiers.size(); ++i)
        if (m_modifiers[i].set)
            m_modifiers[i].set(saved[i]);
}

}  // namespace platform::vector
