#pragma once

#include "platform/ui/UIComponent.h"

#include <memory>
#include <string>

namespace platform::text {
class TextField;
}

namespace platform::ui {

// A small box of text over everything else. Its first child is its skin, made from the style
// "borderSkin" (ToolTipBorder without one) and sized to the tip; a change of that style (a style name
// too) puts a new skin in its place at once; the text lies over it in the tip's
// text styles, wrapped at MAX_WIDTH; its text colour is dark on the plain box and white on an error tip
// unless the tip's own styles (not "global") name one. The style "borderStyle" gives the shape: TOOL_TIP, a plain box, or
// an error tip with a pointer on the side it names (ERROR_TIP_ABOVE: the tip stands above the point,
// its pointer at its bottom). A tip takes no pointer input.
class ToolTip : public UIComponent {
    PLATFORM_CLASS_NAME("platform.ui::ToolTip", UIComponent)
public:
    static inline const std::string BORDER_SKIN = "borderSkin";
    static inline const std::string BORDER_STYLE = "borderStyle";
    static inline const std::string TOOL_TIP = "toolTip";
    static inline const std::string ERROR_TIP_ABOVE = "errorTipAbove";
    static inline const std::string ERROR_TIP_BELOW = "errorTipBelow";
    static inline const std::string ERROR_TIP_RIGHT = "errorTipRight";
    static constexpr double MAX_WIDTH = 300;
    static constexpr double PADDING_X = 4;
    static constexpr double PADDING_Y = 2;
    // Room the pointer of an error tip takes beside the box.
    static constexpr double POINTER_SIZE = 7;

    ToolTip();
    ~ToolTip() override;

    const std::string& text() const { return m_text; }
    void setText(const std::string& value);

    // TOOL_TIP unless the style says otherwise.
    std::string borderStyle() const;
    // One of the four shapes; another text throws platform::Error.
    void setBorderStyle(const std::string& value);
    bool isErrorTip() const;

    // The first child.
    const std::shared_ptr<display::DisplayObject>& skin() const { return m_skin; }
    const std::shared_ptr<text::TextField>& textDisplay() const { return m_field; }

protected:
    void createChildren() override;
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void styleChanged(const std::string& styleProp) override;

private:
    struct Insets {
        double left, top, right, bottom;
    };
    Insets insets() const;
    // Makes the skin when there is none or its class changed.
    void updateSkin();
    void applyFormat();

    std::string m_text;
    std::shared_ptr<display::DisplayObject> m_skin;
    std::shared_ptr<ClassFactory> m_skinClass;  // null for the default skin
    std::shared_ptr<text::TextField> m_field;
    bool m_formatInvalid = true;
};

using ToolTipPtr = std::shared_ptr<ToolTip>;

}  // namespace platform::ui
