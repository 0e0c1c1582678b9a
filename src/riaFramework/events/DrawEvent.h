#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace riaFramework::events {

// A change of the canvas tool; drawingMode is a value of DrawingModes.
class DrawEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("riaFramework.events::DrawEvent", platform::core::Event)
public:
    static inline const std::string DRAWING_MODE_CHANGE = "drawingModeChange";

    explicit DrawEvent(std::string type, bool bubbles = false, bool cancelable = false);

    std::shared_ptr<platform::core::Event> clone() const override;

    std::optional<std::string> drawingMode;
};

}  // namespace riaFramework::events
