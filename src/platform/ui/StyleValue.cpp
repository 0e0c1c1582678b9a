#include "platform/ui/StyleValue.h"

#include "platform/core/Text.h"

#include <cmath>
#include <cstdio>

namespace platform::ui {

StyleValue StyleValue::color(uint32_t rgb)
{
    StyleValue out;
    out.m_kind = Kind::COLOR;
    out.m_number = static_cast<double>(rgb & 0xFFFFFF);
    return out;
}

StyleValue StyleValue::colors(const std::vector<uint32_t>& rgbs)
{
    std::vector<StyleValue> items;
    items.reserve(rgbs.size());
    for (auto rgb : rgbs)
        items.push_back(color(rgb));
    return StyleValue(std::move(items));
}

double StyleValue::toNumber() const
{
    switch (m_kind) {
    case Kind::NUMBER:
    case Kind::COLOR:
    case Kind::BOOLEAN:
        return m_number;
    case Kind::TEXT:
        return core::parseNumber(m_text);
    default:
        return std::nan("");
    }
}

uint32_t StyleValue::toColor(uint32_t fallback) const
{
    const double n = toNumber();
    if (std::isnan(n) || std::isinf(n))
        return fallback;
    return static_cast<uint32_t>(static_cast<int64_t>(n)) & 0xFFFFFF;
}

bool StyleValue::toBoolean() const
{
    switch (m_kind) {
    case Kind::UNSET:
        return false;
    case Kind::TEXT:
        return !m_text.empty() && m_text != "false";
    case Kind::LIST:
    case Kind::CLASS:
        return true;
    default:
        return m_number != 0 && !std::isnan(m_number);
    }
}

std::string StyleValue::toText() const
{
    switch (m_kind) {
    case Kind::UNSET:
        return {};
    case Kind::TEXT:
        return m_text;
    case Kind::BOOLEAN:
        return m_number != 0 ? "true" : "false";
    case Kind::COLOR: {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "#%06X", static_cast<unsigned>(m_number));
        return buffer;
    }
    case Kind::NUMBER:
        return core::numberToString(m_number);
    case Kind::CLASS:
        return m_class->name();
    case Kind::LIST: {
        std::string out;
        for (const auto& item : m_items)
            out += (out.empty() ? "" : ",") + item.toText();
        return out;
    }
    }
    return {};
}

std::vector<StyleValue> StyleValue::toList() const
{
    if (m_kind == Kind::LIST)
        return m_items;
    if (m_kind == Kind::UNSET)
        return {};
    return {*this};
}

std::vector<uint32_t> StyleValue::toColors() const
{
    std::vector<uint32_t> out;
    for (const auto& item : toList())
        out.push_back(item.toColor());
    return out;
}

bool StyleValue::operator==(const StyleValue& other) const
{
    if (m_kind != other.m_kind)
        return false;
    switch (m_kind) {
    case Kind::UNSET:
        return true;
    case Kind::TEXT:
        return m_text == other.m_text;
    case Kind::LIST:
        return m_items == other.m_items;
    case Kind::CLASS:
        return m_class == other.m_class;
    default:
        return m_number == other.m_number;
    }
}

}  // namespace platform::ui
