#pragma once

#include "platform/ui/ItemRenderer.h"

#include <memory>
#include <string>

namespace platform::ui {

class StyleableTextField;

// The mobile list row: its label in a styleable text field (one line, not selectable, not editable),
// inside the paddings of the styles "paddingLeft", "paddingRight", "paddingTop" and "paddingBottom"
// (PADDING where unset) and centred vertically, over the background of ItemRenderer (selected and
// pressed rows). Subclasses reach the field through labelDisplay() to change its lines and wrapping.
class LabelItemRenderer : public ItemRenderer {
    PLATFORM_CLASS_NAME("platform.ui::LabelItemRenderer", ItemRenderer)
public:
    LabelItemRenderer();
    ~LabelItemRenderer() override;

    void setLabel(const std::string& value) override;

    // The text part; null before the children are created.
    const std::shared_ptr<StyleableTextField>& labelDisplay() const { return m_labelDisplay; }

protected:
    void createChildren() override;
    void measure() override;
    void layoutContents(double unscaledWidth, double unscaledHeight) override;

    // A padding style, PADDING when it is unset or not a number.
    double padding(const std::string& style) const;

private:
    std::shared_ptr<StyleableTextField> m_labelDisplay;
};

using LabelItemRendererPtr = std::shared_ptr<LabelItemRenderer>;

}  // namespace platform::ui
