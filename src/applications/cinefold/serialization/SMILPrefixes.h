#pragma once

#include "platform/xml/QualifiedName.h"
#include "platform/xml/XMLNode.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace applications::cinefold::serialization {

// The prefix of the maker's names, with its colon. Whether a name begins with it is told by one comparison
// where the prefix fits in the first 8 bytes of the name.
class OwnPrefix {
public:
    OwnPrefix() = default;
    explicit OwnPrefix(std::string_view text);

    std::size_t size() const { return m_size; }
    std::string_view text() const { return m_text; }
    // Whether the name is longer than the prefix and begins with it.
    bool begins(std::string_view name) const
    {
        if (name.size() <= m_size || m_size == 0)
            return false;
        if (m_mask && name.size() >= sizeof m_head) {
            uint64_t first;
            std::memcpy(&first, name.data(), sizeof first);
            return (first & m_mask) == m_head;
        }
        return platform::xml::QualifiedName::same(name.substr(0, m_size), m_text);
    }

private:
    std::size_t m_size = 0;
    std::string m_text;
    uint64_t m_head = 0, m_mask = 0;
};

// The prefixes bound to the maker's namespace where an element stands, each with its colon: in practice
// the one the root declares. Declarations further down add, rebind or hide prefixes for their subtree.
class OwnPrefixes {
public:
    explicit OwnPrefixes(std::string first = {}) : m_first(first) {}

    // The length of the maker's prefix that the name begins with, colon included; 0 for none.
    std::size_t match(std::string_view name) const
    {
        if (m_first.begins(name))
            return m_first.size();
        return m_more.empty() ? 0 : matchMore(name);
    }
    // Whether an element's name is the maker's `local`, by its prefix or, without one, by the default
    // namespace.
    bool isElement(std::string_view name, std::string_view local) const
    {
        if (const std::size_t n = match(name))
            return name.substr(n) == local;
        return m_defaultIsOwn && name == local;
    }
    // Takes in an element's declarations (prefix, URI).
    void declare(const std::vector<std::pair<std::string, std::string>>& declarations);

private:
    [[gnu::noinline]] std::size_t matchMore(std::string_view name) const;

    OwnPrefix m_first;
    std::vector<OwnPrefix> m_more;
    bool m_defaultIsOwn = false;
};

// While it lives, the maker's prefixes are those in scope at the element: its own declarations are taken
// in, where elements below the root declare any.
class PrefixScope {
public:
    PrefixScope(OwnPrefixes& own, bool scoped, const platform::xml::XMLNode& element) : m_own(own)
    {
        if (!scoped)
            return;
        auto declarations = element.namespaceDeclarations();
        if (declarations.empty())
            return;
        m_outer = own;
        own.declare(declarations);
    }
    ~PrefixScope()
    {
        if (m_outer)
            m_own = std::move(*m_outer);
    }
    PrefixScope(const PrefixScope&) = delete;
    PrefixScope& operator=(const PrefixScope&) = delete;

private:
    OwnPrefixes& m_own;
    std::optional<OwnPrefixes> m_outer;
};

}  // namespace applications::cinefold::serialization
