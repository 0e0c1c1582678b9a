/*
 * Builds the cursor table by placing the replace entry first and appending the base class's
 * entries in their own order.
 */
#include "riaFramework/common/gui/cursorManager/RIACursorManager.h"

namespace applications::common::gui::cursorManager {

std::vector<std::optional<RIACursorManager::CursorEntry>> RIACursorManager::createCursors()
{
    std::vector<std::optional<CursorEntry>> table;
    table.push_back(createCursor([this](int mask) { return isReplace(mask); }, styleDeclaration(), "replace"));
    // Empty entries are moved across too, so the base table keeps its spacing.
    for (auto& entry : AdvancedCursorManager::createCursors())
        table.push_back(std::move(entry));
    return table;
}

}  // namespace applications::common::gui::cursorManager
