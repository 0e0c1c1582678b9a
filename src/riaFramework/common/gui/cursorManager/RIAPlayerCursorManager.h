#pragma once

#include "gui/utils/AdvancedCursorManager.h"

namespace applications::common::gui::cursorManager {

// The cursors of slide playback, in place of the toolkit's: its own bits, three of which (hover, dragging,
// text-to-speech) take over the toolkit's tests; 8, 16 and 32 mean pencil, fill and eraser here.
class RIAPlayerCursorManager : public ::gui::utils::AdvancedCursorManager {
    PLATFORM_CLASS_NAME(
        "applications.common.gui.cursorManager::RIAPlayerCursorManager", ::gui::utils::AdvancedCursorManager)
public:
    static constexpr int PENCIL = 8;
    static constexpr int FILL = 16;
    static constexpr int ERASER = 32;
    static constexpr int HOVER_ACTION = 128;
    static constexpr int HOVER = 256;
    static constexpr int DRAGGING = 512;
    static constexpr int TTS_MODE = 1024;
    static constexpr int MAGNIFYING_MODE = 2048;
    static constexpr int SPOTLIGHT = 4096;

    bool isHover(int mask) const override { return (mask & HOVER) != 0; }
    bool isDragging(int mask) const override { return (mask & DRAGGING) != 0; }
    bool isTTS(int mask) const override { return (mask & TTS_MODE) != 0; }

protected:
    virtual bool isHoverAction(int mask) const { return (mask & HOVER_ACTION) != 0; }
    virtual bool isMagnifying(int mask) const { return (mask & MAGNIFYING_MODE) != 0; }
    virtual bool isSpotlight(int mask) const { return (mask & SPOTLIGHT) != 0; }
    virtual bool isPencil(int mask) const { return (mask & PENCIL) != 0; }
    virtual bool isFill(int mask) const { return (mask & FILL) != 0; }
    virtual bool isEraser(int mask) const { return (mask & ERASER) != 0; }
    std::vector<std::optional<CursorEntry>> createCursors() override;
};

}  // namespace applications::common::gui::cursorManager
