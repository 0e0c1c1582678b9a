/*
 * Cycles the theme index: with three themes, successive calls give 0, 1, 2, 0.
 */
#include "applications/cinefold/data/ThemeGroup.h"

namespace applications::cinefold::data {

int32_t ThemeGroup::next()
{
    ++m_currentIndex;
    // An empty group also gives 0, which is then no valid position in themes().
    if (m_currentIndex >= static_cast<int32_t>(m_themes.size()))
        m_currentIndex = 0;
    return m_currentIndex;
}

}  // namespace applications::cinefold::data
