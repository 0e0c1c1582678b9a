#include "platform/text/TextField.h"

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/display/ContentPainter.h"
#include "platform/display/Keyboard.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/runtime/KeyboardEvent.h"
#include "platform/text/FontRegistry.h"
#include "platform/text/LegacyHtml.h"
#include "platform/text/TextFieldAutoSize.h"
#include "platform/text/TextFieldType.h"
#include "platform/text/TextFormatAlign.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTextLayout>

#include <cmath>
#include <limits>

namespace platform::text {

namespace {

// Where the field's markup travels on the clipboard next to the plain text.
const QString MARKUP_MIME = QStringLiteral("application/x-text-field-markup");
constexpr double NO_WRAP_WIDTH = 1e7;

QString qstr(const std::u16string& s)
{
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

std::u16string normaliseBreaks(std::u16string_view in)
{
    std::u16string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] == u'\r' && i + 1 < in.size() && in[i + 1] == u'\n')
            continue;
        out += in[i] == u'\n' ? u'\r' : in[i];
    }
    return out;
}

QColor rgb(uint32_t value)
{
    return QColor::fromRgb((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// The font a format is shown in; `shown` turns false for an embedded font that is not registered.
QFont fontFor(const TextFormat& f, bool embedded, bool& shown)
{
    auto& registry = FontRegistry::instance();
    const std::string family = f.font.value_or("");
    const bool bold = f.bold.value_or(false);
    const bool italic = f.italic.value_or(false);
    std::optional<FontRegistry::Face> face;
    shown = true;
    if (embedded) {
        face = registry.embeddedFace(family, bold, italic);
        shown = face.has_value();
    }
    if (!face)
        face = registry.deviceFace(family, bold, italic);
    QFont font;
    if (face) {
        font.setFamilies({QString::fromStdString(face->family)});
        font.setBold(face->bold);
        font.setItalic(face->italic);
    }
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size.value_or(12)))));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(f.kerning.value_or(false));
    font.setLetterSpacing(QFont::AbsoluteSpacing, f.letterSpacing.value_or(0));
    font.setUnderline(f.underline.value_or(false));
    return font;
}

bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

struct TextField::Layout {
    struct Paragraph {
        int32_t start = 0, end = 0;  // code units of the text, the "\r" excluded
        std::unique_ptr<QTextLayout> layout;
        std::vector<std::pair<int32_t, int32_t>> hidden;  // runs in a font that is not there to show
    };
    struct Line {
        std::size_t paragraph = 0;
        int qtLine = 0;
        int32_t start = 0, length = 0;  // code units of the text
        double x = 0, y = 0, width = 0, ascent = 0, descent = 0, leading = 0;
        double height() const { return ascent + descent + leading; }
    };

    std::vector<Paragraph> paragraphs;
    std::vector<Line> lines;
    double textWidth = 0, textHeight = 0;

    QTextLine qtLine(const Line& line) const
    {
        return paragraphs[line.paragraph].layout->lineAt(line.qtLine);
    }
    // x of the caret before code unit `index` of the line's paragraph, in field coordinates.
    double cursorX(const Line& line, int32_t index) const
    {
        const auto& p = paragraphs[line.paragraph];
        int pos = index - p.start;
        return qtLine(line).cursorToX(&pos);
    }
    std::size_t lineOf(int32_t index) const
    {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto& l = lines[i];
            const bool last = i + 1 == lines.size() || lines[i + 1].paragraph != l.paragraph;
            if (index >= l.start && (index < l.start + l.length || (last && index <= l.start + l.length)))
                return i;
        }
        return lines.empty() ? 0 : lines.size() - 1;
    }
    std::size_t lineAtY(double y) const
    {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (y < lines[i].y + lines[i].height())
                return i;
        return lines.empty() ? 0 : lines.size() - 1;
    }
    // The caret position nearest to x on a line.
    int32_t caretAt(const Line& line, double x) const
    {
        const auto& p = paragraphs[line.paragraph];
        return p.start + qtLine(line).xToCursor(x, QTextLine::CursorBetweenCharacters);
    }
};

std::shared_ptr<TextField> TextField::create()
{
    return std::make_shared<TextField>();
}

