#pragma once

#include "platform/ui/LayoutBase.h"

#include <string>

namespace platform::ui {

// Places the elements one after another along one axis with a gap and paddings; percent sizes along
// the axis share the space the other elements leave, in proportion (a total above 100 is scaled down),
// within each element's minimum and maximum. The base of the vertical and horizontal layouts.
class LinearLayout : public LayoutBase {
    PLATFORM_CLASS_NAME("platform.ui::LinearLayout", LayoutBase)
public:
    double gap() const { return m_gap; }
    void setGap(double value);
    double paddingLeft() const { return m_paddingLeft; }
    double paddingRight() const { return m_paddingRight; }
    double paddingTop() const { return m_paddingTop; }
    double paddingBottom() const { return m_paddingBottom; }
    void setPaddingLeft(double value);
    void setPaddingRight(double value);
    void setPaddingTop(double value);
    void setPaddingBottom(double value);
    // All four paddings.
    void setPadding(double value);
    // HorizontalAlign and VerticalAlign values; another text throws platform::Error.
    const std::string& horizontalAlign() const { return m_horizontalAlign; }
    const std::string& verticalAlign() const { return m_verticalAlign; }
    void setHorizontalAlign(const std::string& value);
    void setVerticalAlign(const std::string& value);

    void measure() override;
    void updateDisplayList(double width, double height) override;

protected:
    LinearLayout(bool vertical, const std::string& horizontalAlign, const std::string& verticalAlign);

private:
    void setAndInvalidate(double& field, double value);

    bool m_vertical;
    double m_gap = 6;
    double m_paddingLeft = 0;
    double m_paddingRight = 0;
    double m_paddingTop = 0;
    double m_paddingBottom = 0;
    std::string m_horizontalAlign;
    std::string m_verticalAlign;
};

}  // namespace platform::ui
