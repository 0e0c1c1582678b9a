/*
 * Reports a flow's selection as two positions copied at construction, so the event keeps its
 * values even if the selection moves while listeners run.
 */
#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <string>

namespace platform::text::flow {

class TextFlow;

// "selectionChanged": the new anchor and active positions on the flow (-1 for none).
class SelectionEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.text.flow::SelectionEvent", core::Event)
public:
    static inline const std::string SELECTION_CHANGED = "selectionChanged";

    SelectionEvent(TextFlow* flow, int32_t anchor, int32_t active)
        : Event(SELECTION_CHANGED), m_flow(flow), m_anchor(anchor), m_active(active) {}

    TextFlow* textFlow() const { return m_flow; }
    int32_t anchorPosition() const { return m_anchor; }
    int32_t activePosition() const { return m_active; }
    std::shared_ptr<core::Event> clone() const override { return std::make_shared<SelectionEvent>(m_flow, m_anchor, m_active); }

private:
    // Not owned: the event holds a plain pointer, which must not be used once the flow is
    // destroyed.
    TextFlow* m_flow;
    int32_t m_anchor, m_active;
};

}  // namespace platform::text::flow