TextField::TextField() : m_layout(std::make_unique<Layout>())
{
    addEventListener(runtime::KeyboardEvent::KEY_DOWN, this, &TextField::onKeyDown);
    addEventListener(display::PointerEvent::POINTER_DOWN, this, &TextField::onPointerDown);
    addEventListener(display::PointerEvent::POINTER_MOVE, this, &TextField::onPointerMove);
    addEventListener(display::PointerEvent::POINTER_UP, this, &TextField::onPointerUp);
    relayout();
}

TextField::~TextField() = default;

// --- text and markup

std::string TextField::text() const
{
    return core::toUtf8(m_text);
}

void TextField::setText(const std::string& text)
{
    const std::u16string t = normaliseBreaks(core::toUtf16(text));
    m_text = t;
    m_formats.assign(t.size(), m_default);
    m_endFormat = m_default;
    m_anchor = std::min<int32_t>(m_anchor, length());
    m_caret = std::min<int32_t>(m_caret, length());
    m_defaultSet = false;
    relayout();
}

void TextField::appendText(const std::string& text)
{
    const std::u16string t = normaliseBreaks(core::toUtf16(text));
    const TextFormat f = m_formats.empty() ? m_default : m_formats.back();
    replace(length(), length(), t, std::vector<TextFormat>(t.size(), f));
}

std::string TextField::htmlText() const
{
    StyledText styled{m_text, m_formats, m_text.empty() || m_text.back() == u'\r' ? m_endFormat : m_formats.back()};
    return LegacyHtml::write(styled);
}

void TextField::setHtmlText(const std::string& markup)
{
    StyledText styled = LegacyHtml::parse(markup, m_default, m_condenseWhite);
    m_text = std::move(styled.text);
    m_formats = std::move(styled.formats);
    m_endFormat = std::move(styled.endFormat);
    m_anchor = std::min<int32_t>(m_anchor, length());
    m_caret = std::min<int32_t>(m_caret, length());
    m_defaultSet = false;
    relayout();
}

void TextField::checkRange(int32_t begin, int32_t end) const
{
    if (begin < 0 || end < begin || end > length())
        throw Error("Error #2006: The supplied index is out of bounds.", RANGE_ERROR_ID);
}

void TextField::replaceText(int32_t begin, int32_t end, const std::string& text)
{
    checkRange(begin, end);
    const std::u16string t = normaliseBreaks(core::toUtf16(text));
    const TextFormat f = begin < end ? m_formats[static_cast<std::size_t>(begin)] : m_default;
    replace(begin, end, t, std::vector<TextFormat>(t.size(), f));
}

void TextField::replaceSelectedText(const std::string& text)
{
    const std::u16string t = normaliseBreaks(core::toUtf16(text));
    const int32_t begin = selectionBeginIndex();
    replace(begin, selectionEndIndex(), t, std::vector<TextFormat>(t.size(), defaultTextFormat()));
    m_anchor = m_caret = begin + static_cast<int32_t>(t.size());
    invalidateDrawing();
}

int32_t TextField::length() const
{
    return static_cast<int32_t>(m_text.size());
}

void TextField::replace(int32_t begin, int32_t end, const std::u16string& text, const std::vector<TextFormat>& formats)
{
    m_text.replace(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin), text);
    m_formats.erase(m_formats.begin() + begin, m_formats.begin() + end);
    m_formats.insert(m_formats.begin() + begin, formats.begin(), formats.end());
    const int32_t delta = static_cast<int32_t>(text.size()) - (end - begin);
    auto shift = [&](int32_t& index) {
        if (index >= end)
            index += delta;
        else if (index > begin)
            index = begin;
    };
    shift(m_anchor);
    shift(m_caret);
    relayout();
}

// --- formats

TextFormat TextField::caretFormat() const
{
    if (m_text.empty())
        return m_endFormat;
    const int32_t at = m_caret > 0 ? m_caret - 1 : 0;
    if (m_text[static_cast<std::size_t>(at)] == u'\r' && m_caret == length())
        return m_endFormat;
    return m_formats[static_cast<std::size_t>(at)];
}

TextFormat TextField::defaultTextFormat() const
{
    if (m_type == TextFieldType::INPUT && !m_defaultSet)
        return caretFormat();
    return m_default;
}

void TextField::setDefaultTextFormat(const TextFormat& format)
{
    TextFormat next = defaultTextFormat();
    next.apply(format);
    m_default = next;
    m_defaultSet = true;
}

