#pragma once

#include "gui/utils/AdvancedCursorManager.h"

namespace applications::cinefold::gui {

// The editor's cursor manager: the toolkit's modes with one more, adjusting an envelope line, whose cursor
// (style "levelAdjust") comes before every other.
class CustomCursorManager : public ::gui::utils::AdvancedCursorManager {
    PLATFORM_CLASS_NAME("applications.cinefold.gui::CustomCursorManager", ::gui::utils::AdvancedCursorManager)
public:
    static constexpr int LEVEL_ADJUST = 256;

    virtual bool isLevelAdjust(int mask) const { return (mask & LEVEL_ADJUST) != 0; }

protected:
    std::vector<std::optional<CursorEntry>> createCursors() override;
};

}  // namespace applications::cinefold::gui
