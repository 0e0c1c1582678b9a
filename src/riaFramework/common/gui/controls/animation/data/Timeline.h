#pragma once

#include "platform/core/EventDispatcher.h"

#include <cstdint>

namespace applications::common::gui::controls::animation::data {

// The bounds and scale of an animation timeline, and the view state of a timeline editor: zoom (kept
// within -MAX_ZOOM .. MAX_ZOOM), position and scroll position, each announcing "propertyChange".
class Timeline : public platform::core::EventDispatcher {
    PLATFORM_CLASS_NAME("applications.common.gui.controls.animation.data::Timeline", platform::core::EventDispatcher)
public:
    // The longest timeline, ms: the delay and duration of every animation fit in it.
    static constexpr uint32_t MAX = 60000;
    static constexpr uint32_t PIXEL_TO_MS_RATIO = 10;
    static constexpr uint32_t MAX_ZOOM = 3;
    static constexpr uint32_t GRID_SIZE = 250;
    static constexpr uint32_t MARKINGS_STEP = 4;

    static Timeline& instance();

    int32_t zoom() const { return m_zoom; }
    void setZoom(int32_t value);
    uint32_t position() const { return m_position; }
    void setPosition(uint32_t value);
    double scrollPosition() const { return m_scrollPosition; }
    void setScrollPosition(double value);

private:
    Timeline() = default;

    int32_t m_zoom = 0;
    uint32_t m_position = 0;
    double m_scrollPosition = 0;
};

}  // namespace applications::common::gui::controls::animation::data