TextFormat TextField::getTextFormat(int32_t begin, int32_t end) const
{
    if (begin == -1 && end == -1) {
        begin = 0;
        end = length();
    } else if (end == -1) {
        end = begin + 1;
    }
    if (begin < 0 || end < begin || begin > length() || end > length())
        throw Error("Error #2006: The supplied index is out of bounds.", RANGE_ERROR_ID);
    if (m_text.empty())
        return m_endFormat;
    if (begin == end) {
        const int32_t at = std::min(begin, length() - 1);
        return m_formats[static_cast<std::size_t>(at)];
    }
    TextFormat common = m_formats[static_cast<std::size_t>(begin)];
    for (int32_t i = begin + 1; i < end; ++i)
        common.intersect(m_formats[static_cast<std::size_t>(i)]);
    return common;
}

void TextField::setTextFormat(const TextFormat& format, int32_t begin, int32_t end)
{
    if (begin == -1 && end == -1) {
        begin = 0;
        end = length();
    } else if (end == -1) {
        end = begin + 1;
    }
    if (begin < 0 || end < begin || end > length())
        throw Error("Error #2006: The supplied index is out of bounds.", RANGE_ERROR_ID);
    const TextFormat characters = format.characterPart();
    const TextFormat paragraph = format.paragraphPart();
    for (int32_t i = begin; i < end; ++i)
        m_formats[static_cast<std::size_t>(i)].apply(characters);
    // Paragraph properties reach from the start of the first paragraph touched to the end of the last.
    int32_t ps = begin;
    while (ps > 0 && m_text[static_cast<std::size_t>(ps - 1)] != u'\r')
        --ps;
    int32_t pe = std::max(begin, end - 1);
    while (pe < length() && m_text[static_cast<std::size_t>(pe)] != u'\r')
        ++pe;
    for (int32_t i = ps; i <= pe && i < length(); ++i)
        m_formats[static_cast<std::size_t>(i)].apply(paragraph);
    if (pe >= length()) {
        m_endFormat.apply(paragraph);
        if (begin == end || end == length())
            m_endFormat.apply(characters);
    }
    relayout();
}

// --- box and modes

void TextField::setWidth(double value)
{
    const double width = std::max(0.0, value / (scaleX() != 0 ? scaleX() : 1));
    if (width == m_width)
        return;
    m_width = width;
    // Lines that do not wrap do not depend on the box's width: only their places are worked out again.
    if (!m_wordWrap && !m_layoutStale && m_autoSize == TextFieldAutoSize::NONE) {
        invalidateDrawing();
        placeLines();
        return;
    }
    relayout();
}

void TextField::setHeight(double value)
{
    m_height = std::max(0.0, value / (scaleY() != 0 ? scaleY() : 1));
    // The lines do not depend on the box's height; a field that sizes itself takes its height from them again.
    if (m_autoSize == TextFieldAutoSize::NONE)
        invalidateDrawing();
    else
        relayout();
}

void TextField::setAutoSize(const std::string& value)
{
    if (value != TextFieldAutoSize::NONE && value != TextFieldAutoSize::LEFT && value != TextFieldAutoSize::CENTER
        && value != TextFieldAutoSize::RIGHT)
        throw Error("Error #2008: Parameter autoSize must be one of the accepted values.", 2008);
    m_autoSize = value;
    relayout();
}

void TextField::setWordWrap(bool value)
{
    if (value == m_wordWrap)
        return;
    m_wordWrap = value;
    relayout();
}

void TextField::setType(const std::string& value)
{
    if (value != TextFieldType::DYNAMIC && value != TextFieldType::INPUT)
        throw Error("Error #2008: Parameter type must be one of the accepted values.", 2008);
    m_type = value;
    setTabEnabled(value == TextFieldType::INPUT);
    invalidateDrawing();
}

void TextField::setSelectable(bool value)
{
    m_selectable = value;
    invalidateDrawing();
}

void TextField::setDisplayAsPassword(bool value)
{
    m_password = value;
    relayout();
}

void TextField::setBackground(bool value)
{
    m_background = value;
    invalidateDrawing();
}

void TextField::setBackgroundColor(uint32_t rgb)
{
    m_backgroundColor = rgb & 0xFFFFFF;
    invalidateDrawing();
}

void TextField::setBorder(bool value)
{
    m_border = value;
    invalidateDrawing();
}

void TextField::setBorderColor(uint32_t rgb)
{
    m_borderColor = rgb & 0xFFFFFF;
    invalidateDrawing();
}

