#include "platform/ui/StyleableTextField.h"

#include "platform/text/TextField.h"
#include "platform/text/TextFieldType.h"
#include "platform/ui/TextStyles.h"

#include <cmath>

namespace platform::ui {

namespace {

constexpr double GUTTERS = 2 * text::TextField::GUTTER;

}  // namespace

StyleableTextField::StyleableTextField() : m_field(text::TextField::create())
{
    m_field->setSelectable(false);
    m_field->addEventListener(text::TextField::CHANGE, this, &StyleableTextField::onFieldChange);
    addChild(m_field);
}

StyleableTextField::~StyleableTextField()
{
    m_field->removeEventListener(text::TextField::CHANGE, this, &StyleableTextField::onFieldChange);
}

std::string StyleableTextField::text() const
{
    return m_field->text();
}

void StyleableTextField::setText(const std::string& value)
{
    m_html = false;
    if (value == m_field->text())
        return;
    m_field->setText(value);
    changed();
}

std::string StyleableTextField::htmlText() const
{
    return m_field->htmlText();
}

void StyleableTextField::setHtmlText(const std::string& markup)
{
    m_html = true;
    m_htmlText = markup;
    m_field->setHtmlText(markup);
    changed();
}

bool StyleableTextField::editable() const
{
    return m_field->type() == text::TextFieldType::INPUT;
}

void StyleableTextField::setEditable(bool value)
{
    m_field->setType(value ? text::TextFieldType::INPUT : text::TextFieldType::DYNAMIC);
}

bool StyleableTextField::selectable() const
{
    return m_field->selectable();
}

void StyleableTextField::setSelectable(bool value)
{
    m_field->setSelectable(value);
}

bool StyleableTextField::multiline() const
{
    return m_field->multiline();
}

void StyleableTextField::setMultiline(bool value)
{
    m_field->setMultiline(value);
}

bool StyleableTextField::wordWrap() const
{
    return m_field->wordWrap();
}

void StyleableTextField::setWordWrap(bool value)
{
    if (value == m_field->wordWrap())
        return;
    m_field->setWordWrap(value);
    changed();
}

void StyleableTextField::commitStyles()
{
    const text::TextFormat format = TextStyles::format(*this);
    m_field->setDefaultTextFormat(format);
    if (m_html)
        m_field->setHtmlText(m_htmlText);  // the markup's own formats over the new default
    else
        m_field->setTextFormat(format);
    m_stylesInvalid = false;
}

double StyleableTextField::textWidth()
{
    if (m_stylesInvalid)
        commitStyles();
    return m_field->textWidth();
}

double StyleableTextField::textHeight()
{
    if (m_stylesInvalid)
        commitStyles();
    return m_field->textHeight();
}

void StyleableTextField::changed()
{
    invalidateSize();
    invalidateDisplayList();
}

void StyleableTextField::onFieldChange(core::Event&)
{
    m_html = false;
    changed();
}

void StyleableTextField::styleChanged(const std::string& styleProp)
{
    UIComponent::styleChanged(styleProp);
    m_stylesInvalid = true;
    invalidateProperties();
}

void StyleableTextField::commitProperties()
{
    UIComponent::commitProperties();
    if (m_stylesInvalid)
        commitStyles();
}

void StyleableTextField::measure()
{
    if (m_stylesInvalid)
        commitStyles();
    const bool wrap = m_field->wordWrap();
    const double boxWidth = m_field->width();
    m_field->setWordWrap(false);
    const double naturalWidth = std::ceil(m_field->textWidth() + GUTTERS);
    // Wrapped text is as high as its lines at the width it is (or was last) given, also where its natural
    // width seems to fit: the lines break as the field lays them out.
    const double basis = !std::isnan(explicitWidth()) ? explicitWidth() : m_laidOutWidth;
    if (wrap && !std::isnan(basis)) {
        m_field->setWordWrap(true);
        m_field->setWidth(basis);
    }
    setMeasuredWidth(naturalWidth);
    setMeasuredHeight(std::ceil(m_field->textHeight() + GUTTERS));
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(measuredHeight());
    m_field->setWordWrap(wrap);
    m_field->setWidth(boxWidth);
}

void StyleableTextField::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    m_field->setWidth(unscaledWidth);
    m_field->setHeight(unscaledHeight);
    m_laidOutWidth = unscaledWidth;
    if (m_field->wordWrap() && std::isnan(explicitWidth())) {
        // The lines at this width may need another height than the one measured.
        const double needed = std::ceil(m_field->textHeight() + GUTTERS);
        if (needed != measuredHeight())
            invalidateSize();
    }
}

}  // namespace platform::ui
