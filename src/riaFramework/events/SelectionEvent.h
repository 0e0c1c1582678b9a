#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::display {
class DisplayObject;
}
namespace TransformTool::Types {
class TransformToolBase;
}

namespace riaFramework::events {

// A change of the selection of shape views on one slide. A selection may be absent (none), which is not the
// same as an empty one.
class SelectionEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("riaFramework.events::SelectionEvent", platform::core::Event)
public:
    using Views = std::vector<std::shared_ptr<platform::display::DisplayObject>>;

    static inline const std::string BEFORE_SELECTION_CHANGE = "beforeSelectionChange";
    static inline const std::string AFTER_SELECTION_CHANGE = "afterSelectionChange";
    static inline const std::string AFTER_INLINE_ELEMENT_SELECTION_CHANGE = "afterInlineElementSelectionChange";

    explicit SelectionEvent(std::string type, bool bubbles = false, bool cancelable = false);

    // Keeps all three fields.
    std::shared_ptr<platform::core::Event> clone() const override;

    std::optional<Views> oldSelection;
    std::optional<Views> newSelection;
    std::shared_ptr<TransformTool::Types::TransformToolBase> transformTool;
};

}  // namespace riaFramework::events
