#pragma once

#include "platform/core/Event.h"
#include "platform/text/flow/FlowElement.h"

#include <string>

namespace platform::text::flow {

// The pointer came onto a link ("linkEnter"), left it ("linkLeave") or clicked it ("linkActivated");
// sent by the flow. `flowElement` is the link; the point is in the container's coordinates.
class FlowElementMouseEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.text.flow::FlowElementMouseEvent", core::Event)
public:
    static inline const std::string LINK_ENTER = "linkEnter";
    static inline const std::string LINK_LEAVE = "linkLeave";
    static inline const std::string LINK_ACTIVATED = "linkActivated";

    FlowElementMouseEvent(const std::string& type, FlowElementPtr element, double x = 0, double y = 0)
        : Event(type, false, true), m_element(std::move(element)), m_x(x), m_y(y) {}

    const FlowElementPtr& flowElement() const { return m_element; }
    double localX() const { return m_x; }
    double localY() const { return m_y; }
    std::shared_ptr<core::Event> clone() const override
    {
        return std::make_shared<FlowElementMouseEvent>(type(), m_element, m_x, m_y);
    }

private:
    FlowElementPtr m_element;
    double m_x, m_y;
};

}  // namespace platform::text::flow
