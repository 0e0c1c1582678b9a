#pragma once

#include <string>

namespace platform::text {

// Paragraph alignments of a text format.
struct TextFormatAlign {
    static inline const std::string LEFT = "left";
    static inline const std::string CENTER = "center";
    static inline const std::string RIGHT = "right";
    static inline const std::string JUSTIFY = "justify";

    // True for one of the four.
    static bool isValid(const std::string& value)
    {
        return value == LEFT || value == CENTER || value == RIGHT || value == JUSTIFY;
    }
};

}  // namespace platform::text
