#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

// Name-value pairs for a query string or a form body, kept in insertion order.
class URLVariables {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    URLVariables() = default;
    // The pairs of a form-encoded text ("a=1&b=x%20y").
    explicit URLVariables(std::string_view source);

    // Appends the pairs of a form-encoded text; repeated names stay repeated.
    void decode(std::string_view source);
    // Replaces the value of the first pair called `name` (dropping later ones), or appends a pair.
    void set(const std::string& name, std::string value);
    // Appends a pair even when the name is taken ("a=1&a=2").
    void add(std::string name, std::string value);
    // The value of the first pair called `name`.
    std::optional<std::string> get(std::string_view name) const;
    bool has(std::string_view name) const;
    void remove(std::string_view name);

    const Pairs& pairs() const { return m_pairs; }
    bool empty() const { return m_pairs.empty(); }
    // Names and values URI-component encoded, joined by "=" and "&" in order.
    std::string toString() const;

private:
    Pairs m_pairs;
};

}  // namespace platform::net