uint32_t TextField::textColor() const
{
    return m_default.color.value_or(0);
}

void TextField::setTextColor(uint32_t rgb)
{
    TextFormat f;
    f.color = rgb & 0xFFFFFF;
    m_default.apply(f);
    for (auto& format : m_formats)
        format.apply(f);
    m_endFormat.apply(f);
    relayout();
}

void TextField::setEmbedFonts(bool value)
{
    m_embedFonts = value;
    relayout();
}

void TextField::setAlwaysShowSelection(bool value)
{
    m_alwaysShowSelection = value;
    invalidateDrawing();
}

bool TextField::requestSoftKeyboard()
{
    if (auto* s = stage())
        s->setFocus(std::static_pointer_cast<InteractiveObject>(shared_from_this()));
    return false;
}

bool TextField::hasFocus() const
{
    auto* s = stage();
    return s && s->focus().get() == this;
}

// --- layout

void TextField::relayout()
{
    invalidateDrawing();
    m_layoutStale = true;
    if (m_autoSize == TextFieldAutoSize::NONE)
        return;
    // Its box and its place follow the text: both are read apart from the lines.
    layOutLines();
    const auto& L = *m_layout;
    if (!m_wordWrap) {
        const double oldWidth = m_width;
        m_width = L.textWidth + 2 * GUTTER;
        if (m_autoSize == TextFieldAutoSize::CENTER)
            setX(x() + (oldWidth - m_width) / 2 * scaleX());
        else if (m_autoSize == TextFieldAutoSize::RIGHT)
            setX(x() + (oldWidth - m_width) * scaleX());
    }
    m_height = L.textHeight + 2 * GUTTER;
    placeLines();
}

const TextField::Layout& TextField::layout() const
{
    if (m_layoutStale) {
        layOutLines();
        placeLines();
    }
    return *m_layout;
}

void TextField::layOutLines() const
{
    auto& L = *m_layout;
    m_layoutStale = false;
    L.paragraphs.clear();
    L.lines.clear();
    L.textWidth = L.textHeight = 0;

    std::u16string shown = m_text;
    if (m_password)
        for (auto& c : shown)
            if (c != u'\r')
                c = u'*';

    const bool wrap = m_wordWrap;
    std::vector<double> paragraphIndent;
    int32_t start = 0;
    const int32_t n = length();
    while (true) {
        int32_t end = start;
        while (end < n && m_text[static_cast<std::size_t>(end)] != u'\r')
            ++end;
        Layout::Paragraph p;
        p.start = start;
        p.end = end;
        const TextFormat& pf = start < end ? m_formats[static_cast<std::size_t>(start)]
            : end < n                      ? m_formats[static_cast<std::size_t>(end)]
                                           : m_endFormat;
        bool shownFont = true;
        p.layout = std::make_unique<QTextLayout>(qstr(shown.substr(static_cast<std::size_t>(start),
                                                     static_cast<std::size_t>(end - start))),
            fontFor(pf, m_embedFonts, shownFont));
        QList<QTextLayout::FormatRange> ranges;
        for (int32_t i = start; i < end;) {
            int32_t j = i + 1;
            while (j < end && m_formats[static_cast<std::size_t>(j)].sameCharacterFormat(m_formats[static_cast<std::size_t>(i)]))
                ++j;
            const TextFormat& f = m_formats[static_cast<std::size_t>(i)];
            QTextCharFormat cf;
            bool visible = true;
            cf.setFont(fontFor(f, m_embedFonts, visible), QTextCharFormat::FontPropertiesAll);
            cf.setForeground(visible ? rgb(f.color.value_or(0)) : QColor(Qt::transparent));
            if (!visible)
                p.hidden.emplace_back(i, j);
            ranges.append({i - start, j - i, cf});
            i = j;
        }
        p.layout->setFormats(ranges);
        QTextOption option;
        option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        option.setUseDesignMetrics(true);
        p.layout->setTextOption(option);
        p.layout->setCacheEnabled(true);

        const double margins = pf.leftMargin.value_or(0) + pf.rightMargin.value_or(0);
        const double indent = pf.indent.value_or(0);
        const double available = m_width - 2 * GUTTER - margins;
        p.layout->beginLayout();
        bool first = true;
        while (true) {
            QTextLine line = p.layout->createLine();
            if (!line.isValid())
                break;
            const double lineWidth = wrap ? std::max(1.0, available - (first ? indent : 0)) : NO_WRAP_WIDTH;
            line.setLineWidth(lineWidth);
            Layout::Line info;
            info.paragraph = L.paragraphs.size();
            info.qtLine = line.lineNumber();
            info.start = start + line.textStart();
            info.length = line.textLength();
            info.width = line.naturalTextWidth();
            info.ascent = line.ascent();
            info.descent = line.descent();
            info.leading = pf.leading.value_or(0);
            L.textWidth = std::max(L.textWidth, info.width + margins + (first ? indent : 0));
            L.lines.push_back(info);
            first = false;
        }
        p.layout->endLayout();
        L.paragraphs.push_back(std::move(p));
        if (end >= n)
            break;
        start = end + 1;
    }
    for (const auto& line : L.lines)
        L.textHeight += line.height();
    if (m_text.empty())
        L.textHeight = 0;
}

