#pragma once

#include "platform/ui/UIComponent.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform::text {
class TextField;
}

namespace platform::ui {

// A line (or lines, at its breaks) of text that cannot be edited. The text shows in the styles
// "fontFamily", "fontSize", "fontWeight" ("bold"), "color" and "textAlign" (left, center, right),
// which it inherits from the components above it. It measures as its text plus the field's gutters.
//
// With word wrap the text breaks into lines at the width the label is given. With a number of
// displayed lines, text that needs more lines (or, on one line without wrap, more width) is cut and
// ends in TRUNCATION_INDICATOR; with the truncation tip on, a cut label shows its whole text as its
// tool tip.
class Label : public UIComponent {
    PLATFORM_CLASS_NAME("platform.ui::Label", UIComponent)
public:
    static inline const std::string DEFAULT_FONT_FAMILY = "Arial";
    static constexpr double DEFAULT_FONT_SIZE = 12;
    static inline const std::string TRUNCATION_INDICATOR = "...";

    Label();
    ~Label() override;

    // The whole text, also while the label shows it cut.
    const std::string& text() const { return m_text; }
    void setText(const std::string& value);

    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool value);
    // The most lines shown; 0 shows them all.
    int32_t maxDisplayedLines() const { return m_maxDisplayedLines; }
    void setMaxDisplayedLines(int32_t value);
    bool showTruncationTip() const { return m_showTruncationTip; }
    void setShowTruncationTip(bool value);
    // Whether the text shown was cut at the last layout.
    bool isTruncated() const { return m_truncated; }

    // The height of one line of the label's font, gutters excluded.
    double lineHeight();

    // The field that shows the text.
    const std::shared_ptr<text::TextField>& textDisplay() const { return m_field; }

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void styleChanged(const std::string& styleProp) override;

private:
    void applyFormat();
    // Lays the whole text out at the width and cuts it when it does not fit.
    void fitText(double width);
    bool fits(double width) const;
    double heightOfLines(int32_t lines) const;
    void updateTruncationTip();

    std::string m_text;
    std::shared_ptr<text::TextField> m_field;
    bool m_formatInvalid = true;
    bool m_wordWrap = false;
    int32_t m_maxDisplayedLines = 0;
    bool m_showTruncationTip = false;
    bool m_truncated = false;
    double m_measuredAtWidth = NO_SIZE;  // the width a wrapped measure used
    double m_laidOutWidth = NO_SIZE;     // the width of the last layout
    std::string m_tipSet;                // the tool tip the label gave itself, if any
};

using LabelPtr = std::shared_ptr<Label>;

}  // namespace platform::ui
