/*
 * Carries one shared FlowOperation to listeners, so a listener that changes the operation changes
 * the same object its other holders see.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/text/flow/FlowOperation.h"

#include <string>

namespace platform::text::flow {

// Sent by an edit manager around each operation: "editStarting" (cancelable) before, "editDone" after.
class FlowOperationEvent : public core::Event {
    PLATFORM_CLASS_NAME("platform.text.flow::FlowOperationEvent", core::Event)
public:
    static inline const std::string EDIT_STARTING = "editStarting";
    static inline const std::string EDIT_DONE = "editDone";

    // Cancelability is worked out from the type string alone, so a clone, which passes the same
    // type, gets the same flag.
    FlowOperationEvent(const std::string& type, FlowOperationPtr operation)
        : Event(type, false, type == EDIT_STARTING), m_operation(std::move(operation)) {}

    const FlowOperationPtr& operation() const { return m_operation; }
    std::shared_ptr<core::Event> clone() const override { return std::make_shared<FlowOperationEvent>(type(), m_operation); }

private:
    FlowOperationPtr m_operation;
};

}  // namespace platform::text::flow
