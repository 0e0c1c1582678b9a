#include "platform/text/flow/TextLayoutFormat.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdio>

namespace platform::text::flow {

const std::vector<std::string>& TextLayoutFormat::propertyNames()
{
    static const std::vector<std::string> names{
        // character
        "fontFamily", "fontSize", "fontStyle", "fontWeight", "fontLookup", "color", "backgroundColor",
        "textDecoration", "lineThrough", "textAlpha", "trackingLeft", "trackingRight", "kerning",
        "baselineShift", "typographicCase", "renderingMode", "lineHeight", "whiteSpaceCollapse",
        // paragraph
        "textAlign", "textAlignLast", "textIndent", "paragraphStartIndent", "paragraphEndIndent",
        "paragraphSpaceBefore", "paragraphSpaceAfter", "direction", "lineBreak",
        // container
        "paddingLeft", "paddingTop", "paddingRight", "paddingBottom", "verticalAlign",
        "verticalScrollPolicy", "horizontalScrollPolicy", "columnCount", "blockProgression"};
    return names;
}

bool TextLayoutFormat::isProperty(std::string_view name)
{
    const auto& names = propertyNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool TextLayoutFormat::isColorProperty(std::string_view name)
{
    return name == "color" || name == "backgroundColor";
}

namespace {

bool isNumericProperty(std::string_view name)
{
    static const char* const numeric[] = {"fontSize", "textAlpha", "textIndent", "paragraphStartIndent",
        "paragraphEndIndent", "paragraphSpaceBefore", "paragraphSpaceAfter", "paddingLeft", "paddingTop",
        "paddingRight", "paddingBottom", "columnCount", "baselineShift", "lineHeight", "trackingLeft",
        "trackingRight"};
    return std::any_of(std::begin(numeric), std::end(numeric), [&](const char* n) { return name == n; });
}

}  // namespace

FormatValue TextLayoutFormat::parseValue(std::string_view name, std::string_view text)
{
    if (isColorProperty(name)) {
        std::string_view digits;
        if (!text.empty() && text[0] == '#')
            digits = text.substr(1);
        else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
            digits = text.substr(2);
        if (!digits.empty() && digits.size() <= 6
            && std::all_of(digits.begin(), digits.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            return static_cast<double>(std::stoul(std::string(digits), nullptr, 16));
        const double plain = core::parseNumber(text);
        if (!std::isnan(plain))
            return plain;
        return std::string(text);
    }
    if (isNumericProperty(name)) {
        const double value = core::parseNumber(text);
        if (!std::isnan(value) && !text.empty())
            return value;
    }
    return std::string(text);
}

std::string TextLayoutFormat::valueText(std::string_view name, const FormatValue& value)
{
    if (const auto* number = std::get_if<double>(&value)) {
        if (isColorProperty(name) && *number >= 0 && *number <= 0xFFFFFF && std::floor(*number) == *number) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "#%06x", static_cast<unsigned>(*number));
            return buffer;
        }
        return core::numberToString(*number);
    }
    return std::get<std::string>(value);
}

const FormatValue* TextLayoutFormat::find(std::string_view name) const
{
    for (const auto& [key, value] : m_entries)
        if (key == name)
            return &value;
    return nullptr;
}

void TextLayoutFormat::set(std::string_view name, FormatValue value)
{
    for (auto& [key, old] : m_entries)
        if (key == name) {
            old = std::move(value);
            return;
        }
    m_entries.emplace_back(std::string(name), std::move(value));
}

void TextLayoutFormat::clear(std::string_view name)
{
    std::erase_if(m_entries, [&](const auto& entry) { return entry.first == name; });
}

void TextLayoutFormat::apply(const TextLayoutFormat& other)
{
    for (const auto& [key, value] : other.m_entries)
        set(key, value);
}

void TextLayoutFormat::intersect(const TextLayoutFormat& other)
{
    std::erase_if(m_entries, [&](const auto& entry) {
        const auto* theirs = other.find(entry.first);
        return !theirs || *theirs != entry.second;
    });
}

double TextLayoutFormat::number(std::string_view name, double fallback) const
{
    const auto* value = find(name);
    if (!value)
        return fallback;
    if (const auto* number = std::get_if<double>(value))
        return *number;
    const double parsed = core::parseNumber(std::get<std::string>(*value));
    return std::isnan(parsed) ? fallback : parsed;
}

std::string TextLayoutFormat::text(std::string_view name, const std::string& fallback) const
{
    const auto* value = find(name);
    if (!value)
        return fallback;
    if (const auto* text = std::get_if<std::string>(value))
        return *text;
    return valueText(name, *value);
}

std::optional<double> TextLayoutFormat::measure(std::string_view name, bool* percent) const
{
    if (percent)
        *percent = false;
    const auto* value = find(name);
    if (!value)
        return std::nullopt;
    if (const auto* number = std::get_if<double>(value))
        return *number;
    std::string_view text = std::get<std::string>(*value);
    if (!text.empty() && text.back() == '%') {
        const double parsed = core::parseNumber(text.substr(0, text.size() - 1));
        if (std::isnan(parsed))
            return std::nullopt;
        if (percent)
            *percent = true;
        return parsed;
    }
    const double parsed = core::parseNumber(text);
    if (std::isnan(parsed))
        return std::nullopt;
    return parsed;
}

bool TextLayoutFormat::operator==(const TextLayoutFormat& other) const
{
    if (m_entries.size() != other.m_entries.size())
        return false;
    return std::all_of(m_entries.begin(), m_entries.end(), [&](const auto& entry) {
        const auto* theirs = other.find(entry.first);
        return theirs && *theirs == entry.second;
    });
}

const TextLayoutFormat& TextLayoutFormat::defaults()
{
    static const TextLayoutFormat format = [] {
        TextLayoutFormat f;
        f.set("fontFamily", std::string("Arial"));
        f.set("fontSize", 12.0);
        f.set("fontStyle", std::string("normal"));
        f.set("fontWeight", std::string("normal"));
        f.set("fontLookup", std::string("device"));
        f.set("color", 0.0);
        f.set("textDecoration", std::string("none"));
        f.set("trackingLeft", 0.0);
        f.set("trackingRight", 0.0);
        f.set("lineHeight", std::string("120%"));
        f.set("whiteSpaceCollapse", std::string("collapse"));
        f.set("textAlign", std::string("start"));
        f.set("textIndent", 0.0);
        f.set("paragraphStartIndent", 0.0);
        f.set("paragraphEndIndent", 0.0);
        f.set("lineBreak", std::string("toFit"));
        f.set("paddingLeft", 0.0);
        f.set("paddingTop", 0.0);
        f.set("paddingRight", 0.0);
        f.set("paddingBottom", 0.0);
        return f;
    }();
    return format;
}

}  // namespace platform::text::flow
