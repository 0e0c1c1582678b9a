#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform::xml {

// What the handles of one document share: the namespace URIs that elements and attributes were created
// in, keyed by node identity, and the buffer that the parser read the document's text into.
class NamespaceRecords {
public:
    // Zeros after the end of the parser's buffer, so that a name or value in it can be read in whole words.
    static constexpr std::size_t BUFFER_SLACK = 16;

    // The names and values of a parsed tree lie in the parser's buffer until they are changed.
    void keepParsedBuffer(const char* begin, std::size_t size)
    {
        m_bufferBegin = reinterpret_cast<std::uintptr_t>(begin);
        m_bufferSize = size;
    }
    // Whether a text lies in that buffer: BUFFER_SLACK bytes from it on can be read. Told by addresses,
    // since the text may lie in any block.
    bool inParsedBuffer(const char* text) const
    {
        return reinterpret_cast<std::uintptr_t>(text) - m_bufferBegin < m_bufferSize;
    }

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
    std::uintptr_t m_bufferBegin = 0;
    std::size_t m_bufferSize = 0;  // none until a parse
};

}  // namespace platform::xml
