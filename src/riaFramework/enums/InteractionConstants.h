#pragma once

#include <string>

namespace riaFramework::enums {

// Texts of the quiz interactions.
struct InteractionConstants {
    static inline const std::string ADD_SOUND_FEEDBACK = "addSoundFeedback";
    static inline const std::string VALUE_CORRECT = "correct";
    static inline const std::string VALUE_WRONG = "wrong";
};

}  // namespace riaFramework::enums
