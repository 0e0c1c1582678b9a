#pragma once

#include "gui/utils/AdvancedCursorManager.h"

namespace applications::common::gui::cursorManager {

// The editor's cursor manager: the toolkit's cursors, with the replace cursor of a drop ahead of them all.
class RIACursorManager : public ::gui::utils::AdvancedCursorManager {
    PLATFORM_CLASS_NAME("applications.common.gui.cursorManager::RIACursorManager", ::gui::utils::AdvancedCursorManager)
public:
    static constexpr int REPLACE = 256;

protected:
    virtual bool isReplace(int mask) const { return (mask & REPLACE) != 0; }
    std::vector<std::optional<CursorEntry>> createCursors() override;
};

}  // namespace applications::common::gui::cursorManager