void TextField::placeLines() const
{
    auto& L = *m_layout;
    const int32_t n = length();
    double y = GUTTER;
    bool paragraphStart = true;
    for (std::size_t i = 0; i < L.lines.size(); ++i) {
        auto& line = L.lines[i];
        const auto& p = L.paragraphs[line.paragraph];
        const TextFormat& pf = p.start < p.end ? m_formats[static_cast<std::size_t>(p.start)]
            : p.end < n                        ? m_formats[static_cast<std::size_t>(p.end)]
                                               : m_endFormat;
        paragraphStart = i == 0 || L.lines[i - 1].paragraph != line.paragraph;
        const double left = pf.leftMargin.value_or(0) + (paragraphStart ? pf.indent.value_or(0) : 0);
        const double available = m_width - 2 * GUTTER - left - pf.rightMargin.value_or(0);
        const std::string align = pf.align.value_or(TextFormatAlign::LEFT);
        double offset = 0;
        if (align == TextFormatAlign::CENTER)
            offset = (available - line.width) / 2;
        else if (align == TextFormatAlign::RIGHT)
            offset = available - line.width;
        line.x = GUTTER + left + std::max(0.0, offset);
        line.y = y;
        p.layout->lineAt(line.qtLine).setPosition(QPointF(line.x, line.y));
        y += line.height();
    }
}

double TextField::textWidth() const
{
    return layout().textWidth;
}

double TextField::textHeight() const
{
    return layout().textHeight;
}

int32_t TextField::numLines() const
{
    return static_cast<int32_t>(layout().lines.size());
}

TextLineMetrics TextField::getLineMetrics(int32_t lineIndex) const
{
    if (lineIndex < 0 || lineIndex >= numLines())
        throw Error("Error #2006: The supplied index is out of bounds.", RANGE_ERROR_ID);
    const auto& l = layout().lines[static_cast<std::size_t>(lineIndex)];
    return {l.x, l.width, l.height(), l.ascent, l.descent, l.leading};
}

std::optional<display::geom::Rectangle> TextField::getCharBoundaries(int32_t charIndex) const
{
    if (charIndex < 0 || charIndex >= length() || m_text[static_cast<std::size_t>(charIndex)] == u'\r')
        return std::nullopt;
    const auto& L = layout();
    const auto& line = L.lines[L.lineOf(charIndex)];
    const double x0 = L.cursorX(line, charIndex);
    const double x1 = charIndex + 1 < line.start + line.length || charIndex + 1 <= L.paragraphs[line.paragraph].end
        ? L.cursorX(line, charIndex + 1)
        : x0;
    return display::geom::Rectangle(std::min(x0, x1), line.y, std::abs(x1 - x0), line.ascent + line.descent);
}

int32_t TextField::getCharIndexAtPoint(double x, double y) const
{
    const auto& L = layout();
    if (m_text.empty())
        return -1;
    for (const auto& line : L.lines) {
        if (y < line.y || y >= line.y + line.height())
            continue;
        for (int32_t i = line.start; i < line.start + line.length; ++i) {
            if (m_text[static_cast<std::size_t>(i)] == u'\r')
                continue;
            const double x0 = L.cursorX(line, i);
            const double x1 = L.cursorX(line, i + 1);
            if (x >= std::min(x0, x1) && x < std::max(x0, x1))
                return i;
        }
        return -1;
    }
    return -1;
}

int32_t TextField::getLineIndexOfChar(int32_t charIndex) const
{
    if (charIndex < 0 || charIndex > length())
        return -1;
    return static_cast<int32_t>(layout().lineOf(charIndex));
}

