/*
 * Shows text in a read-only field, measures it, wraps it and cuts it to a number of lines. The
 * field doubles as the measuring tool: measure, lineHeight and fitText change its text or wrapping
 * to read sizes back, so m_text and m_wordWrap hold the real values and the field may differ from
 * them. Wrapped height depends on a width known only at layout, so updateDisplayList may ask for
 * another measure.
 */
#include "platform/ui/Label.h"

#include "platform/text/TextField.h"
#include "platform/ui/TextStyles.h"
#include "platform/ui/ToolTipManager.h"

#include <cmath>
#include <vector>

namespace platform::ui {

namespace {

constexpr double GUTTERS = 2 * text::TextField::GUTTER;
// Lets text that is wider by a fraction of a pixel count as fitting instead of being cut.
constexpr double WIDTH_TOLERANCE = 0.5;

// Byte offsets where the code points of a UTF-8 text begin, and its size at the end.
std::vector<std::size_t> codePointStarts(const std::string& text)
{
    std::vector<std::size_t> starts;
    // Continuation bytes have the form 10xxxxxx and are skipped, so a cut never splits a
    // character's bytes: "é!" is the bytes C3 A9 21 and gives 0, 2, 3.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(text.size());
    return starts;
}

std::string trimmedEnd(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    return text;
}

}  // namespace

Label::Label() : m_field(text::TextField::create())
{
    m_field->setSelectable(false);
    m_field->setMouseEnabled(false);
    setMouseChildren(false);
    addChild(m_field);
}

Label::~Label() = default;

void Label::setText(const std::string& value)
{
    if (value == m_text)
        return;
    m_text = value;
    m_field->setText(value);
    invalidateSize();
    invalidateDisplayList();
}

void Label::setWordWrap(bool value)
{
    if (value == m_wordWrap)
        return;
    m_wordWrap = value;
    invalidateSize();
    invalidateDisplayList();
}

void Label::setMaxDisplayedLines(int32_t value)
{
    value = value < 0 ? 0 : value;
    if (value == m_maxDisplayedLines)
        return;
    m_maxDisplayedLines = value;
    invalidateSize();
    invalidateDisplayList();
}

void Label::setShowTruncationTip(bool value)
{
    m_showTruncationTip = value;
    updateTruncationTip();
}

void Label::styleChanged(const std::string& styleProp)
{
    UIComponent::styleChanged(styleProp);
    m_formatInvalid = true;
    invalidateProperties();
}

void Label::applyFormat()
{
    const text::TextFormat format = TextStyles::format(*this);
    m_field->setDefaultTextFormat(format);
    m_field->setTextFormat(format);
    m_formatInvalid = false;
}

// Measures a sample in the field itself, then restores text and wrapping. Wrapping is off
// meanwhile so that a narrow field cannot break the sample into two lines.
double Label::lineHeight()
{
    if (m_formatInvalid)
        applyFormat();
    const std::string shown = m_field->text();
    const bool wrap = m_field->wordWrap();
    m_field->setWordWrap(false);
    m_field->setText("Wj");
    const double height = m_field->textHeight();
    m_field->setText(shown);
    m_field->setWordWrap(wrap);
    return height;
}

void Label::commitProperties()
{
    UIComponent::commitProperties();
    if (m_formatInvalid)
        applyFormat();
}

double Label::heightOfLines(int32_t lines) const
{
    const int32_t count = m_field->numLines();
    // No limit, or one the text does not exceed, takes the height of the whole text.
    if (lines <= 0 || lines >= count)
        return m_field->textHeight();
    double height = 0;
    for (int32_t i = 0; i < lines; ++i)
        height += m_field->getLineMetrics(i).height;
    return height;
}

void Label::measure()
{
    // Measuring may come before commitProperties has run, and sizes read in an old format would be
    // wrong.
    if (m_formatInvalid)
        applyFormat();
    if (m_text.empty()) {
        // An empty label is one line high.
        setMeasuredWidth(GUTTERS);
        setMeasuredHeight(std::ceil(lineHeight() + GUTTERS));
    } else {
        m_field->setWordWrap(false);
        m_field->setText(m_text);
        const double naturalWidth = std::ceil(m_field->textWidth() + GUTTERS);
        // Wrapped text is as high as its lines at the width it is (or was last) given.
        const double basis = !std::isnan(explicitWidth()) ? explicitWidth() : m_laidOutWidth;
        m_measuredAtWidth = NO_SIZE;
        // Wrapping matters only when the width is below the natural one. Text 300 wide in a label
        // set to 120 is measured in height at 120, while the measured width stays 300. Before the
        // first layout, without an explicit width, the height is that of unwrapped text.
        if (m_wordWrap && !std::isnan(basis) && basis < naturalWidth) {
            m_field->setWidth(basis);
            m_field->setWordWrap(true);
            m_measuredAtWidth = basis;
        }
        setMeasuredWidth(naturalWidth);
        setMeasuredHeight(std::ceil(heightOfLines(m_maxDisplayedLines) + GUTTERS));
        // What the field shows is settled at the next layout.
        m_field->setWordWrap(m_wordWrap);
        invalidateDisplayList();
    }
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(measuredHeight());
}

void Label::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    m_field->setWidth(unscaledWidth);
    m_field->setHeight(unscaledHeight);
    m_laidOutWidth = unscaledWidth;
    fitText(unscaledWidth);
    if (m_wordWrap && !m_text.empty() && std::isnan(explicitWidth())) {
        // The lines at this width may need another height than the one measured.
        const double needed = std::ceil(heightOfLines(m_maxDisplayedLines) + GUTTERS);
        // Measuring again uses the width just stored in m_laidOutWidth; once both heights agree,
        // no further pass is requested. With an explicit width, measure already had the right
        // basis.
        if (needed != measuredHeight())
            invalidateSize();
    }
}

