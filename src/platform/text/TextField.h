#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/geom/Rectangle.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLineMetrics.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::text {

// A classic text field: plain text or the legacy HTML subset, a format per character and a default
// format for new text, single or multi-line layout with word wrap and auto-size, measurement, a
// selection, and editing by keyboard for input fields that have the stage focus. Paragraphs end at
// "\r" ("\n" and "\r\n" in text become "\r"). Positions and lengths count UTF-16 code units.
//
// The field's box starts at 100 x 100; lines are laid out inside a gutter of 2 on each side. Embedded
// fonts come from the font registry (a family that is not registered in the style asked is not shown);
// device fonts come from the registry's device mapping.
class TextField : public display::InteractiveObject {
    PLATFORM_CLASS_NAME("platform.text::TextField", display::InteractiveObject)
public:
    static inline const std::string CHANGE = "change";  // bubbles; after each edit by the user
    static constexpr double GUTTER = 2;
    static constexpr int RANGE_ERROR_ID = 2006;

    static std::shared_ptr<TextField> create();
    TextField();
    ~TextField() override;

    // Plain text. Setting it gives the new text the default format.
    std::string text() const;
    void setText(const std::string& text);
    void appendText(const std::string& text);
    // Markup in the legacy HTML subset; reading gives the field's own form (LegacyHtml::write).
    std::string htmlText() const;
    void setHtmlText(const std::string& markup);
    // Replaces code units [begin, end) by `text` in the format of the first replaced character (the
    // default format when none is replaced). Bounds outside the text throw platform::Error.
    void replaceText(int32_t begin, int32_t end, const std::string& text);
    // Replaces the selection by `text` in the default format; the caret goes after it.
    void replaceSelectedText(const std::string& text);
    int32_t length() const;

    // The format of text set or typed from now on. In an input field the caret's format stands in
    // for it until a default format is set: the format of the character before the caret.
    TextFormat defaultTextFormat() const;
    void setDefaultTextFormat(const TextFormat& format);
    // The format common to [begin, end): a property that differs within the range is unset. -1 for
    // both means the whole text; an empty range gives the format of the character at `begin`.
    TextFormat getTextFormat(int32_t begin = -1, int32_t end = -1) const;
    // Applies what `format` sets to [begin, end) (-1: the whole text; end -1: one character);
    // paragraph properties go to every paragraph the range touches.
    void setTextFormat(const TextFormat& format, int32_t begin = -1, int32_t end = -1);

    // The box (the field's own width and height, not a scale).
    double width() const { return m_width * scaleX(); }
    double height() const { return m_height * scaleY(); }
    void setWidth(double value);
    void setHeight(double value);
    // TextFieldAutoSize; another text throws platform::Error.
    const std::string& autoSize() const { return m_autoSize; }
    void setAutoSize(const std::string& value);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool value);
    bool multiline() const { return m_multiline; }
    void setMultiline(bool value) { m_multiline = value; }
    bool condenseWhite() const { return m_condenseWhite; }
    void setCondenseWhite(bool value) { m_condenseWhite = value; }

    // TextFieldType; another text throws platform::Error. Input fields take Tab focus.
    const std::string& type() const { return m_type; }
    void setType(const std::string& value);
    bool selectable() const { return m_selectable; }
    void setSelectable(bool value);
    bool displayAsPassword() const { return m_password; }
    void setDisplayAsPassword(bool value);
    // Limits what the user types; 0 for no limit.
    int32_t maxChars() const { return m_maxChars; }
    void setMaxChars(int32_t value) { m_maxChars = value < 0 ? 0 : value; }
    // The characters the user may type: ranges as "a-z", "^" to exclude what follows, "\" escapes;
    // empty for no restriction.
    const std::string& restrict() const { return m_restrict; }
    void setRestrict(const std::string& value) { m_restrict = value; }

    bool background() const { return m_background; }
    void setBackground(bool value);
    uint32_t backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(uint32_t rgb);
    bool border() const { return m_border; }
    void setBorder(bool value);
    uint32_t borderColor() const { return m_borderColor; }
    void setBorderColor(uint32_t rgb);
    uint32_t textColor() const;
    void setTextColor(uint32_t rgb);

    // Embedded fonts only (registered through the font registry), or device fonts.
    bool embedFonts() const { return m_embedFonts; }
    void setEmbedFonts(bool value);
    // "normal" or "advanced"; both draw anti-aliased text.
    const std::string& antiAliasType() const { return m_antiAliasType; }
    void setAntiAliasType(const std::string& value) { m_antiAliasType = value; }
    bool alwaysShowSelection() const { return m_alwaysShowSelection; }
    void setAlwaysShowSelection(bool value);
    bool mouseWheelEnabled() const { return m_mouseWheelEnabled; }
    void setMouseWheelEnabled(bool value) { m_mouseWheelEnabled = value; }
    // Copy and paste carry the formatting (the selection's markup) as well as the plain text.
    bool useRichTextClipboard() const { return m_richClipboard; }
    void setUseRichTextClipboard(bool value) { m_richClipboard = value; }
    bool needsSoftKeyboard() const { return m_needsSoftKeyboard; }
    void setNeedsSoftKeyboard(bool value) { m_needsSoftKeyboard = value; }
    // Gives the field the stage focus; false, as no soft keyboard exists here.
    bool requestSoftKeyboard();

    // Measures of the laid-out text (gutter excluded).
    double textWidth() const;
    double textHeight() const;
    int32_t numLines() const;
    // Throws platform::Error (RANGE_ERROR_ID) for a line that does not exist.
    TextLineMetrics getLineMetrics(int32_t lineIndex) const;
    // The box of a character in field coordinates; none for an index outside the text or for a
    // paragraph end.
    std::optional<display::geom::Rectangle> getCharBoundaries(int32_t charIndex) const;
    // The character under a point in field coordinates; -1 when none is there.
    int32_t getCharIndexAtPoint(double x, double y) const;
    // The line holding a character (the last line for the text's length).
    int32_t getLineIndexOfChar(int32_t charIndex) const;

    int32_t selectionBeginIndex() const { return std::min(m_anchor, m_caret); }
    int32_t selectionEndIndex() const { return std::max(m_anchor, m_caret); }
    int32_t caretIndex() const { return m_caret; }
    // Bounds are clamped to the text; the caret goes to `end`.
    void setSelection(int32_t begin, int32_t end);

    void drawContent(display::ContentPainter& painter) const override;
    std::optional<display::geom::Rectangle> contentBounds(bool withStrokes) const override;
    bool hitTestContent(double x, double y) const override;