// --- selection

void TextField::setSelection(int32_t begin, int32_t end)
{
    m_anchor = std::clamp(begin, 0, length());
    m_caret = std::clamp(end, 0, length());
    m_defaultSet = false;
    invalidateDrawing();
}

void TextField::moveCaret(int32_t index, bool extend)
{
    m_caret = std::clamp(index, 0, length());
    if (!extend)
        m_anchor = m_caret;
    m_defaultSet = false;
    invalidateDrawing();
}

// --- drawing

std::optional<display::geom::Rectangle> TextField::contentBounds(bool) const
{
    return display::geom::Rectangle(0, 0, m_width, m_height);
}

bool TextField::hitTestContent(double x, double y) const
{
    return x >= 0 && y >= 0 && x < m_width && y < m_height;
}

void TextField::drawContent(display::ContentPainter& painter) const
{
    const int w = std::min(display::BitmapData::MAX_SIDE, static_cast<int>(std::ceil(m_width)));
    const int h = std::min(display::BitmapData::MAX_SIDE, static_cast<int>(std::ceil(m_height)));
    if (w <= 0 || h <= 0 || !display::BitmapData::isAllowedSize(w, h))
        return;
    // The focus shows only as a selection or a caret: other fields need not look for it (asked each frame).
    const bool focus = (m_selectable || m_type == TextFieldType::INPUT) && hasFocus();
    if (!m_drawing || !m_drawingValid || focus != m_drawnWithFocus || m_drawing->width() != w
        || m_drawing->height() != h) {
        m_drawing = display::BitmapData::create(w, h, true, 0);
        if (!m_drawing)
            return;
        auto& pixels = m_drawing->pixels();
        QImage image(reinterpret_cast<uchar*>(pixels.pixels.data()), w, h, w * 4, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        if (m_background)
            p.fillRect(QRectF(0, 0, m_width, m_height), rgb(m_backgroundColor));
        if (m_border) {
            p.setPen(QPen(rgb(m_borderColor), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(0.5, 0.5, m_width - 1, m_height - 1));
        }
        const auto& L = layout();
        const int32_t selBegin = selectionBeginIndex(), selEnd = selectionEndIndex();
        const bool showSelection = m_selectable && selBegin < selEnd && (focus || m_alwaysShowSelection);
        for (const auto& para : L.paragraphs) {
            QList<QTextLayout::FormatRange> selections;
            if (showSelection) {
                const int32_t b = std::max(selBegin, para.start), e = std::min(selEnd, para.end);
                if (b < e) {
                    QTextCharFormat sf;
                    sf.setBackground(focus ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0));
                    sf.setForeground(focus ? QColor(Qt::white) : QColor(Qt::black));
                    selections.append({b - para.start, e - b, sf});
                }
            }
            para.layout->draw(&p, QPointF(0, 0), selections);
        }
        if (focus && m_type == TextFieldType::INPUT && selBegin == selEnd && !L.lines.empty()) {
            const auto& line = L.lines[L.lineOf(m_caret)];
            const double x = L.cursorX(line, m_caret);
            p.fillRect(QRectF(std::floor(x), line.y, 1, line.ascent + line.descent), rgb(caretFormat().color.value_or(0)));
        }
        p.end();
        m_drawingValid = true;
        m_drawnWithFocus = focus;
    }
    painter.drawBitmap(*m_drawing, true, "auto");
}

// --- editing

bool TextField::allowed(char16_t c) const
{
    if (m_restrict.empty())
        return true;
    const std::u16string r = core::toUtf16(m_restrict);
    // Starting with "^" everything is allowed and what follows is excluded; each "^" flips the sense,
    // and the last range that holds the character decides.
    bool result = r[0] == u'^';
    bool including = true;
    auto literal = [&](std::size_t& i) {
        if (r[i] == u'\\' && i + 1 < r.size())
            ++i;
        return r[i];
    };
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (r[i] == u'^') {
            including = !including;
            continue;
        }
        const char16_t from = literal(i);
        char16_t to = from;
        if (i + 2 < r.size() && r[i + 1] == u'-') {
            i += 2;
            to = literal(i);
        }
        if (c >= from && c <= to)
            result = including;
    }
    return result;
}

