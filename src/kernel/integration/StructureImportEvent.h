#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kernel::integration {

// The outcome of a structure import.
class StructureImportEvent : public platform::core::Event {
public:
    static inline const std::string IMPORT_DONE = "importDone";
    static inline const std::string IMPORT_FAILED = "importFailed";
    static inline const std::string IMPORT_LOADED = "importLoaded";
    static inline const std::string IMPORT_SLIDES = "importSlides";

    explicit StructureImportEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable)
    {
    }

    const std::optional<std::string>& structureType() const { return m_structureType; }
    void setStructureType(std::optional<std::string> type) { m_structureType = std::move(type); }
    const std::vector<platform::core::Variant>& items() const { return m_items; }
    void setItems(std::vector<platform::core::Variant> items) { m_items = std::move(items); }

    std::shared_ptr<platform::core::Event> clone() const override
    {
        return std::make_shared<StructureImportEvent>(*this);
    }

private:
    std::optional<std::string> m_structureType;
    std::vector<platform::core::Variant> m_items;
};

}  // namespace kernel::integration
