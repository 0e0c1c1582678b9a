/*
 * Builds the cursor table with the level-adjust entry at its head and the inherited entries moved
 * in behind it, in their own order. The entry's test goes through the virtual isLevelAdjust().
 */
#include "applications/cinefold/gui/timeline/CustomCursorManager.h"

namespace applications::cinefold::gui {

std::vector<std::optional<CustomCursorManager::CursorEntry>> CustomCursorManager::createCursors()
{
    std::vector<std::optional<CursorEntry>> table;
    table.push_back(createCursor([this](int mask) { return isLevelAdjust(mask); }, styleDeclaration(), "levelAdjust"));
    auto base = AdvancedCursorManager::createCursors();
    table.insert(table.end(), std::make_move_iterator(base.begin()), std::make_move_iterator(base.end()));
    return table;
}

}  // namespace applications::cinefold::gui
