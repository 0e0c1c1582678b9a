#pragma once

#include "platform/ui/UIComponent.h"

#include <string>

namespace platform::ui {

// A scroll bar of a scroller: a track and a thumb whose length shows the page size against the range.
class ScrollBar : public UIComponent {
    PLATFORM_CLASS_NAME("platform.ui::ScrollBar", UIComponent)
public:
    static constexpr double THICKNESS = 8;
    static constexpr uint32_t TRACK_COLOR = 0xE0E0E0;
    static constexpr uint32_t THUMB_COLOR = 0x808080;

    explicit ScrollBar(bool vertical);

    bool vertical() const { return m_vertical; }
    double maximum() const { return m_maximum; }
    double pageSize() const { return m_pageSize; }
    double value() const { return m_value; }
    // The range is 0 to maximum; the value is kept in it.
    void setRange(double maximum, double pageSize, double value);

protected:
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;

private:
    bool m_vertical;
    double m_maximum = 0;
    double m_pageSize = 0;
    double m_value = 0;
};

}  // namespace platform::ui
