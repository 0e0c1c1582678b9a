/*
 * Announces a change at a renderer and can carry the flow before and the flow after it. The
 * constructor takes only the type and the flags, so the sender assigns both flows before
 * dispatching.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/text/flow/TextFlow.h"

#include <string>

namespace kernel::text::tlf::events {

// The renderer's flow object was replaced.
class FloatingTextRendererEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("kernel.text.tlf.events::FloatingTextRendererEvent", platform::core::Event)
public:
    static inline const std::string TEXT_FLOW_CHANGED = "textFlowChanged";
    static inline const std::string RENDERER_INITIALIZED = "rendererInitialized";

    explicit FloatingTextRendererEvent(const std::string& type, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable) {}

    platform::text::flow::TextFlowPtr oldTextFlow;
    platform::text::flow::TextFlowPtr newTextFlow;

    std::shared_ptr<platform::core::Event> clone() const override
    {
        // The constructor does not know the flows, so they are copied by hand; a field added later
        // must be copied here too.
        auto copy = std::make_shared<FloatingTextRendererEvent>(type(), bubbles(), cancelable());
        copy->oldTextFlow = oldTextFlow;
        copy->newTextFlow = newTextFlow;
        return copy;
    }
};

}  // namespace kernel::text::tlf::events
