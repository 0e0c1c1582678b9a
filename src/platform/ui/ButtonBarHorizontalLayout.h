#pragma once

#include "platform/ui/LayoutBase.h"

namespace platform::ui {

// The row of a button bar. Sized to its measure, each button takes its preferred width; given any
// other width, the buttons share it equally (whole pixels, the first ones taking the remainder). Every
// button takes the full height.
class ButtonBarHorizontalLayout : public LayoutBase {
    PLATFORM_CLASS_NAME("platform.ui::ButtonBarHorizontalLayout", LayoutBase)
public:
    double gap() const { return m_gap; }
    void setGap(double value);

    void measure() override;
    void updateDisplayList(double width, double height) override;

private:
    double m_gap = 0;
};

}  // namespace platform::ui
