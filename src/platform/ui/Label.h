#pragma once

#include "platform/ui/UIComponent.h"

#include <memory>
#include <string>

namespace platform::text {
class TextField;
}

namespace platform::ui {

// A line (or lines, at its breaks) of text that cannot be edited. The text shows in the styles
// "fontFamily", "fontSize", "fontWeight" ("bold"), "color" and "textAlign" (left, center, right),
// which it inherits from the components above it. It measures as its text plus the field's gutters.
class Label : public UIComponent {
    PLATFORM_CLASS_NAME("platform.ui::Label", UIComponent)
public:
    static inline const std::string DEFAULT_FONT_FAMILY = "Arial";
    static constexpr double DEFAULT_FONT_SIZE = 12;

    Label();
    ~Label() override;

    const std::string& text() const { return m_text; }
    void setText(const std::string& value);

    // The field that shows the text.
    const std::shared_ptr<text::TextField>& textDisplay() const { return m_field; }

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void styleChanged(const std::string& styleProp) override;

private:
    void applyFormat();

    std::string m_text;
    std::shared_ptr<text::TextField> m_field;
    bool m_formatInvalid = true;
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace platform::ui
