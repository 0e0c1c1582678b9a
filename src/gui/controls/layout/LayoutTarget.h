#pragma once

#include "platform/core/ClassName.h"

#include <cstdint>
#include <memory>

namespace platform::ui {
class UIComponent;
}

namespace gui::controls::layout {

// One item's start and end values (position, scale, size) for the layout tween, with a buffer that
// takes new values while the item moves.
class LayoutTarget {
    PLATFORM_CLASS_NAME("gui.controls.layout::LayoutTarget")
public:
    static constexpr uint32_t TARGET_STATE_REMOVED = 0;
    static constexpr uint32_t TARGET_STATE_POSITIONED = 1;
    static constexpr uint32_t TARGET_STATE_ADDED = 2;

    // With an item, the buffer is made too.
    explicit LayoutTarget(const std::shared_ptr<platform::ui::UIComponent>& item = nullptr);

    double scaleX = 1, scaleY = 1;
    double startScaleX = 1, startScaleY = 1;
    double x = 0, y = 0;
    double startX = 0, startY = 0;
    double unscaledWidth = 0, unscaledHeight = 0;
    double startUnscaledWidth = 0, startUnscaledHeight = 0;
    double animationSpeed = 0.25;
    // Held weakly: a target does not keep its item alive.
    std::weak_ptr<platform::ui::UIComponent> item;
    bool isDirty = false;
    bool active = false;
    // Links of the engine's list.
    LayoutTarget* prevNode = nullptr;
    LayoutTarget* nextNode = nullptr;
    bool onlyPosTween = false;
    bool cacheAsBitmap = false;
    uint32_t state = TARGET_STATE_ADDED;

    // Marks the target dirty and hands out the buffer (null for a target made without an item).
    LayoutTarget* bufferTarget();
    // Takes over the buffer's start and end values and speed, and clears the dirty mark.
    void updateBuffer();

private:
    std::unique_ptr<LayoutTarget> m_buffer;
};

using LayoutTargetPtr = std::shared_ptr<LayoutTarget>;

}  // namespace gui::controls::layout
