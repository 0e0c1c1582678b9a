#pragma once

#include "TransformTool/ControlPoint.h"
#include "TransformTool/Events/MoveEventProxy.h"
#include "TransformTool/Events/TransformInfo.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace TransformTool::Events {

// One step of a gesture: its start, a move or its end, from a handle or a body drag.
class TransformEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("TransformTool.Events::TransformEvent", platform::core::Event)
public:
    static inline const std::string ON_INTERACTION_START = "onInteractionStart";
    static inline const std::string ON_INTERACTION = "onInteraction";
    static inline const std::string ON_INTERACTION_END = "onInteractionEnd";
    // Bits of controlFlags.
    static constexpr int32_t SHIFT_FLAG = 1;
    static constexpr int32_t CTRL_FLAG = 16;
    static constexpr int32_t ALT_FLAG = 256;

    explicit TransformEvent(std::string type, ControlPointPtr sourceControl = nullptr);

    // The dragged handle's point; none for a body drag.
    ControlPointPtr sourceControl;
    double dX = 0;
    double dY = 0;
    double x = 0;
    double y = 0;
    std::optional<TransformInfo> transformInfo;
    bool isMoving = false;
    int32_t controlFlags = 0;
    MoveEventProxyPtr moveEventProxy;

    // The modifier bits of a sample.
    static int32_t flagsOf(const MoveEventProxy& sample);

    // Same type, source, displacement, position, flags and sample; no info and not moving.
    std::shared_ptr<platform::core::Event> clone() const override;
    std::shared_ptr<TransformEvent> copy() const;
};

using TransformEventPtr = std::shared_ptr<TransformEvent>;

}  // namespace TransformTool::Events
