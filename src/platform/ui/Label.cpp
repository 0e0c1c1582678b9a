#include "platform/ui/Label.h"

#include "platform/text/TextField.h"
#include "platform/ui/TextStyles.h"

#include <cmath>

namespace platform::ui {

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

void Label::commitProperties()
{
    UIComponent::commitProperties();
    if (m_formatInvalid)
        applyFormat();
}

void Label::measure()
{
    if (m_formatInvalid)
        applyFormat();
    double textHeight = m_field->textHeight();
    if (m_text.empty()) {
        // An empty label is one line high.
        m_field->setText("Wj");
        textHeight = m_field->textHeight();
        m_field->setText("");
    }
    const double gutters = 2 * text::TextField::GUTTER;
    setMeasuredWidth(std::ceil(m_field->textWidth() + gutters));
    setMeasuredHeight(std::ceil(textHeight + gutters));
    setMeasuredMinWidth(0);
    setMeasuredMinHeight(measuredHeight());
}

void Label::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    m_field->setWidth(unscaledWidth);
    m_field->setHeight(unscaledHeight);
}

}  // namespace platform::ui
