#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}

namespace riaFramework::events {

// The canvas selection changed; newSelection holds the selected views.
class SelectionEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("riaFramework.events::SelectionEvent", platform::core::Event)
public:
    using Views = std::vector<std::shared_ptr<platform::display::DisplayObject>>;

    static inline const std::string AFTER_SELECTION_CHANGE = "afterSelectionChange";

    explicit SelectionEvent(std::string type, Views newSelection = {}, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), newSelection(std::move(newSelection))
    {
    }

    std::shared_ptr<platform::core::Event> clone() const override
    {
        return std::make_shared<SelectionEvent>(type(), newSelection, bubbles(), cancelable());
    }

    Views newSelection;
};

}  // namespace riaFramework::events
