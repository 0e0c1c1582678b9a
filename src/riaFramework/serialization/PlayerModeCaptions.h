#pragma once

#include <string>
#include <vector>

namespace riaFramework::serialization {

// The player mode as the drawing document stores it. The mode texts are captions in the user's language, so the
// writer stores the caption of one fixed locale, and the readers know a mode by its caption in any shipped locale
// or by its key, so that a document survives a change of language.
class PlayerModeCaptions {
public:
    static inline const std::string WRITTEN_LOCALE = "en_US";

    PlayerModeCaptions() = delete;

    // The locales whose captions are shipped with the application.
    static const std::vector<std::string>& SHIPPED_LOCALES();
    // The three player-mode keys, normal first.
    static const std::vector<std::string>& KEYS();
    // The key whose caption (in the current locale or a shipped one) or own text is `text`; empty for none.
    static std::string keyOf(const std::string& text);
    // The text to store for a mode text: its key's caption in the written locale; other text unchanged.
    static std::string writtenText(const std::string& modeText);
    // The mode text of the current locale for a stored text; the normal mode's for text that names no mode.
    static std::string readText(const std::string& storedText);
};

}  // namespace riaFramework::serialization
