#pragma once

#include <string>

namespace platform::text {

// The four styles a font is registered under.
struct FontStyle {
    static inline const std::string REGULAR = "regular";
    static inline const std::string BOLD = "bold";
    static inline const std::string ITALIC = "italic";
    static inline const std::string BOLD_ITALIC = "boldItalic";

    static bool isValid(const std::string& style)
    {
        return style == REGULAR || style == BOLD || style == ITALIC || style == BOLD_ITALIC;
    }
    static const std::string& of(bool bold, bool italic)
    {
        return bold ? (italic ? BOLD_ITALIC : BOLD) : (italic ? ITALIC : REGULAR);
    }
};

}  // namespace platform::text
