#include "platform/ui/TextInputSkin.h"

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "platform/text/TextFieldType.h"
#include "platform/ui/Label.h"
#include "platform/ui/SkinState.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

TextInputSkin::TextInputSkin()
    : m_background(std::make_shared<display::Shape>()), m_field(text::TextField::create())
{
    auto state = [this](bool disabled) {
        return [this, disabled] {
            m_disabled = disabled;
            invalidateDisplayList();
        };
    };
    setStates({{SkinState::NORMAL, state(false), nullptr}, {SkinState::DISABLED, state(true), nullptr}});
}

TextInputSkin::~TextInputSkin() = default;

void TextInputSkin::createChildren()
{
    Skin::createChildren();
    addChildAt(m_background, 0);
    m_field->setType(text::TextFieldType::INPUT);
    m_field->setMultiline(false);
    addChild(m_field);
    m_prompt = std::make_shared<Label>();
    m_prompt->setStyle("color", StyleValue::color(PROMPT_COLOR));
    m_prompt->setMouseEnabled(false);
    addElement(m_prompt);
    setPart("textDisplay", m_field);
    setPart("promptDisplay", m_prompt);
}

void TextInputSkin::measure()
{
    // One line of the host's font: the prompt inherits its text styles.
    const double lineHeight = m_prompt ? m_prompt->preferredHeight() : 0;
    setMeasuredWidth(DEFAULT_WIDTH);
    setMeasuredHeight(std::ceil(lineHeight + 2 * PADDING));
    setMeasuredMinWidth(2 * PADDING);
    setMeasuredMinHeight(measuredHeight());
}

void TextInputSkin::updateDisplayList(double unscaledWidth, double unscaledHeight)
{
    auto& g = m_background->graphics();
    g.clear();
    g.lineStyle(1, BORDER_COLOR);
    g.beginFill(m_disabled ? DISABLED_BACKGROUND_COLOR : BACKGROUND_COLOR);
    g.drawRect(0.5, 0.5, std::max(0.0, unscaledWidth - 1), std::max(0.0, unscaledHeight - 1));
    g.endFill();
    const double w = std::max(0.0, unscaledWidth - 2 * PADDING);
    const double h = std::max(0.0, unscaledHeight - 2 * PADDING);
    m_field->setX(PADDING);
    m_field->setY(PADDING);
    m_field->setWidth(w);
    m_field->setHeight(h);
    if (m_prompt) {
        m_prompt->setActualSize(w, promptHeight(h));
        m_prompt->move(PADDING, PADDING);
    }
}

double TextInputSkin::promptHeight(double available) const
{
    return std::min(available, m_prompt->preferredHeight());
}

}  // namespace platform::ui
