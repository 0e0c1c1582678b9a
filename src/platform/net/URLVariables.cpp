#include "platform/net/URLVariables.h"

#include "platform/codecs/FormEncoding.h"

#include <algorithm>

namespace platform::net {

URLVariables::URLVariables(std::string_view source)
{
    decode(source);
}

void URLVariables::decode(std::string_view source)
{
    for (auto& pair : codecs::FormEncoding::decode(source))
        m_pairs.push_back(std::move(pair));
}

void URLVariables::set(const std::string& name, std::string value)
{
    auto first = std::find_if(m_pairs.begin(), m_pairs.end(), [&](const auto& p) { return p.first == name; });
    if (first == m_pairs.end()) {
        m_pairs.emplace_back(name, std::move(value));
        return;
    }
    first->second = std::move(value);
    m_pairs.erase(std::remove_if(std::next(first), m_pairs.end(), [&](const auto& p) { return p.first == name; }),
        m_pairs.end());
}

void URLVariables::add(std::string name, std::string value)
{
    m_pairs.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> URLVariables::get(std::string_view name) const
{
    for (const auto& [n, v] : m_pairs)
        if (n == name)
            return v;
    return std::nullopt;
}

bool URLVariables::has(std::string_view name) const
{
    return get(name).has_value();
}

void URLVariables::remove(std::string_view name)
{
    std::erase_if(m_pairs, [&](const auto& p) { return p.first == name; });
}

std::string URLVariables::toString() const
{
    return codecs::FormEncoding::encode(m_pairs);
}

}  // namespace platform::net
