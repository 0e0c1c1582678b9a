#pragma once

#include "platform/core/Variant.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFormat.h"

#include <memory>
#include <optional>
#include <string>

namespace riaFramework::controllers {
class RichTextViewEditorController;
}

namespace riaFramework::richText {

// A classic rich-text field: legacy markup shown in embedded fonts, one text style applied at a time
// to the selection (or to the format of the text typed next), bold and italic chosen by what the
// current font family offers. It announces markup changes, the format at the caret and the start and
// end of editing.
class RichTextView : public platform::text::TextField {
    PLATFORM_CLASS_NAME("riaFramework.richText::RichTextView", platform::text::TextField)
public:
    // Read at construction: advanced anti-aliasing.
    static inline bool USE_ADVANCED_ANTIALIASTYPE = true;
    static inline const std::string TEXT_CHANGED = "textChanged";

    RichTextView();

    // Sets the markup, then sends "textChanged" (also for the same markup).
    void setHtmlText(const std::string& markup);
    using TextField::htmlText;

    // Applies one style (a TextStyles key) and gives the field the focus on the next pass.
    void setTextStyles(const std::string& style, const platform::core::Variant& value = {});
    // Reports the format at the caret and keeps the selection's format for the text typed next.
    void getTextStyles();

    // At the caret (the first character when the caret stands at the end), or common to the selection;
    // none for an empty field.
    std::optional<platform::text::TextFormat> currentTextFormat() const;
    // Becomes the kept caret format, the default format and the last reported format.
    void setCurrentTextFormat(const platform::text::TextFormat& format);

    // "textFormatChange" with the format before the end of the selection; nothing for an empty field.
    void raiseTextFormatChange();
    void raiseTextStartEditing();
    void raiseTextFinishEditing();

    const std::shared_ptr<controllers::RichTextViewEditorController>& controller() const { return m_controller; }
    void setController(std::shared_ptr<controllers::RichTextViewEditorController> controller)
    {
        m_controller = std::move(controller);
    }

    const std::optional<platform::text::TextFormat>& previousTextFormat() const { return m_previousTextFormat; }
    const std::optional<platform::text::TextFormat>& lastReportedFormat() const { return m_lastReportedFormat; }
    bool textFormatChanged() const { return m_textFormatChanged; }
    bool isFormattingChanged() const { return m_isFormattingChanged; }
    void setIsFormattingChanged(bool value) { m_isFormattingChanged = value; }

private:
    std::shared_ptr<controllers::RichTextViewEditorController> m_controller;
    std::optional<platform::text::TextFormat> m_previousTextFormat;
    std::optional<platform::text::TextFormat> m_lastReportedFormat;
    bool m_textFormatChanged = false;
    bool m_isFormattingChanged = false;
};

using RichTextViewPtr = std::shared_ptr<RichTextView>;

}  // namespace riaFramework::richText