// Judges what the field holds now, so text, width and wrapping must be set before the call.
bool Label::fits(double width) const
{
    if (m_maxDisplayedLines > 0 && m_field->numLines() > m_maxDisplayedLines)
        return false;
    return m_field->textWidth() + GUTTERS <= width + WIDTH_TOLERANCE;
}

void Label::fitText(double width)
{
    m_field->setWordWrap(m_wordWrap);
    m_field->setText(m_text);
    m_truncated = false;
    if (m_maxDisplayedLines > 0 && !m_text.empty() && !fits(width)) {
        // The longest start of the text that fits with the indicator after it.
        const std::vector<std::size_t> starts = codePointStarts(m_text);
        auto cut = [&](std::size_t points) {
            // Trailing blanks go before the indicator is added: "Hello world" cut after 6
            // characters gives "Hello...".
            return trimmedEnd(m_text.substr(0, starts[points])) + TRUNCATION_INDICATOR;
        };
        // Binary search over how many characters to keep. The whole text is known not to fit, so
        // the search starts one below it: "abc" has starts 0, 1, 2, 3 and hi is 2.
        std::size_t lo = 0, hi = starts.size() - 2;
        while (lo < hi) {
            // Rounded up so that lo = mid always advances; with lo 0 and hi 1, rounding down would
            // repeat 0 forever.
            const std::size_t mid = (lo + hi + 1) / 2;
            m_field->setText(cut(mid));
            if (fits(width))
                lo = mid;
            else
                hi = mid - 1;
        }
        // The field still holds the last try, which may have been too long. If nothing fitted, lo
        // is 0 and the indicator stands alone.
        m_field->setText(cut(lo));
        m_truncated = true;
    }
    updateTruncationTip();
}

// m_tipSet remembers the tip this label set, which tells it apart from one set by other code. Its
// own tip follows the text while the label is cut, and goes when the label fits again or the
// option is turned off.
void Label::updateTruncationTip()
{
    if (!m_truncated && m_tipSet.empty())
        return;
    auto& tips = ToolTipManager::instance();
    const std::string wanted = m_truncated && m_showTruncationTip ? m_text : std::string();
    const std::string current = tips.toolTipOf(*this);
    if (!wanted.empty()) {
        // A tip given by others stays.
        if (current.empty() || current == m_tipSet) {
            if (current != wanted)
                tips.setToolTip(*this, wanted);
            m_tipSet = wanted;
        }
    } else if (!m_tipSet.empty()) {
        // If other code has replaced the tip since, that one stays and the label just forgets its
        // own.
        if (current == m_tipSet)
            tips.setToolTip(*this, "");
        m_tipSet.clear();
    }
}

}  // namespace platform::ui
