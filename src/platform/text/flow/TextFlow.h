#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/text/flow/FlowElement.h"
#include "platform/text/flow/TextLayoutFormat.h"

#include <functional>
#include <memory>

namespace platform::text::flow {

class FlowComposer;
class IFormatResolver;
class SelectionManager;

// The root of a flow: paragraphs and divisions, the composer that lays them into containers, the
// format resolver, the host format every element inherits, the link formats and the interaction
// manager (selection or editing). Dispatches "damaged" when a range must be composed again.
class TextFlow : public FlowElement, public core::EventDispatcher {
    PLATFORM_CLASS_NAME("platform.text.flow::TextFlow", core::EventDispatcher)
public:
    static std::shared_ptr<TextFlow> create();
    ~TextFlow() override;

    const std::shared_ptr<FlowComposer>& flowComposer() const { return m_composer; }
    // Takes the composer; the previous one lets its containers go.
    void setFlowComposer(std::shared_ptr<FlowComposer> composer);

    const std::shared_ptr<IFormatResolver>& formatResolver() const { return m_resolver; }
    void setFormatResolver(std::shared_ptr<IFormatResolver> resolver);

    const TextLayoutFormat& hostFormat() const { return m_hostFormat; }
    void setHostFormat(const TextLayoutFormat& format);

    // The formats of links in their normal, hover and active states.
    const TextLayoutFormat& linkNormalFormat() const { return m_linkNormal; }
    const TextLayoutFormat& linkHoverFormat() const { return m_linkHover; }
    const TextLayoutFormat& linkActiveFormat() const { return m_linkActive; }
    void setLinkFormats(const TextLayoutFormat& normal, const TextLayoutFormat& hover, const TextLayoutFormat& active);

    const std::shared_ptr<SelectionManager>& interactionManager() const { return m_interaction; }
    // Attaches the manager to this flow (and detaches it from the flow it served); null detaches.
    void setInteractionManager(std::shared_ptr<SelectionManager> manager);

    // Marks [start, start + length) for composing again and sends "damaged".
    void damage(int32_t start, int32_t length);

    // Counts format changes anywhere in the flow (the computed formats are worked out again).
    uint64_t formatGeneration() const { return m_formatGeneration; }
    void invalidateFormats();
    // Called by the elements when content changes.
    void contentChanged() { ++m_contentGeneration; }
    uint64_t contentGeneration() const { return m_contentGeneration; }

    // Replaces the children by copies of `from`'s (undo, redo, re-imports).
    void replaceContent(const FlowElement& from);

private:
    TextFlow();

    std::shared_ptr<FlowComposer> m_composer;
    std::shared_ptr<IFormatResolver> m_resolver;
    std::shared_ptr<SelectionManager> m_interaction;
    TextLayoutFormat m_hostFormat;
    TextLayoutFormat m_linkNormal, m_linkHover, m_linkActive;
    uint64_t m_formatGeneration = 1;
    uint64_t m_contentGeneration = 1;
};

using TextFlowPtr = std::shared_ptr<TextFlow>;

}  // namespace platform::text::flow
