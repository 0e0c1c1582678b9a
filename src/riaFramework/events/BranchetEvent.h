#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <string>

namespace riaFramework::events {

// Events of the branching-menu shape and its editor.
class BranchetEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("riaFramework.events::BranchetEvent", platform::core::Event)
public:
    static inline const std::string BRANCHET_OPTIONS_UPDATED = "branchetOptionsUpdated";
    static inline const std::string BRANCHET_FORM_OK_CLICKED = "branchetFormOKClicked";
    static inline const std::string BRANCHET_OPTION_LINK_ACTIVATED = "branchetOptionLinkActivated";
    static inline const std::string BRANCHET_TEMPLATES_LOADED = "branchetTemplatesLoaded";

    // Data that is null, false, zero or empty is not kept: data stays null.
    explicit BranchetEvent(std::string type, bool bubbles = false, bool cancelable = false,
        platform::core::Variant data = nullptr);

    std::shared_ptr<platform::core::Event> clone() const override;

    platform::core::Variant data = nullptr;
};

}  // namespace riaFramework::events
