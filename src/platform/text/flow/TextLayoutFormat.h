#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform::text::flow {

// One format value: a number (sizes, indents, colours as 0xRRGGBB) or a text ("bold", "120%", "toFit").
using FormatValue = std::variant<double, std::string>;

// Character, paragraph and container properties of the flow, each set or unset, kept in the order they
// were set (the order in which they are written out). Property names are those of the flow markup.
class TextLayoutFormat {
public:
    // Every property a format knows: character, then paragraph, then container properties.
    static const std::vector<std::string>& propertyNames();
    static bool isProperty(std::string_view name);
    // Properties whose values are colours ("#RRGGBB" or "0xRRGGBB" in markup).
    static bool isColorProperty(std::string_view name);
    // Reads a markup attribute value: colours and plain numbers become numbers, anything else stays text.
    static FormatValue parseValue(std::string_view name, std::string_view text);
    // The markup form of a value: colours as "#rrggbb", numbers in the runtime's number form.
    static std::string valueText(std::string_view name, const FormatValue& value);

    bool has(std::string_view name) const { return find(name) != nullptr; }
    const FormatValue* find(std::string_view name) const;
    void set(std::string_view name, FormatValue value);
    void clear(std::string_view name);
    bool empty() const { return m_entries.empty(); }
    const std::vector<std::pair<std::string, FormatValue>>& entries() const { return m_entries; }

    // Every property that `other` sets, over these (a new one goes last).
    void apply(const TextLayoutFormat& other);
    // Keeps only the properties that `other` has with the same value.
    void intersect(const TextLayoutFormat& other);

    // Typed reads; the fallback when unset or of the other kind.
    double number(std::string_view name, double fallback) const;
    std::string text(std::string_view name, const std::string& fallback = {}) const;
    // A number, or a text read as a number ("120%" gives 120 with `percent` set).
    std::optional<double> measure(std::string_view name, bool* percent = nullptr) const;

    // Same properties with the same values, in any order.
    bool operator==(const TextLayoutFormat& other) const;

    // The values a flow starts from: Arial 12 black, "120%" line height, line breaking to fit, white
    // space collapsed, device fonts, no indents, paddings or tracking.
    static const TextLayoutFormat& defaults();

private:
    std::vector<std::pair<std::string, FormatValue>> m_entries;
};

}  // namespace platform::text::flow
