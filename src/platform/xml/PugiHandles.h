#pragma once

// What the layer's sources share for speaking to the parser library.

#include "platform/xml/NamespaceRecords.h"

#include <pugixml.hpp>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace platform::xml {

// A name as the parser library takes it, ended by a zero: copied to the stack where it is short, so that
// naming an attribute or element allocates nothing.
class TerminatedName {
public:
    explicit TerminatedName(std::string_view name)
    {
        if (name.size() < sizeof m_local) {
            std::memcpy(m_local, name.data(), name.size());
            m_local[name.size()] = 0;
            m_text = m_local;
        } else {
            m_long.assign(name);
            m_text = m_long.c_str();
        }
    }
    TerminatedName(const TerminatedName&) = delete;
    TerminatedName& operator=(const TerminatedName&) = delete;
    const char* c_str() const { return m_text; }

private:
    char m_local[64];
    std::string m_long;
    const char* m_text;
};

// The bytes of a word that equal c, as their high bits.
inline uint64_t bytesEqual(uint64_t word, unsigned char c)
{
    constexpr uint64_t LOW7 = 0x7F7F7F7F7F7F7F7Full;
    const uint64_t x = word ^ (0x0101010101010101ull * c);
    return ~(((x & LOW7) + LOW7) | x | LOW7);
}

// The length of a name or value that lies in the parser's buffer, ended by a zero: found in the two
// words that hold it where it is that short, without a call.
[[gnu::always_inline]] inline std::size_t lengthInBuffer(const char* text)
{
    static_assert(NamespaceRecords::BUFFER_SLACK >= 2 * sizeof(uint64_t));
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t first, second;
        std::memcpy(&first, text, sizeof first);
        std::memcpy(&second, text + sizeof first, sizeof second);
        if (const uint64_t zero = bytesEqual(first, 0))
            return static_cast<std::size_t>(std::countr_zero(zero)) / 8;
        if (const uint64_t zero = bytesEqual(second, 0))
            return sizeof first + static_cast<std::size_t>(std::countr_zero(zero)) / 8;
        return 2 * sizeof first + std::strlen(text + 2 * sizeof first);
    }
    return std::strlen(text);
}

// A name or value as the parser library gives it, ended by a zero, as a view.
[[gnu::always_inline]] inline std::string_view viewOf(const char* text, const NamespaceRecords* records)
{
    if (records && records->inParsedBuffer(text))
        return std::string_view(text, lengthInBuffer(text));
    return text;
}

// The same as a string of its own, measured once.
[[gnu::always_inline]] inline std::string copyOf(const char* text, const NamespaceRecords* records)
{
    return std::string(viewOf(text, records));
}

// Every attribute of this layer's documents has a name: the parser and setAttribute see to that. So the
// empty name of the null attribute after the last one ends a walk, without a call to test each handle.
inline bool isEnd(std::string_view attributeName)
{
    return attributeName.empty();
}

inline bool isEnd(const char* attributeName)
{
    return *attributeName == 0;
}

// Calls f(name, value) for each attribute of an element, in order, while f returns true; false where f
// stopped the walk.
template <typename F>
bool walkNamedAttributes(pugi::xml_node element, const NamespaceRecords* records, F&& f)
{
    for (auto a = element.first_attribute();; a = a.next_attribute()) {
        const std::string_view name = viewOf(a.name(), records);
        if (isEnd(name))
            return true;
        if (!f(name, a.value()))
            return false;
    }
}

}  // namespace platform::xml
