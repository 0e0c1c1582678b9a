#pragma once

#include "platform/core/ClassName.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/StyleDeclaration.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gui::utils {

// Chooses the pointer cursor from a mask of mode bits: the first entry of an ordered table whose mode
// is in the mask shows, at the cursor stack's middle priority. Pictures come from the style declaration
// ".advancedCursorManager". Built in two steps (construct, then initialize()) so that a variant's
// createCursors() is the one that builds the table.
class AdvancedCursorManager {
    PLATFORM_CLASS_NAME("gui.utils::AdvancedCursorManager")
public:
    static constexpr int NORMAL = 0;
    static constexpr int HOVER = 1;
    static constexpr int DRAGGING = 2;
    static constexpr int DRAGGING_REJECT = 8;
    static constexpr int DRAGGING_COPY = 16;
    static constexpr int DRAGGING_LINK = 32;
    static constexpr int H_RESIZE = 64;
    static constexpr int H_RESIZE_DRAGGING = 128;
    static constexpr int TTS_MODE = 1024;
    static constexpr int HAND_CURSOR = 2048;

    static inline const std::string STYLE_SELECTOR = ".advancedCursorManager";

    // One table entry: the mode test, the picture class and the hot-spot offset.
    struct CursorEntry {
        std::function<bool(int)> test;
        platform::ui::ClassFactoryPtr cursorClass;
        double x = 0;
        double y = 0;
    };

    AdvancedCursorManager() = default;
    virtual ~AdvancedCursorManager() = default;

    // The single manager, made on first use. Setting one initialises it when needed; null drops it.
    static AdvancedCursorManager& instance();
    static void setInstance(std::shared_ptr<AdvancedCursorManager> manager);

    // Looks the style declaration up and builds the table; later calls do nothing.
    void initialize();

    void addMode(int mode, double x = 0, double y = 0);
    void removeMode(int mode);
    int mode() const { return m_mode; }
    bool prevent() const { return m_prevent; }
    void setPrevent(bool value);
    const platform::ui::StyleDeclarationPtr& styleDeclaration() const { return m_styleDeclaration; }
    // The table in priority order; empty entries are none.
    const std::vector<std::optional<CursorEntry>>& cursors() const { return m_cursors; }

    virtual bool isHover(int mask) const { return (mask & HOVER) != 0; }
    virtual bool isDragging(int mask) const { return (mask & DRAGGING) != 0; }
    virtual bool isDraggingReject(int mask) const { return (mask & DRAGGING_REJECT) != 0; }
    virtual bool isDraggingCopy(int mask) const { return (mask & DRAGGING_COPY) != 0; }
    virtual bool isDraggingLink(int mask) const { return (mask & DRAGGING_LINK) != 0; }
    virtual bool isHResize(int mask) const { return (mask & H_RESIZE) != 0; }
    virtual bool isHResizeDragging(int mask) const { return (mask & H_RESIZE_DRAGGING) != 0; }
    virtual bool isHandCursor(int mask) const { return (mask & HAND_CURSOR) != 0; }
    virtual bool isTTS(int mask) const { return (mask & TTS_MODE) != 0; }

protected:
    virtual std::vector<std::optional<CursorEntry>> createCursors();
    // None when the declaration holds no picture under the property.
    virtual std::optional<CursorEntry> createCursor(std::function<bool(int)> test,
        const platform::ui::StyleDeclarationPtr& declaration, const std::string& styleProperty, bool centered = true);
    virtual void updateCursor(double x = 0, double y = 0);

private:
    int m_mode = NORMAL;
    bool m_prevent = false;
    bool m_initialized = false;
    platform::ui::StyleDeclarationPtr m_styleDeclaration;
    std::vector<std::optional<CursorEntry>> m_cursors;
};

}  // namespace gui::utils
