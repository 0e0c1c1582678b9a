#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::text {

// Character and paragraph format of text. Each property may be unset: a format read from a range
// leaves unset what differs within the range, and applying a format changes only what it sets.
// Paragraph properties (align, margins, indent, leading) apply to whole paragraphs.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<uint32_t> color;  // 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> url;
    std::optional<std::string> target;
    std::optional<std::string> align;  // TextFormatAlign
    std::optional<double> letterSpacing;
    std::optional<bool> kerning;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;
    std::optional<double> leading;

    // A format with every property set to the field defaults: "Times New Roman", 12, black, left,
    // no styles, no link, no spacing, no margins.
    static TextFormat defaults();

    // The properties set in `other` overwrite these.
    void apply(const TextFormat& other);
    // Keeps only the properties that `other` has with the same value.
    void intersect(const TextFormat& other);
    // Only the paragraph properties, or only the character properties.
    TextFormat paragraphPart() const;
    TextFormat characterPart() const;
    // Whether the character properties that a run of text shows are the same.
    bool sameCharacterFormat(const TextFormat& other) const;

    bool operator==(const TextFormat& other) const = default;
};

}  // namespace platform::text
