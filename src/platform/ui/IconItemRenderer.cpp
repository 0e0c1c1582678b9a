#include "platform/ui/IconItemRenderer.h"

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>

namespace platform::ui {

IconItemRenderer::IconItemRenderer() = default;

double IconItemRenderer::styleNumber(const std::string& name, double fallback) const
{
    const StyleValue value = getStyle(name);
    return value.isSet() ? value.toNumber() : fallback;
}

IconItemRenderer::~IconItemRenderer()
{
    if (m_iconDisplay)
        m_iconDisplay->removeEventListener(Image::COMPLETE, this, &IconItemRenderer::onIconLoaded);
}

void IconItemRenderer::setIconField(const std::string& value)
{
    m_iconField = value;
    m_dataChanged = true;
    invalidateProperties();
}

void IconItemRenderer::setIconFunction(IconFunction function)
{
    m_iconFunction = std::move(function);
    m_dataChanged = true;
    invalidateProperties();
}

void IconItemRenderer::setMessageField(const std::string& value)
{
    m_messageField = value;
    m_dataChanged = true;
    invalidateProperties();
}

void IconItemRenderer::setMessageFunction(MessageFunction function)
{
    m_messageFunction = std::move(function);
    m_dataChanged = true;
    invalidateProperties();
}

void IconItemRenderer::setIconWidth(double value)
{
    m_iconWidth = value;
    invalidateSize();
    invalidateDisplayList();
}

void IconItemRenderer::setIconHeight(double value)
{
    m_iconHeight = value;
    invalidateSize();
    invalidateDisplayList();
}

void IconItemRenderer::setData(const core::Variant& value)
{
    ItemRenderer::setData(value);
    m_dataChanged = true;
}

IconItemRenderer::IconSource IconItemRenderer::iconOf(const core::Variant& item) const
{
    if (m_iconFunction)
        return m_iconFunction(item);
    IconSource source;
    if (!m_iconField.empty() && item.isObject())
        if (core::Variant url = item.get(m_iconField); url.isString())
            source.url = url.asString();
    return source;
}

void IconItemRenderer::commitProperties()
{
    ItemRenderer::commitProperties();
    if (!m_dataChanged)
        return;
    m_dataChanged = false;
    const core::Variant item = data();
    showIcon(iconOf(item));

    std::string message;
    if (m_messageFunction)
        message = m_messageFunction(item);
    else if (!m_messageField.empty() && item.isObject())
        if (core::Variant text = item.get(m_messageField); !text.isNullOrUndefined())
            message = text.toString();
    m_message = message;
    if (!message.empty() && !m_messageDisplay) {
        m_messageDisplay = std::make_shared<Label>();
        addChild(m_messageDisplay);
    }
    if (m_messageDisplay) {
        m_messageDisplay->setText(message);
        m_messageDisplay->setVisible(!message.empty());
    }
    invalidateSize();
    invalidateDisplayList();
}

void IconItemRenderer::showIcon(const IconSource& source)
{
    if (source.empty()) {
        if (m_iconDisplay) {
            m_iconDisplay->removeEventListener(Image::COMPLETE, this, &IconItemRenderer::onIconLoaded);
            removeChild(m_iconDisplay);
            m_iconDisplay.reset();
        }
        return;
    }
    if (!m_iconDisplay) {
        m_iconDisplay = std::make_shared<Image>();
        m_iconDisplay->setSmooth(true);
        m_iconDisplay->addEventListener(Image::COMPLETE, this, &IconItemRenderer::onIconLoaded);
        addChild(m_iconDisplay);
    }
    if (source.pictureClass)
        m_iconDisplay->setSource(source.pictureClass);
    else if (source.pixels)
        m_iconDisplay->setSource(source.pixels);
    else
        m_iconDisplay->setSource(source.url);
}

void IconItemRenderer::onIconLoaded(core::Event&)
{
    invalidateSize();
    invalidateDisplayList();
}

double IconItemRenderer::iconLayoutWidth() const
{
    if (!m_iconDisplay)
        return 0;
    return std::isnan(m_iconWidth) ? m_iconDisplay->sourceWidth() : m_iconWidth;
}

double IconItemRenderer::iconLayoutHeight() const
{
    if (!m_iconDisplay)
        return 0;
    return std::isnan(m_iconHeight) ? m_iconDisplay->sourceHeight() : m_iconHeight;
}

void IconItemRenderer::measure()
{
    const double iconW = iconLayoutWidth();
    const double iconH = iconLayoutHeight();
    const double gap = iconW > 0 ? styleNumber(HORIZONTAL_GAP_STYLE, DEFAULT_HORIZONTAL_GAP) : 0;
    double textW = 0, textH = 0;
    if (const auto& label = labelDisplay()) {
        textW = label->preferredWidth();
        textH = label->preferredHeight();
    }
    if (m_messageDisplay && !m_message.empty()) {
        textW = std::max(textW, m_messageDisplay->preferredWidth());
        textH += styleNumber(VERTICAL_GAP_STYLE, DEFAULT_VERTICAL_GAP) + m_messageDisplay->preferredHeight();
    }
    setMeasuredWidth(2 * PADDING + iconW + gap + textW);
    setMeasuredHeight(2 * PADDING + std::max(iconH, textH));
    setMeasuredMinWidth(2 * PADDING + iconW);
    setMeasuredMinHeight(2 * PADDING + std::max(iconH, textH));
}

void IconItemRenderer::layoutContents(double unscaledWidth, double unscaledHeight)
{
    double x = PADDING;
    if (m_iconDisplay) {
        const double w = iconLayoutWidth();
        const double h = iconLayoutHeight();
        m_iconDisplay->setActualSize(w, h);
        m_iconDisplay->move(x, std::round((unscaledHeight - h) / 2));
        x += w + styleNumber(HORIZONTAL_GAP_STYLE, DEFAULT_HORIZONTAL_GAP);
    }
    const double textWidth = std::max(0.0, unscaledWidth - x - PADDING);
    const auto& label = labelDisplay();
    const double labelH = label ? label->preferredHeight() : 0;
    const bool withMessage = m_messageDisplay && !m_message.empty();
    const double gap = withMessage ? styleNumber(VERTICAL_GAP_STYLE, DEFAULT_VERTICAL_GAP) : 0;
    const double messageH = withMessage ? m_messageDisplay->preferredHeight() : 0;
    double y = std::round((unscaledHeight - labelH - gap - messageH) / 2);
    if (label) {
        label->setActualSize(textWidth, labelH);
        label->move(x, y);
        y += labelH + gap;
    }
    if (withMessage) {
        m_messageDisplay->setActualSize(textWidth, messageH);
        m_messageDisplay->move(x, y);
    }
}

}  // namespace platform::ui
