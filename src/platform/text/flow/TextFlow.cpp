#include "platform/text/flow/TextFlow.h"

#include "platform/text/flow/DamageEvent.h"
#include "platform/text/flow/FlowComposer.h"
#include "platform/text/flow/IFormatResolver.h"
#include "platform/text/flow/SelectionManager.h"

#include <algorithm>

namespace platform::text::flow {

TextFlow::TextFlow() : FlowElement(FlowKind::TEXT_FLOW)
{
    m_linkNormal.set("color", static_cast<double>(0x0000FF));
    m_linkNormal.set("textDecoration", std::string("underline"));
    m_linkHover = m_linkNormal;
    m_linkActive = m_linkNormal;
}

TextFlow::~TextFlow()
{
    if (m_composer)
        m_composer->setTextFlow(nullptr);
}

std::shared_ptr<TextFlow> TextFlow::create()
{
    return std::shared_ptr<TextFlow>(new TextFlow());
}

void TextFlow::setFlowComposer(std::shared_ptr<FlowComposer> composer)
{
    if (m_composer == composer)
        return;
    if (m_composer)
        m_composer->setTextFlow(nullptr);
    m_composer = std::move(composer);
    if (m_composer)
        m_composer->setTextFlow(this);
}

void TextFlow::setFormatResolver(std::shared_ptr<IFormatResolver> resolver)
{
    m_resolver = std::move(resolver);
    invalidateFormats();
}

void TextFlow::setHostFormat(const TextLayoutFormat& format)
{
    m_hostFormat = format;
    invalidateFormats();
}

void TextFlow::setLinkFormats(const TextLayoutFormat& normal, const TextLayoutFormat& hover, const TextLayoutFormat& active)
{
    m_linkNormal = normal;
    m_linkHover = hover;
    m_linkActive = active;
    invalidateFormats();
}

void TextFlow::setInteractionManager(std::shared_ptr<SelectionManager> manager)
{
    if (m_interaction == manager)
        return;
    auto old = std::move(m_interaction);
    m_interaction = std::move(manager);
    if (old && old->textFlow() == this)
        old->attach(nullptr);
    if (m_interaction) {
        if (TextFlow* other = m_interaction->textFlow(); other && other != this)
            other->setInteractionManager(nullptr);
        m_interaction->attach(this);
    }
}

void TextFlow::damage(int32_t start, int32_t length)
{
    start = std::clamp(start, 0, textLength());
    length = std::clamp(length, 0, textLength() - start);
    if (m_composer)
        m_composer->damage(start, length);
    dispatchEvent(std::make_shared<DamageEvent>(start, length));
}

void TextFlow::invalidateFormats()
{
    ++m_formatGeneration;
    ++m_contentGeneration;
}

void TextFlow::replaceContent(const FlowElement& from)
{
    while (numChildren() > 0)
        removeChildAt(numChildren() - 1);
    for (const auto& child : from.children())
        addChild(child->deepCopy());
    damage(0, textLength());
}

}  // namespace platform::text::flow
