#pragma once

#include <string>
#include <unordered_map>

namespace platform::xml {

// The namespace URIs that elements and attributes were created in, keyed by node identity.
class NamespaceRecords {
public:
    void record(const void* item, std::string namespaceURI) { m_uris[item] = std::move(namespaceURI); }
    const std::string* find(const void* item) const
    {
        auto found = m_uris.find(item);
        return found == m_uris.end() ? nullptr : &found->second;
    }
    void forget(const void* item) { m_uris.erase(item); }
    bool empty() const { return m_uris.empty(); }

private:
    std::unordered_map<const void*, std::string> m_uris;
};

}  // namespace platform::xml