std::u16string TextField::acceptInput(const std::u16string& text) const
{
    std::u16string out;
    for (char16_t c : normaliseBreaks(text)) {
        if (c == u'\r' && !m_multiline)
            continue;
        if (c != u'\r' && !allowed(c))
            continue;
        out += c;
    }
    if (m_maxChars > 0) {
        const int32_t room = m_maxChars - (length() - (selectionEndIndex() - selectionBeginIndex()));
        if (room <= 0)
            return {};
        if (static_cast<int32_t>(out.size()) > room) {
            out.resize(static_cast<std::size_t>(room));
            if (!out.empty() && isHighSurrogate(out.back()))
                out.pop_back();
        }
    }
    return out;
}

void TextField::changed()
{
    dispatchEvent(core::Event::make(CHANGE, true, false));
}

void TextField::userInsert(const std::u16string& typed, const std::vector<TextFormat>* formats)
{
    std::u16string text;
    std::vector<TextFormat> styles;
    if (formats) {
        // Filter characters and their formats together.
        const std::u16string accepted = acceptInput(typed);
        std::size_t k = 0;
        for (std::size_t i = 0; i < typed.size() && k < accepted.size(); ++i) {
            if (typed[i] == accepted[k]) {
                text += typed[i];
                styles.push_back((*formats)[i]);
                ++k;
            }
        }
    } else {
        text = acceptInput(typed);
        styles.assign(text.size(), defaultTextFormat());
    }
    if (text.empty())
        return;
    const TextFormat keep = m_default;
    const bool keepSet = m_defaultSet;
    const int32_t begin = selectionBeginIndex();
    replace(begin, selectionEndIndex(), text, styles);
    m_anchor = m_caret = begin + static_cast<int32_t>(text.size());
    m_default = keep;
    m_defaultSet = keepSet;
    invalidateDrawing();
    changed();
}

void TextField::userDelete(int32_t begin, int32_t end)
{
    if (begin >= end)
        return;
    replace(begin, end, {}, {});
    m_anchor = m_caret = begin;
    invalidateDrawing();
    changed();
}

void TextField::copySelection() const
{
    const int32_t b = selectionBeginIndex(), e = selectionEndIndex();
    if (b >= e || m_password || !QGuiApplication::instance())
        return;
    auto* mime = new QMimeData;
    mime->setText(qstr(m_text.substr(static_cast<std::size_t>(b), static_cast<std::size_t>(e - b))));
    if (m_richClipboard) {
        StyledText slice{m_text.substr(static_cast<std::size_t>(b), static_cast<std::size_t>(e - b)),
            std::vector<TextFormat>(m_formats.begin() + b, m_formats.begin() + e),
            m_formats[static_cast<std::size_t>(e - 1)]};
        mime->setData(MARKUP_MIME, QByteArray::fromStdString(LegacyHtml::write(slice)));
    }
    QGuiApplication::clipboard()->setMimeData(mime);
}

void TextField::paste()
{
    if (!QGuiApplication::instance())
        return;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime)
        return;
    if (m_richClipboard && mime->hasFormat(MARKUP_MIME)) {
        StyledText styled = LegacyHtml::parse(mime->data(MARKUP_MIME).toStdString(), defaultTextFormat());
        userInsert(styled.text, &styled.formats);
        return;
    }
    if (mime->hasText()) {
        const QString t = mime->text();
        userInsert(t.toStdU16String());
    }
}

