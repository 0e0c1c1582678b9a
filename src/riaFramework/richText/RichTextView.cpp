/*
 * Applies single text styles to a field and keeps the formats that go with them. setTextStyles
 * starts from the kept caret format, the field's format or a blank one, changes one style and
 * writes the result to the whole field, the selection or the default for typed text. getTextStyles
 * goes the other way, from the text to the kept format, and reports through raiseTextFormatChange.
 * The current font of the shared FontManager decides how bold and italic come out.
 */
#include "riaFramework/richText/RichTextView.h"

#include "platform/display/Stage.h"
#include "platform/runtime/Scheduler.h"
#include "riaFramework/enums/TextStyles.h"
#include "riaFramework/events/TextFormatEvent.h"
#include "riaFramework/managers/FontManager.h"

#include <algorithm>

namespace riaFramework::richText {

using enums::TextStyles;
using events::TextFormatEvent;
using managers::FontManager;
using platform::text::TextFormat;

RichTextView::RichTextView()
{
    setEmbedFonts(true);
    if (USE_ADVANCED_ANTIALIASTYPE)
        setAntiAliasType("advanced");
    setMultiline(true);
    setWordWrap(false);
    // Until a caller makes the field selectable, setTextStyles formats the whole text and not the
    // selection.
    setSelectable(false);
    setMouseWheelEnabled(false);
    setAlwaysShowSelection(true);
    setBorder(false);
    setCondenseWhite(false);
    setUseRichTextClipboard(true);
}

void RichTextView::setHtmlText(const std::string& markup)
{
    TextField::setHtmlText(markup);
    dispatchEvent(platform::core::Event::make(TEXT_CHANGED));
}

void RichTextView::setTextStyles(const std::string& style, const platform::core::Variant& value)
{
    m_isFormattingChanged = true;
    int32_t begin = selectionBeginIndex();
    int32_t end = selectionEndIndex();
    // A caret behind the last character has none after it to read a format from, so both ends step
    // back: in a text of 5 characters, 5 and 5 become 4 and 4.
    if (begin == length() && begin > 0) {
        --begin;
        --end;
    }

    // With a real selection the format stays blank, so it carries just the style being set.
    TextFormat format;
    if (!selectable()) {
        format = getTextFormat();
    } else if (begin == end) {
        if (m_previousTextFormat)
            format = *m_previousTextFormat;
        else if (textWidth() == 0)
            format = getTextFormat();
        else
            format = getTextFormat(begin, end);
    }

    FontManager& fonts = FontManager::instance();
    if (style == TextStyles::BOLD) {
        const bool on = value.toBoolean();
        // A family with bold italic but no plain bold shows bold only together with italic, so
        // both flags follow the value; one with bold but no italic drops italic. A family with
        // neither face leaves the format as it was.
        if (!fonts.supportsBold() && fonts.supportsBoldItalic())
            format.italic = on;
        if (fonts.supportsBold() && !fonts.supportsItalic())
            format.italic = false;
        if (fonts.supportsBold() || fonts.supportsBoldItalic())
            format.bold = on;
    } else if (style == TextStyles::ITALIC) {
        const bool on = value.toBoolean();
        if (!fonts.supportsItalic() && fonts.supportsBoldItalic())
            format.bold = on;
        if (fonts.supportsItalic() && !fonts.supportsBold())
            format.bold = false;
        if (fonts.supportsItalic() || fonts.supportsBoldItalic())
            format.italic = on;
    } else if (style == TextStyles::UNDERLINE) {
        format.underline = value.toBoolean();
    } else if (style == TextStyles::URL) {
        format.url = value.toString();
    } else if (style == TextStyles::ALIGN) {
        if (begin == end)
            format = TextFormat{};
        // Alignment ignores the selection and runs from 0 to the length less one: 12 characters
        // give 0 and 11, an empty text 0 and 0.
        begin = 0;
        end = std::max(0, length() - 1);
        format.align = value.toString();
        if (m_previousTextFormat)
            m_previousTextFormat->align = value.toString();
    } else if (style == TextStyles::FONT) {
        format.font = value.toString();
        fonts.setCurrentFont(value.toString());
    } else if (style == TextStyles::SIZE) {
        if (const uint32_t size = value.toUint(); size > 0)
            format.size = size;
    } else if (style == TextStyles::COLOR) {
        format.color = value.toUint();
    }

    if (!selectable()) {
        setTextFormat(format);
        setDefaultTextFormat(format);
    } else if (begin == end) {
        setDefaultTextFormat(format);
        m_previousTextFormat = format;
        m_textFormatChanged = true;
    } else {
        setTextFormat(format, begin, end);
        m_textFormatChanged = true;
    }

    // The weak pointer keeps the delayed call from prolonging the field's life; the stage is
    // looked up only then, as the field may have been removed meanwhile.
    std::weak_ptr<platform::display::DisplayObject> self = weak_from_this();
    platform::runtime::Scheduler::callLater([self] {
        auto field = std::static_pointer_cast<RichTextView>(self.lock());
        if (field && field->stage())
            field->stage()->setFocus(field);
    });
}

void RichTextView::getTextStyles()
{
    const int32_t begin = selectionBeginIndex();
    const int32_t end = selectionEndIndex();
    // Read before the event goes out, so a listener that alters the default format does not change
    // what is kept below.
    const TextFormat format = begin == end ? defaultTextFormat() : getTextFormat(begin, end);
    raiseTextFormatChange();
    setDefaultTextFormat(format);
    m_previousTextFormat = format;
    m_textFormatChanged = false;
}

std::optional<TextFormat> RichTextView::currentTextFormat() const
{
    if (length() == 0)
        return std::nullopt;
    const int32_t begin = selectionBeginIndex();
    const int32_t end = selectionEndIndex();
    if (begin != end)
        return getTextFormat(begin, end);
    const int32_t at = caretIndex() >= length() ? 0 : caretIndex();
    return getTextFormat(at, at);
}

void RichTextView::setCurrentTextFormat(const TextFormat& format)
{
    m_previousTextFormat = format;
    setDefaultTextFormat(format);
    m_lastReportedFormat = format;
}

void RichTextView::raiseTextFormatChange()
{
    if (length() == 0)
        return;
    const int32_t end = selectionEndIndex();
    // The character before the selection's end counts: end 5 gives index 4, read as 4 to 5. An end
    // of 0 takes the first character.
    const int32_t at = end == 0 ? 0 : std::min(end, length()) - 1;
    const TextFormat format = getTextFormat(at, at + 1);
    // Stored before the dispatch, as is the current font, so that listeners find both up to date.
    m_lastReportedFormat = format;
    if (format.font)
        FontManager::instance().setCurrentFont(*format.font);
    auto event = std::make_shared<TextFormatEvent>(TextFormatEvent::TEXT_FORMAT_CHANGE);
    event->textFormat = format;
    dispatchEvent(event);
}

void RichTextView::raiseTextStartEditing()
{
    dispatchEvent(std::make_shared<TextFormatEvent>(TextFormatEvent::START_EDITING));
}

void RichTextView::raiseTextFinishEditing()
{
    dispatchEvent(std::make_shared<TextFormatEvent>(TextFormatEvent::FINISH_EDITING));
}

}  // namespace riaFramework::richText
