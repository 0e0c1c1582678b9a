#pragma once

#include "platform/core/Event.h"
#include "platform/core/Variant.h"

#include <memory>
#include <optional>
#include <string>

namespace riaFramework::data::interactions {
class InteractionFeedback;
}

namespace riaFramework::events {

// A change of a quiz interaction attached to a shape or slide.
class InteractionEvent : public platform::core::Event {
    PLATFORM_CLASS_NAME("riaFramework.events::InteractionEvent", platform::core::Event)
public:
    static inline const std::string INTERACTION_UPDATED = "interactionUpdated";
    static inline const std::string PROPERTIES_CHANGED = "propertiesChanged";
    static inline const std::string PROPERTIES_RESET = "propertiesReset";
    static inline const std::string FEEDBACK_MODEL_UPDATED = "feedbackModelUpdated";
    static inline const std::string INTERACTION_RESET = "interactionReset";
    static inline const std::string INTERACTION_PLAYER_MODE_CHANGE = "interactionPlayerModeChange";
    static inline const std::string INTERACTION_RESTORE_USER_ANSWERS = "interactionRestoreUserAnswers";
    static inline const std::string INTERACTION_ANSWERS_SUBMITTED = "interactionAnswersSubmitted";
    static inline const std::string INTERACTION_DESERIALIZED = "interactionDeserialized";
    static inline const std::string INTERACTION_ESSAY_TITLE_CHANGED = "interactionEssayTitleChanged";

    explicit InteractionEvent(std::string type, bool bubbles = false, bool cancelable = false);

    // Keeps the kind and a one-level copy of the related object; the feedback is dropped.
    std::shared_ptr<platform::core::Event> clone() const override;

    std::optional<std::string> kind;  // one of the type strings above
    platform::core::Variant relatedObject = nullptr;
    std::shared_ptr<data::interactions::InteractionFeedback> interactionFeedback;
};

}  // namespace riaFramework::events
