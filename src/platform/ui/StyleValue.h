#pragma once

#include "platform/ui/ClassFactory.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {

// The value of one style: unset, a number, a colour (0xRRGGBB), a Boolean, a text, a list of values or
// a class to instantiate (pictures, skins). Unset is not the same as 0.
class StyleValue {
public:
    enum class Kind { UNSET, NUMBER, COLOR, BOOLEAN, TEXT, LIST, CLASS };

    StyleValue() = default;  // unset
    StyleValue(double number) : m_kind(Kind::NUMBER), m_number(number) {}
    StyleValue(int number) : StyleValue(static_cast<double>(number)) {}
    StyleValue(bool flag) : m_kind(Kind::BOOLEAN), m_number(flag ? 1 : 0) {}
    StyleValue(std::string text) : m_kind(Kind::TEXT), m_text(std::move(text)) {}
    StyleValue(const char* text) : StyleValue(std::string(text)) {}
    StyleValue(std::vector<StyleValue> items) : m_kind(Kind::LIST), m_items(std::move(items)) {}
    StyleValue(std::shared_ptr<ClassFactory> factory) : m_kind(factory ? Kind::CLASS : Kind::UNSET), m_class(std::move(factory)) {}

    static StyleValue color(uint32_t rgb);
    static StyleValue colors(const std::vector<uint32_t>& rgbs);

    Kind kind() const { return m_kind; }
    bool isSet() const { return m_kind != Kind::UNSET; }
    bool isUnset() const { return m_kind == Kind::UNSET; }

    // Numbers and colours as they are, Booleans 1 or 0, texts by the whole-text number rule; NaN for
    // unset, lists and classes.
    double toNumber() const;
    // A colour or number as 0xRRGGBB; `fallback` when unset or not a number.
    uint32_t toColor(uint32_t fallback = 0) const;
    // False for unset, false, 0, NaN and "" (and the text "false").
    bool toBoolean() const;
    // Texts as written, numbers in the runtime's form, colours as "#RRGGBB", "" for unset.
    std::string toText() const;
    // The items of a list; a single value counts as a list of one; empty when unset.
    std::vector<StyleValue> toList() const;
    // A list's items as colours.
    std::vector<uint32_t> toColors() const;
    // The class of a class value, else null.
    const std::shared_ptr<ClassFactory>& classFactory() const { return m_class; }

    // Same kind and value; classes by identity.
    bool operator==(const StyleValue& other) const;

private:
    Kind m_kind = Kind::UNSET;
    double m_number = 0;
    std::string m_text;
    std::vector<StyleValue> m_items;
    std::shared_ptr<ClassFactory> m_class;
};

}  // namespace platform::ui
