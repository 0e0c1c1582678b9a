#include "platform/ui/ToolTip.h"

#include "platform/core/Error.h"
#include "platform/text/TextField.h"
#include "platform/ui/ClassFactory.h"
#include "platform/ui/StyleDeclaration.h"
#include "platform/ui/StyleManager.h"
#include "platform/ui/TextStyles.h"
#include "platform/ui/ToolTipBorder.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
constexpr double GUTTERS = 2 * text::TextField::GUTTER;
constexpr uint32_t ERROR_TEXT_COLOR = 0xFFFFFF;
constexpr uint32_t TEXT_COLOR = 0x0B333C;
}  // namespace

ToolTip::ToolTip() : m_field(text::TextField::create())
{
    m_field->setSelectable(false);
    m_field->setMouseEnabled(false);
    m_field->setMultiline(true);
    setMouseEnabled(false);
    setMouseChildren(false);
}

ToolTip::~ToolTip() = default;

void ToolTip::setText(const std::string& value)
{
    if (value == m_text)
        return;
    m_text = value;
    m_field->setText(value);
    invalidateSize();
    invalidateDisplayList();
}

std::string ToolTip::borderStyle() const
{
    const std::string style = getStyle(BORDER_STYLE).toText();
    return style.empty() ? TOOL_TIP : style;
}

void ToolTip::setBorderStyle(const std::string& value)
{
    if (value != TOOL_TIP && value != ERROR_TIP_ABOVE && value != ERROR_TIP_BELOW && value != ERROR_TIP_RIGHT)
        throw Error("ToolTip: unknown border style " + value);
    setStyle(BORDER_STYLE, value);
}

bool ToolTip::isErrorTip() const
{
    const std::string style = borderStyle();
    return style == ERROR_TIP_ABOVE || style == ERROR_TIP_BELOW || style == ERROR_TIP_RIGHT;
}

ToolTip::Insets ToolTip::insets() const
{
    Insets in{PADDING_X, PADDING_Y, PADDING_X, PADDING_Y};
    const std::string style = borderStyle();
    if (style == ERROR_TIP_ABOVE)
        in.bottom += POINTER_SIZE;
    else if (style == ERROR_TIP_BELOW)
        in.top += POINTER_SIZE;
    else if (style == ERROR_TIP_RIGHT)
        in.left += POINTER_SIZE;
    return in;
}

void ToolTip::createChildren()
{
    updateSkin();
    addChild(m_field);
}

void ToolTip::updateSkin()
{
    const auto skinClass = getStyle(BORDER_SKIN).classFactory();
    if (m_skin && skinClass == m_skinClass)
        return;
    if (m_skin && m_skin->parent() == this)
        removeChild(m_skin);
    m_skinClass = skinClass;
    m_skin = skinClass ? skinClass->newInstance() : std::make_shared<ToolTipBorder>();
    if (m_skin)
        addChildAt(m_skin, 0);
    invalidateDisplayList();
}

void ToolTip::styleChanged(const std::string& styleProp)
{
    UIComponent::styleChanged(styleProp);
    if (childrenAreCreated() && (styleProp.empty() || styleProp == BORDER_SKIN))
        updateSkin();
    m_formatInvalid = true;
    invalidateProperties();
    if (auto* border = dynamic_cast<UIComponent*>(m_skin.get()))
        border->invalidateDisplayList();
}

void ToolTip::applyFormat()
{
    text::TextFormat format = TextStyles::format(*this);
    // The tip draws its own box: a "global" colour was chosen for the application's backgrounds, not for
    // the box, so only a colour given to tips counts.
    const StyleValue color = getStyle("color");
    const auto global = StyleManager::instance().getStyleDeclaration(StyleManager::GLOBAL);
    if (color.isUnset() || (global && global->getStyle("color") == color))
        format.color = isErrorTip() ? ERROR_TEXT_COLOR : TEXT_COLOR;
    m_field->setDefaultTextFormat(format);
    m_field->setTextFormat(format);
    m_formatInvalid = false;
}

void ToolTip::commitProperties()
{
    UIComponent::commitProperties();
    if (m_formatInvalid)
        applyFormat();
}

void ToolTip::measure()
{
    if (m_formatInvalid)
        applyFormat();
    const Insets in = insets();
    const double insetWidth = in.left + in.right;
    m_field->setWordWrap(false);
    double width = std::ceil(m_field->textWidth() + GUTTERS);
    if (width + insetWidth > MAX_WIDTH) {
        width = MAX_WIDTH - insetWidth;
        m_field->setWidth(width);
        m_field->setWordWrap(true);
    }
    setMeasuredWidth(width + insetWidth);
    setMeasuredHeight(std::ceil(m_field->textHeight() + GUTTERS) + in.top + in.bottom);
    setMeasuredMinWidth(measuredWidth());
    setMeasuredMinHeight(measuredHeight());
}

void ToolTip::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    if (auto* border = dynamic_cast<UIComponent*>(m_skin.get())) {
        border->move(0, 0);
        border->setActualSize(unscaledWidth, unscaledHeight);
    }
    const Insets in = insets();
    m_field->setX(in.left);
    m_field->setY(in.top);
    m_field->setWidth(std::max(0.0, unscaledWidth - in.left - in.right));
    m_field->setHeight(std::max(0.0, unscaledHeight - in.top - in.bottom));
}

}  // namespace platform::ui
