/*
 * Keeps the set of prefixes bound to one namespace up to date as declarations are read, and
 * prepares each prefix for a quick comparison. The first prefix stands apart from the rest, so
 * that a name is usually settled without a loop.
 */
#include "applications/cinefold/serialization/SMILPrefixes.h"

#include "applications/cinefold/enums/SMILNamespaces.h"

#include <algorithm>

namespace applications::cinefold::serialization {

OwnPrefix::OwnPrefix(std::string_view text) : m_size(text.size()), m_text(text)
{
    // For a 3-byte prefix the mask covers 3 bytes and the name's other 5 are ignored. An empty or
    // longer prefix leaves the mask 0, and begins does not use the word comparison.
    if (m_size > 0 && m_size <= sizeof m_head) {
        unsigned char head[sizeof m_head] = {}, mask[sizeof m_mask] = {};
        std::memcpy(head, text.data(), m_size);
        std::memset(mask, 0xFF, m_size);
        std::memcpy(&m_head, head, sizeof m_head);
        std::memcpy(&m_mask, mask, sizeof m_mask);
    }
}

void OwnPrefixes::declare(const std::vector<std::pair<std::string, std::string>>& declarations)
{
    for (const auto& [prefix, uri] : declarations) {
        const bool own = uri == enums::SMILNamespaces::NS_TOVRAND;
        if (prefix.empty()) {
            m_defaultIsOwn = own;
            continue;
        }
        // The old binding goes first, whatever the new URI: this hides a prefix bound elsewhere
        // and avoids duplicates. If "a:" is first and "b:" follows, rebinding "a:" to another URI
        // moves "b:" to the front.
        const std::string name = prefix + ":";
        std::erase_if(m_more, [&](const OwnPrefix& kept) { return kept.text() == name; });
        if (m_first.text() == name) {
            m_first = m_more.empty() ? OwnPrefix() : m_more.front();
            if (!m_more.empty())
                m_more.erase(m_more.begin());
        }
        if (!own)
            continue;
        if (m_first.size() == 0)
            m_first = OwnPrefix(name);
        else
            m_more.emplace_back(name);
    }
}

std::size_t OwnPrefixes::matchMore(std::string_view name) const
{
    for (const auto& prefix : m_more)
        if (prefix.begins(name))
            return prefix.size();
    return 0;
}

}  // namespace applications::cinefold::serialization