void TextField::onKeyDown(core::Event& event)
{
    auto* key = dynamic_cast<runtime::KeyboardEvent*>(&event);
    if (!key || event.target() != this || !hasFocus())
        return;
    const bool editable = m_type == TextFieldType::INPUT;
    if (!editable && !m_selectable)
        return;
    using display::Keyboard;
    const uint32_t code = key->keyCode();
    const bool shortcut = key->ctrlKey() || key->commandKey();
    const bool shift = key->shiftKey();
    auto& L = layout();

    if (shortcut) {
        if (code == Keyboard::A) {
            m_anchor = 0;
            m_caret = length();
            invalidateDrawing();
        } else if (code == Keyboard::A + ('C' - 'A')) {
            copySelection();
        } else if (editable && code == Keyboard::A + ('X' - 'A')) {
            copySelection();
            if (!m_password)
                userDelete(selectionBeginIndex(), selectionEndIndex());
        } else if (editable && code == Keyboard::A + ('V' - 'A')) {
            paste();
        }
        return;
    }

    auto previous = [&](int32_t i) {
        if (i <= 0)
            return 0;
        --i;
        if (i > 0 && isLowSurrogate(m_text[static_cast<std::size_t>(i)])
            && isHighSurrogate(m_text[static_cast<std::size_t>(i - 1)]))
            --i;
        return i;
    };
    auto next = [&](int32_t i) {
        if (i >= length())
            return length();
        ++i;
        if (i < length() && isLowSurrogate(m_text[static_cast<std::size_t>(i)])
            && isHighSurrogate(m_text[static_cast<std::size_t>(i - 1)]))
            ++i;
        return i;
    };
    const bool hasSelection = selectionBeginIndex() != selectionEndIndex();

    switch (code) {
    case Keyboard::LEFT:
        moveCaret(!shift && hasSelection ? selectionBeginIndex() : previous(m_caret), shift);
        return;
    case Keyboard::RIGHT:
        moveCaret(!shift && hasSelection ? selectionEndIndex() : next(m_caret), shift);
        return;
    case Keyboard::UP:
    case Keyboard::DOWN: {
        const std::size_t lineIndex = L.lineOf(m_caret);
        const auto& line = L.lines[lineIndex];
        const double x = L.cursorX(line, m_caret);
        if (code == Keyboard::UP)
            moveCaret(lineIndex == 0 ? 0 : L.caretAt(L.lines[lineIndex - 1], x), shift);
        else
            moveCaret(lineIndex + 1 >= L.lines.size() ? length() : L.caretAt(L.lines[lineIndex + 1], x), shift);
        return;
    }
    case Keyboard::HOME:
        moveCaret(L.lines.empty() ? 0 : L.lines[L.lineOf(m_caret)].start, shift);
        return;
    case Keyboard::END: {
        if (L.lines.empty()) {
            moveCaret(length(), shift);
            return;
        }
        const auto& line = L.lines[L.lineOf(m_caret)];
        int32_t end = line.start + line.length;
        const int32_t paragraphEnd = L.paragraphs[line.paragraph].end;
        if (end < paragraphEnd && end > line.start)
            --end;  // a wrapped line ends before its breaking blank
        moveCaret(std::min(end, paragraphEnd), shift);
        return;
    }
    default: break;
    }
    if (!editable)
        return;

    switch (code) {
    case Keyboard::BACKSPACE:
        if (hasSelection)
            userDelete(selectionBeginIndex(), selectionEndIndex());
        else
            userDelete(previous(m_caret), m_caret);
        return;
    case Keyboard::DELETE_KEY:
        if (hasSelection)
            userDelete(selectionBeginIndex(), selectionEndIndex());
        else
            userDelete(m_caret, next(m_caret));
        return;
    case Keyboard::ENTER:
        if (m_multiline)
            userInsert(u"\r");
        return;
    case Keyboard::TAB:
    case Keyboard::ESCAPE:
        return;
    default: break;
    }
    const uint32_t c = key->charCode();
    if (c >= 32 && c != 127 && !key->altKey()) {
        std::u16string typed;
        if (c >= 0x10000 && c <= 0x10FFFF) {
            typed += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            typed += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else if (c < 0xD800 || (c > 0xDFFF && c < 0x10000)) {
            typed += static_cast<char16_t>(c);
        }
        userInsert(typed);
    }
}

void TextField::onPointerDown(core::Event& event)
{
    auto* pointer = dynamic_cast<display::PointerEvent*>(&event);
    if (!pointer || (!m_selectable && m_type != TextFieldType::INPUT))
        return;
    if (auto* s = stage(); s && !hasFocus())
        s->setFocus(std::static_pointer_cast<InteractiveObject>(shared_from_this()));
    const auto& L = layout();
    if (L.lines.empty())
        return;
    const auto& line = L.lines[L.lineAtY(pointer->localY())];
    moveCaret(L.caretAt(line, pointer->localX()), pointer->shiftKey());
    m_dragging = true;
}

void TextField::onPointerMove(core::Event& event)
{
    auto* pointer = dynamic_cast<display::PointerEvent*>(&event);
    if (!pointer || !m_dragging)
        return;
    if (!pointer->buttonDown()) {
        m_dragging = false;
        return;
    }
    const auto& L = layout();
    const auto& line = L.lines[L.lineAtY(pointer->localY())];
    moveCaret(L.caretAt(line, pointer->localX()), true);
}

void TextField::onPointerUp(core::Event&)
{
    m_dragging = false;
}

}  // namespace platform::text
