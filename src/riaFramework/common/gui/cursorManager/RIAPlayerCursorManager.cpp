/*
 * Builds the playback cursor table from a list that pairs each mask test with a style name. The
 * base class's version is not called, so the table holds only these rows, in the order listed.
 */
#include "riaFramework/common/gui/cursorManager/RIAPlayerCursorManager.h"

namespace applications::common::gui::cursorManager {

std::vector<std::optional<RIAPlayerCursorManager::CursorEntry>> RIAPlayerCursorManager::createCursors()
{
    using Test = bool (RIAPlayerCursorManager::*)(int) const;
    // The tests are virtual, so a call through these pointers still reaches a subclass's override.
    const std::pair<Test, const char*> rows[] = {
        {&RIAPlayerCursorManager::isHoverAction, "hoverAction"},
        {&RIAPlayerCursorManager::isHover, "hover"},
        {&RIAPlayerCursorManager::isDragging, "dragging"},
        {&RIAPlayerCursorManager::isTTS, "ttsMode"},
        {&RIAPlayerCursorManager::isMagnifying, "magnifyingMode"},
        {&RIAPlayerCursorManager::isSpotlight, "spotlight"},
        {&RIAPlayerCursorManager::isPencil, "pencil"},
        {&RIAPlayerCursorManager::isFill, "fill"},
        {&RIAPlayerCursorManager::isEraser, "eraser"},
    };
    std::vector<std::optional<CursorEntry>> table;
    for (const auto& row : rows) {
        // The closure copies the member pointer, because the rows are gone once this method
        // returns. It also holds this, so it must not outlive the manager.
        const auto test = row.first;
        table.push_back(
            createCursor([this, test](int mask) { return (this->*test)(mask); }, styleDeclaration(), row.second));
    }
    return table;
}

}  // namespace applications::common::gui::cursorManager
