#pragma once

#include "platform/ui/UIComponent.h"

#include <memory>
#include <string>

namespace platform::text {
class TextField;
}

namespace platform::ui {

// A text field that takes its format from its styles ("fontFamily", "fontSize", "fontWeight", "color",
// "textAlign"...), inherited from the components above it, for the text of mobile skins and item
// renderers. Plain or HTML text, editable or not, selectable or not, one line or several, with or
// without word wrap. It measures as its text plus the field's gutters; wrapped text is as high as its
// lines at the width it is given. Styles apply at the next commit, or at once with commitStyles().
class StyleableTextField : public UIComponent {
    PLATFORM_CLASS_NAME("platform.ui::StyleableTextField", UIComponent)
public:
    StyleableTextField();
    ~StyleableTextField() override;

    std::string text() const;
    void setText(const std::string& value);
    // The legacy HTML subset; the markup's own formats go over the styles' format.
    std::string htmlText() const;
    void setHtmlText(const std::string& markup);

    bool editable() const;
    void setEditable(bool value);
    bool selectable() const;
    void setSelectable(bool value);
    bool multiline() const;
    void setMultiline(bool value);
    bool wordWrap() const;
    void setWordWrap(bool value);

    // Applies the text styles now.
    void commitStyles();

    // The laid-out text's size, gutters excluded.
    double textWidth();
    double textHeight();

    const std::shared_ptr<text::TextField>& textDisplay() const { return m_field; }

protected:
    void commitProperties() override;
    void measure() override;
    void updateDisplayList(double unscaledWidth, double unscaledHeight) override;
    void styleChanged(const std::string& styleProp) override;

private:
    void onFieldChange(core::Event& event);
    void changed();

    std::shared_ptr<text::TextField> m_field;
    bool m_stylesInvalid = true;
    bool m_html = false;
    std::string m_htmlText;
    double m_laidOutWidth = NO_SIZE;
};

using StyleableTextFieldPtr = std::shared_ptr<StyleableTextField>;

}  // namespace platform::ui
