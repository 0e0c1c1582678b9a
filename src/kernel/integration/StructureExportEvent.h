#pragma once

#include "platform/core/Event.h"

#include <memory>
#include <string>

namespace kernel::integration {

// The outcome of a structure export.
class StructureExportEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("kernel.integration::StructureExportEvent", platform::core::Event)
public:
    static inline const std::string EXPORT_DONE = "exportDone";
    static inline const std::string EXPORT_FAILED = "exportFailed";

    explicit StructureExportEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }

    std::shared_ptr<platform::core::Event> clone() const override
    {
        return std::make_shared<StructureExportEvent>(*this);
    }
};

}  // namespace kernel::integration
