#pragma once

// What the layer's sources share for speaking to the parser library.

#include <pugixml.hpp>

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
bool walkNamedAttributes(pugi::xml_node element, F&& f)
{
    for (auto a = element.first_attribute();; a = a.next_attribute()) {
        const std::string_view name = a.name();
        if (isEnd(name))
            return true;
        if (!f(name, a.value()))
            return false;
    }
}

}  // namespace platform::xml