protected:
    // Its drawing is a bitmap of its own, drawn again after each change (the focus included: the stage tells).
    bool drawingReportsChanges() const override { return true; }
    bool drawnBitmapsReportChanges() const override { return true; }

private:
    struct Layout;

    void onKeyDown(core::Event& event);
    void onPointerDown(core::Event& event);
    void onPointerMove(core::Event& event);
    void onPointerUp(core::Event& event);

    // Replaces [begin, end) with styled text; lays out again.
    void replace(int32_t begin, int32_t end, const std::u16string& text, const std::vector<TextFormat>& formats);
    // Marks the lines stale; a field that sizes itself to its text lays them out at once.
    void relayout();
    // The lines of the text as it stands, laid out when first read after a change.
    const Layout& layout() const;
    void layOutLines() const;
    void placeLines() const;
    void invalidateDrawing()
    {
        m_drawingValid = false;
        display::DisplayObject::invalidateDrawing();
    }
    bool hasFocus() const;
    TextFormat caretFormat() const;
    // What the user may type of `text`: restrict and maxChars applied, line breaks only when multiline.
    std::u16string acceptInput(const std::u16string& text) const;
    bool allowed(char16_t c) const;
    void userInsert(const std::u16string& text, const std::vector<TextFormat>* formats = nullptr);
    void userDelete(int32_t begin, int32_t end);
    void moveCaret(int32_t index, bool extend);
    void copySelection() const;
    void paste();
    void changed();
    void checkRange(int32_t begin, int32_t end) const;

    std::u16string m_text;
    std::vector<TextFormat> m_formats;
    TextFormat m_default = TextFormat::defaults();
    bool m_defaultSet = false;       // set since the caret last moved
    TextFormat m_endFormat = TextFormat::defaults();  // after the last character: an empty last paragraph

    double m_width = 100, m_height = 100;
    std::string m_autoSize = "none";
    bool m_wordWrap = false;
    bool m_multiline = false;
    bool m_condenseWhite = false;
    std::string m_type = "dynamic";
    bool m_selectable = true;
    bool m_password = false;
    int32_t m_maxChars = 0;
    std::string m_restrict;
    bool m_background = false;
    uint32_t m_backgroundColor = 0xFFFFFF;
    bool m_border = false;
    uint32_t m_borderColor = 0;
    bool m_embedFonts = false;
    std::string m_antiAliasType = "normal";
    bool m_alwaysShowSelection = false;
    bool m_mouseWheelEnabled = true;
    bool m_richClipboard = false;
    bool m_needsSoftKeyboard = false;

    int32_t m_anchor = 0, m_caret = 0;
    bool m_dragging = false;

    std::unique_ptr<Layout> m_layout;
    mutable bool m_layoutStale = true;
    mutable std::shared_ptr<display::BitmapData> m_drawing;
    mutable bool m_drawingValid = false;
    mutable bool m_drawnWithFocus = false;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace platform::text
